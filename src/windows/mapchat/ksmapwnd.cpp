#include "windows/mapchat/ksmapwnd.h"

#include <algorithm>
#include <cstdlib>

#include "3dlib/texturecache.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/startuptables.h"
#include "core/file/safefilename.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uibutton.h"
#include "ui/greyedit.h"
#include "ui/uipath.h"
#include "ui/uistate.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowrenderhooks.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/mapchat/worldmaphooks.h"
#include "windows/mapchat/worldviewsync.h"

namespace {

// The world map comes to the front, and the navigation window over it.
void RaiseWithNavigation(UIWindows& mgr, int, UIWindow& map) {
  mgr.BringToFront(&map);
  mgr.BringToFront(mgr.GetKeptWindow(kWindowIdNavigationV4));
}

// With the map gone, an open navigation window shows again.
bool CloseWorldMap(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  if (mgr.GetOpenWindow(kWindowIdNavigationV4)) {
    UIState.NavigationSearchPending = 0;
    if (GetWorldMapHooks().setHiddenForWorldMap) GetWorldMapHooks().setHiddenForWorldMap(false);
  }
  return result;
}

constexpr const char* kWorldMapRsw = ".rsw";
constexpr size_t kWorldMapSuffixLength = 4;
constexpr int kWorldMapTitleStrip = 17;
constexpr int kWorldChooserX = 17;
constexpr int kWorldChooserWidth = 110;
constexpr int kWorldChooserListHeight = 67;
constexpr int kInfoCheckWidth = 80;
constexpr int kInfoCheckHeight = 12;
constexpr int kMsgInfoCaption = 2440;
constexpr int kMsgSearchTip = 2196;
constexpr int kMsgListTip = 3213;
constexpr int kMsgSearchFieldTip = 2210;
constexpr int kSearchFieldWidth = 200;
constexpr int kSearchFieldMaxLength = 60;
constexpr int kWorldMapParked = -100;
constexpr uint32_t kWorldMapTitleLine = 0xF7DFC6;
constexpr uint32_t kPreviewNameOutline = 0x5C5C5C;
constexpr uint32_t kDisplayNameColour = 0x00D2FF;
constexpr int kWorldMapFontHeight = 12;
constexpr int kFloorFontHeight = 14;
constexpr uint32_t kRouteLineColour = 0xAAFFFFFF;
// "유저인터페이스\worldview_interface\wv_Airf3.bmp": the airship route's line.
constexpr const char* kAirshipLineBitmap = "worldview_interface\\wv_Airf3.bmp";

struct WorldMapButtonLook {
  const char* states[3];
};

UIBitmapButton* AddWorldMapButton(UIWindow& parent, int32_t id, int x, int y, const WorldMapButtonLook& look,
                                  const char* tooltip) {
  UIBitmapButton* button = wndparts::AddButton(&parent, new UIBitmapButton(), id, x, y, UIFolderPath(look.states[0]),
                                               UIFolderPath(look.states[1]), UIFolderPath(look.states[2]));
  button->SetToolTip(tooltip);
  return button;
}

std::string PlayerNameOnMap() {
  const PlayerState* player = ContextPlayer();
  return player ? player->GetCharacterName() : std::string();
}

int CentredTextX(UIWindow& window, const std::string& text, const WorldViewRect& r, int height, int weight) {
  const int width = window.GetTextWidth(text.c_str(), static_cast<int>(text.size()), 0, height, weight);
  return std::abs((r.left + r.right - width) / 2);
}

void OutlineWorldMapRect(UIWindow& window, const WorldViewRect& r, uint32_t colour) {
  window.DrawRectFrame(r.left, r.top, r.right - r.left, r.bottom - r.top, colour);
}

WorldMapHooks& MapHooks() { return GetWorldMapHooks(); }

}  // namespace

REGISTER_WINDOW(UIKsMapWnd::kWindowId, UIKsMapWnd);
WINDOW_SHOW_STEP(UIKsMapWnd::kWindowId, RaiseWithNavigation);
WINDOW_CLOSE_STEP(UIKsMapWnd::kWindowId, CloseWorldMap);

