#include "windows/social/guildinfownd.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "contents/emblem/emblemdatamgr.h"
#include "context/contextlua.h"
#include "context/guildinfo.h"
#include "core/config/clientinfo.h"
#include "core/file/diskpath.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "platform/files.h"
#include "resources/emblemres.h"
#include "resources/resourcecache.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/listbox.h"
#include "ui/controls/uibutton.h"
#include "ui/popupmenu.h"
#include "ui/skinmgr.h"
#include "ui/uimessagebox.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/social/agitwnds.h"
#include "windows/social/guildmgr.h"
#include "windows/social/socialscriptcalls.h"

REGISTER_WINDOW(UIGuildInfoManageWnd::kWindowId, UIGuildInfoManageWnd);

namespace {

// The data pages the tab shows, by their numbers of request 107, in the order it asks for them:
// the expelled members, the information, the members.
constexpr int kGuildInfoPages[] = {4, 0, 1};

constexpr int kGuildInfoTextHeight = 12;
constexpr int kGuildInfoTextX = 8;
constexpr int kGuildInfoRightX = 200;
constexpr uint32_t kGuildInfoBlack = 0;
constexpr uint32_t kGuildInfoRed = 255;
constexpr int32_t kGuildInfoRedFromLevel = 50;

// The summary's lines in the left column: where, which caption, what follows it.
enum class GuildInfoValue { Name, Level, Master, Members, AverageLevel, Territory };
struct GuildInfoLine {
  int y;
  int message;
  GuildInfoValue value;
};
constexpr GuildInfoLine kGuildInfoLines[] = {
    {49, 328, GuildInfoValue::Name},    {65, 329, GuildInfoValue::Level},         {81, 330, GuildInfoValue::Master},
    {97, 331, GuildInfoValue::Members}, {113, 332, GuildInfoValue::AverageLevel}, {129, 333, GuildInfoValue::Territory},
};
constexpr int kGuildInfoMsgTerritory = 333;
constexpr int kGuildInfoMsgExperience = 335;
constexpr int kGuildInfoMsgEmblem = 336;
constexpr int kGuildInfoMsgAllies = 338;
constexpr int kGuildInfoMsgHostiles = 339;
constexpr int kGuildInfoExperienceY = 49;
constexpr int kGuildInfoEmblemTitleY = 73;

// The online marker beside the member line: fixed for the Korean service, after the line elsewhere.
constexpr const char* kGuildInfoOnlinePicture = "basic_interface\\grp_online.bmp";
constexpr int kGuildInfoOnlineX = 128, kGuildInfoOnlineY = 95, kGuildInfoOnlineCountX = 138;
constexpr int kGuildInfoOnlineGap = 16;
constexpr int kGuildInfoMemberLineY = 97;
constexpr int32_t kGuildInfoKoreanService = 0;

// The emblem box and the emblem in it; their chip.
constexpr int kGuildInfoEmblemBoxX = 299, kGuildInfoEmblemBoxY = 64, kGuildInfoEmblemBoxSide = 26;
constexpr int kGuildInfoEmblemX = 300, kGuildInfoEmblemY = 65;
constexpr int kGuildInfoSelectedChipX = 6, kGuildInfoSelectedChipY = 2;
constexpr int kGuildInfoBoxChipX = 14, kGuildInfoBoxChipY = 6;

// The relation boxes: a title, a box, three rows 16 pixels apart.
constexpr int kGuildInfoBoxWidth = 168, kGuildInfoBoxHeight = 48;
constexpr int kGuildInfoRowX = 204, kGuildInfoRowWidth = 80, kGuildInfoRowStep = 16;
constexpr int kGuildInfoAllyTitleY = 139, kGuildInfoAllyBoxY = 155, kGuildInfoAllyRowY = 157, kGuildInfoAllyEndY = 205;
constexpr int kGuildInfoHostileTitleY = 213, kGuildInfoHostileBoxY = 229, kGuildInfoHostileRowY = 231;
constexpr int kGuildInfoHostileEndY = 279;
// Where a right-button release picks a relation row.
constexpr int kGuildInfoPickLeft = 200, kGuildInfoPickRight = 288;
constexpr int kGuildInfoAllyPickTop = 158, kGuildInfoAllyPickBottom = 204;
constexpr int kGuildInfoHostilePickTop = 232, kGuildInfoHostilePickBottom = 278;

// The master's buttons, and where they stand for everyone else.
constexpr int kGuildInfoOffScreen = -200;
constexpr int kGuildInfoEmblemButtonRight = 8, kGuildInfoEmblemButtonY = 69;
constexpr int kGuildInfoDisbandRight = 15, kGuildInfoDisbandBottom = 5;

// The castle list right of the territory caption.
constexpr int kGuildInfoCastleGap = 19, kGuildInfoCastleY = 129;
constexpr int kGuildInfoCastleWidth = 95, kGuildInfoCastleHeight = 158, kGuildInfoCastleRowHeight = 13;

// The emblem folder's drop-down list.
constexpr int kGuildInfoListWidth = 160, kGuildInfoListRowHeight = 16, kGuildInfoListMaxHeight = 160;
constexpr int kGuildInfoListRight = 163, kGuildInfoListY = 86;
constexpr const char* kGuildInfoEmblemFolder = "emblem";
// The upload names its picture as the folder and the name, the way the service expects.
constexpr const char* kGuildInfoEmblemPathPrefix = "emblem\\";
constexpr const char* kGuildInfoCautionCaption = "Caution";

constexpr int kGuildInfoMsgNoPictures = 3037;
constexpr int kGuildInfoMsgWrongPicture = 3587;
constexpr int kGuildInfoMsgUploadBusy = CEmblemDataMgr::kMsgTryAgainLater;
constexpr int kGuildInfoMsgDisband = 2564;
constexpr int kGuildInfoMsgDelete = 351;

std::string GuildInfoEmblemFolder() { return DiskPathOf(kGuildInfoEmblemFolder); }

std::string GuildInfoUiPath(const char* underInterface) { return std::string(kUIFolder) + underInterface; }

bool HasSuffixNoCase(const std::string& name, const char* suffix) {
  const std::string tail(suffix);
  if (name.size() <= tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), name.end() - static_cast<ptrdiff_t>(tail.size()),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

void GuildInfoBox(int message, const char* caption) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->MessageBox(GetMsgString(message), UIMessageBox::kKindOk, 0, 0, 0, caption, wndparts::kBoxWidth,
                        wndparts::kBoxHeight, 0);
  }
}

