// The guidance's arrival check: each cell the local player walks to is measured against the target
// while a route is being guided. A target with a cell (a map cell or a link to one) is reached within
// five cells on both axes on its own map; a whole-map target has no cell to reach.
#include <cstdint>
#include <cstdlib>

#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "navigation/navimgr.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

constexpr int64_t kNaviArrivalCells = 5;
constexpr int32_t kNaviWholeMapX = 1000;
constexpr int kMsgNaviArrived = 2309;
constexpr uint32_t kNaviArrivedColour = 0x00FFFF;

bool NaviTargetHasCell(const NaviTarget& target) {
  const bool cellSource = target.source == NaviTarget::kMapCell || target.source == NaviTarget::kLink;
  return cellSource && target.value1 != kNaviWholeMapX;
}

bool IsNaviTargetMap(const NaviTarget& target) {
  const PlayerState* context = ContextPlayer();
  return context && !target.name.empty() && context->m_currentMapName == target.name;
}

bool WithinNaviArrival(int64_t a, int64_t b) { return std::llabs(a - b) <= kNaviArrivalCells; }

}  // namespace

void CNaviMgr::OnPlayerCell(int32_t cellX, int32_t cellY) {
  if (m_route.guidanceState != NaviRouteState::kGuiding) return;
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (windows) {
    if (UIWindow* window = windows->FindWindowById(kWindowIdNavigationV4)) window->Invalidate();
  }
  if (!NaviTargetHasCell(m_target) || !IsNaviTargetMap(m_target)) return;
  if (!WithinNaviArrival(cellX, m_target.value1) || !WithinNaviArrival(cellY, m_target.value2)) return;
  m_route.guidanceState = NaviRouteState::kNoGuidance;
  m_route.routeActive = 0;
  if (windows) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgNaviArrived)),
                              kNaviArrivedColour, 0, 0);
  }
}
