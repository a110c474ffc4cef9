// The steps in which the character and dialog windows differ from the window manager's common
// protocol, for the windows whose classes have not landed yet: each moves into its class's file
// when the class lands.
#include "context/interfacestate.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// The cash icon shows per the client context's flag.
void ShowCashIcon(UIWindowMgr&, int, UIWindow& w) { w.SetShow(ContextInterface()->m_cashCallIconShown); }

}  // namespace

WINDOW_SHOW_STEP(kWindowIdCashCall, ShowCashIcon);