UIBitmapButton* GuildInfoButton(UIWindow* parent, int id, const std::string& name) {
  return wndparts::AddButton(parent, new UIBitmapButton(), id, kGuildInfoOffScreen, kGuildInfoOffScreen, name + ".bmp",
                             name + "_a.bmp", name + "_b.bmp");
}

}  // namespace

void UIGuildInfoManageWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  m_selectedAlly = -1;
  m_selectedHostile = -1;
  m_shownGuildId = GuildInfo.guildId;
  RequestPages({kGuildInfoPages[0], kGuildInfoPages[1], kGuildInfoPages[2]});
  m_emblemButton = GuildInfoButton(this, kEmblemButtonId, GuildInfoUiPath("btn_edit"));
  m_disbandButton = GuildInfoButton(this, kDisbandButtonId, GuildInfoUiPath("btn_disBand"));
  PlaceMasterButtons();
  // The castle names in rows of 13 pixels, each row keeping its castle's id.
  m_castleList = new UIListBoxAgit();
  const int castleX =
      GetTextWidth(GetMsgString(kGuildInfoMsgTerritory), 0, 0, kGuildInfoTextHeight, 0) + kGuildInfoCastleGap;
  m_castleList->Init(castleX, kGuildInfoCastleY, kGuildInfoCastleWidth, kGuildInfoCastleHeight, 1);
  m_castleList->m_rowHeight = kGuildInfoCastleRowHeight;
  m_castleList->SetId(kCastleListId);
  AddChild(m_castleList);
  m_castleMenu = new UIListBoxAgitMenu();
  m_castleMenu->Create(UIListBoxAgitMenu::kWidth, UIListBoxAgitMenu::kHeight);
  m_castleMenu->SetId(kCastleMenuId);
  m_castleMenu->SetShow(0);
  AddChild(m_castleMenu);
  FillCastleList();
}

