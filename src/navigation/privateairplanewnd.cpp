#include "navigation/privateairplanewnd.h"

#include <cstdio>
#include <string>

#include "actors/actorstates.h"
#include "actors/player.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "data/iteminfomgr.h"
#include "data/msgstringtable.h"
#include "data/privateairplanemgr.h"
#include "navigation/navihooks.h"
#include "navigation/navimgr.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "ui/windowopentrace.h"
#include "world/world.h"

namespace {

constexpr const char* kPayFolder = "private_airplane\\";
constexpr int kMsgTicketCaption = 3329;
constexpr int kPayMsgTitle = 3330;
constexpr int kTicketWidth = 192;
constexpr int kTicketX = 8;
constexpr int kItemNameBytes = 259;
constexpr uint32_t kNoticeColour = 0x3512b5;
constexpr int kNoticeWidth = 164;
constexpr const char* kGat = ".gat";
constexpr const char* kRsw = ".rsw";

std::string ItemName(int32_t item) {
  const CItemInfoMgr* items = InstanceCItemInfoMgr();
  if (!items) return {};
  const auto found = items->GetItems().find(item);
  if (found == items->GetItems().end()) return {};
  std::string name = found->second.identifiedDisplayName;
  if (name.size() > kItemNameBytes) name.resize(kItemNameBytes);
  return name;
}

bool PlayerIsDead() {
  const CWorld* world = GetNaviHooks().world();
  return world && world->m_player && world->m_player->m_state == kActorStateDead;
}

std::string PlayerMapFile() {
  const PlayerState* player = ContextPlayer();
  return player ? player->m_currentMapName + kRsw : std::string();
}

}  // namespace

std::string UIPrivateAirplaneWnd::GatName(const std::string& mapFile) {
  const size_t rsw = mapFile.find(kRsw);
  if (mapFile.size() < 4 || rsw == std::string::npos) return mapFile + kGat;
  return mapFile.substr(0, rsw) + kGat;
}

void UIPrivateAirplaneWnd::Open() {
  UIWindows* windows = InstanceUIWindows();
  if (!windows || windows->GetKeptWindow(kWindowId)) return;
  auto* window = new UIPrivateAirplaneWnd();
  window->Create(kWidth, kHeight);
  window->Move(static_cast<int>((windows->ScreenWidth() - kWidth) * 0.5),
               static_cast<int>((windows->ScreenHeight() - kHeight) * 0.5));
  window->SetId(kWindowId);
  // Last in the list, over window 203 that opened it: the modal window takes the clicks.
  windows->AddWindow(window);
  window->RunChecks(PlayerMapFile(), PlayerIsDead());
  windows->SetKept(kWindowId, window);
  TraceWindowOpened(kWindowId, *window);
  plat::LogTrace("game: private airplane window opens at %d %d: %s", window->GetX(), window->GetY(),
                 window->GetNotice().c_str());
  const int result = windows->RunModalWindow(window);
  // The window is queued for deletion: nothing may reach it after this.
  if (windows->GetKeptWindow(kWindowId) == window) windows->SetKept(kWindowId, nullptr);
  plat::LogTrace("game: private airplane window ends with %d", result);
}

void UIPrivateAirplaneWnd::OnCreate(int, int) {
  AddBaseButton();
  AddCloseButton("", 0);
  const CPrivateAirplaneMgr* airplane = InstanceCPrivateAirplaneMgr();
  if (!airplane) return;
  for (int32_t i = 0; i < airplane->GetNeedItemCount(); ++i) {
    const int32_t item = airplane->GetNeedItemAt(i);
    const std::string name = ItemName(item);
    if (name.empty()) continue;
    char caption[320];
    std::snprintf(caption, sizeof caption, GetMsgString(kMsgTicketCaption), name.c_str());
    auto* button = new UIBasicButton();
    button->Create(kTicketWidth, UIBasicButton::kHeight);
    button->SetText(kTicketWidth, caption);
    button->Move(kTicketX, kRowStep * i + kRowStep);
    button->SetId(kCmdTicket);
    button->m_userValue = item;
    AddChild(button);
    m_tickets.push_back(button);
  }
}

