#include "windows/content/minimapwnd.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "context/itempaths.h"
#include "context/playerstate.h"
#include "context/startuptables.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "data/towninfomgr.h"
#include "platform/log.h"
#include "resources/bitmapres.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uispritebutton.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/content/memownds.h"

REGISTER_WINDOW(UIMiniMapWnd::kWindowId, UIMiniMapWnd);

namespace {

constexpr const char* kMiniMapRecord = "MINIMAPWNDINFO";
constexpr int kMiniMapDefaultWidth = 516;
constexpr int kMiniMapDefaultHeight = 559;
constexpr int kMiniMapFromRight = 536;
constexpr int kMiniMapDefaultY = 190;
constexpr int kMiniMapBoxWidth = 100;
constexpr int kMiniMapBoxHeight = 12;
constexpr int kMiniMapBoxUp = 19;
constexpr int kMiniMapMarkHalf = 6;
constexpr int kMiniMapMemberHalf = 8;
constexpr int kMiniMapBossHalf = 12;
constexpr int kMiniMapHeadHalf = 13;
constexpr int kMiniMapPictureX = 2;
constexpr int kMiniMapPictureY = 19;
constexpr int kMiniMapPictureSide = 512;
constexpr uint32_t kMiniMapEmpty = 0xFFAAAAAA;
constexpr uint32_t kMiniMapKey = 0xFFFF00FF;
constexpr int kMiniMapDarken = 50;
// The box a moved mark redraws when its picture cannot be read (it then draws nothing).
constexpr int kMiniMapMarkBox = 32;
// Past the caption's measured width: the pixels a glyph may reach beyond its advance.
constexpr int kMiniMapCaptionSlack = 4;

// The picture of a list's marks: party members, guild members, warps.
const char* MiniMapListPicture(int list) {
  static constexpr const char* kPictures[] = {"Party.bmp", "guild.bmp", "warp.bmp"};
  return kPictures[list >= 0 && list < 3 ? list : 2];
}
constexpr int kWarpKind = 8;
constexpr int kMsgMiniMapQuest = 2742, kMsgMiniMapQuestTip = 2743;
constexpr int kMsgMiniMapFacility = 2744, kMsgMiniMapFacilityTip = 2745;
constexpr int kMsgMiniMapMember = 2746, kMsgMiniMapMemberTip = 2747;
constexpr int kMsgMiniMapClose = 2741, kMsgMiniMapMemo = 2748, kMsgMiniMapBoss = 2749;
constexpr int kMsgMiniMapQuestNpc = 2752;
constexpr int kMsgMiniMapDeleteMemo = 2751;

const char* MiniMapText(int id) {
  const char* text = GetMsgString(id);
  return text ? text : "";
}

std::string MiniMapPicture(const std::string& name) { return std::string(kUIFolder) + "minimap\\" + name; }

UIBitmapButton* AddMarkButton(UIWindow* parent, int32_t id, const std::string& normal, const std::string& over,
                              const std::string& pressed, const char* tip) {
  UIBitmapButton* button = wndparts::AddButton(parent, new UIBitmapButton(), id, UIMiniMapWnd::kParked,
                                               UIMiniMapWnd::kParked, normal, over, pressed);
  button->SetToolTip(tip);
  return button;
}

UICheckBox* AddMiniMapBox(UIWindow* parent, int32_t id, int x, int y, int caption, int tip) {
  auto* box = new UICheckBox();
  box->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp", std::string(kUIFolder) + "checkbox_0.bmp",
                            MiniMapText(caption));
  box->Create(kMiniMapBoxWidth, kMiniMapBoxHeight);
  box->Move(x, y);
  box->SetId(id);
  box->SetToolTip(MiniMapText(tip));
  parent->AddChild(box);
  box->SetCheckQuiet(1);
  return box;
}

// The saved record's size, or the default one while the record is not valid.
void SizeMiniMap(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  const UIRectInfo& record = mgr.GetRectInfo(kMiniMapRecord);
  const bool valid = record.width > 0 && record.height > 0;
  layout.width = valid ? record.width : kMiniMapDefaultWidth;
  layout.height = valid ? record.height : kMiniMapDefaultHeight;
}

}  // namespace

