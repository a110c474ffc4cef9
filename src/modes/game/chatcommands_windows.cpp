// The chat commands that open windows and services: the tip box, requests of the window family,
// the navigation to a typed map cell, a web address opened in the user's browser, the
// social-network post window, and a video played over the game.
#include <cstdint>
#include <string>

#include "contents/webbrowser.h"
#include "context/chatstate.h"
#include "core/file/safefilename.h"
#include "core/sound/soundmgr.h"
#include "modes/game/chatcommandrequests.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/requestservices.h"
#include "navigation/navimgr.h"
#include "platform/process.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/content/videownd.h"

namespace {

using chatcommands::RunRequest;
using chatcommands::RunRequestWithText;

constexpr uint8_t kNaviOptionBits = 5;  // paid warps and airships
constexpr uint8_t kNaviDocked = 1;
constexpr int32_t kNaviLinkValue = 1002;
constexpr uint32_t kRefusedColour = 0x0000FF;
constexpr const char* kOnlyWebAddresses = "Only http:// and https:// addresses can be opened.";
constexpr const char* kOnlyVideoNames = "A video is named by its file name in the video folder.";
constexpr intptr_t kVideoMutesMusic = 0;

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

void RunSns(CGameMode&, const ChatCommandArgs&) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (windows && !windows->FindWindowById(kWindowIdConnectTwitter)) windows->CreateWindowById(kWindowIdConnectTwitter);
}

// "/video name": the name is a file of the video folder (".bik" unless it names its own extension),
// never a path.
void RunVideo(CGameMode&, const ChatCommandArgs& args) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  if (!IsPlainFileName(args.arg1)) {
    requests::ChatLine(kOnlyVideoNames, kRefusedColour);
    return;
  }
  const std::string file = "video\\" + args.arg1 + (args.arg1.find('.') == std::string::npos ? ".bik" : "");
  windows->CloseWindowById(kWindowIdVideo);
  UIWindow* video = windows->CreateWindowById(kWindowIdVideo);
  if (!video) return;
  video->HandleMessage(nullptr, UIVideoWnd::kMsgOpen, reinterpret_cast<intptr_t>(file.c_str()), 0, 0, 0);
  const CSoundMgr* sound = CSoundMgr::GetInstance();
  video->HandleMessage(nullptr, UIVideoWnd::kMsgVolume, sound ? sound->GetSoundVolume() : 0, kVideoMutesMusic, 0, 0);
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
                                    {240, &RunSns},
                                    {242, &RunVideo},
                                });
