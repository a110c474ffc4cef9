#pragma once
// The mercenary's information (window 125): name, level, the value column, hit- and spell-point
// bars, the end of the contract, trust and the summon and kill counts. The player dismisses the
// mercenary here or opens its skill list. The values are the client context's mercenary block.
#include <cstdint>
#include <string>

#include "ui/windowids.h"
#include "windows/character/companionwndparts.h"

class UIBarGraphPlayer;

class UIMerInfoWnd : public UICompanionInfoWnd {
 public:
  static constexpr int kWindowId = kWindowIdMerInfo;
  static constexpr int32_t kCmdRedraw = 167;
  static constexpr int32_t kCmdSkills = 332;
  static constexpr int32_t kCmdDismiss = 333;
  static constexpr int kDefaultHeight = 180;

  UIMerInfoWnd();

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The title's message by the mercenary's job: archer, swordsman, spearman or monster.
  static int TitleMessage(int32_t job);
  // The end of the contract (seconds since 1970, UTC) in local time, in the window's format; empty
  // when it cannot be written.
  static std::string ContractEndText(int32_t end);

 private:
  void DrawDetails();
  void Dismiss();

  UIBarGraphPlayer* m_hpBar = nullptr;  // children
  UIBarGraphPlayer* m_spBar = nullptr;
};
