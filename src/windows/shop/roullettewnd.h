#pragma once
// The roulette window (window 269).
//
// Minimal form: keeps the mark the window manager sets; draws no overlay.
#include <cstdint>

#include "ui/uiwindow.h"

class UIRoulletteWnd : public UIWindow {
 public:
  static constexpr int kWindowId = 269;
  // Drawn after the window's quad in the window manager's frame.
  void DrawOverlay() {}
  int32_t m_marked = 0;
};
