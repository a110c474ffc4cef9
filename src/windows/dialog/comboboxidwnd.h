#pragma once
// The drop-down window of the combo boxes whose rows are an id and a text (window 260).
#include "ui/windowids.h"
#include "windows/dialog/comboboxwndparts.h"

class UIComboBoxIDWnd : public UIComboBoxWndBase {
 public:
  static constexpr int kWindowId = kWindowIdComboBoxId;
  void OnCreate(int width, int height) override;
};
