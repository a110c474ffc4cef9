#pragma once
// What a drawing did with a motion's layers' records in an action file's draw index.
#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "resources/actdrawindex.h"

namespace kestest {

// Whether each of the motion's layers' records was used in the frame drawn last (stamped now, as a
// drawing's lookups stamp it).
inline std::vector<bool> RecordsUsedNow(const CActDrawMotion& found) {
  std::vector<bool> stamps;
  const uint32_t now = timeGetTime();
  const CActDrawRecord& head = found.records[found.slot];
  for (uint32_t i = 0; i < head.layerCount; ++i) {
    const CActDrawRecord& record = i == 0 ? head : found.records[head.moreLayers + i - 1];
    stamps.push_back(record.lastUse && *record.lastUse == now);
  }
  return stamps;
}

}  // namespace kestest