WINDOW_MADE(kWindowIdMiniMap, SizeMiniMap);

// ---- the transform ----

MiniMapTransform MiniMapTransform::Of(int32_t width, int32_t height) {
  MiniMapTransform t;
  if (width <= 0 || height <= 0) return t;
  t.valid = true;
  t.scale = kPicture / static_cast<float>(std::max(width, height));
  const float half = static_cast<float>(std::abs(width - height)) * 0.5f * t.scale;
  if (width < height) t.xOffset = kLeft + half;
  if (width > height) t.yBase = kBase - half;
  return t;
}

void MiniMapTransform::Place(int32_t cellX, int32_t cellY, int half, int& x, int& y) const {
  if (!valid) {
    x = y = UIMiniMapWnd::kParked;
    return;
  }
  x = static_cast<int>(static_cast<float>(cellX) * scale - static_cast<float>(half) + xOffset);
  y = static_cast<int>(yBase - (static_cast<float>(cellY) * scale + static_cast<float>(half)));
}

// ---- creation ----

std::string UIMiniMapWnd::MapName() const {
  const PlayerState* player = ContextPlayer();
  return player ? player->m_currentMapName : std::string();
}

UIWindow* UIMiniMapWnd::HeadButton() const { return m_head; }

void UIMiniMapWnd::OnCreate(int width, int height) {
  int32_t cellsWide = 0, cellsHigh = 0;
  if (!GetUIHooks().mapCells(cellsWide, cellsHigh)) cellsWide = cellsHigh = 0;
  m_transform = MiniMapTransform::Of(cellsWide, cellsHigh);
  const int boxY = height - kMiniMapBoxUp;
  m_questBox = AddMiniMapBox(this, kCmdQuestBox, 20, boxY, kMsgMiniMapQuest, kMsgMiniMapQuestTip);
  m_facilityBox = AddMiniMapBox(this, kCmdFacilityBox, 120, boxY, kMsgMiniMapFacility, kMsgMiniMapFacilityTip);
  m_memberBox = AddMiniMapBox(this, kCmdMemberBox, 220, boxY, kMsgMiniMapMember, kMsgMiniMapMemberTip);
  AddCloseButton(MiniMapText(kMsgMiniMapClose), width);
  const std::string memo = MiniMapPicture("memo_ready");
  UIBitmapButton* memoButton =
      AddMarkButton(this, kCmdMemo, memo + "_1.bmp", memo + "_2.bmp", memo + "_3.bmp", MiniMapText(kMsgMiniMapMemo));
  memoButton->Move(width - 120, height - 23);
  AddTownMarks();
  const std::string boss = MiniMapPicture("boss");
  m_boss =
      AddMarkButton(this, kCmdBoss, boss + "_1.bmp", boss + "_2.bmp", boss + "_3.bmp", MiniMapText(kMsgMiniMapBoss));
  GetUIHooks().sendQuestMarks();
  const std::string point = MiniMapPicture("memopoint");
  for (int i = 0; i < kMemoButtons; ++i) {
    m_memoButtons[static_cast<size_t>(i)] =
        AddMarkButton(this, kMemoBase + i, point + "_1.bmp", point + "_2.bmp", point + "_3.bmp", "");
  }
  LoadMemoFile();
  auto* head = new UIHeadsprButton();
  SetHeadSprite(*head);
  head->Move(kParked, kParked);
  head->SetId(kCmdHead);
  head->SetToolTip(MiniMapText(2750));
  AddChild(head);
  m_head = head;
}