namespace {

[[maybe_unused]] const bool kWorldMapLayerHooked = [] {
  RenderHooks().worldMapOverlay = [](UIWindow& window) {
    if (auto* map = dynamic_cast<UIKsMapWnd*>(&window)) map->RenderQuadLayer();
  };
  return true;
}();

}  // namespace

UIKsMapWnd::UIKsMapWnd() : m_kafraInfo(ContextLuaBridge()), m_routeA(1), m_routeB(0) {
  for (CFlyingShipRouteInfo* route : {&m_routeA, &m_routeB}) {
    route->m_lineBitmap = std::string(kUIFolder) + kAirshipLineBitmap;
    route->m_lineColour = kRouteLineColour;
  }
}

UIKsMapWnd::~UIKsMapWnd() = default;

std::string UIKsMapWnd::TargetNameOf(const std::string& mapName) {
  return mapName.size() > kWorldMapSuffixLength ? mapName.substr(0, mapName.size() - kWorldMapSuffixLength) : mapName;
}

std::string UIKsMapWnd::CurrentMapName() {
  const auto* name = reinterpret_cast<const char*>(wndparts::SendToMode(kReqGetMapName));
  if (name && *name) return name;
  // Without a game mode that answers, the map the context last entered.
  const PlayerState* player = ContextPlayer();
  return player && !player->m_currentMapName.empty() ? player->m_currentMapName + kWorldMapRsw : std::string();
}

const CWorldViewWorld* UIKsMapWnd::ShownWorld() const {
  const CWorldViewData& view = InstanceCWorldViewData();
  const int32_t world = view.m_currentWorld;
  if (world < 0 || static_cast<size_t>(world) >= view.m_worlds.size()) return nullptr;
  return view.m_worlds[static_cast<size_t>(world)].get();
}

void UIKsMapWnd::OnCreate(int width, int height) {
  (void)height;
  CWorldViewData& view = InstanceCWorldViewData();
  m_worldChooser = new UIComboBoxDefWnd();
  m_worldChooser->m_listHeight = kWorldChooserListHeight;
  m_worldChooser->m_backRed = m_worldChooser->m_backGreen = m_worldChooser->m_backBlue = 232;
  m_worldChooser->m_borderRed = m_worldChooser->m_borderGreen = m_worldChooser->m_borderBlue = 100;
  m_worldChooser->Create(kWorldChooserWidth, m_comboHeight);
  m_worldChooser->Move(kWorldChooserX, 0);
  AddChild(m_worldChooser);
  for (const auto& world : view.m_worlds) m_worldChooser->AddItem(world->m_name.c_str(), 0);
  m_worldChooser->SelectIndex(view.SelectCurrentWorld(CurrentMapName()));
  UIWindows* mgr = InstanceUIWindows();
  view.PrepareImages(mgr ? mgr->ScreenWidth() : width, mgr ? mgr->ScreenHeight() : height);
  Invalidate();

  ShowTargetMap(nullptr);
  RefreshRoute(this);
  ShowSearchHighlights(this);

  AddWorldMapButton(*this, kBtnClose, width - 18, 0,
                    {{"basic_interface\\world_close_off.bmp", "basic_interface\\world_close_on.bmp",
                      "basic_interface\\world_close_on.bmp"}},
                    "ctrl+`");
  m_infoCheck = AddCheckBox(kInfoCheckId, kInfoCheckWidth, kInfoCheckHeight, GetMsgString(kMsgInfoCaption), width - 100,
                            3, m_showInfo, "Tab", UICheckBox::kDefaultCaptionHeight, UICheckBox::kDefaultCaptionColor,
                            nullptr, nullptr);
  m_searchButton =
      AddWorldMapButton(*this, kSearchButtonId, kWorldMapParked, kWorldMapParked,
                        {{"navigation_interface\\NaviSearch_A.bmp", "navigation_interface\\NaviSearch_B.bmp",
                          "navigation_interface\\NaviSearch_C.bmp"}},
                        GetMsgString(kMsgSearchTip));
  m_listButton =
      AddWorldMapButton(*this, kListButtonId, kWorldMapParked, kWorldMapParked,
                        {{"scroll0down.bmp", "scroll0down.bmp", "scroll0down.bmp"}}, GetMsgString(kMsgListTip));
  m_searchField = wndparts::AddGreyEdit(this, kWorldMapParked, kWorldMapParked, kSearchFieldWidth, kComboHeight,
                                        kSearchFieldMaxLength, 232);
  m_searchField->m_frameless = 0;
  m_searchField->SetBorderColor(200, 100, 100);
  m_searchField->m_tooltip = GetMsgString(kMsgSearchFieldTip);
  m_searchField->m_disabled = ShellState.ReplayPlaybackActive ? 1 : 0;
  LayoutSearchBar();
  RebuildPartyMarkers();
}

