// The navigation's target search over 300 maps with 6,000 NPCs and monsters: "$$all" and a two-word
// name query against the floor of the same work done plainly: for the name query a loop of
// substring tests over the same names folded to lower-case UTF-16 ahead, for "$$all" a loop that
// lists every map, NPC and monster as a record with its name, as the search's result does. Target:
// at most twice the floor's time (x_bare).
// And a route of five links over maps of 400 x 400 cells against the floor of the same path searches
// (the player's path to each link of the map, and to the first leg) with a bare breadth-first walk
// over the links. Target: at most 1.5 times the floor's time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "context/playerstate.h"
#include "data/msgstringtable.h"
#include "navigation/navihooks.h"
#include "navigation/navimgr.h"
#include "platform/codepage.h"
#include "resources/attrres.h"
#include "support/map_writers.h"
#include "world/world.h"

namespace {

constexpr int32_t kMaps = 300;
constexpr int32_t kObjectsPerMap = 20;  // ten NPCs and ten monsters

std::string NameOf(const char* kind, int32_t map, int32_t i) {
  return std::string(kind) + " Name" + std::to_string(map) + " Number" + std::to_string(i * 7 + map);
}

std::u16string Folded(const std::string& text) {
  std::u16string wide = plat::CodePageToUtf16(text, 0);
  for (char16_t& c : wide) c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
  return wide;
}

struct SearchWorld {
  std::vector<std::u16string> names;  // the floor's copy of every searched name
  std::vector<std::string> listed;    // every target's name as "$$all" lists it

  SearchWorld() {
    SetMsgStringForTest(2322, "$$");
    SetMsgStringForTest(2323, "$$lv");
    SetMsgStringForTest(2324, "~");
    SetMsgStringForTest(2325, "$$all");
    if (!InstanceCNaviMgr()) CNaviMgr::CreateInstance();
    CNaviMgr& navigation = *InstanceCNaviMgr();
    navigation.ClearGraph();
    for (int32_t m = 0; m < kMaps; ++m) {
      const std::string mapName = "map_" + std::to_string(m);
      auto map = std::make_unique<CNaviMapInfo>(m, mapName, "Shown " + mapName, 200, 200, 5001);
      names.push_back(Folded(mapName + " Shown " + mapName + " "));
      listed.push_back(mapName);
      for (int32_t i = 0; i < kObjectsPerMap / 2; ++i) {
        const std::string npc = NameOf("Npc", m, i);
        const std::string mob = NameOf("Mob", m, i);
        map->AddNpc(std::make_unique<CNavi_Object>(100, 55, npc.c_str(), "", i, i, map.get()));
        map->AddMob(std::make_unique<CNavi_Object>(300, 1002, mob.c_str(), "MOB", i, i, map.get()));
        names.push_back(Folded(npc));
        names.push_back(Folded(mob));
        listed.push_back(npc);
        listed.push_back(mob);
      }
      map->FoldSearchNames();
      navigation.AddMap(std::move(map));
    }
  }
};

SearchWorld& World() {
  static SearchWorld world;
  return world;
}

size_t FloorMatches(const std::vector<std::u16string>& names, const std::vector<std::u16string>& words) {
  size_t found = 0;
  for (const std::u16string& name : names) {
    bool all = true;
    for (const std::u16string& word : words) all = all && name.find(word) != std::u16string::npos;
    found += all ? 1 : 0;
  }
  return found;
}

// A listed target as the floor keeps it: its kind, where it stands and its name.
struct FloorRecord {
  int32_t kind;
  int32_t x;
  int32_t y;
  std::string text;
};

size_t FloorListAll(const std::vector<std::string>& names, std::vector<FloorRecord>& out) {
  out.clear();
  int32_t i = 0;
  for (const std::string& name : names) {
    out.push_back({i % 3, i, i, name});
    ++i;
  }
  return out.size();
}

void BM_NaviSearchAgainstBareLoop(benchmark::State& state, const char* query) {
  SearchWorld& world = World();
  std::vector<std::u16string> words;
  const std::string text = query;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.push_back(Folded(text.substr(at, end - at)));
    at = end + 1;
  }
  const auto timed = [](auto run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return Seconds(std::chrono::steady_clock::now() - start);
  };
  TimeAgainstFloor(
      state,
      [&] {
        return timed([&] {
          InstanceCNaviMgr()->SearchTargets(query, 0);
          benchmark::DoNotOptimize(InstanceCNaviMgr()->GetTargets().size());
        });
      },
      [&] {
        static std::vector<FloorRecord> records;
        const bool listAll = std::string(query) == "$$all";
        return timed([&] {
          benchmark::DoNotOptimize(listAll ? FloorListAll(world.listed, records) : FloorMatches(world.names, words));
        });
      },
      2.0);
}

BENCHMARK_CAPTURE(BM_NaviSearchAgainstBareLoop, all, "$$all")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NaviSearchAgainstBareLoop, two_words, "NAME12 number9")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

constexpr int32_t kRouteSide = 400;
constexpr int32_t kRouteLinks = 5;
constexpr int32_t kRouteStartX = 20, kRouteStartY = 20;
// The links of the player's map: the first leads on, the others elsewhere.
constexpr int32_t kRouteStartLinks = 4;

