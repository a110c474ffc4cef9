// A player character comes into view from the map server's entry records: any fields of the
// standing and walking records of messages 3 to 6 and 121 to 124, on a small map, then its steps and
// one recorded draw, must read nothing past its record and keep the look within the layer tables.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "core/lebytes.h"
#include "fuzz/fuzz_pc.h"
#include "resources/attrres.h"
#include "world/world.h"

namespace {

constexpr int kEntryMessages[8] = {3, 4, 5, 6, 121, 122, 123, 124};

bool IsStandingMessage(int message) { return message == 3 || message == 4 || message == 121 || message == 124; }

// A flat 16 x 16 cell attribute grid, read as the map's file would be.
void MakeFlatAttr(C3dAttr& attr) {
  constexpr int32_t kSide = 16;
  std::vector<uint8_t> bytes = {'H', 'V', 'A', 'T', 1, 2};
  for (int32_t value : {kSide, kSide}) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
  }
  bytes.resize(bytes.size() + kSide * kSide * sizeof(CAttrCell), 0);
  attr.Parse(bytes.data(), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto world = std::make_unique<CWorld>();
  C3dAttr attr;
  MakeFlatAttr(attr);
  world->m_attr = &attr;
  ActorHooks.world = [&world] { return world.get(); };
  ActorHooks.cellToWorld = [](float cx, float cy, float& x, float& z) {
    x = cx * 5;
    z = cy * 5;
    return true;
  };
  FuzzFrameRenderer();
  auto pc = std::make_unique<CPc>();
  LEReader in(data, size);
  // Each step: the message, its second value, then the record's fields (0 past the input's end).
  uint8_t kind = 0, second = 0;
  while (in.U8(kind) && in.U8(second)) {
    int32_t fields[32] = {};
    for (int32_t& field : fields) {
      if (!in.I32(field)) break;
    }
    const int message = kEntryMessages[kind % 8];
    // Records exactly of their size, so that a read past one is caught.
    if (IsStandingMessage(message)) {
      auto stand = std::make_unique<ActorStandRecord>();
      std::memcpy(stand.get(), fields, sizeof(ActorStandRecord));
      pc->HandleMessage(nullptr, message, reinterpret_cast<intptr_t>(stand.get()), second % 4, 0, 0);
    } else {
      auto walk = std::make_unique<ActorMoveRecord>();
      std::memcpy(walk.get(), fields, sizeof(ActorMoveRecord));
      pc->HandleMessage(nullptr, message, reinterpret_cast<intptr_t>(walk.get()), second % 4, 0, 0);
    }
    if (kind & 0x80) pc->Update();
  }
  for (int layer = 0; layer < kPcLayerCount; ++layer) {
    if (!pc->GetLayerAct(layer)) pc->UseLayer(layer, &FuzzPcSprite(), &FuzzPcAction());
  }
  pc->Render(CMatrix());
  FuzzDrawPc(*pc, nullptr);
  pc.reset();
  world->m_attr = nullptr;
  world.reset();
  ActorHooks.Reset();
  return 0;
}