// ---- Party markers ----

bool UIKsMapWnd::LocateMark(CWorldViewMark& mark) {
  const CWorldViewData& view = InstanceCWorldViewData();
  for (size_t w = 0; w < view.m_worlds.size(); ++w) {
    int32_t field = -1;
    if (const CWorldViewMap* map = view.m_worlds[w]->FindMap(mark.mapName, &field)) {
      mark.world = static_cast<int32_t>(w);
      mark.field = field;
      mark.rect = map->m_rect;
      return true;
    }
  }
  return false;
}

void UIKsMapWnd::RebuildPartyMarkers() {
  const PartyState* party = ContextParty();
  if (!party || party->m_partyList.empty()) {
    CWorldViewMark mark;
    mark.mapName = CurrentMapName();
    mark.texts.push_back(PlayerNameOnMap());
    if (LocateMark(mark)) m_partyMarkers.push_back(std::move(mark));
  } else {
    for (const CPartyMemberRecord& member : party->m_partyList) {
      if (!member.m_isValid || member.m_isOffline) continue;
      auto same = std::find_if(m_partyMarkers.begin(), m_partyMarkers.end(),
                               [&](const CWorldViewMark& m) { return m.mapName == member.m_mapName; });
      if (same != m_partyMarkers.end()) {
        same->texts.push_back(member.m_name);
        continue;
      }
      CWorldViewMark mark;
      mark.mapName = member.m_mapName;
      mark.texts.push_back(member.m_name);
      if (LocateMark(mark)) m_partyMarkers.push_back(std::move(mark));
    }
  }
  m_hoveredMarker = nullptr;  // the list may have moved
  m_tracedWorld = -1;
  TraceShownMarkers();
}

void UIKsMapWnd::TraceShownMarkers() {
  const int32_t shown = InstanceCWorldViewData().m_currentWorld;
  if (shown == m_tracedWorld) return;
  m_tracedWorld = shown;
  for (const CWorldViewMark& mark : m_partyMarkers) {
    if (mark.world != shown) continue;
    plat::LogTrace("game: world map world %d, marker %s at %d %d %d %d", shown, mark.mapName.c_str(), mark.rect.left,
                   mark.rect.top, mark.rect.right - mark.rect.left, mark.rect.bottom - mark.rect.top);
  }
}

void UIKsMapWnd::ClearPartyMarkers() {
  m_partyMarkers.clear();
  m_hoveredMarker = nullptr;
  m_hoveredMap.reset();
  m_namesBox.reset();
  m_previewBox.reset();
  m_previewTexture = nullptr;
}

// ---- Mouse ----

void UIKsMapWnd::OnLButtonDown(int, int) {}

void UIKsMapWnd::OnMouseMove(int x, int y) {
  UIWindows* mgr = InstanceUIWindows();
  if ((mgr && mgr->GetCapture() == this) || (x == m_lastMouseX && y == m_lastMouseY)) return;
  m_lastMouseX = x;
  m_lastMouseY = y;
  const int32_t shown = InstanceCWorldViewData().m_currentWorld;
  m_hoveredMarker = nullptr;
  for (const CWorldViewMark& mark : m_partyMarkers) {
    if (mark.world == shown && mark.rect.Contains(x, y)) {
      m_hoveredMarker = &mark;
      break;
    }
  }
  Invalidate();
  UpdateHoveredMap(x, y);
}