struct RouteWorld {
  std::unique_ptr<C3dAttr> attr = std::make_unique<C3dAttr>();
  CWorld world;
  std::vector<std::pair<int32_t, int32_t>> startCells;
  std::vector<CNavi_Link*> chain;
  CNaviMapInfo* goal = nullptr;

  RouteWorld() {
    kestest::GatFile gat;
    gat.width = gat.height = kRouteSide;
    gat.cells.assign(static_cast<size_t>(kRouteSide) * kRouteSide, {{0, 0, 0, 0}, 0});
    // A wall with one gap: the paths go round.
    for (int32_t y = 0; y < kRouteSide - 40; ++y) gat.cells[static_cast<size_t>(y * kRouteSide + 200)].type = 1;
    const kestest::Bytes bytes = kestest::MakeGat(gat);
    attr->Parse(bytes.data(), bytes.size());
    world.m_attr = attr.get();
    if (!InstanceCClientContext()) CClientContext::CreateInstance();
    if (!InstanceCNaviMgr()) CNaviMgr::CreateInstance();
  }
  // Called before each run: the search's tables replace the target search's.
  void Load() {
    CNaviMgr& navigation = *InstanceCNaviMgr();
    navigation.ClearGraph();
    std::vector<CNaviMapInfo*> maps;
    for (int32_t m = 0; m <= kRouteLinks; ++m) {
      auto map = std::make_unique<CNaviMapInfo>(m, "route_" + std::to_string(m), "", kRouteSide, kRouteSide, 5001);
      maps.push_back(map.get());
      navigation.AddMap(std::move(map));
    }
    auto side = std::make_unique<CNaviMapInfo>(kRouteLinks + 1, "route_side", "", kRouteSide, kRouteSide, 5001);
    CNaviMapInfo* elsewhere = side.get();
    navigation.AddMap(std::move(side));
    startCells.clear();
    chain.clear();
    for (int32_t m = 0; m < kRouteLinks; ++m) {
      const int32_t links = m == 0 ? kRouteStartLinks : 1;
      for (int32_t l = 0; l < links; ++l) {
        const int32_t x = 380 - l * 30, y = 370 - m * 20;
        CNaviMapInfo* to = l == 0 ? maps[static_cast<size_t>(m + 1)] : elsewhere;
        auto link = std::make_unique<CNavi_Link>(200, 0, "warp", "", x, y, maps[static_cast<size_t>(m)], to, 30, 30);
        if (l == 0) chain.push_back(link.get());
        if (m == 0) startCells.push_back({x, y});
        maps[static_cast<size_t>(m)]->AddLink(std::move(link));
      }
    }
    for (size_t i = 0; i + 1 < chain.size(); ++i) chain[i]->AddExit({chain[i + 1], 400});
    goal = maps.back();
    ContextPlayer()->m_currentMapName = maps.front()->GetName();
    NaviHooks& hooks = GetNaviHooks();
    hooks.world = [this]() -> CWorld* { return &world; };
    hooks.playerCell = [](int32_t& x, int32_t& y) {
      x = kRouteStartX;
      y = kRouteStartY;
      return true;
    };
  }
};

RouteWorld& Routes() {
  static RouteWorld routes;
  return routes;
}

// The floor's links: each link's exits walked breadth-first from the first, to the goal's map.
size_t BareLinkWalk(const std::vector<CNavi_Link*>& chain, const CNaviMapInfo* goal) {
  std::vector<const CNavi_Link*> open{chain.front()};
  for (size_t at = 0; at < open.size(); ++at) {
    if (open[at]->GetDestMap() == goal) return at;
    for (const CNaviPass& exit : open[at]->GetExits()) open.push_back(static_cast<const CNavi_Link*>(exit.object));
  }
  return open.size();
}

void BM_NaviRouteAgainstPathSearches(benchmark::State& state) {
  RouteWorld& routes = Routes();
  routes.Load();
  CGridPathSearch search;
  search.SetUnlimited(true);
  search.SetAttr(routes.attr.get());
  const auto timed = [](auto run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return Seconds(std::chrono::steady_clock::now() - start);
  };
  TimeAgainstFloor(
      state,
      [&] {
        return timed([&] {
          CNaviMgr& navigation = *InstanceCNaviMgr();
          navigation.ResetRoute(true);
          navigation.GetRouteState().requestTarget = {navikind::kWholeMap, routes.goal, -1, -1, "goal"};
          benchmark::DoNotOptimize(navigation.FindRoute(-1, -1));
        });
      },
      [&] {
        return timed([&] {
          CCellPath path;
          for (const auto& [x, y] : routes.startCells) {
            benchmark::DoNotOptimize(search.FindPath(1, kRouteStartX, kRouteStartY, 8, 8, x, y, 10, path, 13));
            search.Reset();
          }
          benchmark::DoNotOptimize(search.FindPath(0, kRouteStartX, kRouteStartY, 8, 8, routes.startCells[0].first,
                                                   routes.startCells[0].second, 1, path, 13));
          search.Reset();
          benchmark::DoNotOptimize(BareLinkWalk(routes.chain, routes.goal));
        });
      },
      1.5);
  if (InstanceCNaviMgr()->GetRouteLegCount() != kRouteLinks) state.SkipWithError("no route of five links");
  GetNaviHooks().Reset();
  InstanceCNaviMgr()->ClearGraph();
}

BENCHMARK(BM_NaviRouteAgainstPathSearches)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
