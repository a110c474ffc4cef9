// The guidance along a found route: the leg to walk on the map the player is on, the path to it
// drawn as arrows on the ground, the marker on the destination, the arrival and the map changes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "3dlib/texturecache.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "navigation/navihooks.h"
#include "navigation/navimgr.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/ground.h"
#include "world/world.h"

namespace {

constexpr int32_t kArrivalCells = 5;
constexpr int32_t kArrowReach = 10;
constexpr int kMsgArrived = 2309;
constexpr uint32_t kArrivedColour = 0x62B0FF;
constexpr uint32_t kArrowBright = 0xEEFFFFFF;
constexpr uint32_t kArrowDim = 0x99FFFFFF;
constexpr uint32_t kMarkerColour = 0xFFFFFFFF;
constexpr uint32_t kMarkerFrameMs = 150;
constexpr int32_t kMarkerFrames = 4;
constexpr int32_t kScrollType = navitype::kScroll;
constexpr float kWholeTexture[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
// "유저인터페이스\navigation_interface3\"
#define KES_NAVI_IMAGE_DIR "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\navigation_interface3\\"
constexpr const char* kGridImage = KES_NAVI_IMAGE_DIR "navi_grid%d_%d.tga";
constexpr const char* kMarkerImage = KES_NAVI_IMAGE_DIR "location%d.tga";
#undef KES_NAVI_IMAGE_DIR

namespace result {
constexpr int32_t kArrivedMap = 6;
constexpr int32_t kArrivedNpcMap = 7;
constexpr int32_t kArrivedMobMap = 8;
constexpr int32_t kPathHere = 9;
constexpr int32_t kUseScroll = 4;
constexpr int32_t kNoMapRecord = -93;
constexpr int32_t kNoRoute = -96;
}  // namespace result

// The marker's frame and the time it last changed, one for the process.
struct MarkerClock {
  int32_t frame = 1;
  uint32_t changed = 0;
};
MarkerClock& Marker() {
  static MarkerClock clock;
  return clock;
}

UIWindow* NavigationWindow() {
  UIWindows* windows = InstanceUIWindows();
  return windows ? windows->FindWindowById(kWindowIdNavigationV4) : nullptr;
}

void OpenNavigationWindow() {
  if (UIWindows* windows = InstanceUIWindows()) windows->CreateWindowById(kWindowIdNavigationV4);
}

void RelayoutNavigationWindow() {
  if (UIWindow* window = NavigationWindow()) window->Invalidate();
}

// A leg starts on the map of its link; a scroll on whatever map the player is on.
bool LegStartsOn(const CNavi_Link& leg, const CNaviMapInfo* map) {
  return leg.GetType() == kScrollType || leg.GetMap() == map;
}

}  // namespace

CNaviMgr::CNaviMgr() { RebuildGridImageNames(); }

int32_t CNaviMgr::GetMarkerFrame() { return Marker().frame; }

CNavi_Link* CNaviMgr::GetRouteLeg(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_legs.size()) return nullptr;
  return m_legs[static_cast<size_t>(index)];
}

bool CNaviMgr::SetRouteState(int32_t state) {
  if (state < NaviRouteState::kNoGuidance || state > NaviRouteState::kGuiding) return false;
  m_route.guidanceState = state;
  return true;
}

int32_t CNaviMgr::StartLeg() {
  const CNaviMapInfo* current = FindCurrentMapRecord();
  m_route.showPath = 0;
  m_route.routeActive = 0;
  m_marker = false;
  if (!current) return result::kNoMapRecord;
  int32_t playerX = 0, playerY = 0;
  if (!GetPlayerCell(playerX, playerY)) playerX = playerY = 0;
  const CNaviTargetRecord request = m_route.requestTarget;
  if (current == m_destMap) {
    if (request.kind != navikind::kMapCell && request.kind != navikind::kNpc) {
      // The arrival drops the request: its kind is the one asked for.
      Arrive();
      if (request.kind == navikind::kWholeMap) return result::kArrivedMap;
      return request.kind == navikind::kMonster ? result::kArrivedMobMap : result::kNoRoute;
    }
    BindPathToWorld();
    if (RunCellPath(playerX, playerY, m_destX, m_destY, true)) {
      m_legs.clear();
      m_route.legIndex = -1;
      m_route.totalDistance = std::abs(playerX - m_destX) + std::abs(playerY - m_destY);
      m_route.activeTarget = request;
      PreparePreview();
      m_route.showPath = 1;
      m_route.routeActive = 1;
      m_marker = true;
      m_route.guidanceState = NaviRouteState::kGuiding;
      return request.kind == navikind::kMapCell ? result::kPathHere : result::kArrivedNpcMap;
    }
  }
  if (!AdvanceLeg(current, playerX, playerY)) return result::kNoRoute;
  m_route.guidanceState = NaviRouteState::kGuiding;
  const CNavi_Link* first = GetRouteLeg(0);
  return m_route.legIndex == 0 && first && first->GetType() == kScrollType ? result::kUseScroll : kResultGoToLeg;
}

