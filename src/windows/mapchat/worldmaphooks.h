#pragma once
// What the world map asks of the navigation, which lies in a folder above the windows: the target's
// map name, a new target from the map, the route's steps, the search results, the view mode and
// the navigation window's compact and hidden-for-world-map flags. The application fills them;
// unset, the map has no target, no route and no results, and a target request does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  std::function<std::vector<WorldMapRouteStep>()> routeSteps;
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
