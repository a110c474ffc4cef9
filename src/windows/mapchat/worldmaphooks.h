#pragma once
// What the world map asks of the navigation, which lies in a folder above the windows: the target's
// map name, a new target from the map, the targets' marks, the route's maps, the search results, the view mode and
// the navigation window's compact and hidden-for-world-map flags. The application fills them;
// unset, the map has no target, no route and no results, and a target request does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A target's map and its amount: 10000 for an NPC, a monster's number on its map, else 0.
struct WorldMapRouteStep {
  std::string mapName;  // without ".rsw"
  int32_t value = 0;
};

struct WorldMapHooks {
  // The view mode in which the search results are shown on the map.
  static constexpr int32_t kViewResults = 2;

  std::function<std::string()> targetMapName;  // without ".rsw"; empty without a target
  // A target by name (kind, flag as the navigation takes them); true when the target was taken.
  std::function<bool(const std::string& name, int32_t kind, int32_t flag)> setTargetFromMap;
  // One step for each navigation target, in list order.
  std::function<std::vector<WorldMapRouteStep>()> routeSteps;
  // The map of each route leg, then the destination's map; without ".rsw".
  std::function<std::vector<std::string>()> routeMapNames;
  std::function<std::vector<std::string>()> resultMapNames;  // without ".rsw", in result order
  std::function<int32_t()> viewMode;
  std::function<bool()> compact;
  std::function<void(bool)> setCompact;
  std::function<void(bool)> setHiddenForWorldMap;
  // The navigation window shows result group n and selects result n.
  std::function<void(int32_t group)> showResultGroup;
  std::function<void(int32_t index)> selectResult;

  void Reset() { *this = WorldMapHooks(); }
};

WorldMapHooks& GetWorldMapHooks();