void UIKsMapWnd::UpdateHoveredMap(int x, int y) {
  const std::string before = m_hoveredMap ? m_hoveredMap->mapName : std::string();
  m_hoveredMap.reset();
  const CWorldViewWorld* world = ShownWorld();
  if (!world) return;
  int32_t fieldIndex = -1;
  const CWorldViewMap* map = FindWorldViewMapAt(world->m_fields, x, y, &fieldIndex);
  if (!map) return;
  const CWorldViewField& field = *world->m_fields[static_cast<size_t>(fieldIndex)];
  m_hoveredMap = WorldMapHover{
      InstanceCWorldViewData().m_currentWorld, field.m_id, field.m_rect, map->m_mapName, map->m_rect, map};
  if (map->m_mapName != before) plat::LogTrace("game: world map hover %s", map->m_mapName.c_str());
  Invalidate();
}

void UIKsMapWnd::OnLButtonUp(int x, int y) {
  m_floorCaptions.clear();
  const CWorldViewWorld* world = ShownWorld();
  bool dungeonHit = false;
  if (world) {
    for (size_t f = 0; f < world->m_fields.size(); ++f) {
      const CWorldViewField& field = *world->m_fields[f];
      if (field.IsRegion() || !field.TestRect().Contains(x, y)) continue;
      dungeonHit = true;
      m_floorListField = static_cast<int32_t>(f);
      for (const auto& map : field.m_maps) m_floorCaptions.push_back(map->m_text2);
      break;
    }
  }
  if (!dungeonHit) {
    if (m_hoveredMap) PickTarget(m_hoveredMap->mapName, true);
    return;
  }
  OpenFloorList(x, y);
}

void UIKsMapWnd::PickTarget(const std::string& mapName, bool toldNavigation) {
  WorldMapHooks& hooks = MapHooks();
  if (hooks.setCompact) hooks.setCompact(false);
  if (hooks.setTargetFromMap) hooks.setTargetFromMap(TargetNameOf(mapName), 0, 0);
  UIWindows* mgr = InstanceUIWindows();
  if (toldNavigation || (mgr && mgr->GetOpenWindow(kWindowIdNavigationV4))) {
    if (hooks.showResultGroup) hooks.showResultGroup(0);
    if (hooks.selectResult) hooks.selectResult(0);
  }
  LayoutSearchBar();
}

void UIKsMapWnd::OpenFloorList(int x, int y) {
  UIWindows* mgr = InstanceUIWindows();
  if (!mgr) return;
  if (mgr->GetOpenWindow(kWindowIdComboBox)) mgr->CloseWindowById(kWindowIdComboBox);
  UIWindow* list = mgr->CreateWindowById(kWindowIdComboBox);
  if (!list) return;
  int widest = 0;
  for (const std::string& caption : m_floorCaptions) {
    list->HandleMessage(this, kWndMsgAddEntry, reinterpret_cast<intptr_t>(caption.c_str()), 0, 0, 0);
    widest = std::max(widest, GetTextWidth(caption.c_str(), static_cast<int>(caption.size()), 0, kFloorFontHeight, 0));
  }
  list->HandleMessage(this, kWndMsgSelectRow, 0, 0, 0, 0);
  const int h = std::min(kFloorRowHeight * static_cast<int>(m_floorCaptions.size()), kFloorListMaxHeight);
  list->Resize(widest, h);
  list->HandleMessage(this, kWndMsgSetOwner, kWindowId, 0, 0, 0);
  const int lx = x + 2 + widest > m_w ? m_w - widest : x + 2;
  const int ly = y + 1 + h > m_h ? m_h - h : y + 1;
  list->Move(lx, ly);
}

void UIKsMapWnd::OnRButtonUp(int, int) {
  UIWindows* mgr = InstanceUIWindows();
  if (mgr && mgr->GetOpenWindow(kWindowIdComboBox)) mgr->CloseWindowById(kWindowIdComboBox);
  m_floorListField = 0;
}