void UIPrivateAirplaneWnd::RunChecks(const std::string& currentMap, bool dead) {
  CNaviMgr* navi = InstanceCNaviMgr();
  const CPrivateAirplaneMgr* airplane = InstanceCPrivateAirplaneMgr();
  const std::string from = GatName(currentMap);
  const std::string target = navi ? navi->GetTargetMapName() : std::string();
  const std::string to = target + kGat;
  auto fail = [this](int message) {
    HandleMessage(this, kWndMsgBroadcast, reinterpret_cast<intptr_t>(GetMsgString(message)), 0, 0, 0);
    HandleMessage(this, kMsgDisableTickets, 0, 0, 0, 0);
  };
  if (navi && navi->GetActiveTarget().kind == navikind::kNpc) {
    HandleMessage(this, kWndMsgBroadcast, reinterpret_cast<intptr_t>(GetMsgString(kMsgRandomCell)), 0, 0, 0);
  }
  if (!airplane || !airplane->IsStartableMap(from)) fail(kMsgNotStartable);
  if (!airplane || !airplane->IsEndableMap(to)) fail(kMsgNotEndable);
  if (from == to) fail(kMsgSameMap);
  if (dead) fail(kMsgDead);
}

void UIPrivateAirplaneWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUIBitmap(std::string(kUIFolder) + kPayFolder + "bg_pay.bmp"), false);
  TextOut(19, 4, GetMsgString(kPayMsgTitle), 0, 0, 12, 0xFFFFFF, 0);
  TextOut(18, 3, GetMsgString(kPayMsgTitle), 0, 0, 12, 0x000000, 0);
  if (m_notice.empty()) return;
  DrawBitmap(7, 86, LoadUIBitmap(std::string(kUIFolder) + kPayFolder + "ico_notic.bmp"), true);
  // Lines of at most 164 pixels, centred on a band of 32.
  std::vector<std::string> lines;
  const plat::CodePage& page = plat::ProcessCodePage();
  std::string line;
  for (const char* p = m_notice.c_str(); *p;) {
    const char* next = page.Next(p);
    const std::string longer = line + std::string(p, next);
    if (!line.empty() && GetTextWidth(longer.c_str(), 0, 0, 12, 0) > kNoticeWidth) {
      lines.push_back(line);
      line.assign(p, next);
    } else {
      line = longer;
    }
    p = next;
  }
  if (!line.empty()) lines.push_back(line);
  const int n = static_cast<int>(lines.size());
  for (int i = 0; i < n; ++i) {
    TextOut(26, 78 + (32 - 12 * n) / 2 + 12 * i, lines[static_cast<size_t>(i)].c_str(), 0, 0, 12, kNoticeColour, 0);
  }
}

int64_t UIPrivateAirplaneWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  UIWindows* windows = InstanceUIWindows();
  if (message == kWndMsgCommand && a1 == kBtnClose) {
    if (windows && windows->GetModalWindow()) windows->m_modalResult = UIWindows::kModalResultNo;
  } else if (message == kWndMsgCommand && a1 == kCmdTicket) {
    if (CNaviMgr* navi = InstanceCNaviMgr()) {
      const bool sent = navi->SendAirplaneMove(static_cast<uint32_t>(a2));
      plat::LogTrace("game: private airplane asks for %s with item %d: %s", navi->GetTargetMapName().c_str(),
                     static_cast<int>(a2), sent ? "sent" : "not sent");
    }
  } else if (message == kMsgDisableTickets) {
    for (UIBasicButton* ticket : m_tickets) {
      ticket->m_disabled = 1;
      ticket->Invalidate();
    }
    Invalidate();
  } else if (message == kWndMsgBroadcast) {
    m_notice = a1 ? reinterpret_cast<const char*>(a1) : "";
    Invalidate();
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
