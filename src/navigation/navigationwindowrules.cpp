// The steps in which the route guide windows differ from the window manager's common protocol,
// for the windows whose classes have not landed yet: each moves into its class's file when the
// class lands.
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// Without the navigation window the guides take their places beside this point.
constexpr int kDefaultNavigationX = 200;
constexpr int kDefaultNavigationY = 200;
// The road icon sits inside the navigation window, the guide right of it.
constexpr int kRoadIconDx = 113;
constexpr int kRoadIconDy = 211;
constexpr int kGuideDx = 272;

void PlaceBesideNavigation(UIWindowMgr& mgr, int id, UIWindow&, WindowLayout& layout) {
  int x = kDefaultNavigationX, y = kDefaultNavigationY;
  if (UIWindow* navigation = mgr.FindWindowById(kWindowIdNavigationV4)) x = navigation->GetX(), y = navigation->GetY();
  const bool roadIcon = id == kWindowIdNavigationRoadIcon;
  layout.x = x + (roadIcon ? kRoadIconDx : kGuideDx);
  layout.y = y + (roadIcon ? kRoadIconDy : 0);
}

}  // namespace

WINDOW_MADE(kWindowIdNavigationRoadIcon, PlaceBesideNavigation);
WINDOW_MADE(kWindowIdNavigationRuide, PlaceBesideNavigation);
