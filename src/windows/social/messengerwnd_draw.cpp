// The friend and party list's drawing: the frame and foot strip, party rows with their icons,
// crown, level, name and map, gauge values and state marks, and friend rows with their online mark.
#include <cmath>
#include <string>

#include "context/appearancequeries.h"
#include "context/partyqueries.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/socialextras.h"
#include "context/startuptables.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/gage.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "windows/social/messengerwnd.h"

namespace {

constexpr int kMessengerDrawListTop = 17;
constexpr int kMessengerDrawFootRise = 40;
constexpr int kMessengerDrawListInset = 38;
constexpr int kMessengerDrawTile = 7;
constexpr uint32_t kMessengerDrawFrame = 0xC0C0C0;
constexpr uint32_t kMessengerDrawCardRow = 0xFFE8DD;
constexpr uint32_t kMessengerDrawLevel = 0x493A37;
constexpr uint32_t kMessengerDrawOffline = 0xA38A86;
constexpr uint32_t kMessengerDrawWhite = 0xFFFFFF;
constexpr uint32_t kMessengerDrawBlack = 0;
constexpr int kMessengerDrawBold = 700;
constexpr int kMessengerDrawNameless = 581;
constexpr int kMessengerDrawMembers = 3231;
constexpr const char* kMessengerDrawNamelessTag = "<NAMELESS>";
constexpr double kMessengerDrawTextShare = 0.8;
constexpr int kMessengerDrawTextSlack = 80;
constexpr double kMessengerDrawMarkRise = 0.65;

CBitmapRes* MessengerArt(const char* folder, const std::string& name) {
  return LoadUIBitmap(std::string(GetUIPath((std::string(kUIFolder) + folder + name).c_str())));
}
CBitmapRes* MessengerPartyBitmap(const std::string& name) { return MessengerArt("renewalparty\\", name); }
CBitmapRes* MessengerBasicBitmap(const std::string& name) { return MessengerArt("basic_interface\\", name); }

// The record's 0x00RRGGBB as the surface's 0x00BBGGRR.
uint32_t MessengerRowColour(uint32_t rgb) { return (rgb & 0x00FF00) | ((rgb >> 16) & 0xFF) | ((rgb & 0xFF) << 16); }

}  // namespace

void UIMessengerGroupWnd::OnDraw() {
  DrawTitleBar(false, "", 0);
  FillRect(0, kMessengerDrawListTop, m_w, m_h - kMessengerDrawListInset, ColorChipRef(2, 2));
  DrawRectFrame(0, kMessengerDrawListTop, m_w, m_h - kMessengerDrawListInset, kMessengerDrawFrame);
  DrawButtonBar(0, m_w, 1);
  DrawFoot();
  if (m_mode == kModeFriends && m_sizeMode == 0) {
    if (CBitmapRes* a = MessengerPartyBitmap("img_friend1.bmp")) DrawBitmap(147, 36, a, true);
    if (CBitmapRes* b = MessengerPartyBitmap("img_friend2.bmp")) DrawBitmap(99, 193, b, true);
  }
  for (UIJobIconButton* icon : m_icons) icon->Move(-100, -100);
  const int perRow = m_entriesPerRow > 0 ? m_entriesPerRow : 1;
  int drawn = 0;
  for (size_t i = static_cast<size_t>(m_firstRow * perRow); i < m_entries.size() && drawn < m_visibleRows; ++i) {
    const int y = drawn * m_rowHeight + kMessengerDrawListTop;
    if (m_mode == kModeParty) DrawPartyRow(m_entries[i], static_cast<int>(i), y);
    else DrawFriendRow(m_entries[i], static_cast<int>(i), y);
    ++drawn;
  }
  if (m_mode == kModeParty && !m_entries.empty()) {
    if (CBitmapRes* back = MessengerPartyBitmap("bg_partymember.bmp")) DrawBitmap(m_w - 58, m_h - 18, back, true);
    TextOut(m_w - 96, m_h - 16, GetMsgString(kMessengerDrawMembers), 0, 0, 12, kMessengerDrawWhite, 0);
    const PartyState* party = ContextParty();
    const std::string count =
        std::to_string(party ? party->GetPartyMemberCount() : 0) + "/" + std::to_string(kPartyLimit);
    TextOut(m_w - 51, m_h - 16, count.c_str(), 0, 0, 12, kMessengerDrawWhite, 0);
  }
  PlacePartyButtons();
}

void UIMessengerGroupWnd::DrawFoot() {
  const int y = m_h - kMessengerDrawFootRise;
  if (CBitmapRes* left = MessengerBasicBitmap("mesbtn_left.bmp")) DrawBitmap(0, y, left, true);
  if (CBitmapRes* right = MessengerBasicBitmap("mesbtn_right.bmp")) DrawBitmap(m_w - right->GetWidth(), y, right, true);
  if (CBitmapRes* mid = MessengerBasicBitmap("mesbtn_mid.bmp")) {
    const int tiles = (m_w - 2 * kMessengerDrawTile + kMessengerDrawTile - 1) / kMessengerDrawTile;
    for (int t = 0; t < tiles; ++t) DrawBitmap(kMessengerDrawTile + t * kMessengerDrawTile, y, mid, true);
  }
}

