#include "windows/mapchat/ksmapwnd.h"

#include "ui/uistate.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/uiwindowrenderhooks.h"

namespace {

// The world map comes to the front, and the navigation window over it.
void RaiseWithNavigation(UIWindowMgr& mgr, int, UIWindow& map) {
  mgr.BringToFront(&map);
  mgr.BringToFront(mgr.GetKeptWindow(kWindowIdNavigationV4));
}

// With the map gone, an open navigation window waits for no search.
bool CloseWorldMap(UIWindowMgr& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  if (mgr.GetOpenWindow(kWindowIdNavigationV4)) UIState.NavigationSearchPending = 0;
  return result;
}

}  // namespace

REGISTER_WINDOW(UIKsMapWnd::kWindowId, UIKsMapWnd);
WINDOW_SHOW_STEP(UIKsMapWnd::kWindowId, RaiseWithNavigation);
WINDOW_CLOSE_STEP(UIKsMapWnd::kWindowId, CloseWorldMap);

namespace {

[[maybe_unused]] const bool kWorldMapOverlayHooked = [] {
  RenderHooks().worldMapOverlay = [](UIWindow& window) {
    if (auto* map = dynamic_cast<UIKsMapWnd*>(&window)) map->DrawOverlay();
  };
  return true;
}();

}  // namespace
