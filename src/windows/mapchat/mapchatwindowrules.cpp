// The steps in which the memorial and party-booking windows differ from the
// window manager's common protocol, for the windows whose classes have not landed yet: each moves
// into its class's file when the class lands.
#include "context/interfacestate.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// The memorial window's place without a remembered one.
constexpr int kMemorialX = 0;
constexpr int kMemorialY = 310;

// The memorial window needs a memorial dungeon; it comes back where it was remembered.
UIWindow* OpenMemorial(UIWindowMgr& mgr, int id) {
  if (ContextInterface()->m_memorialDunName.empty()) return nullptr;
  return mgr.CreateWindowByRow(id);
}

void PlaceMemorial(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  const UIRectInfo& memorial = mgr.GetRectInfo("MEMORIALDUNWND");
  const bool remembered = memorial.x >= 0 && memorial.y >= 0;
  layout.x = remembered ? memorial.x : kMemorialX;
  layout.y = remembered ? memorial.y : kMemorialY;
}

void MarkMemorialShown(UIWindowMgr&, int, UIWindow&) { ContextInterface()->m_memorialWndFlag = 1; }

bool CloseMemorial(UIWindowMgr& mgr, int id) {
  InterfaceState* context = ContextInterface();
  context->m_memorialDunName.clear();
  const bool result = mgr.RunUsualCloseStep(id);
  context->m_memorialWndFlag = 0;
  return result;
}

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

WINDOW_OPEN_RULE(kWindowIdMemorialDun, OpenMemorial);
WINDOW_MADE(kWindowIdMemorialDun, PlaceMemorial);
WINDOW_SHOW_STEP(kWindowIdMemorialDun, MarkMemorialShown);
WINDOW_CLOSE_STEP(kWindowIdMemorialDun, CloseMemorial);
WINDOW_OPEN_RULE(kWindowIdSeekPartyMB, OpenRecruitment);
WINDOW_OPEN_RULE(kWindowIdJobList, OpenJobList);
