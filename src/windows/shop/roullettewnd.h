#pragma once
// The roulette window (window 269).
//
// Only the mark the window manager sets exists yet; the roulette and its overlay are missing.
#include <cstdint>

#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIRoulletteWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdRoullette;
  // Drawn after the window's quad in the window manager's frame.
  void DrawOverlay() {}
  int32_t m_marked = 0;
  // The wheel takes a spin request: cleared while a spin is shown, set when the server refuses one.
  int32_t m_isReady = 1;
};
