#pragma once
// The drop-down window of the combo boxes whose rows are plain texts (window 26).
#include "ui/windowids.h"
#include "windows/dialog/comboboxwndparts.h"

class UIComboBoxWnd : public UIComboBoxWndBase {
 public:
  static constexpr int kWindowId = kWindowIdComboBox;
  void OnCreate(int width, int height) override;
};
