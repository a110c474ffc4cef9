// The steps in which the character and dialog windows differ from the window manager's common
// protocol, for the windows whose classes have not landed yet: each moves into its class's file
// when the class lands.
#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// The replay option byte that says whether the interface shows while a replay plays back.
constexpr int kReplayInterfaceOption = 0;
constexpr int kPartyWindowHeight = 245;
constexpr int kPartyWindowHeightAlone = 180;

void SendModeMessage(int message, intptr_t a1 = 0) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(message, a1, 0, 0, 0);
}

// The basic window, new or open: the menu icons below it, its visibility (a replay's interface
// byte during playback), then the windows that were open when it last closed, in this order.
void OpenBasicInfoCompanions(UIWindowMgr& mgr, int, UIWindow& basic) {
  if (UIWindow* icons = mgr.CreateWindowById(kWindowIdMenuIcon)) {
    int x = 0, y = 0;
    basic.GetGlobalPos(x, y);
    icons->Move(x, y + basic.GetHeight());
  }
  if (ShellState.ReplayPlaybackActive) {
    const int shown = InstanceCReplayMgr()->Header().options[kReplayInterfaceOption] ? 1 : 0;
    basic.SetShow(shown);
    if (UIWindow* buttons = mgr.FindWindowById(kWindowIdButtonsOfBasic)) buttons->SetShow(shown);
  } else {
    basic.SetShow(1);
  }
  auto reopen = [&](const char* record, int id) {
    if (mgr.GetRectInfo(record).show) mgr.CreateWindowById(id);
  };
  reopen("ITEMWNDINFO", kWindowIdItem);
  reopen("EQUIPWNDINFO", kWindowIdEquip);
  reopen("STATUSWNDINFO", kWindowIdStatus);
  reopen("OPTIONWNDINFO", kWindowIdOption);
  reopen("SKILLLISTWNDINFO", kWindowIdNewSkillList);
  reopen("QUESTWNDINFO", kWindowIdRenewQuest);
  // The map zoom comes back where the map allows the mini-map (window 0 opens only in the game).
  if (mgr.m_minimapAllowed) mgr.CreateWindowById(kWindowIdMinimapZoom);
  mgr.OpenAndRaise(kWindowIdNewChat, mgr.GetRectInfo("M_CHATWNDSHOW").value);
  mgr.OpenAndRaise(kWindowIdShortCut, mgr.GetRectInfo("SHORTCUTWNDINFO").show);
  mgr.OpenAndRaise(kWindowIdItemDropCount, 0);
  reopen("MESSENGERGROUPWNDINFO", kWindowIdMessengerGroup);
  if (InstanceCClientContext()->HasTrackedAchievements()) mgr.CreateWindowById(kWindowIdAchTracing);
  if (mgr.m_macroReporterReopen == 1) mgr.CreateWindowById(kWindowIdMacroReporter);
  mgr.RebuildMiniPartyWindows();
}

// The status window closes the level-up notice.
void CloseLevelUpNotice(UIWindowMgr& mgr, int, UIWindow&) { mgr.CloseWindowById(kWindowIdNotifyLevelUp); }

// The shop chooser tells the mode that the shop closed.
bool CloseShopChooser(UIWindowMgr& mgr, int id) {
  SendModeMessage(kReqRequest9D4);
  return mgr.RunUsualCloseStep(id);
}

bool CloseSkillDescription(UIWindowMgr& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  mgr.m_shownFlag46 = 0;
  return result;
}

// The party window is taller with a party to show.
void SizePartyWindow(UIWindowMgr&, int, UIWindow&, WindowLayout& layout) {
  layout.height = InstanceCClientContext()->m_party.m_partyList.empty() ? kPartyWindowHeightAlone : kPartyWindowHeight;
}

// 207 shares 53's window: closing it closes 53 and always succeeds.
bool ClosePartyWindow(UIWindowMgr& mgr, int) {
  mgr.CloseWindowById(kWindowIdPartySetting);
  return true;
}

bool ClosePetEggList(UIWindowMgr& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  SendModeMessage(kReqSelectPetEgg, -1);
  return result;
}

// A new spell list always replaces an open one.
UIWindow* OpenSpellList(UIWindowMgr& mgr, int id) {
  if (UIWindow* open = mgr.GetOpenWindow(id)) {
    mgr.PostDeleteWindow(open);
    mgr.SetKept(id, nullptr);
  }
  return mgr.CreateWindowByRow(id);
}

// The cash icon shows per the client context's flag.
void ShowCashIcon(UIWindowMgr&, int, UIWindow& w) { w.SetShow(InstanceCClientContext()->m_cashCallIconShown); }

}  // namespace

WINDOW_SHOW_STEP(kWindowIdBasicInfo, OpenBasicInfoCompanions);
WINDOW_SHOW_STEP(kWindowIdStatus, CloseLevelUpNotice);
WINDOW_CLOSE_STEP(kWindowIdChooseSellBuy, CloseShopChooser);
WINDOW_CLOSE_STEP(kWindowIdSkillDescribe, CloseSkillDescription);
WINDOW_MADE(kWindowIdPartySetting, SizePartyWindow);
WINDOW_CLOSE_STEP(kWindowIdPartySetting2, ClosePartyWindow);
WINDOW_CLOSE_STEP(kWindowIdPetEggList, ClosePetEggList);
WINDOW_OPEN_RULE(kWindowIdSpellList, OpenSpellList);
WINDOW_SHOW_STEP(kWindowIdCashCall, ShowCashIcon);
