#pragma once
// The modal question for an e-mail address; its OK and cancel buttons answer through the window
// manager's modal result.
#include "ui/uiframewnd.h"

class UIEmailAddressWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 48;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};
