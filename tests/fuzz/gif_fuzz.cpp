// GIF files (guild emblems among them): image rectangles, colour indices and LZW output must stay
// inside the canvas and the tables.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_touch.h"
#include "platform/clock.h"
#include "resources/gifres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static plat::FakeClock clock;
  plat::SetClock(&clock);
  if (size < 1) return 0;
  // Huge logical screens only cost time here (their size limit has its own test): keep runs fast.
  if (size >= 11 && uint32_t(data[7] | data[8] << 8) * uint32_t(data[9] | data[10] << 8) > (1u << 20)) return 0;
  CGifRes gif;
  if (gif.DecodeGif(data + 1, static_cast<uint32_t>(size - 1), data[0] & 1)) {
    for (size_t frame = 0; frame < gif.GetFrameCount(); ++frame) {
      clock.Advance(60000);
      gif.UpdateAnimation();
      TouchPicture(gif);
    }
  }
  return 0;
}