void UIGuildInfoManageWnd::PlaceMasterButtons() {
  const bool master = GuildInfo.isMaster != 0;
  if (m_emblemButton) {
    m_emblemButton->Move(
        master ? GetWidth() - m_emblemButton->GetWidth() - kGuildInfoEmblemButtonRight : kGuildInfoOffScreen,
        master ? kGuildInfoEmblemButtonY : kGuildInfoOffScreen);
  }
  if (m_disbandButton) {
    m_disbandButton->Move(
        master ? GetWidth() - m_disbandButton->GetWidth() - kGuildInfoDisbandRight : kGuildInfoOffScreen,
        master ? GetHeight() - m_disbandButton->GetHeight() - kGuildInfoDisbandBottom : kGuildInfoOffScreen);
  }
}

std::vector<UIGuildInfoManageWnd::CastleRow> UIGuildInfoManageWnd::NamedCastles(CLuaBridge* bridge,
                                                                                const std::vector<int32_t>& ids) {
  std::vector<CastleRow> rows;
  for (int32_t id : ids) {
    std::string name = SocialScriptText(bridge, SocialScript::AgitName, id);
    if (!name.empty()) rows.push_back({id, std::move(name)});
  }
  return rows;
}

void UIGuildInfoManageWnd::FillCastleList() {
  m_castles = NamedCastles(ContextLuaBridge(), GuildInfo.agitIds);
  if (!m_castleList) return;
  // The menu was opened for a row of the former list: it goes with it.
  HideCastleMenu();
  if (m_castleMenu) m_castleMenu->SetCastleId(0);
  m_castleList->ResetContent();
  for (const CastleRow& row : m_castles) m_castleList->AddCastle(row.name, row.id);
}

bool UIGuildInfoManageWnd::CastleMenuShown() const { return m_castleMenu && m_castleMenu->GetShow() != 0; }

void UIGuildInfoManageWnd::ShowCastleMenu(int x, int y) {
  if (!m_castleMenu || !m_castleList) return;
  m_castleMenu->Move(x, y);
  m_castleMenu->SetShow(1);
  m_castleMenu->SetCastleId(m_castleList->CastleIdOfRow(m_castleList->GetCurSel()));
  Invalidate();
}

void UIGuildInfoManageWnd::HideCastleMenu() {
  if (!CastleMenuShown()) return;
  m_castleMenu->SetShow(0);
  Invalidate();
}

void UIGuildInfoManageWnd::OnLButtonDown(int x, int y) {
  UIGuildWnd::OnLButtonDown(x, y);
  HideCastleMenu();
}

void UIGuildInfoManageWnd::OnRButtonDown(int, int) { HideCastleMenu(); }

int64_t UIGuildInfoManageWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kEmblemButtonId) {
        OpenEmblemList();
        return 0;
      }
      if (a1 == kDisbandButtonId) {
        Disband();
        return 0;
      }
      break;
    case kWndMsgEntryPicked: ChooseEmblemFile(static_cast<int>(a1)); return 0;
    case kWndMsgMenuChosen: RunMenuEntry(static_cast<int>(a1)); return 0;
    case kWndMsgContextMenu: OpenRelationMenu(); return 0;
    case kWndMsgRefresh:
      m_shownGuildId = GuildInfo.guildId;
      PlaceMasterButtons();
      FillCastleList();
      InvalidateTree();
      return 0;
    case kWndMsgStateChanged: return 0;
    case UIListBoxAgit::kMsgShowMenu: ShowCastleMenu(static_cast<int>(a1), static_cast<int>(a2)); return 0;
    case UIListBoxAgit::kMsgHideMenu: HideCastleMenu(); return 0;
    default: break;
  }
  return UIGuildWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

CBitmapRes* UIGuildInfoManageWnd::ShownEmblem() const {
  CGuildMgr* guilds = InstanceCGuildMgr();
  CResourceCache* cache = InstanceCResourceCache();
  if (!guilds || !cache || m_shownGuildId == 0) return nullptr;
  const std::string name = guilds->GetEmblemResName(m_shownGuildId);
  if (name.empty()) return nullptr;
  auto* emblem = dynamic_cast<CEmblemRes*>(cache->GetRes(name.c_str()));
  return emblem ? &emblem->GetPicture() : nullptr;
}

void UIGuildInfoManageWnd::OnProcess() {
  // An animated emblem plays only while the window is drawn again.
  CGuildMgr* guilds = InstanceCGuildMgr();
  CResourceCache* cache = InstanceCResourceCache();
  if (!guilds || !cache || m_shownGuildId == 0) return;
  const std::string name = guilds->GetEmblemResName(m_shownGuildId);
  CRes* emblem = name.empty() ? nullptr : cache->GetRes(name.c_str());
  if (emblem && emblem->IsAnimated()) Invalidate();
}