void UIKsMapWnd::PickFloor(int32_t row) {
  const CWorldViewWorld* world = ShownWorld();
  if (!world || m_floorListField < 0 || static_cast<size_t>(m_floorListField) >= world->m_fields.size()) return;
  const CWorldViewField& field = *world->m_fields[static_cast<size_t>(m_floorListField)];
  if (static_cast<size_t>(row) >= field.m_maps.size()) return;
  PickTarget(field.m_maps[static_cast<size_t>(row)]->m_mapName, false);
  Invalidate();
}

void UIKsMapWnd::LayoutSearchBar() {
  UIWindows* mgr = InstanceUIWindows();
  WorldMapHooks& hooks = MapHooks();
  const bool compact = hooks.compact && hooks.compact();
  if (mgr && mgr->GetOpenWindow(kWindowIdNavigationV4) && !compact) {
    for (UIWindow* child : {static_cast<UIWindow*>(m_searchButton), static_cast<UIWindow*>(m_listButton),
                            static_cast<UIWindow*>(m_searchField)}) {
      if (child) child->Move(kWorldMapParked, kWorldMapParked);
    }
  } else {
    if (m_searchButton) m_searchButton->Move(335, 0);
    if (m_listButton) m_listButton->Move(375, 3);
    if (m_searchField) m_searchField->Move(131, 0);
    if (hooks.setHiddenForWorldMap) hooks.setHiddenForWorldMap(true);
  }
  Invalidate();
}

// ---- Messages ----

int64_t UIKsMapWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgEnter:
      if (sender && sender == m_searchField && m_searchField->GetTextLength() > 0)
        return HandleMessage(sender, kWndMsgCommand, kSearchButtonId, 0, 0, 0);
      break;
    case kWndMsgCommand:
      if (a1 == kInfoCheckId) {
        m_showInfo = m_showInfo ? 0 : 1;
        if (m_infoCheck) {
          m_infoCheck->SetCheckQuiet(m_showInfo);
          m_infoCheck->Invalidate();
        }
        Invalidate();
        return 0;
      }
      if (a1 == kListButtonId) {
        if (UIWindows* mgr = InstanceUIWindows()) {
          if (UIWindow* navigation = mgr->CreateWindowById(kWindowIdNavigationV4))
            navigation->HandleMessage(this, kWndMsgCommand, kListButtonId, 0, 0, 0);
        }
        LayoutSearchBar();
        return 0;
      }
      if (a1 == kBtnClose) {
        wndparts::CloseWindowOf(kWindowId);
        return 0;
      }
      if (a1 == kSearchButtonId) {
        const std::string text = m_searchField && m_searchField->GetText() ? m_searchField->GetText() : "";
        WorldMapHooks& hooks = MapHooks();
        if (!text.empty() && hooks.setTargetFromMap && hooks.setTargetFromMap(text, 0, 1)) RefreshRoute(this);
        return 0;
      }
      break;
    case kWndMsgEntryPicked:
      if (sender && sender == m_worldChooser) {
        InstanceCWorldViewData().m_currentWorld = static_cast<int32_t>(a1);
        TraceShownMarkers();
        Invalidate();
        return 0;
      }
      if (a1 >= 0 && static_cast<size_t>(a1) < m_floorCaptions.size()) PickFloor(static_cast<int32_t>(a1));
      return 0;
    case kWndMsgRefresh:
      ClearPartyMarkers();
      RebuildPartyMarkers();
      Invalidate();
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- The surface ----

void UIKsMapWnd::OnDraw() {
  ClearDC(kColorKey);
  m_surfaceMarkers.clear();
  const CWorldViewWorld* world = ShownWorld();
  if (world) {
    DrawRegionLabels(*world);
    DrawPartyMarkerBoxes();
    if (m_showInfo) DrawMapInfo(*world);
  }
  DrawPartyNames();
  DrawMapPreview();
  const WorldViewRect& s = m_serviceSpriteRect;
  if (s.right > s.left && s.bottom > s.top) FillRect(s.left, s.top, s.right - s.left, s.bottom - s.top, kColorKey);
  DrawTitleBar(true, "", 0);
  FillRect(0, kWorldMapTitleStrip - 1, m_w, 2, kWorldMapTitleLine);
}

