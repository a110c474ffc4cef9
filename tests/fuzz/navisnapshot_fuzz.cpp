// The navigation's chunk and its result list come back from replay files of anyone: any bytes read
// without a read past them, the offset answered lies within them, the state they leave writes a
// chunk that reads back whole to the same state, and a result list is taken whole or not at all.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "navigation/navimgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!InstanceCNaviMgr() && !CNaviMgr::CreateInstance()) return 0;
  CNaviMgr& navigation = *InstanceCNaviMgr();
  const int32_t end = navigation.RestoreSnapshot(std::span<const uint8_t>(data, size));
  if (end < -1 || (end >= 0 && static_cast<size_t>(end) > size)) __builtin_trap();
  const NaviRouteState restored = navigation.GetRouteState();
  const std::vector<uint8_t> again = navigation.BuildSnapshot();
  if (navigation.RestoreSnapshot(again) != static_cast<int32_t>(again.size())) __builtin_trap();
  NaviRouteState expected = restored;
  // Options are written as single bits, and a target that names nothing is not written.
  for (uint8_t& option : expected.options) option &= 1;
  for (CNaviTargetRecord* target : {&expected.activeTarget, &expected.requestTarget}) {
    if (!target->Map() && !target->Target()) *target = CNaviTargetRecord();
  }
  if (navigation.GetRouteLegCount() != 0) __builtin_trap();  // no table holds a link to find
  if (!(navigation.GetRouteState() == expected)) __builtin_trap();
  const std::vector<CNaviTargetRecord> before = navigation.GetRouteState().targets;
  if (!navigation.RestoreTargets(std::span<const uint8_t>(data, size))) {
    if (!(navigation.GetRouteState().targets == before)) __builtin_trap();
  } else {
    const std::vector<CNaviTargetRecord> taken = navigation.GetRouteState().targets;
    const std::vector<uint8_t> list = navigation.SerializeTargets();
    if (!list.empty() && (!navigation.RestoreTargets(list) || !(navigation.GetRouteState().targets == taken))) {
      __builtin_trap();
    }
  }
  return 0;
}
