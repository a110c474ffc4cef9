#include "windows/social/minipartywnd.h"

#include <string>

#include "context/contexttypes.h"
#include "context/partystate.h"
#include "context/partyworld.h"
#include "context/playerstate.h"
#include "context/socialextras.h"
#include "context/startuptables.h"
#include "platform/log.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/gage.h"
#include "ui/uipath.h"
#include "windows/social/messengerstate.h"

namespace {

constexpr const char* kMiniPartyFolder = "renewalparty\\";
constexpr const char* kMiniPartyBackground = "img_partymini_bg.tga";
constexpr uint32_t kMiniPartyKey = 0xFFFF00FF;
constexpr uint32_t kMiniPartyClear = 0;
constexpr uint32_t kMiniPartyOpaque = 0xFFFFFFFF;
constexpr uint32_t kMiniPartyTextOnline = 0xFFFFFF;
constexpr uint32_t kMiniPartyTextOffline = 0xAAAAAA;
constexpr int kMiniPartyBold = 700;
constexpr int kMiniPartyFontHeight = 12;
constexpr int kMiniPartyIconX = 7;
constexpr int kMiniPartyLeaderIconY = 8;
constexpr int kMiniPartyIconY = 6;
constexpr int kMiniPartyCrownX = 9;
constexpr int kMiniPartyTextX = 35;
constexpr int kMiniPartyTextY = 9;
constexpr double kMiniPartyTextShare = 0.6;
constexpr double kMiniPartyGaugeShare = 0.38;
constexpr int kMiniPartyGaugeHeight = 5;

std::string MiniPartyPath(const std::string& file) { return std::string(kUIFolder) + kMiniPartyFolder + file; }

CBitmapRes* MiniPartyBitmap(const std::string& file) {
  return LoadUIBitmapIfPresent(GetUIPath(MiniPartyPath(file).c_str()));
}

bool MiniPartyIsPlayer(uint32_t accountId) {
  const PlayerState* player = ContextPlayer();
  return player && player->m_accountId == accountId;
}

}  // namespace

// ---- The info child ----

void UIMiniPartyInfoWnd::OnCreate(int width, int) {
  m_gauge = new UIPcGage();
  m_gauge->Create(static_cast<int>(width * kMiniPartyGaugeShare), kMiniPartyGaugeHeight);
  m_gauge->Move(kGaugeX, kGaugeY);
  AddChild(m_gauge);
}

const CPartyMemberRecord& UIMiniPartyInfoWnd::Member() const {
  static const CPartyMemberRecord kNoMember;
  const auto* card = dynamic_cast<const UIMiniPartyWnd*>(m_parent);
  return card ? card->GetMember() : kNoMember;
}

std::string UIMiniPartyInfoWnd::MemberText() const {
  const CPartyMemberRecord& member = Member();
  const StartupTables* tables = ContextStartupTables();
  const std::string map = tables ? tables->GetMapDisplayName(member.m_mapName) : member.m_mapName;
  return "Lv." + std::to_string(SocialExtras.DetailOf(member.m_accountId).level) + " " + member.m_name + "(" + map +
         ")";
}

void UIMiniPartyInfoWnd::DrawMemberBitmap(CBitmapRes* bitmap, int x, int y, bool grey) {
  // An offline member's pictures in their grey copy.
  constexpr int kGreyTint = 0;
  if (grey) DrawBitmapAlphaCopy(kGreyTint, x, y, bitmap, true, false);
  else DrawBitmap(x, y, bitmap, true);
}

void UIMiniPartyInfoWnd::OnDraw() {
  ClearDC(kMiniPartyKey);
  const CPartyMemberRecord& member = Member();
  if (!member.m_isValid) return;
  const bool leader = member.m_role == 0;
  const int job = SocialExtras.DetailOf(member.m_accountId).job;
  DrawMemberBitmap(MiniPartyBitmap("icon_jobs_" + std::to_string(job) + ".bmp"), kMiniPartyIconX,
                   leader ? kMiniPartyLeaderIconY : kMiniPartyIconY, member.m_isOffline != 0);
  if (leader) DrawMemberBitmap(MiniPartyBitmap("ico_partyCrown.bmp"), kMiniPartyCrownX, 0, member.m_isOffline != 0);
  const std::string text = FitTextToWidth(MemberText(), static_cast<int>(m_w * kMiniPartyTextShare), 0,
                                          kMiniPartyFontHeight, kMiniPartyBold);
  TextOut(kMiniPartyTextX, kMiniPartyTextY, text.c_str(), 0, 0, kMiniPartyFontHeight,
          member.m_isOffline ? kMiniPartyTextOffline : kMiniPartyTextOnline, kMiniPartyBold);
}

