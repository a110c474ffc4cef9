#include "navigation/navigationv4wnd.h"

#include "ui/uiwindowfactory.h"

REGISTER_WINDOW(UINavigationV4Wnd::kWindowId, UINavigationV4Wnd);
