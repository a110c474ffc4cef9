#pragma once
// The friend options (window 68), beside the friend list: three check boxes for when a whisper
// window opens by itself (a stranger's, a friend's) and whether its opening sounds.
#include <array>
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UICheckBox;
struct UIRectInfo;

class UIFriendOptionWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdFriendOption;
  static constexpr int kBoxCount = 3;
  static constexpr int32_t kCmdBoxChanged = 196;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UICheckBox* Box(int i) const { return m_boxes[i]; }

 private:
  std::array<UICheckBox*, kBoxCount> m_boxes{};
  UIRectInfo* m_savedRect = nullptr;
};
