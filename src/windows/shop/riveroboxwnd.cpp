#include "windows/shop/riveroboxwnd.h"

#include "ui/uiwindowfactory.h"

REGISTER_WINDOW(UIRiveroBoxWnd::kWindowId, UIRiveroBoxWnd);
REGISTER_WINDOW(UIRiveroUpgradeBoxWnd::kWindowId, UIRiveroUpgradeBoxWnd);
