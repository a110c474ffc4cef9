// The steps in which the party-booking windows differ from the
// window manager's common protocol, for the windows whose classes have not landed yet: each moves
// into its class's file when the class lands.
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// The recruitment window toggles, but neither opens nor closes beside an open booking window.
UIWindow* OpenRecruitment(UIWindowMgr& mgr, int id) {
  const bool booking = mgr.GetKeptWindow(kWindowIdSeekParty) != nullptr;
  if (mgr.GetKeptWindow(id)) {
    if (!booking) mgr.CloseWindowById(id);
    return nullptr;
  }
  return booking ? nullptr : mgr.CreateWindowByRow(id);
}

// The job list opens only while neither the recruitment window nor the booking list is open.
UIWindow* OpenJobList(UIWindowMgr& mgr, int id) {
  if (mgr.GetKeptWindow(kWindowIdSeekPartyMB) || mgr.GetKeptWindow(kWindowIdSeekPartyList)) return nullptr;
  return mgr.CreateWindowByRow(id);
}

}  // namespace

WINDOW_OPEN_RULE(kWindowIdSeekPartyMB, OpenRecruitment);
WINDOW_OPEN_RULE(kWindowIdJobList, OpenJobList);
