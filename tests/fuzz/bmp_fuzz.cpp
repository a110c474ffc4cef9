// Bitmaps reach the client as emblems and captcha images from other players and servers: the BMP
// decoder (standard and disguised layouts) must stay inside its input and its pixels.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_touch.h"
#include "resources/bitmapres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  CBitmapRes image;
  if (image.DecodeBmp(data + 1, static_cast<uint32_t>(size - 1), data[0] & 1)) {
    TouchPicture(image);
    image.MakeTintedCopy(data[0] >> 6);
  }
  return 0;
}