// The player's own head, sized to its first frame (2 x 2 when the sprite cannot be read).
void UIMiniMapWnd::SetHeadSprite(UIHeadsprButton& head) {
  int32_t width = 0, height = 0;
  if (PlayerState* player = ContextPlayer()) {
    std::string sprite, action, palette;
    int32_t style = player->m_headStyle;
    ItemPaths::GetHeadSprPath(sprite, player->GetPlayerDisplayJob(), player->GetSex(), &style);
    ItemPaths::GetHeadActPath(action, player->GetPlayerDisplayJob(), player->GetSex(), &style);
    head.SetSpriteName(sprite.c_str());
    head.SetActName(action.c_str());
    if (player->m_headPalette != 0) {
      ItemPaths::GetHeadPalettePath(palette, player->m_headStyle, player->m_job, player->m_sexCopy,
                                    player->m_headPalette);
      head.SetPaletteName(palette.c_str());
    }
    width = head.GetFrameWidth(0, 0);
    height = head.GetFrameHeight(0, 0);
  }
  head.Create(width > 0 ? width : 2, height > 0 ? height : 2);
}

std::string UIMiniMapWnd::TitleText() const {
  const std::string map = MapName();
  const StartupTables* tables = ContextStartupTables();
  // The display names are kept under the world file's name.
  const std::string shown = tables ? tables->GetMapDisplayName(map + ".rsw") : std::string();
  char title[256];
  std::snprintf(title, sizeof title, "%s ( %s ) %d %d", shown.c_str(), map.c_str(), m_playerCell.first,
                m_playerCell.second);
  return title;
}

void UIMiniMapWnd::AddTownMarks() {
  const CTownInfoMgr* towns = InstanceCTownInfoMgr();
  if (!towns) return;
  const std::string map = MapName();
  for (int32_t index = 0;; ++index) {
    const TownInfo entry = towns->GetTownInfo(map, index);
    if (entry.iconPath.empty()) break;
    if (entry.type == kWarpKind) {
      Point warp;
      m_transform.Place(entry.x, entry.y, kMiniMapMarkHalf, warp.x, warp.y);
      m_points[kWarpList].push_back(warp);
      continue;
    }
    UIBitmapButton* button =
        AddMarkButton(this, kFacilityBase + index, entry.iconPath, entry.iconPath, entry.iconPath, entry.name.c_str());
    MoveMark(button, entry.x, entry.y, kMiniMapMarkHalf);
    m_facilities[index] = button;
  }
}

void UIMiniMapWnd::MoveMark(UIWindow* mark, int32_t cellX, int32_t cellY, int half) {
  if (!mark) return;
  int x = 0, y = 0;
  m_transform.Place(cellX, cellY, half, x, y);
  if (x == mark->GetX() && y == mark->GetY()) return;
  InvalidatePart({mark->GetX(), mark->GetY(), mark->GetX() + mark->GetWidth(), mark->GetY() + mark->GetHeight()});
  mark->Move(x, y);
  InvalidatePart({x, y, x + mark->GetWidth(), y + mark->GetHeight()});
}

void UIMiniMapWnd::Invalidate() {
  m_wholeRedraw = true;
  UIFrameWnd::Invalidate();
}

void UIMiniMapWnd::OnInvalidateTree() { m_wholeRedraw = true; }

void UIMiniMapWnd::InvalidatePart(const RECT& part) {
  // Off the window nothing is drawn.
  const RECT box{std::max<LONG>(part.left, 0), std::max<LONG>(part.top, 0), std::min<LONG>(part.right, m_w),
                 std::min<LONG>(part.bottom, m_h)};
  if (DirtyBoxes::IsEmpty(box)) return;
  m_parts.Add(box);
  UIFrameWnd::Invalidate();
}

RECT UIMiniMapWnd::MarkBox(int list, int x, int y) {
  if (!m_markSizesKnown) {
    m_markSizesKnown = true;
    for (int i = 0; i < kLists; ++i) {
      const CBitmapRes* picture = LoadUIBitmap(MiniMapPicture(MiniMapListPicture(i)));
      m_markSizes[static_cast<size_t>(i)] = picture ? std::make_pair(picture->GetWidth(), picture->GetHeight())
                                                    : std::make_pair(kMiniMapMarkBox, kMiniMapMarkBox);
    }
  }
  const auto [w, h] = m_markSizes[static_cast<size_t>(list)];
  return {x, y, x + w, y + h};
}

// The caption is all that changes in the title: the band is redrawn as far as the old or the new
// caption reaches.
void UIMiniMapWnd::InvalidateTitle() { InvalidatePart({0, 0, TitleReach(), kMiniMapPictureY}); }

