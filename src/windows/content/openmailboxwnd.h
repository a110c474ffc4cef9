#pragma once
// The mail icon (window 262): a 43 x 43 button near the top right that the server's "mail may be
// read" answer puts up; its command opens or closes the inbox (window 263).
#include <cstdint>

#include "ui/iconbuttonwnd.h"
#include "ui/windowids.h"

// One bitmap button at (0, 0), of its picture's size, in all three of its states; its command
// toggles the inbox, any other command is ignored.
class UIOpenMailBoxWnd : public UIIconButtonWnd {
 public:
  static constexpr int kWindowId = kWindowIdOpenMailBox;
  static constexpr int32_t kButtonId = 175;
  static constexpr const char* kIconName = "basic_interface\\ksdexsystem\\renewal\\icon_noti_gotmail.bmp";
  static constexpr int kMsgNoMailWhileRefining = 2992;
  static constexpr uint32_t kRefusalColour = 0x0000FF;  // RGB(255,0,0)

  UIOpenMailBoxWnd() : UIIconButtonWnd(kIconName, kButtonId) {}

 protected:
  void Press() override;
};
