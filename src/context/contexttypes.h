#pragma once
// Small records of the client context's lists: mini-party entries and the per-map fog parameters.
#include <cstdint>
#include <string>
#include <vector>

// One placement of the mini-party window.
struct MiniPartyEntry {
  int32_t flag = 0;
  int32_t id = 0;
  int32_t value = 0;
};

// The fog values of one map, as the fog table's texts give them.
struct FogParameterEntry {
  std::string mapName;
  std::vector<std::string> values;
};