int UIMiniMapWnd::TitleReach() const {
  if (m_titleRight <= 0) return m_w;
  return std::min(m_w, std::max(m_titleRight, m_nextTitleRight) + kMiniMapCaptionSlack);
}

// The square of the picture, above the button bar: what lies there is the grey, the picture and
// what is drawn over them. Above the square lies the title band, which the title bar covers alone.
bool UIMiniMapWnd::PartsInPicture() {
  if (m_buttonBarHeight < 0) {
    const CBitmapRes* left = LoadUIBitmap(std::string(kUIFolder) + "basic_interface\\btnbar_left1.bmp");
    m_buttonBarHeight = left ? left->GetHeight() : 0;
  }
  const RECT square{kMiniMapPictureX, kMiniMapPictureY, kMiniMapPictureX + kMiniMapPictureSide,
                    std::min(kMiniMapPictureY + kMiniMapPictureSide, m_h - m_buttonBarHeight)};
  return std::all_of(m_parts.begin(), m_parts.end(), [&](const RECT& p) {
    return p.bottom <= square.top || (p.left >= square.left && p.right <= square.right && p.bottom <= square.bottom);
  });
}

// ---- quest marks ----

void UIMiniMapWnd::AddQuestMark(int32_t icon1, int32_t icon2, int32_t cellX, int32_t cellY) {
  char name[64];
  std::snprintf(name, sizeof name, "Quest_%d_%d.bmp", icon1, icon2);
  const std::string picture = MiniMapPicture(name);
  const auto id = static_cast<int32_t>(kQuestBase + m_quests.size());
  UIBitmapButton* button = AddMarkButton(this, id, picture, picture, picture, MiniMapText(kMsgMiniMapQuestNpc));
  MoveMark(button, cellX, cellY, kMiniMapMarkHalf);
  if (m_questBox && !m_questBox->IsChecked()) button->SetActive(false);
  m_quests[id] = button;
  m_questCells[id] = {cellX, cellY};
}

void UIMiniMapWnd::RemoveQuestMarks() {
  for (const auto& entry : m_quests) RemoveChild(entry.second, true);
  m_quests.clear();
  m_questCells.clear();
}

void UIMiniMapWnd::ShowButtons(const std::map<int32_t, UIBitmapButton*>& buttons, bool shown) {
  for (const auto& entry : buttons) entry.second->SetActive(shown);
  Invalidate();
}

void UIMiniMapWnd::StartNavigation(int32_t cellX, int32_t cellY) {
  std::string map = MapName();
  map = map.substr(0, map.find('.'));
  GetUIHooks().startNaviByLink(map, kNaviKind, kNaviOptions, kNaviFlag, cellX, cellY, kNaviLink);
}

// ---- messages ----

// The game mode sends every member's cell each frame: those are answered here, in a call that stays
// small, and every other message by the one beside it.
int64_t UIMiniMapWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message == kWndMsgMinimapMemberCell) {
    if (a1 < 0 || a1 >= kLists) return 0;
    std::vector<Point>& list = m_points[a1];
    if (a2 < 0 || static_cast<size_t>(a2) >= list.size()) return 0;
    Point point;
    m_transform.Place(static_cast<int32_t>(a3), static_cast<int32_t>(a4),
                      a1 == kWarpList ? kMiniMapMemberHalf : kMiniMapMarkHalf, point.x, point.y);
    // Sent every frame: only a change is drawn again.
    if (list[static_cast<size_t>(a2)] == point) return 0;
    MoveMemberMark(static_cast<int>(a1), static_cast<size_t>(a2), point);
    return 0;
  }
  return HandleOtherMessage(sender, message, a1, a2, a3, a4);
}

// A step of a cell or two lands the mark over most of its old box: one box around both is noted.
void UIMiniMapWnd::MoveMemberMark(int list, size_t index, const Point& point) {
  Point& mark = m_points[list][index];
  const RECT left = MarkBox(list, mark.x, mark.y), entered = MarkBox(list, point.x, point.y);
  mark = point;
  if (DirtyBoxes::Meet(left, entered)) {
    InvalidatePart(DirtyBoxes::Join(left, entered));
    return;
  }
  InvalidatePart(left);
  InvalidatePart(entered);
}

