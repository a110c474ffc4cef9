// A player character's look comes from the map server's records and look-change notices: any
// numbers, in any order of changes, then one recorded draw, must stay within the layer tables.
#include <cstddef>
#include <cstdint>

#include "core/lebytes.h"
#include "fuzz/fuzz_pc.h"

namespace {

// A number of the input; 0 past its end (nothing is consumed then).
int32_t Next(LEReader& in) {
  int32_t v = 0;
  in.I32(v);
  return v;
}

void ApplyChange(CPc& pc, int kind, LEReader& in) {
  switch (kind % 12) {
    case 0: {
      int32_t record[11];
      for (int32_t& v : record) v = Next(in);
      pc.SetPcAppearance(record);
      break;
    }
    case 1: {
      int32_t record[11];
      for (int32_t& v : record) v = Next(in);
      pc.SetPcAppearance2(record);
      break;
    }
    case 2: pc.SetWeaponItems(Next(in), Next(in)); break;
    case 3: pc.SetWeapon(Next(in), Next(in)); break;
    case 4: pc.SetAccessoryBottom(Next(in)); break;
    case 5: pc.SetAccessoryTop(Next(in)); break;
    case 6: pc.SetAccessoryMid(Next(in)); break;
    case 7: pc.SetRobe(Next(in), (Next(in) & 1) != 0); break;
    case 8: pc.SetShield(Next(in)); break;
    case 9: pc.SetCostume(Next(in), Next(in)); break;
    case 10: pc.SetMotionSpeed(Next(in)); break;
    default:
      pc.m_option = static_cast<uint32_t>(Next(in));
      pc.SetIsBaby(Next(in) & 1);
      pc.m_headDir = Next(in) % 3;
      pc.SetBodyPalette(Next(in));
      pc.SetHeadPalette(Next(in));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LEReader in(data, size);
  CPc pc;
  // Bounded by what was read: every change takes at least one byte.
  uint8_t kind = 0;
  while (in.U8(kind)) ApplyChange(pc, kind, in);
  for (int layer = 0; layer < kPcLayerCount; ++layer) {
    if (!pc.GetLayerAct(layer)) pc.UseLayer(layer, &FuzzPcSprite(), &FuzzPcAction());
  }
  FuzzDrawPc(pc, nullptr);
  return 0;
}
