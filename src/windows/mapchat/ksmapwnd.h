#pragma once
// The world map (window 140), with drawing of its own in the window manager's frame.
//
// Only the id and the drawing hook exist yet: the world map's overlay is missing.
#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIKsMapWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdKsMap;
  // Drawn over the map after the window's back panel, before its own quad.
  void DrawOverlay() {}
};
