#pragma once
// The destinations of a warp skill (window 39): one entry, or "cancel", goes back to the game mode.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIListBox;

class UIChooseWarpWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdChooseWarp;
  static constexpr int kMsgAddDestination = 27;
  static constexpr int kMsgSkillId = 59;
  static constexpr int kMsgTitle = 213;
  static constexpr int kMsgRandom = 212;
  static constexpr int kMsgCancel = 218;
  static constexpr const char* kRandom = "Random";
  static constexpr const char* kCancel = "cancel";
  static constexpr uint16_t kTagStart = 21950;
  static constexpr uint16_t kTagEnd = 21951;
  static constexpr uint16_t kTagRow = 21953;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  UIListBox* GetList() const { return m_list; }
  const std::vector<std::string>& GetEntries() const { return m_entries; }

 private:
  void AddDestination(const char* text);
  void Restore(std::span<const uint8_t> records);

  UIListBox* m_list = nullptr;
  int32_t m_skillId = 0;
  std::vector<std::string> m_entries;
};
