// TGA files, raw and run-length: runs and sizes must be checked against the input and the picture.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_touch.h"
#include "resources/bitmapres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CBitmapRes image;
  if (image.DecodeTga(data, static_cast<uint32_t>(size))) TouchPicture(image);
  return 0;
}