int64_t UIMiniMapWnd::HandleOtherMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCmdFacilityBox) {
        ShowButtons(m_facilities, m_facilityBox && m_facilityBox->IsChecked());
      } else if (a1 == kCmdQuestBox) {
        ShowButtons(m_quests, m_questBox && m_questBox->IsChecked());
      } else if (a1 == kCmdMemberBox) {
        Invalidate();
      } else if (a1 == kBtnClose) {
        wndparts::CloseWindowOf(kWindowId);
      } else if (a1 == kCmdMemo) {
        ArmMemo(true);
      } else if (a1 >= kMemoBase && a1 < kMemoBase + kMemoButtons) {
        DeleteMemo(static_cast<int>(a1 - kMemoBase));
      } else if (a1 >= kFacilityBase && a1 <= kFacilityLast) {
        const CTownInfoMgr* towns = InstanceCTownInfoMgr();
        const TownInfo entry =
            towns ? towns->GetTownInfo(MapName(), static_cast<int32_t>(a1 - kFacilityBase)) : TownInfo();
        if (!entry.iconPath.empty()) StartNavigation(entry.x, entry.y);
      } else if (a1 >= kQuestBase) {
        if (auto it = m_questCells.find(static_cast<int32_t>(a1)); it != m_questCells.end()) {
          StartNavigation(it->second.first, it->second.second);
        }
      }
      return 0;
    case kWndMsgSetUp: TakeRecord(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgMinimapPlayerCell: {
      // Sent every frame: only a new cell is drawn again (the title shows it).
      const std::pair<int32_t, int32_t> cell{static_cast<int32_t>(a1), static_cast<int32_t>(a2)};
      if (cell == m_playerCell && m_playerCellKnown) return 0;
      m_playerCell = cell;
      m_playerCellKnown = true;
      MoveMark(m_head, cell.first, cell.second, kMiniMapHeadHalf);
      // The caption is made and measured once per cell: the band's reach and its draw take it.
      m_nextTitle = TitleText();
      m_nextTitleRight = TitleCaptionRight(m_nextTitle.c_str());
      InvalidateTitle();
      return 0;
    }
    case kWndMsgMinimapBossCell:
      MoveMark(m_boss, static_cast<int32_t>(a1), static_cast<int32_t>(a2), kMiniMapBossHalf);
      return 0;
    case kWndMsgMinimapMemberCount: {
      if (a1 < 0 || a1 >= kLists || a2 < 0) return 0;
      std::vector<Point>& list = m_points[a1];
      intptr_t count = a2;
      if (count > kMostPoints) {
        plat::LogInfo("mini map: list %d of %ld points cut to %d", static_cast<int>(a1), static_cast<long>(count),
                      kMostPoints);
        count = kMostPoints;
      }
      if (static_cast<size_t>(count) == list.size()) return 0;
      list.resize(static_cast<size_t>(count), Point{});
      Invalidate();
      return 0;
    }
    case kWndMsgMinimapQuestMark:
      AddQuestMark(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3),
                   static_cast<int32_t>(a4));
      Invalidate();
      return 0;
    case kWndMsgMinimapNewMap:
      RemoveQuestMarks();
      Invalidate();
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIMiniMapWnd::TakeRecord(UIRectInfo* record) {
  if (!record) return;
  m_record = record;
  if (record->width <= 0 || record->height <= 0 || !RecordOnScreen(*record)) {
    const UIWindows* windows = InstanceUIWindows();
    *record = UIRectInfo{};
    PlaceRecord(*record, (windows ? windows->ScreenWidth() : 0) - kMiniMapFromRight, kMiniMapDefaultY,
                kMiniMapDefaultWidth, kMiniMapDefaultHeight);
    record->showQuest = record->showNpc = record->showMember = 1;
  }
  Move(record->x, record->y);
  if (m_questBox) m_questBox->SetCheck(record->showQuest ? 1 : 0);
  if (m_facilityBox) m_facilityBox->SetCheck(record->showNpc ? 1 : 0);
  if (m_memberBox) m_memberBox->SetCheck(record->showMember ? 1 : 0);
}