void UIMessengerGroupWnd::DrawPartyRow(const CPartyMemberRecord& entry, int index, int y) {
  const PartyLayout& layout = kPartyLayouts[m_sizeMode];
  const int x = layout.x;
  const PartyState* party = ContextParty();
  MiniPartyEntry card;
  if (party && party->FindMiniPartyInfo(card, static_cast<int32_t>(entry.m_accountId)).flag)
    FillRect(0, y + 2, m_w, m_rowHeight, kMessengerDrawCardRow);
  if (index == m_selected) FillRect(0, y + 2, m_w, m_rowHeight, ColorChipRef(6, 2));
  UIJobIconButton* icon = m_icons[static_cast<size_t>(index)];
  const PartyMemberDetail detail = SocialExtras.DetailOf(entry.m_accountId);
  if (const char* job = ContextGetJobName(detail.job, -1)) icon->SetToolTip(job);
  icon->Move(x, layout.y + y);
  if (entry.m_role == 0) {
    if (CBitmapRes* crown = MessengerPartyBitmap("ico_partyCrown.bmp"))
      DrawBitmap(x + 2, layout.y + y - 8, crown, true);
  }
  std::string text = entry.m_name;
  if (!entry.m_mapName.empty() && !entry.m_isOffline) {
    const StartupTables* tables = ContextStartupTables();
    text += "(" + (tables ? tables->GetMapDisplayName(entry.m_mapName) : entry.m_mapName) + ")";
  }
  const int width = static_cast<int>(m_w * kMessengerDrawTextShare) - kMessengerDrawTextSlack;
  const std::string cut = FitPlainTextToWidth(text, width);
  const std::string level = "Lv." + std::to_string(detail.level);
  const uint32_t levelColour = entry.m_isOffline ? kMessengerDrawOffline : kMessengerDrawLevel;
  TextOut(x + 28, layout.y + y + 3, level.c_str(), 0, 0, 12, levelColour, kMessengerDrawBold);
  const int levelWidth = GetTextWidth(level.c_str(), 0, 0, 12, kMessengerDrawBold);
  const uint32_t nameColour = entry.m_isOffline ? kMessengerDrawOffline : MessengerRowColour(entry.m_listColor);
  TextOut(x + 33 + levelWidth, layout.y + y + 3, cut.c_str(), 0, 0, 12, nameColour, kMessengerDrawBold);
  const UIPcGage* gauge = m_gauges[static_cast<size_t>(index)];
  if (!entry.m_isOffline && gauge->GetShow() && gauge->GetX() >= 0) {
    const std::string values = std::to_string(gauge->m_bar1Current) + "/" + std::to_string(gauge->m_bar1Max);
    TextOut(gauge->GetX() + 66, gauge->GetY() - 2, values.c_str(), 0, 0, 10, kMessengerDrawBlack, 0);
  }
  const PlayerState* player = ContextPlayer();
  const char* mark = entry.m_isOffline                                    ? "icon_party_off.bmp"
                     : player && entry.m_accountId == player->m_accountId ? "icon_party_me.bmp"
                                                                          : "icon_party_on.bmp";
  if (CBitmapRes* state = MessengerPartyBitmap(mark)) {
    DrawBitmap(static_cast<int>(m_w * kMessengerDrawTextShare),
               static_cast<int>(m_rowHeight * kMessengerDrawMarkRise) + y, state, true);
  }
}

void UIMessengerGroupWnd::DrawFriendRow(CPartyMemberRecord& entry, int index, int y) {
  const int x = kPartyLayouts[m_sizeMode].x;
  std::string name = entry.m_name;
  if (IsPlayerNameKnown(entry.m_charId)) {
    name = GetPlayerNameById(entry.m_charId);
    if (name != entry.m_name) {
      ContextUpdateFriendEntry(entry.m_charId, name);
      entry.m_name = name;
    }
  }
  if (name.empty()) {
    // A friend whose name has not come yet is "nameless" and tagged, so the menu refuses it.
    name = std::string(GetMsgString(kMessengerDrawNameless)) + kMessengerDrawNamelessTag;
    entry.m_name = name;
  }
  const std::string shown = name.substr(0, name.find(kMessengerDrawNamelessTag));
  const int width = GetTextWidth(shown.c_str(), 0, 0, 12, 0);
  if (index == m_selected) FillRect(x + 17, y + 4, width + 3, 16, ColorChipRef(6, 2));
  TextOut(x + 19, y + 6, shown.c_str(), 0, 0, 12, MessengerRowColour(entry.m_listColor), 0);
  if (!entry.m_isOffline) {
    if (CBitmapRes* online = MessengerBasicBitmap("grp_online.bmp")) DrawBitmap(x + 2, y + 4, online, true);
  }
}
