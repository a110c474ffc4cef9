#include "navigation/navigationv4wnd.h"

#include "ui/uistate.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"

namespace {

// Asked for, the navigation window waits for no search.
UIWindow* OpenNavigation(UIWindowMgr& mgr, int id) {
  UIState.NavigationSearchPending = 0;
  return mgr.CreateWindowByRow(id);
}

}  // namespace

REGISTER_WINDOW(UINavigationV4Wnd::kWindowId, UINavigationV4Wnd);
WINDOW_OPEN_RULE(UINavigationV4Wnd::kWindowId, OpenNavigation);
