#pragma once
// The world map (window 140) and the basic window's button bar (window 182), both with drawing of
// their own in the window manager's frame.
//
// Only the ids and the drawing hooks exist yet: the world map's overlay is missing, and the button
// bar draws its surface as one part.
#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIKsMapWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdKsMap;
  // Drawn over the map after the window's back panel, before its own quad.
  void DrawOverlay() {}
};

class UIButtonsOfBasicWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdButtonsOfBasic;
  // Each part at its screen position with the window's alpha, in place of the window's one quad.
  void DrawParts();
};
