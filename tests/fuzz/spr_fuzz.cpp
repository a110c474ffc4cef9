// Sprite files come from the packs and the data folder: counts, sizes and run-length data must
// stay inside the input, every frame kept must decode within its own size, and a character drawn
// from it asks for no image it lacks.
#include <cstddef>
#include <cstdint>

#include "3dlib/renderoptions.h"
#include "fuzz/fuzz_pc.h"
#include "platform/msgbox.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static plat::ScriptedMessageBox boxes;
  plat::SetMessageBoxService(&boxes);
  if (size < 1) return 0;
  RenderOptions.g_halveSpriteWidth = data[0] & 1;
  RenderOptions.g_halveSpriteHeight = (data[0] >> 1) & 1;
  CSprRes spr;
  if (spr.Parse(data + 1, static_cast<uint32_t>(size - 1), "fuzz.spr")) {
    for (int i = 0; i < spr.GetSpriteCount(kSprPalette); ++i) {
      const SprImg* img = spr.GetSprite(kSprPalette, i);
      const size_t pixels = static_cast<size_t>(img->width > 0 ? img->width : 0) * (img->height > 0 ? img->height : 0);
      if (pixels <= (1u << 20)) (void)DecodeSpriteRle(img->data.data(), img->data.size(), pixels);
    }
    FuzzDrawPcLayers(&spr, &FuzzPcAction(), nullptr);
  }
  boxes.TakeShown();
  return 0;
}
