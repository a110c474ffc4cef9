#pragma once
// The two-button window beside the chat window (window 133): two flags that the manager saves as
// "ONSTSUBCHAT" and "ONBTSUBCHAT", each drawn as its on or off button.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UISubChatMiniWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdSubChatMini;
  static constexpr int kButtonCount = 2;
  static constexpr int kButtonWidth = 32;
  static constexpr int kButtonHeight = 32;
  // Commands (message 6): a1 180 places the window by the chat window's right and bottom edges
  // (a2, a3); 185 presses button a2; 254 is what a click tells the window itself.
  static constexpr int32_t kCmdPlace = 180;
  static constexpr int32_t kCmdPress = 185;
  static constexpr int32_t kCmdToggled = 254;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The manager's saved flags (0 without a manager).
  static bool FirstOn();
  static bool SecondOn();
};
