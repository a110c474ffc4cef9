#pragma once
// The homunculus' information (window 113): name, level, the value column, hit- and spell-point
// bars, experience, fullness and intimacy. The player renames, feeds and deletes the homunculus
// here, opens its skill list and switches its self-feeding. The values are the client context's
// homunculus block; the window changes only the name and, on deletion, the homunculus' presence.
#include <cstdint>

#include "ui/windowids.h"
#include "windows/character/companionwndparts.h"

class UIBarGraph4;
class UIBarGraphHomun;
class UICheckBox;
class UIEditCtrl2;
class UINormalMB;

class UIHomunInfoWnd : public UICompanionInfoWnd {
 public:
  static constexpr int kWindowId = kWindowIdHomunInfo;
  static constexpr int32_t kCmdRename = 167;
  static constexpr int32_t kCmdSelfFeeding = 196;  // the check box's own id
  static constexpr int32_t kCmdSkills = 272;
  static constexpr int32_t kCmdFeed = 273;
  static constexpr int32_t kCmdDelete = 274;
  static constexpr int32_t kCmdFeedAnswer = 471;
  static constexpr int kDefaultHeight = 180;

  UIHomunInfoWnd();
  ~UIHomunInfoWnd() override;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UIEditCtrl2* NameBox() const { return m_nameBox; }
  UICheckBox* SelfFeedingBox() const { return m_selfFeeding; }
  UINormalMB* FeedBox() const { return m_feedBox; }

 private:
  void DrawDetails();
  void Rename();
  void Feed();
  void OnFeedAnswer(intptr_t button);
  void Delete();

  UIEditCtrl2* m_nameBox = nullptr;  // children from here
  UIBarGraphHomun* m_hpBar = nullptr;
  UIBarGraphHomun* m_spBar = nullptr;
  UIBarGraph4* m_expBar = nullptr;
  UIBarGraph4* m_fullnessBar = nullptr;
  UINormalMB* m_feedBox = nullptr;  // a top-level window of its own while open
  UICheckBox* m_selfFeeding = nullptr;
};
