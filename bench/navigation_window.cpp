// The navigation window (203) on its route page while a route is guided: a winding path of over
// 400 cells drawn as as many points over the map view, with its labels, the destination's and the
// player's icons, while the result list holds 60 rows. 1,000 frames of the window's drawing onto
// its surface, against a bare loop that makes the same calls (the same fills, pictures and text
// runs, their places, texts and pictures worked out once before the run) on a window of the same
// size, measured in turns. Counter "x_bare" is the median ratio (target: at most 1.5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench_target.h"
#include "context/contextaccess.h"
#include "context/playerstate.h"
#include "data/msgstringtable.h"
#include "navigation/navigationv4wnd.h"
#include "navigation/navihooks.h"
#include "navigation/navimgr.h"
#include "resources/attrres.h"
#include "support/world_fixture.h"
#include "ui/controls/controlbitmap.h"
#include "ui/uiframewnd.h"
#include "ui/uipath.h"
#include "world/world.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kNaviBenchFrames = 1000;
constexpr int kNaviBenchResults = 60;
constexpr double kNaviBenchLimit = 1.5;
// A map as wide as the route view's picture (one cell a pixel), walled into lanes: walls every 3
// columns, open at the bottom and the top in turn, so that the path winds up and down 11 lanes.
constexpr int32_t kNaviBenchWidth = 126;
constexpr int32_t kNaviBenchHeight = 40;
constexpr int32_t kNaviBenchLanes = 11;
constexpr int32_t kNaviBenchLaneWidth = 3;
constexpr int32_t kNaviBenchStartX = 1, kNaviBenchStartY = 1;
constexpr const char* kNaviBenchMap = "benchfield";
// The route view's drawing, as the window lays it out.
constexpr float kNaviBenchScale = 2.078125f;
constexpr uint32_t kNaviBenchGrey = 0xcccccc;
constexpr uint32_t kNaviBenchWhite = 0xFFFFFF;
constexpr uint32_t kNaviBenchBlack = 0x000000;
constexpr uint32_t kNaviBenchPath = 0xf0f00a;
constexpr int kNaviBenchBold = 700;
constexpr int kNaviBenchTitleMsg = 2221;

std::unique_ptr<C3dAttr> NaviBenchGrid() {
  std::unique_ptr<C3dAttr> attr = kestest::FlatAttr(kNaviBenchWidth, kNaviBenchHeight);
  for (int32_t lane = 1; lane <= kNaviBenchLanes; ++lane) {
    const int32_t x = lane * kNaviBenchLaneWidth;
    const int32_t gap = lane % 2 ? kNaviBenchHeight - 2 : 1;
    for (int32_t y = 0; y < kNaviBenchHeight; ++y) {
      if (y == gap) continue;
      if (const CAttrCell* cell = attr->GetCell(x, y)) const_cast<CAttrCell*>(cell)->type = 1;
    }
  }
  return attr;
}

// The window's route-page drawing done the plain way: every place, text and picture worked out
// before the run, then the same calls in the same order.
class NaviBenchBare : public UIFrameWnd {
 public:
  void Prepare(const CNaviMgr& navi, CNaviMgr& mutableNavi) {
    m_title = GetMsgString(kNaviBenchTitleMsg);
    const std::string folder = std::string(kUIFolder) + "navigation_interface3\\";
    m_down = LoadUIBitmap(folder + "bg_down.bmp");
    m_destination = LoadUIBitmap(folder + "ico_destination.bmp");
    m_location = LoadUIBitmap(folder + "ico_location.bmp");
    m_map = LoadControlBitmap(navi.GetPreviewImageName());
    m_legTitle = mutableNavi.GetLegMapTitle();
    m_legCell = mutableNavi.GetLegCellText();
    m_destTitle = mutableNavi.GetDestinationTitle();
    for (const NaviImagePoint& point : navi.GetImagePoints()) {
      m_points.push_back({static_cast<int>(point.x * kNaviBenchScale + UINavigationV4Wnd::kMapViewX),
                          static_cast<int>(point.y * kNaviBenchScale + UINavigationV4Wnd::kMapViewY)});
    }
    if (!m_points.empty()) {
      const NaviImagePoint& last = navi.GetImagePoints().back();
      m_destX = static_cast<int>(last.x * kNaviBenchScale + UINavigationV4Wnd::kMapViewX - 8);
      m_destY = static_cast<int>(last.y * kNaviBenchScale + UINavigationV4Wnd::kMapViewY - 21);
    }
    const NaviImagePoint player =
        navi.MapCellToImage(kNaviBenchMap, kNaviBenchStartX, kNaviBenchStartY, UINavigationV4Wnd::kMapViewSize);
    m_playerX = player.x - 6;
    m_playerY = player.y + 29;
  }
  void Pass() {
    DrawBackground(DrawTitleBar(true, m_title, 0), 0, nullptr);
    DrawButtonBar(0, 0, 1);
    FillRect(0, 43, m_w, 1, kNaviBenchGrey);
    DrawBitmap(0, m_h - 24, m_down, true);
    FillRect(1, 44, 270, 270, kNaviBenchGrey);
    if (m_map) {
      FillRect(UINavigationV4Wnd::kMapViewX, UINavigationV4Wnd::kMapViewY, UINavigationV4Wnd::kMapViewSize,
               UINavigationV4Wnd::kMapViewSize, kNaviBenchBlack);
      DrawBitmapScaled(UINavigationV4Wnd::kMapViewX, UINavigationV4Wnd::kMapViewY, UINavigationV4Wnd::kMapViewSize,
                       UINavigationV4Wnd::kMapViewSize, m_map);
    }
    TextOut(10, 48, m_legTitle.c_str(), 0, 0, 12, kNaviBenchWhite, kNaviBenchBold);
    TextOut(10, 68, m_legCell.c_str(), 0, 0, 12, kNaviBenchWhite, kNaviBenchBold);
    for (const Point& point : m_points) FillRect(point.x, point.y, 2, 2, kNaviBenchPath);
    if (!m_points.empty()) DrawBitmap(m_destX, m_destY, m_destination, true);
    DrawBitmap(m_playerX, m_playerY, m_location, true);
    TextOut(10, m_h - 42, m_destTitle.c_str(), 0, 0, 12, kNaviBenchWhite, kNaviBenchBold);
  }

