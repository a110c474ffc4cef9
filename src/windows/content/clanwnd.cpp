#include "windows/content/clanwnd.h"

#include <cstdio>

#include "context/startuptables.h"
#include "core/shell/messagenumbers.h"
#include "data/claninfomgr.h"
#include "data/msgstringtable.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uistatictext.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"

REGISTER_WINDOW(UIClanInfoManageWnd::kWindowId, UIClanInfoManageWnd);

namespace {

// The frame: the strip, its one tab cell and the body, in colour-chip cells.
constexpr int kClanStripY = 17, kClanStripHeight = 24;
constexpr int kClanCellX = 1, kClanCellY = 18, kClanCellWidth = 64, kClanCellHeight = 23;
constexpr int kClanBodyTop = 41;
struct ClanChip {
  int column, row;
};
constexpr ClanChip kClanStripChip = {10, 2};
constexpr ClanChip kClanBodyChip = {2, 2};
constexpr ClanChip kClanEdgeChip = {14, 6};
constexpr ClanChip kClanEmblemBackChip = {6, 2};
constexpr int kClanButtonBarStyle = 0;

uint32_t ClanChipColour(ClanChip chip) { return ColorChipRef(chip.column, chip.row); }

constexpr int kClanLabelX = 3, kClanLabelY = 22, kClanLabelWidth = 62, kClanLabelHeight = 15;
constexpr const char* kClanCloseTooltip = "Ctrl+G";

constexpr int kClanMsgTab = 2355;
constexpr int kClanMsgLevel = 2356;
constexpr int kClanMsgName = 2357;
constexpr int kClanMsgEmblem = 2358;
constexpr int kClanMsgAllies = 2359;
constexpr int kClanMsgHostiles = 2360;
constexpr int kClanMsgMaster = 2362;
constexpr int kClanMsgMembers = 2363;
constexpr int kClanMsgTerritory = 2364;

constexpr int kClanTextX = 8, kClanTextHeight = 12;
constexpr int kClanNameY = 49, kClanLevelY = 65, kClanMasterY = 81, kClanMembersY = 97, kClanTerritoryY = 113;
constexpr int kClanOnlineIconX = 128, kClanOnlineIconY = 95, kClanOnlineCountX = 138;
constexpr int kClanIllustY = 145, kClanIllustX = 8, kClanNoClanIllustX = 50;
constexpr int kClanRightX = 200;
constexpr int kClanEmblemBackX = 279, kClanEmblemBackY = 64, kClanEmblemBackSide = 26;
constexpr int kClanEmblemX = 280, kClanEmblemY = 65;
constexpr int kClanAlliesTitleY = 139, kClanHostilesTitleY = 213;
constexpr int kClanListWidth = 168, kClanListHeight = 48, kClanListNameX = 204, kClanListStep = 16;
constexpr int kClanAlliesBoxY = 155, kClanHostilesBoxY = 229;

constexpr const char* kClanFolder = "clan_system\\";
constexpr const char* kClanOnlineIcon = "basic_interface\\grp_online.bmp";
// The default illustration, "illust\펫_포zu.bmp".
constexpr const char* kClanDefaultIllust = "illust\\\xC6\xEA_\xC6\xF7zu.bmp";
constexpr int32_t kClanFallbackEmblemId = 1;
constexpr int32_t kClanLevelInClan = 1;

std::string ClanUiPath(const std::string& underInterface) { return std::string(kUIFolder) + underInterface; }

}  // namespace

void UIClanWnd::OnDraw() {
  const int width = GetWidth();
  const int height = GetHeight();
  FillRect(0, kClanStripY, width, kClanStripHeight, ClanChipColour(kClanStripChip));
  FillRect(kClanCellX, kClanCellY, kClanCellWidth, kClanCellHeight, ClanChipColour(kClanBodyChip));
  DrawTitleBar(false, "", width);
  FillRect(0, kClanBodyTop, width, height - kClanBodyTop, ClanChipColour(kClanEdgeChip));
  FillRect(1, kClanBodyTop, width - 2, height - kClanBodyTop, ClanChipColour(kClanBodyChip));
  DrawButtonBar(kClanButtonBarStyle, width, 1);
}

