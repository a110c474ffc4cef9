// Wave files come from the data files: telling their kind must stay inside the image.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "resources/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input size, so that a read past it is caught.
  std::vector<uint8_t> image(data, data + size);
  CWave::GetFileType(image.data(), image.size());
  return 0;
}