 private:
  struct Point {
    int x, y;
  };
  const char* m_title = "";
  CBitmapRes* m_down = nullptr;
  CBitmapRes* m_destination = nullptr;
  CBitmapRes* m_location = nullptr;
  CBitmapRes* m_map = nullptr;
  std::string m_legTitle, m_legCell, m_destTitle;
  std::vector<Point> m_points;
  int m_destX = 0, m_destY = 0, m_playerX = 0, m_playerY = 0;
};

void BM_NavigationRoutePage(benchmark::State& state) {
  CNaviMgr* navi = InstanceCNaviMgr();
  PlayerState* player = ContextPlayer();
  if (!navi || !player) {
    state.SkipWithError("no navigation manager or client context");
    return;
  }
  navi->ClearGraph();
  navi->AddMap(std::make_unique<CNaviMapInfo>(0, kNaviBenchMap, "Bench Field", kNaviBenchWidth, kNaviBenchHeight,
                                              CNaviMapInfo::kOrdinaryKind));
  CNaviMapInfo* map = navi->FindMap(kNaviBenchMap);
  const std::unique_ptr<C3dAttr> grid = NaviBenchGrid();
  static CWorld world;
  world.m_attr = grid.get();
  player->m_currentMapName = kNaviBenchMap;
  NaviHooks& hooks = GetNaviHooks();
  hooks.world = []() -> CWorld* { return &world; };
  hooks.playerCell = [](int32_t& x, int32_t& y) {
    x = kNaviBenchStartX;
    y = kNaviBenchStartY;
    return true;
  };
  // The results: 60 cells of the map, one group each.
  NaviRouteState& route = navi->GetRouteState();
  route.targets.clear();
  for (int i = 0; i < kNaviBenchResults; ++i) {
    route.targets.push_back({navikind::kMapCell, static_cast<const CNaviMapInfo*>(map), i % kNaviBenchWidth,
                             i % kNaviBenchHeight, " result " + std::to_string(i)});
  }
  navi->BuildSingleGroups();
  const int32_t goalX = kNaviBenchLanes * kNaviBenchLaneWidth + 2, goalY = kNaviBenchStartY;
  route.requestTarget = {navikind::kMapCell, static_cast<const CNaviMapInfo*>(map), goalX, goalY, "goal"};
  route.activeTarget = route.requestTarget;
  const int32_t found = navi->FindRoute(goalX, goalY);
  route.page = UINavigationV4Wnd::kPageRoute;

  UINavigationV4Wnd window;
  window.Create(UINavigationV4Wnd::kNormalWidth, UINavigationV4Wnd::kNormalHeight);
  NaviBenchBare bare;
  bare.Create(UINavigationV4Wnd::kNormalWidth, UINavigationV4Wnd::kNormalHeight);
  bare.Prepare(*navi, *navi);
  std::vector<double> ratios;
  size_t turn = 0;
  for (auto _ : state) {
    const auto [work, floor] = TimedInTurns(
        turn,
        [&] {
          const auto t0 = Clock::now();
          for (int i = 0; i < kNaviBenchFrames; ++i) window.OnDraw();
          return Seconds(Clock::now() - t0);
        },
        [&] {
          const auto t0 = Clock::now();
          for (int i = 0; i < kNaviBenchFrames; ++i) bare.Pass();
          return Seconds(Clock::now() - t0);
        });
    ratios.push_back(work / std::max(1e-9, floor));
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["route_result"] = found;
  state.counters["path_points"] = static_cast<double>(navi->GetImagePoints().size());
  TargetReport report(state);
  report.AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kNaviBenchLimit);
  navi->ResetRoute(true);
  navi->ClearGraph();
  hooks.Reset();
  world.m_attr = nullptr;
}

BENCHMARK(BM_NavigationRoutePage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
