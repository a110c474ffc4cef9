// The steps in which the messenger and entry queue windows differ from the window manager's common
// protocol, for the windows whose classes have not landed yet: each moves into its class's file when
// the class lands.
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// The replay option byte that allows the messenger window while a replay plays back.
constexpr int kReplayMessengerOption = 5;
// The messenger's tab button and its two tabs.
constexpr int kMessengerTabButton = 198;
constexpr int kFriendTab = 1;
constexpr int kPartyTab = 2;

// The messenger replaces the messenger of the saved tab; a replay shows it only when it allows it.
UIWindow* OpenMessenger(UIWindowMgr& mgr, int id) {
  if (ShellState.ReplayPlaybackActive && !InstanceCReplayMgr()->Header().options[kReplayMessengerOption]) {
    return nullptr;
  }
  mgr.CloseWindowById(kWindowIdMessengerGroup);
  return mgr.CreateWindowByRow(id);
}

bool CloseMessenger(UIWindowMgr& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  mgr.CloseWindowById(kWindowIdPartySetting);
  mgr.CloseWindowById(kWindowIdFriendOption);
  mgr.ClearMiniPartyDragWindow();
  return result;
}

// The messenger on its saved tab: opens the messenger and presses the tab; registers nothing.
UIWindow* OpenMessengerOnSavedTab(UIWindowMgr& mgr, int) {
  if (UIWindow* messenger = mgr.CreateWindowById(kWindowIdMessenger)) {
    const int tab = mgr.GetRectInfo("MESSENGERGROUPWNDINFO").radio == 0 ? kFriendTab : kPartyTab;
    messenger->HandleMessage(nullptr, kWndMsgCommand, kMessengerTabButton, tab, 0, 0);
  }
  return nullptr;
}

bool CloseMessengerOnSavedTab(UIWindowMgr& mgr, int) {
  if (UIWindow* messenger = mgr.GetKeptWindow(kWindowIdMessenger)) messenger->SaveLayout();
  const bool result = mgr.CloseWindowById(kWindowIdMessenger);
  mgr.ClearMiniPartyDragWindow();
  return result;
}

// The request window places itself.
void LeaveInPlace(UIWindowMgr&, int, UIWindow&, WindowLayout& layout) { layout.move = false; }

}  // namespace

WINDOW_OPEN_RULE(kWindowIdMessenger, OpenMessenger);
WINDOW_CLOSE_STEP(kWindowIdMessenger, CloseMessenger);
WINDOW_OPEN_RULE(kWindowIdMessengerGroup, OpenMessengerOnSavedTab);
WINDOW_CLOSE_STEP(kWindowIdMessengerGroup, CloseMessengerOnSavedTab);
WINDOW_MADE(kWindowIdEntryQueueRequest, LeaveInPlace);