int64_t UIClanWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgSetUp: TakeRecord(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgRefresh: InvalidateTree(); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIClanWnd::TakeRecord(UIRectInfo* record) {
  m_record = record;
  if (!record) return;
  CheckRectRuleOnScreen("UIClanWnd", *record);
  Move(record->x, record->y);
}

void UIClanWnd::SaveLayout() { SaveWindowRect(m_record, *this); }

std::string UIClanInfoManageWnd::TerritoryMapName(const std::string& name) {
  constexpr size_t kShortest = 4;
  constexpr const char* kGat = ".gat";
  constexpr const char* kRsw = ".rsw";
  std::string result = name;
  const size_t at = result.find(kGat);
  if (result.size() > kShortest && at != std::string::npos) result.replace(at, 4, kRsw);
  return result;
}

std::vector<std::string> UIClanInfoManageWnd::ShownRelations(const std::vector<ClanRelation>& relations, int32_t kind) {
  std::vector<std::string> names;
  for (const ClanRelation& r : relations) {
    if (names.size() >= static_cast<size_t>(kMostRelationsShown)) break;
    if (r.kind == kind) names.push_back(r.name);
  }
  return names;
}

std::string UIClanInfoManageWnd::ClanPicturePath(const char* kind, int32_t clanId) {
  char name[48];
  std::snprintf(name, sizeof name, "%s%02d.bmp", kind, clanId);
  return ClanUiPath(std::string(kClanFolder) + name);
}

void UIClanInfoManageWnd::OnCreate(int, int) {
  m_label = new UIStaticText();
  m_label->Create(kClanLabelWidth, kClanLabelHeight);
  m_label->Move(kClanLabelX, kClanLabelY);
  m_label->SetText(GetMsgString(kClanMsgTab), 0);
  AddChild(m_label);
  AddCloseButton(kClanCloseTooltip, 0);
  // The clan packet carries no level: a member's clan shows level 1.
  CClanInfoMgr* clan = InstanceCClanInfoMgr();
  if (clan && clan->hasClan) clan->displayValue = kClanLevelInClan;
  LoadEmblem();
}

void UIClanInfoManageWnd::LoadEmblem() {
  m_emblem = nullptr;
  const CClanInfoMgr* clan = InstanceCClanInfoMgr();
  if (!clan || clan->hasClan != 1) return;
  m_emblem = LoadUIBitmapIfPresent(ClanPicturePath("clan_emblem", clan->clanId));
  if (!m_emblem) m_emblem = LoadUIBitmapIfPresent(ClanPicturePath("clan_emblem", kClanFallbackEmblemId));
}

int64_t UIClanInfoManageWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCloseButtonId, kWindowId)) return 0;
  switch (message) {
    case kWndMsgRefresh:
      LoadEmblem();
      InvalidateTree();
      return 0;
    default: break;
  }
  return UIClanWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIClanInfoManageWnd::OnDraw() {
  UIClanWnd::OnDraw();
  CClanInfoMgr* clan = InstanceCClanInfoMgr();
  if (!clan) return;
  char line[256];
  auto write = [&](int x, int y) { TextOut(x, y, line, 0, 0, kClanTextHeight, 0, 0); };
  std::snprintf(line, sizeof line, "%s : %s", GetMsgString(kClanMsgName), clan->clanName.c_str());
  write(kClanTextX, kClanNameY);
  std::snprintf(line, sizeof line, "%s : %d", GetMsgString(kClanMsgLevel), clan->displayValue);
  write(kClanTextX, kClanLevelY);
  std::snprintf(line, sizeof line, "%s : %s", GetMsgString(kClanMsgMaster), clan->masterName.c_str());
  write(kClanTextX, kClanMasterY);
  std::snprintf(line, sizeof line, "%s : ", GetMsgString(kClanMsgMembers));
  write(kClanTextX, kClanMembersY);
  if (CBitmapRes* online = LoadUIBitmapIfPresent(ClanUiPath(kClanOnlineIcon))) {
    DrawBitmap(kClanOnlineIconX, kClanOnlineIconY, online, true);
  }
  std::snprintf(line, sizeof line, "   %d", clan->onlineCount);
  write(kClanOnlineCountX, kClanMembersY);
  const StartupTables* tables = ContextStartupTables();
  const std::string territory = TerritoryMapName(clan->mapName);
  const std::string shownTerritory = tables ? tables->GetMapDisplayName(territory) : territory;
  std::snprintf(line, sizeof line, "%s : %s", GetMsgString(kClanMsgTerritory), shownTerritory.c_str());
  write(kClanTextX, kClanTerritoryY);

  CBitmapRes* illust = nullptr;
  int illustX = kClanNoClanIllustX;
  if (clan->clanId != 0) {
    illust = LoadUIBitmapIfPresent(ClanPicturePath("clan_illust", clan->clanId));
    illustX = kClanIllustX;
  }
  if (!illust) illust = LoadUIBitmapIfPresent(ClanUiPath(kClanDefaultIllust));
  if (illust) DrawBitmap(illustX, kClanIllustY, illust, true);

  TextOut(kClanRightX, kClanLevelY, GetMsgString(kClanMsgEmblem), 0, 0, kClanTextHeight, 0, 0);
  FillRect(kClanEmblemBackX, kClanEmblemBackY, kClanEmblemBackSide, kClanEmblemBackSide,
           ClanChipColour(kClanEmblemBackChip));
  if (clan->clanId != 0 && m_emblem) DrawBitmap(kClanEmblemX, kClanEmblemY, m_emblem, true);

  struct RelationBox {
    int title, titleY, boxY;
    int32_t kind;
  };
  const RelationBox boxes[] = {{kClanMsgAllies, kClanAlliesTitleY, kClanAlliesBoxY, kAlly},
                               {kClanMsgHostiles, kClanHostilesTitleY, kClanHostilesBoxY, kHostile}};
  for (const RelationBox& box : boxes) {
    TextOut(kClanRightX, box.titleY, GetMsgString(box.title), 0, 0, kClanTextHeight, 0, 0);
    FillRect(kClanRightX, box.boxY, kClanListWidth, kClanListHeight, ClanChipColour(kClanEdgeChip));
    const std::vector<std::string> names = ShownRelations(clan->relations, box.kind);
    for (size_t n = 0; n < names.size(); ++n) {
      TextOut(kClanListNameX, box.boxY + 2 + kClanListStep * static_cast<int>(n), names[n].c_str(), 0, 0,
              kClanTextHeight, 0, 0);
    }
  }
}
