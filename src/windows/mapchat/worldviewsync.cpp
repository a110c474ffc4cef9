#include "windows/mapchat/worldviewsync.h"

#include <string>

#include "data/worldviewdata.h"
#include "ui/uiwindow.h"
#include "windows/mapchat/worldmaphooks.h"

namespace {

constexpr const char* kWorldViewMapSuffix = ".rsw";

std::string WorldViewTargetName() {
  const WorldMapHooks& hooks = GetWorldMapHooks();
  return hooks.targetMapName ? hooks.targetMapName() : std::string();
}

void InvalidateWorldViewWindow(UIWindow* window) {
  if (window) window->Invalidate();
}

}  // namespace

WorldMapHooks& GetWorldMapHooks() {
  static WorldMapHooks hooks;
  return hooks;
}

void ShowTargetMap(UIWindow* window) {
  InvalidateWorldViewWindow(window);
  CWorldViewData& view = InstanceCWorldViewData();
  const std::string target = WorldViewTargetName();
  if (target.empty()) view.ClearSelection();
  else view.SelectMap(target + kWorldViewMapSuffix);
}

void RefreshRoute(UIWindow* window) {
  CWorldViewData& view = InstanceCWorldViewData();
  view.ClearResultMarks();
  const WorldMapHooks& hooks = GetWorldMapHooks();
  const std::vector<WorldMapRouteStep> steps = hooks.routeSteps ? hooks.routeSteps() : std::vector<WorldMapRouteStep>();
  if (steps.empty()) return;
  for (const WorldMapRouteStep& step : steps) {
    if (!step.mapName.empty()) view.AddResultMark(step.mapName + kWorldViewMapSuffix, step.value);
  }
  InvalidateWorldViewWindow(window);
}

void ShowSearchHighlights(UIWindow* window) {
  CWorldViewData& view = InstanceCWorldViewData();
  view.ClearRouteMarks();
  const WorldMapHooks& hooks = GetWorldMapHooks();
  if (!hooks.viewMode || hooks.viewMode() != WorldMapHooks::kViewResults) return;
  const std::vector<std::string> results = hooks.resultMapNames ? hooks.resultMapNames() : std::vector<std::string>();
  for (const std::string& name : results) view.AddRouteMark(name + kWorldViewMapSuffix);
  view.AddRouteMark(WorldViewTargetName() + kWorldViewMapSuffix);
  InvalidateWorldViewWindow(window);
}

void ShowRouteMarks(UIWindow* window) {
  CWorldViewData& view = InstanceCWorldViewData();
  view.ClearRouteMarks();
  const WorldMapHooks& hooks = GetWorldMapHooks();
  const std::vector<std::string> maps = hooks.routeMapNames ? hooks.routeMapNames() : std::vector<std::string>();
  for (const std::string& name : maps) {
    if (!name.empty()) view.AddRouteMark(name + kWorldViewMapSuffix);
  }
  InvalidateWorldViewWindow(window);
}
