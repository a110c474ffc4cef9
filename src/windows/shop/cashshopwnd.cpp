#include "windows/shop/cashshopwnd.h"

#include "ui/uiwindowfactory.h"

REGISTER_WINDOW(UICashShopWnd::kWindowId, UICashShopWnd);