void UIMiniPartyInfoWnd::ShowGauge(int32_t hp, int32_t maxHp) {
  if (!m_gauge) return;
  m_gauge->SetValues(hp, maxHp);
  m_gauge->Move(kGaugeX, kGaugeY);
  m_gauge->SetShow(1);
}

void UIMiniPartyInfoWnd::HideGauge() {
  if (m_gauge) m_gauge->Move(kHiddenAt, kHiddenAt);
}

int64_t UIMiniPartyInfoWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  const CPartyMemberRecord& member = Member();
  if (message == kWndMsgCommand && a1 == UIMiniPartyWnd::kMemberNews) {
    ShowGauge(static_cast<int32_t>(a3), static_cast<int32_t>(a4));
    Invalidate();
    return 0;
  }
  if (message == kWndMsgRefreshData) {
    const PlayerState* player = ContextPlayer();
    const PartyState* party = ContextParty();
    IPartyWorld* world = party ? party->GetPartyWorld() : nullptr;
    if (member.m_isOffline) {
      HideGauge();
    } else if (MiniPartyIsPlayer(member.m_accountId) && player) {
      ShowGauge(player->m_hp, player->m_maxHp);
    } else if (!world || !world->HasActor(member.m_accountId)) {
      // Without an actor on the map there is no HP to show; the next HP news brings it back.
      HideGauge();
    }
    Invalidate();
    return 0;
  }
  if (message == kWndMsgCommand) {
    RunCommand(static_cast<int32_t>(a1));
    return 0;
  }
  if (message == kWndMsgContextMenu) {
    OpenMenu();
    return 0;
  }
  if (message == kWndMsgMenuChosen) {
    OnMenuChosen(a1);
    return 0;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIMiniPartyInfoWnd::OnRButtonUp(int, int) {
  if (!Messenger().m_functionLimit) HandleMessage(this, kWndMsgContextMenu, 0, 0, 0, 0);
}

// ---- The card ----

void UIMiniPartyWnd::OnCreate(int width, int height) {
  m_info = new UIMiniPartyInfoWnd();
  m_info->Create(width, height);
  m_info->Move(0, 0);
  AddChild(m_info);
}

void UIMiniPartyWnd::OnDraw() {
  ResetTextureDraws(m_w, m_h, kMiniPartyClear);
  const std::string background = MiniPartyPath(kMiniPartyBackground);
  m_layers = m_member.m_isOffline ? 1 : kOnlineLayers;
  for (int i = 0; i < m_layers; ++i) DrawTextureQuad(0, 0, background.c_str(), kMiniPartyOpaque, 0, 0);
}

int64_t UIMiniPartyWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  // The member's entry of the mini-party list (a1: a MiniPartyEntry): the card takes its record.
  if (message == kWndMsgRefreshData && a1) {
    m_memberId = reinterpret_cast<const MiniPartyEntry*>(a1)->id;
    CPartyMemberRecord record;
    if (const PartyState* party = ContextParty()) party->FindPartyMemberById(record, static_cast<uint32_t>(m_memberId));
    if (record.m_isValid) m_member = record;
    plat::LogTrace("game: mini party %d slot %d", m_memberId, m_slot);
    plat::LogTrace("game: mini party %d at %d %d %d %d", m_memberId, m_x, m_y, m_w, m_h);
    if (m_info) m_info->HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
    InvalidateTree();
    return 0;
  }
  if (message == kWndMsgCommand && a1 == kMemberNews) {
    if (a2 == static_cast<intptr_t>(m_member.m_accountId) && m_member.m_isValid && !m_member.m_isOffline && m_info) {
      m_info->HandleMessage(this, message, a1, a2, a3, a4);
      InvalidateTree();
    }
    return 0;
  }
  if ((message == kWndMsgMenuChosen || message == kWndMsgContextMenu) && m_info)
    return m_info->HandleMessage(this, message, a1, a2, a3, a4);
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}
