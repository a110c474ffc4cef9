// A player character comes into view from the map server's entry records: any fields of the
// standing and walking records of messages 3 to 6 and 121 to 124, on a small map, then its steps and
// one recorded draw, must read nothing past its record and keep the look within the layer tables.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/lebytes.h"
#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_pc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzEntryMap map;
  FuzzFrameRenderer();
  auto pc = std::make_unique<CPc>();
  LEReader in(data, size);
  FuzzEntryStep step;
  while (FuzzReadEntryStep(in, *pc, step)) {
    if (step.kind & 0x80) pc->Update();
  }
  for (int layer = 0; layer < kPcLayerCount; ++layer) {
    if (!pc->GetLayerAct(layer)) pc->UseLayer(layer, &FuzzPcSprite(), &FuzzPcAction());
  }
  pc->Render(CMatrix());
  FuzzDrawPc(*pc, nullptr);
  return 0;
}
