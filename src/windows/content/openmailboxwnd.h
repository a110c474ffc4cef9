#pragma once
// The mail icon (window 262): a 43 x 43 picture near the top right that the server's "mail may be
// read" answer puts up; a click opens or closes the inbox (window 263).
#include <cstdint>

#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIOpenMailBoxWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdOpenMailBox;
  static constexpr const char* kIconName = "basic_interface\\icon_noti_gotmail.bmp";
  static constexpr int kMsgNoMailWhileRefining = 2992;
  static constexpr uint32_t kRefusalColour = 0x0000FF;  // RGB(255,0,0)

  void OnDraw() override;
  void OnLButtonUp(int x, int y) override;
};
