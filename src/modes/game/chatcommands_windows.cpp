// The chat commands that open windows and services: the tip box, requests of the window family,
// the navigation to a typed map cell, and a web address opened in the user's browser.
#include <cstdint>
#include <string>

#include "contents/webbrowser.h"
#include "context/chatstate.h"
#include "modes/game/chatcommandrequests.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/requestservices.h"
#include "navigation/navimgr.h"
#include "platform/process.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using chatcommands::RunRequest;
using chatcommands::RunRequestWithText;

constexpr uint8_t kNaviOptionBits = 5;  // paid warps and airships
constexpr uint8_t kNaviDocked = 1;
constexpr int32_t kNaviLinkValue = 1002;
constexpr uint32_t kRefusedColour = 0x0000FF;
constexpr const char* kOnlyWebAddresses = "Only http:// and https:// addresses can be opened.";

void RunTipBox(CGameMode&, const ChatCommandArgs&) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (windows && !windows->CloseWindowById(kWindowIdTipbox)) windows->CreateWindowById(kWindowIdTipbox);
}

void RunOpenNavigation(CGameMode&, const ChatCommandArgs&) {
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->CreateWindowById(kWindowIdNavigationV4);
}

// Only http and https addresses are opened; anything else is refused in the chat, and no browser is
// made for it.
void RunWeb(CGameMode&, const ChatCommandArgs& args) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  if (!plat::IsWebAddress(args.arg1)) {
    requests::ChatLine(kOnlyWebAddresses, kRefusedColour);
    return;
  }
  auto* browser =
      dynamic_cast<CWebBrowser*>(windows->CreateWebBrowser(windows->ScreenWidth(), windows->ScreenHeight()));
  if (browser) browser->Navigate(args.arg1);
}

}  // namespace

namespace {

void StartNavigation(const ChatCommandArgs& args, bool withOptions) {
  CNaviMgr* navi = InstanceCNaviMgr();
  if (!navi) return;
  NaviLinkRequest request{args.arg1, navikind::kMapCell, kNaviOptionBits, kNaviDocked, 0, 0, kNaviLinkValue};
  if (!CNaviMgr::ParseCell(args.arg2, request.x, request.y) ||
      (withOptions && !CNaviMgr::ParseOptionFlags(args.arg3, request.options))) {
    navi->ShowResult(CNaviMgr::kResultUnclearTarget, CNaviMgr::kShowChat);
    return;
  }
  navi->StartNaviByLink(request);
}

void RunNavi(CGameMode&, const ChatCommandArgs& args) { StartNavigation(args, false); }
void RunNavi2(CGameMode&, const ChatCommandArgs& args) { StartNavigation(args, true); }

}  // namespace

REGISTER_CHAT_COMMANDS(Windows, {
                                    {42, &RunTipBox},
                                    {161, &RunRequest<189>},
                                    {214, &RunRequest<288>},
                                    {194, &RunRequestWithText<261>},
                                    {198, &RunRequestWithText<267>},
                                    {215, &RunOpenNavigation},
                                    {206, &RunWeb},
                                    {207, &RunNavi},
                                    {208, &RunNavi2},
                                });
