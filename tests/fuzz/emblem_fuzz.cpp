// Guild emblems are other players' files. The first byte picks whether the rest is the emblem file
// itself (any zlib stream, or none) or the picture inside it (compressed here first).
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_touch.h"
#include "resources/emblemres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t* body = data + 1;
  uLongf length = size - 1;
  std::vector<uint8_t> packed;
  if (data[0] & 1) {
    packed.resize(compressBound(length));
    uLongf packedLength = packed.size();
    if (compress(packed.data(), &packedLength, body, length) != Z_OK) return 0;
    body = packed.data();
    length = packedLength;
  }
  CEmblemRes emblem;
  emblem.DecodeEmblem("..\\_tmpEmblem\\fuzz.ebm", body, static_cast<uint32_t>(length));
  const CGifRes& picture = emblem.GetPicture();
  if (picture.GetWidth() != 24 || picture.GetHeight() != 24) __builtin_trap();
  TouchPicture(picture);
  emblem.UpdateAnimation();
  return 0;
}
