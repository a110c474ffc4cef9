#pragma once
// The zoomed minimap (window 14): clicks on it pass through to the map below.
//
// Only its mouse answers exist yet; the map it shows is missing.
#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIMinimapZoomWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdMinimapZoom;
  bool IsClickThrough() override { return true; }
  // A left press belongs to the map under the window.
  void OnLButtonDown(int, int) override {}
};