void UIMiniMapWnd::SaveLayout() {
  if (!m_record) return;
  m_record->x = GetX();
  m_record->y = GetY();
  m_record->width = GetWidth();
  m_record->height = GetHeight();
  m_record->showQuest = m_questBox && m_questBox->IsChecked();
  m_record->showNpc = m_facilityBox && m_facilityBox->IsChecked();
  m_record->showMember = m_memberBox && m_memberBox->IsChecked();
}

void UIMiniMapWnd::OnLButtonDown(int x, int y) {
  constexpr int kDragBand = 17;
  constexpr int kMemoEdge = 2;
  constexpr int kMemoBand = 19;
  if (y <= kDragBand) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  if (!m_memoArmed || x < kMemoEdge || x > m_w - kMemoEdge || y < kMemoBand || y > m_h - kMemoBand) return;
  ArmMemo(false);
  // A point at the left edge would be written as x 0, which no reader takes back: it starts at 1.
  MemoEntry().pendingX = std::max(1, x - kMemoHalf);
  MemoEntry().pendingY = y - kMemoHalf;
  if (UIWindows* windows = InstanceUIWindows()) windows->CreateWindowById(kWindowIdEditCtrl);
}

void UIMiniMapWnd::ArmMemo(bool armed) {
  m_memoArmed = armed;
  if (CMode* mode = CModeRunner::CurrentMode()) mode->SetCursor(armed ? 1 : 0);
}

// ---- memo points ----

int32_t UIMiniMapWnd::LoadMemoFile() {
  for (UIBitmapButton* button : m_memoButtons) {
    button->Move(kParked, kParked);
    button->SetToolTip("");
  }
  m_memos = memofile::Load(memofile::PathOf(MemoFolder(), MapName()), m_w, m_h);
  for (size_t i = 0; i < m_memos.points.size(); ++i) {
    m_memoButtons[i]->Move(m_memos.points[i].x, m_memos.points[i].y);
    m_memoButtons[i]->SetToolTip(m_memos.points[i].text.c_str());
  }
  Invalidate();
  return static_cast<int32_t>(m_memos.points.size());
}

bool UIMiniMapWnd::SaveMemoFile() { return memofile::Save(memofile::PathOf(MemoFolder(), MapName()), m_memos); }

void UIMiniMapWnd::DeleteMemo(int index) {
  if (static_cast<size_t>(index) >= m_memos.points.size()) return;
  if (!wndparts::AskYesNo(MiniMapText(kMsgMiniMapDeleteMemo))) return;
  MemoFileContents kept = m_memos;
  m_memos.points.erase(m_memos.points.begin() + index);
  if (!SaveMemoFile()) {
    plat::LogInfo("memo: the memo file could not be written: the note stays");
    m_memos = kept;
    return;
  }
  LoadMemoFile();
}

// ---- drawing ----

// The map picture is darkened once per map into a copy over the square's grey: a draw only copies
// its rows.
void UIMiniMapWnd::DarkenMapPicture() {
  const std::string map = MapName();
  if (map != m_darkenedMap) {
    m_darkenedMap = map;
    m_darkened.clear();
    m_darkenedWidth = m_darkenedHeight = 0;
    const CBitmapRes* picture = LoadUIBitmap(std::string(kUIFolder) + "map\\" + map + ".bmp");
    if (picture && picture->GetData()) {
      m_darkenedWidth = std::min(picture->GetWidth(), kMiniMapPictureSide);
      m_darkenedHeight = std::min(picture->GetHeight(), kMiniMapPictureSide);
      m_darkened.resize(static_cast<size_t>(m_darkenedWidth) * static_cast<size_t>(m_darkenedHeight));
      for (int y = 0; y < m_darkenedHeight; ++y) {
        for (int x = 0; x < m_darkenedWidth; ++x) {
          uint32_t p = picture->GetData()[static_cast<size_t>(y) * static_cast<size_t>(picture->GetWidth()) +
                                          static_cast<size_t>(x)];
          if ((p | 0xFF000000u) != kMiniMapKey) {
            uint32_t out = p & 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
              const int channel = static_cast<int>((p >> shift) & 0xFFu);
              out |= static_cast<uint32_t>(std::max(channel - kMiniMapDarken, 0)) << shift;
            }
            p = out;
          } else if (p == kMiniMapKey) {
            // The key shows the square's grey below: the copy holds it, and is put without a key.
            p = kMiniMapEmpty;
          }
          m_darkened[static_cast<size_t>(y) * static_cast<size_t>(m_darkenedWidth) + static_cast<size_t>(x)] = p;
        }
      }
      ++m_darkenings;
    }
  }
}