bool CNaviMgr::AdvanceLeg(const CNaviMapInfo* map, int32_t x, int32_t y) {
  if (m_legs.empty() || !map) return false;
  BindPathToWorld();
  const int32_t count = GetRouteLegCount();
  std::vector<int32_t> candidates;
  int32_t chosen = -1;
  for (int32_t i = count - 1; i >= 1 && chosen < 0; --i) {
    const CNavi_Link& leg = *m_legs[static_cast<size_t>(i)];
    if (!LegStartsOn(leg, map)) continue;
    const CNavi_Link& previous = *m_legs[static_cast<size_t>(i - 1)];
    const bool justArrived = previous.GetDestX() == x && previous.GetDestY() == y;
    if (justArrived && RunCellPath(x, y, leg.GetX(), leg.GetY(), true)) {
      chosen = i;
    } else if (!justArrived) {
      candidates.push_back(i);
    }
  }
  if (chosen < 0 && LegStartsOn(*m_legs.front(), map) &&
      RunCellPath(x, y, m_legs.front()->GetX(), m_legs.front()->GetY(), true)) {
    chosen = 0;
  }
  for (size_t c = 0; chosen < 0 && c < candidates.size(); ++c) {
    const CNavi_Link& leg = *m_legs[static_cast<size_t>(candidates[c])];
    if (RunCellPath(x, y, leg.GetX(), leg.GetY(), true)) chosen = candidates[c];
  }
  if (chosen < 0) {
    m_route.showPath = 0;
    if (m_legs.front()->GetType() != kScrollType) return false;
    m_route.legIndex = 0;
    SelectLeg(0);
    return true;
  }
  m_route.legIndex = chosen;
  SelectLeg(chosen);
  m_route.showPath = 1;
  return true;
}

void CNaviMgr::SelectLeg(int32_t index) {
  if (const CNavi_Link* leg = GetRouteLeg(index)) {
    CNaviTargetRecord target;
    target.kind = navikind::kRouteLeg;
    target.object = static_cast<const CNavi_Object*>(leg);
    target.text = leg->GetName();
    m_route.activeTarget = target;
  } else {
    m_route.activeTarget = m_route.requestTarget;
  }
  PreparePreview();
}

void CNaviMgr::OnPlayerCell(int32_t cellX, int32_t cellY) {
  if (m_route.guidanceState != NaviRouteState::kGuiding) return;
  if (UIWindow* window = NavigationWindow()) window->Invalidate();
  if (!m_route.routeActive) return;
  if (std::abs(m_destX - cellX) <= kArrivalCells && std::abs(m_destY - cellY) <= kArrivalCells) Arrive();
}

void CNaviMgr::Arrive() {
  ResetRoute(false);
  m_route.page = 0;
  if (!m_route.docked) {
    m_route.guidanceState = NaviRouteState::kPreview;
    RelayoutNavigationWindow();
  }
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgArrived)), kArrivedColour, 0,
                              0);
  }
  plat::LogTrace("game: navigation arrived");
}

void CNaviMgr::OnMapChanged() {
  if (m_route.guidanceState == NaviRouteState::kPreview) {
    PreparePreview();
    OpenNavigationWindow();
  } else if (m_route.guidanceState == NaviRouteState::kGuiding) {
    ShowResult(StartLeg(), kShowChat);
    if (!m_route.docked) OpenNavigationWindow();
  }
  // Without a target the window is the player's own: it stays open or closed as it was.
}

CTexture* CNaviMgr::GridTexture(int32_t direction) {
  if (direction < 0 || direction > 7) return nullptr;
  CTexture*& texture = m_gridTextures[direction];
  if (!texture) {
    if (CTextureCache* cache = InstanceCTextureCache())
      texture = cache->GetTexture(m_gridImages[direction].c_str(), 0, 0);
  }
  return texture;
}

void CNaviMgr::DrawPathArrows(const CMatrix& view, int32_t playerX, int32_t playerY) {
  const std::vector<CellStep>& steps = m_cellPath.m_steps;
  const int32_t phase = static_cast<int32_t>(timeGetTime() % 1000) / 100;
  bool near = false;
  for (size_t i = 1; i + 1 < steps.size(); i += 2) {
    const CellStep& step = steps[i];
    if (std::abs(step.x - playerX) > kArrowReach || std::abs(step.y - playerY) > kArrowReach) continue;
    near = true;
    if (!m_ground) continue;
    const uint32_t colour = static_cast<int32_t>(i % 10) == phase ? kArrowBright : kArrowDim;
    m_ground->RenderTexturedCell(view, step.x, step.y, colour, GridTexture(step.direction), kWholeTexture);
  }
  if (near || steps.empty()) {
    m_repathX = m_repathY = -1;
    return;
  }
  // Far from every arrow: a new path from here, once for each cell the player stands on.
  if (playerX == m_repathX && playerY == m_repathY) return;
  m_repathX = playerX;
  m_repathY = playerY;
  // A path that cannot be found leaves the arrows where they were.
  const std::vector<CellStep> kept = steps;
  const std::vector<NaviImagePoint> keptPoints = m_imagePoints;
  if (!RunCellPath(playerX, playerY, kept.back().x, kept.back().y, true)) {
    m_cellPath.m_steps = kept;
    m_imagePoints = keptPoints;
  }
}

