#pragma once
// The navigation window (window 203).
//
// Only the state the window manager asks before it presses the navigation button exists yet; the
// route search, its lists and drawing are missing.
#include <cstdint>

#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UINavigationV4Wnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdNavigationV4;
  // Whether a press of the navigation button (message 6 with command 185) applies now.
  bool CanPressNavigationButton() const { return m_routeShown != 0; }
  int32_t m_routeShown = 0;
  // Whether the navigation windows wait for a search is UIState.NavigationSearchPending.
};