// ---- Drawing ----

void UIGuildInfoManageWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  DrawSummary();
  DrawEmblem();
  DrawRelations(kAlly, kGuildInfoMsgAllies, kGuildInfoAllyTitleY, kGuildInfoAllyBoxY, kGuildInfoAllyRowY,
                kGuildInfoAllyEndY);
  DrawRelations(kHostile, kGuildInfoMsgHostiles, kGuildInfoHostileTitleY, kGuildInfoHostileBoxY, kGuildInfoHostileRowY,
                kGuildInfoHostileEndY);
}

void UIGuildInfoManageWnd::DrawSummary() {
  const int32_t* values = GuildInfo.infoValues1;
  char line[512];
  for (const GuildInfoLine& row : kGuildInfoLines) {
    const char* caption = GetMsgString(row.message);
    switch (row.value) {
      case GuildInfoValue::Name:
        std::snprintf(line, sizeof line, "%s : %s", caption, GuildInfo.guildName.c_str());
        break;
      case GuildInfoValue::Level:
        std::snprintf(line, sizeof line, "%s : %d", caption, values[GuildInfoData::kLevel]);
        break;
      case GuildInfoValue::Master:
        std::snprintf(line, sizeof line, "%s : %s", caption, StripNameless(GuildInfo.masterName).c_str());
        break;
      case GuildInfoValue::Members:
        std::snprintf(line, sizeof line, "%s : %d / %d", caption, values[GuildInfoData::kMemberCount],
                      values[GuildInfoData::kMaxMembers]);
        break;
      case GuildInfoValue::AverageLevel:
        std::snprintf(line, sizeof line, "%s : %d", caption, values[GuildInfoData::kAverageLevel]);
        break;
      case GuildInfoValue::Territory:
        std::snprintf(line, sizeof line, "%s : %s", caption, GuildInfo.guildText.c_str());
        break;
    }
    TextOut(kGuildInfoTextX, row.y, line, 0, 0, kGuildInfoTextHeight, kGuildInfoBlack, 0);
    if (row.value == GuildInfoValue::Members) DrawOnlineMarker(GetTextWidth(line, 0, 0, kGuildInfoTextHeight, 0));
  }
  std::snprintf(line, sizeof line, "%s : %d", GetMsgString(kGuildInfoMsgExperience),
                GuildInfo.infoValues2[GuildInfoData::kExperience]);
  const uint32_t colour = values[GuildInfoData::kLevel] >= kGuildInfoRedFromLevel ? kGuildInfoRed : kGuildInfoBlack;
  TextOut(kGuildInfoRightX, kGuildInfoExperienceY, line, 0, 0, kGuildInfoTextHeight, colour, 0);
}

void UIGuildInfoManageWnd::DrawOnlineMarker(int memberLineWidth) {
  CBitmapRes* picture = LoadUIBitmapIfPresent(GuildInfoUiPath(kGuildInfoOnlinePicture));
  char count[32];
  if (ClientInfo.ServiceType == kGuildInfoKoreanService) {
    if (picture) DrawBitmap(kGuildInfoOnlineX, kGuildInfoOnlineY, picture, true);
    std::snprintf(count, sizeof count, "   %d", GuildInfo.OnlineCount());
    TextOut(kGuildInfoOnlineCountX, kGuildInfoMemberLineY, count, 0, 0, kGuildInfoTextHeight, kGuildInfoBlack, 0);
    return;
  }
  const int x = memberLineWidth + kGuildInfoOnlineGap;
  if (picture) DrawBitmap(x, kGuildInfoOnlineY, picture, true);
  std::snprintf(count, sizeof count, " %d", GuildInfo.OnlineCount());
  TextOut(x + (picture ? picture->GetWidth() : 0), kGuildInfoMemberLineY, count, 0, 0, kGuildInfoTextHeight,
          kGuildInfoBlack, 0);
}

