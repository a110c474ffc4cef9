#include "windows/social/minipartydragwnd.h"

#include <string>

#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/socialextras.h"
#include "context/startuptables.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/gage.h"
#include "ui/minipartygrid.h"
#include "ui/uipath.h"
#include "ui/uiwindowmgr.h"
#include "windows/social/messengerwnd.h"

namespace {

constexpr uint32_t kMiniDragClear = 0xFFFFFFFF;
constexpr uint32_t kMiniDragText = 0xB07F72;
constexpr uint32_t kMiniDragValues = 0;
constexpr int kMiniDragBold = 700;
constexpr int kMiniDragFont = 12;
constexpr int kMiniDragValueFont = 10;
constexpr int kMiniDragTextX = 28;
constexpr int kMiniDragTextY = 3;
constexpr int kMiniDragTextSlack = 67;
constexpr int kMiniDragLeaderIconDrop = 2;
constexpr int kMiniDragCrownX = 2;
constexpr int kMiniDragValuesX = 66;
constexpr int kMiniDragValuesRise = 4;
constexpr int kMiniDragMarkRise = 5;
constexpr double kMiniDragMarkShare = 0.8;
// The first column reaches this far right; a drop beyond it takes the lowest free slot.
constexpr int kMiniDragColumnReach = 23;

CBitmapRes* MiniDragBitmap(const std::string& file) {
  return LoadUIBitmapIfPresent(GetUIPath((std::string(kUIFolder) + "renewalparty\\" + file).c_str()));
}

}  // namespace

void UIDragMiniPartyWnd::OnCreate(int, int) {
  m_gauge = new UIPcGage();
  m_gauge->Create(kGaugeWidth, kGaugeHeight);
  m_gauge->Move(kGaugeCreateX, kGaugeCreateY);
  AddChild(m_gauge);
}

void UIDragMiniPartyWnd::Hold(const CPartyMemberRecord& member, int sourceRow, int sizeMode) {
  m_member = member;
  m_memberId = static_cast<int32_t>(member.m_accountId);
  m_sourceRow = sourceRow;
  m_sizeMode = sizeMode == 0 ? 0 : 1;
  m_dragging = member.m_isValid != 0;
  if (m_gauge) m_gauge->Move(kGaugeX, static_cast<int>(m_h * kGaugeRise));
  Invalidate();
}

void UIDragMiniPartyWnd::TakeHitPoints(bool onMap, int32_t hp, int32_t maxHp) {
  if (!m_gauge) return;
  if (!onMap) {
    RemoveChild(m_gauge, true);
    m_gauge = nullptr;
    return;
  }
  m_gauge->SetValues(hp, maxHp);
}

void UIDragMiniPartyWnd::OnDraw() {
  ClearDC(kMiniDragClear);
  if (!m_member.m_isValid) return;
  const UIMessengerGroupWnd::PartyLayout& layout = UIMessengerGroupWnd::kPartyLayouts[m_sizeMode];
  const bool leader = m_member.m_role == 0;
  const PartyMemberDetail detail = SocialExtras.DetailOf(m_member.m_accountId);
  if (CBitmapRes* icon = MiniDragBitmap("icon_jobs_" + std::to_string(detail.job) + ".bmp"))
    DrawBitmap(layout.x, layout.y + (leader ? kMiniDragLeaderIconDrop : 0), icon, true);
  if (leader) {
    if (CBitmapRes* crown = MiniDragBitmap("ico_partyCrown.bmp"))
      DrawBitmap(layout.x + kMiniDragCrownX, 0, crown, true);
  }
  const StartupTables* tables = ContextStartupTables();
  const std::string map = tables ? tables->GetMapDisplayName(m_member.m_mapName) : m_member.m_mapName;
  const std::string text = FitTextToWidth(std::to_string(detail.level) + " " + m_member.m_name + "(" + map + ")",
                                          m_w - kMiniDragTextSlack, 0, kMiniDragFont, kMiniDragBold);
  TextOut(layout.x + kMiniDragTextX, layout.y + kMiniDragTextY, text.c_str(), 0, 0, kMiniDragFont, kMiniDragText,
          kMiniDragBold);
  if (!m_gauge) return;
  const std::string values = std::to_string(m_gauge->m_bar1Current) + "/" + std::to_string(m_gauge->m_bar1Max);
  TextOut(m_gauge->GetX() + kMiniDragValuesX, m_gauge->GetY() - kMiniDragValuesRise, values.c_str(), 0, 0,
          kMiniDragValueFont, kMiniDragValues, 0);
  const PlayerState* player = ContextPlayer();
  const char* mark = m_member.m_isOffline                                    ? "icon_party_off.bmp"
                     : player && m_member.m_accountId == player->m_accountId ? "icon_party_me.bmp"
                                                                             : "icon_party_on.bmp";
  if (CBitmapRes* state = MiniDragBitmap(mark))
    DrawBitmap(static_cast<int>(m_w * kMiniDragMarkShare), m_gauge->GetY() - kMiniDragMarkRise, state, true);
}

int UIDragMiniPartyWnd::DropSlot(int screenX, int screenY) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return 0;
  const int top = miniparty::GridTop(*windows);
  if (screenX < windows->m_miniPartyCellWidth + kMiniDragColumnReach && screenY > top)
    return (screenY - top) / miniparty::PitchY(*windows);
  return windows->FindFreeMiniPartySlot();
}

UIWindow* UIDragMiniPartyWnd::HitTest(int x, int y) {
  if (!IsPickable() || GetShow() == 0) return nullptr;
  return x >= m_x && x < m_x + m_w && y >= m_y && y < m_y + m_h ? this : nullptr;
}

void UIDragMiniPartyWnd::EndDrag() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (windows) windows->CloseSpecialWindow();
}

void UIDragMiniPartyWnd::OnLButtonUp(int x, int y) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  auto* list = windows ? dynamic_cast<UIMessengerGroupWnd*>(windows->FindWindowById(kWindowIdMessenger)) : nullptr;
  if (!list) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  const int dropX = gx + x, dropY = gy + y;
  const int row = m_sourceRow;
  // The copy goes here; nothing of it is read after this.
  EndDrag();
  if (dropX > list->GetX() && dropX < list->GetX() + list->GetWidth() && dropY > list->GetY() &&
      dropY < list->GetY() + list->GetHeight())
    return;
  const CPartyMemberRecord member = list->GetEntryAt(row);
  MiniPartyEntry saved;
  const PartyState* party = ContextParty();
  if (!member.m_isValid || !party || party->FindMiniPartyInfo(saved, static_cast<int32_t>(member.m_accountId)).flag)
    return;
  list->CreateMiniPartyWnd(DropSlot(dropX, dropY), member);
}
