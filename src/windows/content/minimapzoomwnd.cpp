#include "windows/content/minimapzoomwnd.h"

#include "ui/uiwindowfactory.h"

REGISTER_WINDOW(UIMinimapZoomWnd::kWindowId, UIMinimapZoomWnd);
