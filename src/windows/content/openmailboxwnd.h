#pragma once
// The mail icon (window 262): a 43 x 43 button near the top right that the server's "mail may be
// read" answer puts up; its command opens or closes the inbox (window 263).
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIOpenMailBoxWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdOpenMailBox;
  static constexpr int32_t kButtonId = 175;
  static constexpr const char* kIconName = "basic_interface\\ksdexsystem\\renewal\\icon_noti_gotmail.bmp";
  static constexpr int kMsgNoMailWhileRefining = 2992;
  static constexpr uint32_t kRefusalColour = 0x0000FF;  // RGB(255,0,0)

  // One bitmap button at (0, 0), of its picture's size, in all three of its states.
  void OnCreate(int width, int height) override;
  // Its button's command toggles the inbox; any other command is ignored.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

 private:
  static void ToggleInbox();
};
