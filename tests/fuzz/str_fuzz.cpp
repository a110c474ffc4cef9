// Effect animations: layer and texture counts must fit the slots, and names and key frames the input.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_quiet.h"
#include "resources/ezeffectres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  std::vector<uint8_t> bytes(data, data + size);
  CEZeffectRes effect;
  if (!effect.Parse(bytes.data(), bytes.size())) return 0;
  volatile size_t sum = 0;
  for (int layer = 0; layer < effect.GetLayerCount(); ++layer) {
    for (int i = 0; i < effect.GetTextureCount(layer); ++i) sum = sum + effect.GetTextureFileName(layer, i).size();
    CEZKeyFrame key;
    for (int i = 0; i < effect.GetKeyFrameCount(layer); ++i) {
      if (!effect.GetKeyFrame(layer, i, key)) __builtin_trap();
      sum = sum + static_cast<size_t>(key.frame);
    }
  }
  return 0;
}
