// Layer order files: layer, action and motion counts must fit the count tables and the input.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_pc.h"
#include "resources/imfres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CImfRes imf;
  if (!imf.Parse(data, static_cast<uint32_t>(size))) return 0;
  for (int slot = 0; slot < 16; ++slot) {
    for (int action = -1; action < 6; ++action) {
      for (int motion = -1; motion < 6; ++motion) {
        int layer = imf.GetDrawPriority(slot, action, motion);
        if (layer < -1 || layer >= imf.GetLayerCount()) __builtin_trap();
        (void)imf.GetPoint(slot, action, motion);
      }
    }
  }
  // The draw slots of a character: an id outside 0..8 is no layer.
  FuzzDrawPcLayers(&FuzzPcSprite(), &FuzzPcAction(), &imf);
  return 0;
}
