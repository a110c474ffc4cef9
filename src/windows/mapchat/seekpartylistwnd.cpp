#include "windows/mapchat/seekpartylistwnd.h"

#include "ui/uiwindowfactory.h"

REGISTER_WINDOW(UISeekPartyListWnd::kWindowId, UISeekPartyListWnd);