void UIMiniMapWnd::DrawMapPicture() {
  if (!m_darkened.empty() && GetSurface()) {
    GetSurface()->PutPixels(kMiniMapPictureX, kMiniMapPictureY, m_darkenedWidth, m_darkenedHeight, m_darkened.data(),
                            false);
  }
}

bool UIMiniMapWnd::Render(bool force) {
  // The parts are drawn in one pass, the children laid over them, under a clip of all of them.
  m_partPass = IsDirty() && !m_wholeRedraw && !m_parts.Empty() && GetSurface();
  if (m_partPass) {
    // The caption is text, which the clip does not cut: a part that reaches the title takes all of it.
    m_partTitle = std::any_of(m_parts.begin(), m_parts.end(), [&](const RECT& p) { return p.top < kMiniMapPictureY; });
    if (m_partTitle) m_parts.Add({0, 0, TitleReach(), kMiniMapPictureY});
    m_partsInPicture = PartsInPicture();
    GetSurface()->SetClips(m_parts);
  }
  m_parts.Clear();
  const bool changed = UIFrameWnd::Render(force);
  // What changes after this draws anywhere.
  if (m_partPass) GetSurface()->SetClip(nullptr);
  m_partPass = false;
  return changed;
}

void UIMiniMapWnd::OnDraw() {
  // A whole redraw is one pass: the parts noted are in it.
  if (!m_partPass) m_parts.Clear();
  m_wholeRedraw = false;
  if (!m_partPass) {
    m_nextTitle = TitleText();
    m_nextTitleRight = TitleCaptionRight(m_nextTitle.c_str());
  }
  if (!m_partPass || m_partTitle) {
    DrawTitleBar(true, m_nextTitle.c_str(), m_w);
    m_titleRight = m_nextTitleRight;
  }
  // Parts inside the picture's square are covered by the square's grey or the picture, and parts
  // in the title band by the title bar: the frame skin below them is not drawn again.
  if (!m_partPass || !m_partsInPicture) {
    DrawBackground(kMiniMapPictureY, m_w, nullptr);
    DrawButtonBar(1, m_w, 1);
  }
  DarkenMapPicture();
  // A picture of the whole square hides the grey (its keyed pixels hold the grey already).
  if (m_darkenedWidth < kMiniMapPictureSide || m_darkenedHeight < kMiniMapPictureSide) {
    FillRect(kMiniMapPictureX, kMiniMapPictureY, kMiniMapPictureSide, kMiniMapPictureSide, kMiniMapEmpty);
  }
  DrawMapPicture();
  CBitmapRes* warp = LoadUIBitmap(MiniMapPicture(MiniMapListPicture(kWarpList)));
  for (const Point& p : m_points[kWarpList]) DrawBitmap(p.x, p.y, warp, true);
  if (!m_memberBox || !m_memberBox->IsChecked()) return;
  CBitmapRes* guild = LoadUIBitmap(MiniMapPicture(MiniMapListPicture(1)));
  for (const Point& p : m_points[1]) {
    if (p.x > 0 && p.y > 0) DrawBitmap(p.x, p.y, guild, true);
  }
  CBitmapRes* party = LoadUIBitmap(MiniMapPicture(MiniMapListPicture(0)));
  for (const Point& p : m_points[0]) {
    if (p.x > 0 && p.y > 0) DrawBitmap(p.x, p.y, party, true);
  }
}