void UIGuildInfoManageWnd::DrawEmblem() {
  TextOut(kGuildInfoRightX, kGuildInfoEmblemTitleY, GetMsgString(kGuildInfoMsgEmblem), 0, 0, kGuildInfoTextHeight,
          kGuildInfoBlack, 0);
  FillRect(kGuildInfoEmblemBoxX, kGuildInfoEmblemBoxY, kGuildInfoEmblemBoxSide, kGuildInfoEmblemBoxSide,
           ColorChipRef(kGuildInfoSelectedChipX, kGuildInfoSelectedChipY));
  if (CBitmapRes* emblem = ShownEmblem()) DrawBitmap(kGuildInfoEmblemX, kGuildInfoEmblemY, emblem, true);
}

void UIGuildInfoManageWnd::DrawRelations(int32_t kind, int titleMessage, int titleY, int boxY, int firstRowY,
                                         int endY) {
  TextOut(kGuildInfoRightX, titleY, GetMsgString(titleMessage), 0, 0, kGuildInfoTextHeight, kGuildInfoBlack, 0);
  FillRect(kGuildInfoRightX, boxY, kGuildInfoBoxWidth, kGuildInfoBoxHeight,
           ColorChipRef(kGuildInfoBoxChipX, kGuildInfoBoxChipY));
  const int selected = SelectedRow(kind);
  int y = firstRowY;
  int row = 0;
  for (const GuildRelationInfo& relation : GuildInfo.relations) {
    if (y >= endY) break;
    if (relation.relation != kind) continue;
    if (row == selected) {
      FillRect(kGuildInfoRowX, y, kGuildInfoRowWidth, kGuildInfoRowStep,
               ColorChipRef(kGuildInfoSelectedChipX, kGuildInfoSelectedChipY));
    }
    TextOut(kGuildInfoRowX, y, relation.name.c_str(), 0, 0, kGuildInfoTextHeight, kGuildInfoBlack, 0);
    y += kGuildInfoRowStep;
    ++row;
  }
}

// ---- Clicks and the relation menu ----

bool UIGuildInfoManageWnd::RelationRowAt(int x, int y, int32_t& kind, int& row) {
  if (x <= kGuildInfoPickLeft || x >= kGuildInfoPickRight) return false;
  if (y >= kGuildInfoAllyPickTop && y <= kGuildInfoAllyPickBottom) {
    kind = kAlly;
    row = (y - kGuildInfoAllyRowY) / kGuildInfoRowStep;
    return true;
  }
  if (y >= kGuildInfoHostilePickTop && y <= kGuildInfoHostilePickBottom) {
    kind = kHostile;
    row = (y - kGuildInfoHostileRowY) / kGuildInfoRowStep;
    return true;
  }
  return false;
}

int32_t UIGuildInfoManageWnd::RelationGuildAt(int32_t kind, int row) {
  int seen = 0;
  for (const GuildRelationInfo& relation : GuildInfo.relations) {
    if (relation.relation != kind) continue;
    if (seen == row) return relation.guildId;
    if (++seen >= kRelationRows) break;
  }
  return 0;
}

void UIGuildInfoManageWnd::OnRButtonUp(int x, int y) {
  int32_t kind = kAlly;
  int row = 0;
  if (!RelationRowAt(x, y, kind, row)) return;
  m_selectedAlly = -1;
  m_selectedHostile = -1;
  // A row below the last relation selects nothing, so a later menu choice cannot name it.
  if (row < std::min(GuildInfo.CountRelations(kind), static_cast<int32_t>(kRelationRows))) {
    (kind == kAlly ? m_selectedAlly : m_selectedHostile) = row;
    HandleMessage(this, kWndMsgContextMenu, 0, 0, 0, 0);
  }
  Invalidate();
}

void UIGuildInfoManageWnd::OpenRelationMenu() {
  UIWindows* windows = InstanceUIWindows();
  m_menuEntries.clear();
  if (!windows) return;
  if (windows->FindWindowById(kWindowIdMenu)) windows->CloseWindowById(kWindowIdMenu);
  // Only the master may delete a relation (the server decides again).
  if (GuildInfo.isMaster != 0) m_menuEntries.emplace_back(GetMsgString(kGuildInfoMsgDelete), kMenuDeleteRelation);
  if (m_menuEntries.empty()) return;
  OpenPopupMenuAtPointer(*this, m_menuEntries, kWindowId);
}

void UIGuildInfoManageWnd::RunMenuEntry(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_menuEntries.size()) return;
  if (m_menuEntries[static_cast<size_t>(index)].m_id != kMenuDeleteRelation) return;
  const int32_t kind = m_selectedAlly >= 0 ? kAlly : kHostile;
  const int row = kind == kAlly ? m_selectedAlly : m_selectedHostile;
  if (row < 0) return;
  const int32_t guildId = RelationGuildAt(kind, row);
  if (guildId != 0) wndparts::SendToMode(kReqGuildAllyDelete, guildId, kind);
}

