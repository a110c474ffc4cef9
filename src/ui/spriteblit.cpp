#include "ui/spriteblit.h"

#include <algorithm>
#include <vector>

#include "3dlib/dc.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"

namespace {
constexpr uint32_t kTransparent = 0xFFFF00FFu;  // the surface's colour key
}

int32_t BlitSpriteImage(CDCBitmap* surface, int x, int y, const SprImg& image, int sprType, const uint32_t* palette,
                        bool mirror) {
  const int width = image.width, height = image.height;
  const int cut = y < 0 ? std::min(-y, height) : 0;
  if (!surface || width <= 0 || height <= cut) return cut;
  if (sprType == kSprRgba) {
    if (image.texture)
      surface->DrawTextureRegion(x, y + cut, image.texture.get(), 0, cut, width, height - cut, mirror, 1, 1);
    return cut;
  }
  if (!palette) return cut;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height - cut), kTransparent);
  CRleReader reader(image.data.data(), image.data.size());
  reader.Skip(static_cast<size_t>(width) * static_cast<size_t>(cut));
  for (int r = 0; r < height - cut; ++r) {
    for (int c = 0; c < width; ++c) {
      const uint8_t index = reader.Next();
      if (index == 0) continue;
      const int column = mirror ? width - 1 - c : c;
      pixels[static_cast<size_t>(r) * static_cast<size_t>(width) + static_cast<size_t>(column)] =
          Argb1555ToArgb(palette[index]);
    }
  }
  surface->PutPixels(x, y + cut, width, height - cut, pixels.data(), true);
  return cut;
}

void BlitMotionClips(CDCBitmap* surface, int x, int y, const CActFrame& motion, const CSprRes& sprite) {
  for (int i = 0; i < motion.GetLayerCount(); ++i) {
    const CSpriteLayer& clip = motion.GetSprClip(i);
    if (clip.m_sprIndex == -1) continue;
    const SprImg* image = sprite.GetSprite(clip.m_sprType, clip.m_sprIndex);
    if (!image) continue;
    BlitSpriteImage(surface, x + clip.m_x, y + clip.m_y, *image, clip.m_sprType, sprite.m_pal, clip.m_flags != 0);
  }
}