void UIKsMapWnd::DrawRegionLabels(const CWorldViewWorld& world) {
  const CWorldViewData& view = InstanceCWorldViewData();
  const int font = view.m_settings.dungeonFont[std::clamp(view.FontIndex(), 0, 3)];
  for (const auto& field : world.m_fields) {
    if (field->IsRegion() || field->m_name.empty()) continue;
    const WorldViewRect& r = field->TestRect();
    const int x = CentredTextX(*this, field->m_name, r, font, 0);
    const int n = static_cast<int>(field->m_name.size());
    TextOut(x + 1, r.top + 3, field->m_name.c_str(), n, 0, font, view.m_settings.dungeonFontColours[1], 0);
    TextOut(x, r.top + 2, field->m_name.c_str(), n, 0, font, view.m_settings.dungeonFontColours[0], 0);
  }
}

void UIKsMapWnd::DrawPartyMarkerBoxes() {
  const int32_t shown = InstanceCWorldViewData().m_currentWorld;
  const std::string current = CurrentMapName();
  for (const CWorldViewMark& mark : m_partyMarkers) {
    if (mark.world != shown) continue;
    OutlineWorldMapRect(*this, mark.rect, mark.mapName == current ? kCurrentMapBoxColour : kPartyMapBoxColour);
  }
}

void UIKsMapWnd::DrawMapInfo(const CWorldViewWorld& world) {
  const CWorldViewData& view = InstanceCWorldViewData();
  const WorldViewSettings& s = view.m_settings;
  const int fi = std::clamp(view.FontIndex(), 0, 3);
  const int captionFont = s.mobFont[fi];
  const int subFont = s.mobLevelFont[fi];
  const int dungeonFont = s.dungeonFont[fi];
  bool atTop = false;
  for (const auto& field : world.m_fields) {
    if (!field->IsRegion()) {
      if (field->m_secondName.empty()) continue;
      const WorldViewRect& r = field->TestRect();
      const int x = CentredTextX(*this, field->m_secondName, r, dungeonFont, 0);
      const int y = r.top + dungeonFont + 2;
      const int n = static_cast<int>(field->m_secondName.size());
      TextOut(x + 1, y + 1, field->m_secondName.c_str(), n, 0, dungeonFont, s.dungeonFontColours[1], 0);
      TextOut(x, y, field->m_secondName.c_str(), n, 0, dungeonFont, s.dungeonFontColours[0], 0);
      continue;
    }
    for (const auto& map : field->m_maps) {
      if (map->m_text2.empty()) continue;
      const WorldViewRect& r = map->m_rect;
      OutlineWorldMapRect(*this, r, s.boxLineColour);
      int y1 = 0, y2 = 0;
      if (!atTop) {
        y1 = r.bottom - captionFont - 3;
        y2 = y1 - subFont - 3;
      } else {
        y1 = r.top + 3;
        y2 = r.top + captionFont + 6;
      }
      atTop = !atTop;
      const int x = CentredTextX(*this, map->m_text2, r, captionFont, 0);
      const int n = static_cast<int>(map->m_text2.size());
      TextOut(x + 1, y1 + 1, map->m_text2.c_str(), n, 0, captionFont, s.mobColours[1], 0);
      TextOut(x - 1, y1 - 1, map->m_text2.c_str(), n, 0, captionFont, s.mobColours[1], 0);
      TextOut(x, y1, map->m_text2.c_str(), n, 0, captionFont, s.mobColours[0], 0);
      if (map->m_text3.empty()) continue;
      const int x2 = CentredTextX(*this, map->m_text3, r, subFont, 1);
      TextOutOutlined(x2, y2, map->m_text3.c_str(), static_cast<int>(map->m_text3.size()), s.mobLevelColours[0],
                      s.mobLevelColours[1], 0, subFont, 1);
    }
  }
}