// ---- The master's actions ----

void UIGuildInfoManageWnd::Disband() {
  wndparts::ShowOkBox(GetMsgString(kGuildInfoMsgDisband));
  if (UIWindows* windows = InstanceUIWindows()) windows->CreateWindowById(kWindowIdBreakGuild);
}

std::vector<std::string> UIGuildInfoManageWnd::EmblemFileNames(const std::string& folder) {
  std::vector<plat::DirEntry> entries;
  plat::ListDirectory(folder, entries);
  std::vector<std::string> names;
  for (const char* suffix : {".bmp", ".gif"}) {
    std::vector<std::string> ofKind;
    for (const plat::DirEntry& entry : entries) {
      // Only the folder's own pictures: a name from here is read by nothing but this folder.
      if (entry.isDirectory || entry.isSymlink || !HasSuffixNoCase(entry.name, suffix)) continue;
      ofKind.push_back(entry.name);
    }
    std::sort(ofKind.begin(), ofKind.end());
    names.insert(names.end(), ofKind.begin(), ofKind.end());
  }
  return names;
}

int UIGuildInfoManageWnd::EmblemListHeight(size_t names) {
  return static_cast<int>(std::min<size_t>(names * kGuildInfoListRowHeight, kGuildInfoListMaxHeight));
}

UIGuildInfoManageWnd::EmblemRefusal UIGuildInfoManageWnd::CheckEmblemFile(std::span<const uint8_t> head,
                                                                          uint64_t fileSize) {
  if (fileSize > kEmblemFileLimit || head.size() > kEmblemFileLimit) return EmblemRefusal::WrongPicture;
  if (!CEmblemDataMgr::IsEmblemPicture(head)) return EmblemRefusal::WrongPicture;
  return EmblemRefusal::Ok;
}

void UIGuildInfoManageWnd::OpenEmblemList() {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (windows->FindWindowById(kWindowIdComboBox)) windows->CloseWindowById(kWindowIdComboBox);
  m_emblemNames = EmblemFileNames(GuildInfoEmblemFolder());
  if (m_emblemNames.empty()) {
    GuildInfoBox(kGuildInfoMsgNoPictures, kGuildInfoCautionCaption);
    return;
  }
  UIWindow* list = windows->CreateWindowById(kWindowIdComboBox);
  if (!list) return;
  for (const std::string& name : m_emblemNames) {
    list->HandleMessage(this, kWndMsgAddEntry, wndparts::TextArg(name.c_str()), 0, 0, 0);
  }
  list->HandleMessage(this, kWndMsgSelectRow, 0, 0, 0, 0);
  list->Resize(kGuildInfoListWidth, EmblemListHeight(m_emblemNames.size()));
  list->HandleMessage(this, kWndMsgSetOwner, kWindowId, 0, 0, 0);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  list->Move(gx + GetWidth() - kGuildInfoListRight + 1, gy + kGuildInfoListY + 1);
}

void UIGuildInfoManageWnd::ChooseEmblemFile(int row) {
  if (row < 0 || static_cast<size_t>(row) >= m_emblemNames.size()) return;
  const std::string& name = m_emblemNames[static_cast<size_t>(row)];
  if (name.empty()) return;
  // The name came from the folder's own listing; one byte past the limit tells a longer file.
  std::vector<uint8_t> head;
  uint64_t size = 0;
  if (!plat::ReadFileHead(GuildInfoEmblemFolder() + "/" + name, kEmblemFileLimit + 1, head, size)) return;
  if (CheckEmblemFile(head, size) != EmblemRefusal::Ok) {
    GuildInfoBox(kGuildInfoMsgWrongPicture, UIMessageBox::kKoreanCaption);
    return;
  }
  // The bytes checked are the bytes posted: the file is not read a second time.
  CEmblemDataMgr* emblems = InstanceCEmblemDataMgr();
  if (!emblems || !emblems->RequestUpload(m_shownGuildId, kGuildInfoEmblemPathPrefix + name, std::move(head))) {
    GuildInfoBox(kGuildInfoMsgUploadBusy, UIMessageBox::kKoreanCaption);
  }
}