void CNaviMgr::DrawDestinationMarker(const CMatrix& view) {
  if (!m_marker || !m_destMap || !IsCurrentMapName(m_destMap->GetName())) return;
  C3dGround* ground = GetNaviHooks().world() ? GetNaviHooks().ground() : nullptr;
  if (!ground) return;
  MarkerClock& clock = Marker();
  const uint32_t now = timeGetTime();
  if (now - clock.changed >= kMarkerFrameMs) {
    clock.frame = clock.frame % kMarkerFrames + 1;
    clock.changed = now;
  }
  char name[160];
  std::snprintf(name, sizeof name, kMarkerImage, clock.frame);
  CTextureCache* cache = InstanceCTextureCache();
  ground->RenderCellSprite(view, m_destX, m_destY, kMarkerColour, cache ? cache->GetTexture(name, 0, 0) : nullptr);
}

void CNaviMgr::DrawRoute(const CMatrix& view) {
  if (m_route.showPath) {
    if (m_cellPath.m_steps.size() < 3) return;
    int32_t playerX = 0, playerY = 0;
    GetPlayerCell(playerX, playerY);
    DrawPathArrows(view, playerX, playerY);
  }
  DrawDestinationMarker(view);
}

void CNaviMgr::ResetRoute(bool alsoTargets) {
  if (alsoTargets) {
    m_groups.clear();
    m_selectedGroup = m_selectedMember = -1;
    m_route.targets.clear();
  }
  m_route.requestTarget = CNaviTargetRecord();
  m_route.activeTarget = CNaviTargetRecord();
  m_route.totalDistance = 0;
  m_legs.clear();
  m_route.routeActive = 0;
  m_route.legIndex = -1;
  m_cellPath.ClearSteps();
  m_route.showPath = 0;
  m_ground = nullptr;
  m_route.guidanceState = NaviRouteState::kNoGuidance;
  m_route.page = 0;
  m_route.searchText.clear();
  m_route.warpSelector = 0;
  m_route.previewKind = 0;
  m_previewImage.clear();
  m_previewLook.clear();
  m_markerPixel = {-1, -1};
  m_imagePoints.clear();
  m_labels.clear();
  m_repathX = m_repathY = -1;
}

void CNaviMgr::StopGuidance() {
  m_route.requestTarget = CNaviTargetRecord();
  m_route.routeActive = 0;
  m_route.totalDistance = 0;
  m_legs.clear();
  m_route.legIndex = -1;
  m_cellPath.ClearSteps();
  m_route.showPath = 0;
  m_ground = nullptr;
  m_imagePoints.clear();
  m_route.guidanceState = NaviRouteState::kPreview;
}

void CNaviMgr::ClearDestination() {
  m_marker = false;
  ClearSearchState();
}

float CNaviMgr::GetMinimapScale(int32_t width, int32_t height, int32_t size, int32_t& offsetX, int32_t& offsetY) {
  offsetX = offsetY = 0;
  const int32_t longer = std::max(width, height);
  if (longer <= 0) return 0.0f;
  const float scale = static_cast<float>(size) / static_cast<float>(longer);
  if (height < width) offsetY = static_cast<int32_t>(static_cast<float>(width - height) * 0.5f * scale);
  if (width < height) offsetX = static_cast<int32_t>(static_cast<float>(height - width) * 0.5f * scale);
  return scale;
}

NaviImagePoint CNaviMgr::CellToImage(const CNaviMapInfo* map, int32_t x, int32_t y, int32_t size) {
  if (!map) return {-1, -1};
  int32_t offsetX = 0, offsetY = 0;
  const float scale = GetMinimapScale(map->GetWidth(), map->GetHeight(), size, offsetX, offsetY);
  const float px = static_cast<float>(x) * scale + static_cast<float>(offsetX);
  const float py = static_cast<float>(y) * scale + static_cast<float>(offsetY);
  return {static_cast<int32_t>(px), static_cast<int32_t>(static_cast<float>(size) - py)};
}

NaviImagePoint CNaviMgr::MapCellToImage(const std::string& mapName, int32_t x, int32_t y, int32_t size) const {
  return CellToImage(FindMapOrAlias(mapName), x, y, size);
}

void CNaviMgr::RebuildGridImageNames() {
  for (int32_t i = 0; i < 8; ++i) {
    char name[160];
    std::snprintf(name, sizeof name, kGridImage, m_markerStyle, i);
    m_gridImages[i] = name;
    m_gridTextures[i] = nullptr;
  }
}

void CNaviMgr::SetMarkerStyle(int32_t style) {
  m_markerStyle = style;
  RebuildGridImageNames();
}

const std::string& CNaviMgr::GetGridImageName(int32_t direction) const {
  static const std::string kNone;
  return direction >= 0 && direction < 8 ? m_gridImages[direction] : kNone;
}
