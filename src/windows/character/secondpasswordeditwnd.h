#pragma once
// The PIN keypad that sets a first PIN (window 200): the keypad of window 199 with the packets of
// a new PIN, moving on from the current PIN's stage without looking at it.
#include "ui/windowids.h"
#include "windows/character/secondpasswordwnd.h"

class UISecondPasswordEditWnd : public UISecondPasswordInputWnd {
 public:
  static constexpr int kWindowId = kWindowIdSecondPasswordEdit;

 protected:
  void SendEnterPin() override;
  void SendNewPin() override;
  bool ChecksCurrentPin() const override { return false; }
};
