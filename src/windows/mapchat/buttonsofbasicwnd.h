#pragma once
// The basic window's button bar (window 182), with drawing of its own in the window manager's frame.
//
// Only the id and the drawing hook exist yet: the bar draws its surface as one part.
#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIButtonsOfBasicWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdButtonsOfBasic;
  // Each part at its screen position with the window's alpha, in place of the window's one quad.
  void DrawParts();
};