void UIKsMapWnd::DrawPartyNames() {
  m_namesBox.reset();
  if (!m_hoveredMarker || !m_previewBox) return;
  UIWindows* mgr = InstanceUIWindows();
  const int screenW = mgr ? mgr->ScreenWidth() : m_w;
  const int screenH = mgr ? mgr->ScreenHeight() : m_h;
  const int rowH = GetTextHeight(" ", 1, 0, kWorldMapFontHeight, 1) + 3;
  int widest = 0;
  for (const std::string& name : m_hoveredMarker->texts)
    widest = std::max(widest, GetTextWidth(name.c_str(), static_cast<int>(name.size()), 0, kWorldMapFontHeight, 1));
  const int W = widest + 10;
  const int H = static_cast<int>(m_hoveredMarker->texts.size()) * rowH + 7;
  const WorldMapBox& preview = *m_previewBox;
  const bool right = preview.c >= m_hoveredMarker->rect.right;
  int x = right ? preview.c + 10 : preview.a - 10 - W;
  int y = preview.b;
  if (x + W > screenW) x = m_hoveredMarker->rect.left - W - 10;
  else if (right) y += 17;
  if (y + H > screenH) y = screenH - H;
  const std::string own = PlayerNameOnMap();
  for (size_t k = 0; k < m_hoveredMarker->texts.size(); ++k) {
    const std::string& name = m_hoveredMarker->texts[k];
    TextOutOutlined(x + 5, y + 5 + static_cast<int>(k) * rowH, name.c_str(), static_cast<int>(name.size()),
                    name == own ? kOwnNameColour : kNameColour, 0, 0, kWorldMapFontHeight, 1);
  }
  m_namesBox = WorldMapBox{x, y, W, H};
  DrawRectFrame(x, y, W, H, kNameColour);
}

void UIKsMapWnd::DrawMapPreview() {
  if (!m_hoveredMap) return;
  const CWorldViewData& view = InstanceCWorldViewData();
  const WorldMapHover& hover = *m_hoveredMap;
  if (hover.fieldId < CWorldViewField::kFirstRegionId)
    OutlineWorldMapRect(*this, hover.fieldRect, view.m_settings.dungeonSelectColourRef);
  OutlineWorldMapRect(*this, hover.mapRect, view.m_settings.dungeonSelectColourRef);
  UIWindows* mgr = InstanceUIWindows();
  const int screenW = mgr ? mgr->ScreenWidth() : m_w;
  const int screenH = mgr ? mgr->ScreenHeight() : m_h;
  const WorldViewRect& r = hover.mapRect;
  const int x = screenW < r.right + 140 ? r.left - 140 : r.right + 10;
  const int y = screenH < r.top + 140 ? screenH - 130 : r.top + 10;
  m_previewBox = WorldMapBox{x, y, x + kPreviewSize, y + kPreviewSize};
  FillRect(x, y, kPreviewSize, kPreviewSize, kColorKey);
  const std::string shortName = TargetNameOf(hover.mapName);
  TextOutOutlined(x + 3, y + 115, shortName.c_str(), static_cast<int>(shortName.size()), kNameColour,
                  kPreviewNameOutline, 0, kWorldMapFontHeight, 1);
  m_previewTexture = nullptr;
  // The name comes from script data: only a plain file name forms a path.
  if (IsPlainFileName(shortName)) {
    const std::string picture = std::string(kUIFolder) + "map\\" + shortName + ".bmp";
    if (CTextureCache* cache = InstanceCTextureCache()) m_previewTexture = cache->GetTexture(picture.c_str(), 0, 1);
  }
  if (HasClientContext()) {
    const std::string display = ContextStartupTables()->GetMapDisplayName(hover.mapName);
    TextOutOutlined(x + 3, y + 3, display.c_str(), static_cast<int>(display.size()), kDisplayNameColour, 0, 0,
                    kWorldMapFontHeight, 1);
  }
}
