#pragma once
// What the character entry fuzz targets share: a small flat map on a world of the target's own, and
// the loop that hands a character the entry messages 3 to 6 and 121 to 124 with any record fields.
// Each record is allocated exactly of its size, so that a read past one is caught.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/pc.h"
#include "core/lebytes.h"
#include "resources/attrres.h"
#include "world/world.h"

// The world's cells are 5 units wide on a 16 x 16 grid.
class FuzzEntryMap {
 public:
  static constexpr int32_t kSide = 16;
  static constexpr float kCell = 5.0f;

  FuzzEntryMap() : world(std::make_unique<CWorld>()) {
    std::vector<uint8_t> bytes = {'H', 'V', 'A', 'T', 1, 2};
    for (int32_t value : {kSide, kSide}) {
      for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
    bytes.resize(bytes.size() + kSide * kSide * sizeof(CAttrCell), 0);
    attr.Parse(bytes.data(), bytes.size());
    world->m_attr = &attr;
    ActorHooks.world = [this] { return world.get(); };
    ActorHooks.cellToWorld = [](float cx, float cy, float& x, float& z) {
      x = cx * kCell;
      z = cy * kCell;
      return true;
    };
    ActorHooks.worldToCellWithOffset = [](float x, float z, int32_t& cx, int32_t& cy, int32_t& sx, int32_t& sy) {
      if (!(x >= 0 && z >= 0 && x < kSide * kCell && z < kSide * kCell)) return false;
      cx = static_cast<int32_t>(x / kCell);
      cy = static_cast<int32_t>(z / kCell);
      sx = static_cast<int32_t>(std::fmod(x, kCell));
      sy = static_cast<int32_t>(std::fmod(z, kCell));
      return true;
    };
  }
  ~FuzzEntryMap() {
    world->m_attr = nullptr;
    world.reset();
    ActorHooks.Reset();
  }
  FuzzEntryMap(const FuzzEntryMap&) = delete;
  FuzzEntryMap& operator=(const FuzzEntryMap&) = delete;

  C3dAttr attr;
  std::unique_ptr<CWorld> world;
};

// One entry message from the input: its kind byte, its second value, then the record's fields (0
// past the input's end). The kind byte's high bits are left to the caller's own steps.
struct FuzzEntryStep {
  uint8_t kind = 0;
  int32_t fields[32] = {};
};

inline bool FuzzReadEntryStep(LEReader& in, CPc& pc, FuzzEntryStep& step) {
  static constexpr int kEntryMessages[8] = {3, 4, 5, 6, 121, 122, 123, 124};
  uint8_t second = 0;
  if (!in.U8(step.kind) || !in.U8(second)) return false;
  for (int32_t& field : step.fields) field = 0;
  for (int32_t& field : step.fields) {
    if (!in.I32(field)) break;
  }
  const int message = kEntryMessages[step.kind % 8];
  const bool standing = message == 3 || message == 4 || message == 121 || message == 124;
  if (standing) {
    auto stand = std::make_unique<ActorStandRecord>();
    std::memcpy(stand.get(), step.fields, sizeof(ActorStandRecord));
    pc.HandleMessage(nullptr, message, reinterpret_cast<intptr_t>(stand.get()), second % 4, 0, 0);
  } else {
    auto walk = std::make_unique<ActorMoveRecord>();
    std::memcpy(walk.get(), step.fields, sizeof(ActorMoveRecord));
    pc.HandleMessage(nullptr, message, reinterpret_cast<intptr_t>(walk.get()), second % 4, 0, 0);
  }
  return true;
}
