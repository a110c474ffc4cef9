// The chat commands that open windows and services: the tip box, requests of the window family,
// the navigation to a typed map cell, a web address opened in the user's browser, the
// social-network post window, and a video played over the game.
#include <cstdint>
#include <string>

#include "contents/webbrowser.h"
#include "context/chatstate.h"
#include "core/file/safefilename.h"
#include "core/sound/soundmgr.h"
#include "core/text/numbertext.h"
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

constexpr int32_t kNaviCellLimit = 500;
constexpr int32_t kNaviOptionBits = 5;  // paid warps and airships
constexpr int32_t kNaviDocked = 1;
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

// "x/y": both parts present, each 0 to 500 (a negative value counts as too large).
bool ParseNaviCell(const std::string& text, int32_t& x, int32_t& y) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) return false;
  const int32_t cellX = TextToInt32(text.substr(0, slash));
  const int32_t cellY = TextToInt32(text.substr(slash + 1));
  if (static_cast<uint32_t>(cellX) > kNaviCellLimit || static_cast<uint32_t>(cellY) > kNaviCellLimit) return false;
  x = cellX;
  y = cellY;
  return true;
}

// "a/b/c", each 0 or 1: a the scrolls (bit 1), b the paid warps (bit 0), c the airships (bit 2).
bool ParseNaviOptions(const std::string& text, int32_t& bits) {
  int32_t flags[3] = {};
  size_t from = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t slash = i < 2 ? text.find('/', from) : text.size();
    if (slash == std::string::npos || slash == from) return false;
    const std::string part = text.substr(from, slash - from);
    if (part != "0" && part != "1") return false;
    flags[i] = part == "1" ? 1 : 0;
    from = slash + 1;
  }
  bits = flags[1] + 2 * flags[0] + 4 * flags[2];
  return true;
}

namespace {

void StartNavigation(const ChatCommandArgs& args, bool withOptions) {
  CNaviMgr* navi = InstanceCNaviMgr();
  if (!navi) return;
  int32_t x = 0;
  int32_t y = 0;
  int32_t bits = kNaviOptionBits;
  if (!ParseNaviCell(args.arg2, x, y) || (withOptions && !ParseNaviOptions(args.arg3, bits))) {
    navi->ShowResult(CNaviMgr::kResultUnclearTarget, CNaviMgr::kShowChat);
    return;
  }
  navi->StartNaviByLink(args.arg1, 0, bits, kNaviDocked, x, y, kNaviLinkValue);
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
