#pragma once
// The zoomed minimap (window 14): clicks on it pass through to the map below.
//
// Minimal form: only its mouse answers.
#include "ui/uiwindow.h"

class UIMinimapZoomWnd : public UIWindow {
 public:
  static constexpr int kWindowId = 14;
  bool IsClickThrough() override { return true; }
  // A left press belongs to the map under the window.
  void OnLButtonDown(int, int) override {}
};
