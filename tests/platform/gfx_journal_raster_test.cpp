// The journal's pictures against those of the bare device, on a device that rasterises draws: each
// draw fills the box of its vertices, every pixel mixed from the one under it and from everything
// that decides the draw (its states, its textures' pixels, its vertices). A pixel so names every
// draw that covered it, in order, with what it was drawn with: a pass that met a draw in other
// states, left out a draw it needed, or a frame left out that changed, shows. The frames keep most
// of the last frame and change a little each: a quad moves, a state changes and changes back, a
// texture is redrawn to new pixels or to the same ones, a surface is freed and another is made at
// its address.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "platform/gfx_device.h"
#include "platform/gfx_digest.h"
#include "platform/gfx_journal.h"

namespace {

using gfx::FrameJournal;

constexpr uint32_t kRasterWidth = 96;
constexpr uint32_t kRasterHeight = 64;

class BoxRasterDevice final : public gfx::NullDevice {
 public:
  bool SetScreenClip(const RECT* rect) override {
    m_cut = rect != nullptr;
    if (rect) m_cutTo = *rect;
    return NullDevice::SetScreenClip(rect);
  }
  void DrawPrimitive(gfx::PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t count) override {
    Raster(type, fvf, vertices, count, nullptr, 0);
  }
  void DrawIndexedPrimitive(gfx::PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t count,
                            const uint16_t* indices, uint32_t indexCount) override {
    Raster(type, fvf, vertices, count, indices, indexCount);
  }

 private:
  void Raster(gfx::PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t count, const uint16_t* indices,
              uint32_t indexCount) {
    if (!vertices || !count) return;
    uint64_t key = gfx::DigestBytes(gfx::DigestMix(type, fvf), m_renderStates, sizeof m_renderStates);
    key = gfx::DigestBytes(key, m_stageStates, sizeof m_stageStates);
    for (const gfx::Surface* texture : m_textures) {
      key = gfx::DigestMix(key, texture ? gfx::DigestMix(gfx::DigestSurface(*texture), texture->DeviceWrites()) : 0);
    }
    const size_t stride = gfx::VertexStride(fvf);
    key = gfx::DigestBytes(key, vertices, count * stride);
    if (indices) key = gfx::DigestBytes(key, indices, indexCount * sizeof(uint16_t));
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (uint32_t i = 0; i < count; ++i) {
      float xy[2];
      std::memcpy(xy, static_cast<const uint8_t*>(vertices) + i * stride, sizeof xy);
      left = std::min(left, xy[0]), right = std::max(right, xy[0]);
      top = std::min(top, xy[1]), bottom = std::max(bottom, xy[1]);
    }
    RECT box{static_cast<LONG>(std::floor(left)), static_cast<LONG>(std::floor(top)),
             static_cast<LONG>(std::ceil(right)), static_cast<LONG>(std::ceil(bottom))};
    box = {std::max<LONG>(box.left, 0), std::max<LONG>(box.top, 0), std::min<LONG>(box.right, kRasterWidth),
           std::min<LONG>(box.bottom, kRasterHeight)};
    if (m_cut) {
      box = {std::max(box.left, m_cutTo.left), std::max(box.top, m_cutTo.top), std::min(box.right, m_cutTo.right),
             std::min(box.bottom, m_cutTo.bottom)};
    }
    gfx::Surface& target = *RenderTarget();
    for (LONG y = box.top; y < box.bottom; ++y) {
      for (LONG x = box.left; x < box.right; ++x) {
        const auto px = static_cast<uint32_t>(x), py = static_cast<uint32_t>(y);
        target.WritePixel(0, px, py, static_cast<uint32_t>(gfx::DigestMix(target.ReadPixel(0, px, py), key)));
      }
    }
  }

  bool m_cut = false;
  RECT m_cutTo{};
};

void OpenRaster(gfx::IDevice& device) {
  gfx::DisplayRequest request;
  request.width = kRasterWidth;
  request.height = kRasterHeight;
  request.fullScreen = true;
  ASSERT_EQ(device.Open(request), gfx::OpenError::None);
}

void FillTexture(gfx::Surface& surface, uint32_t seed) {
  gfx::Surface::Locked locked;
  ASSERT_TRUE(surface.Lock(0, nullptr, locked));
  for (uint32_t y = 0; y < surface.Height(); ++y) {
    for (uint32_t x = 0; x < surface.Width(); ++x) {
      const uint32_t value = 0xFF000000u | (seed * 2654435761u + x * 97 + y * 13);
      std::memcpy(locked.bits + y * static_cast<uint32_t>(locked.pitch) + x * 4, &value, 4);
    }
  }
  surface.Unlock(0);
}

// One quad of a frame and the states it is drawn with.
struct RasterItem {
  float x = 0, y = 0, size = 4;
  uint32_t color = 0xFFFFFFFF;
  uint32_t blend = 0, fog = 0, colorOp = gfx::TOP_MODULATE;
  int address = 0;  // 0: left as it is; 1: the mode; 2: across alone; 3: down alone
  uint32_t addressValue = 1;
  int texture = -1;  // -1 none; an index into the frame's textures
};

TEST(JournalRaster, PicturesEqualThoseOfTheBareDeviceThroughChangingStatesAndTextures) {
  BoxRasterDevice bare;
  OpenRaster(bare);
  FrameJournal journal(std::make_unique<BoxRasterDevice>());
  OpenRaster(journal);
  // Two textures that stay, and one kept in the same place in memory while it is freed and made
  // again with other pixels.
  gfx::Surface first(4, 4, gfx::kFormatA8R8G8B8), second(4, 4, gfx::kFormatA8R8G8B8);
  FillTexture(first, 1);
  FillTexture(second, 2);
  alignas(gfx::Surface) unsigned char storage[sizeof(gfx::Surface)];
  auto* reused = new (storage) gfx::Surface(4, 4, gfx::kFormatA8R8G8B8);
  FillTexture(*reused, 3);
  gfx::Surface* textures[] = {&first, &second, reused};
  uint32_t seed = 10;

  std::mt19937 random(2026);
  std::vector<RasterItem> items;
  const auto place = [&](RasterItem& item) {
    item.x = static_cast<float>(random() % (kRasterWidth - 8));
    item.y = static_cast<float>(random() % (kRasterHeight - 8));
  };
  for (int i = 0; i < 24; ++i) {
    RasterItem item;
    place(item);
    item.texture = static_cast<int>(random() % 4) - 1;
    item.address = static_cast<int>(random() % 4);
    items.push_back(item);
  }
  int skipped = 0, passes = 0;
  for (int frame = 0; frame < 400; ++frame) {
    // Two quads change alike, most often in two places apart.
    const unsigned change = random() % 12;
    for (int twice = 0; twice < 2; ++twice) {
      RasterItem& item = items[random() % items.size()];
      switch (change) {
        case 0: item.x += 1; break;
        case 1: item.blend ^= 1; break;  // changed, and changed back some frames later
        case 2: item.fog ^= 1; break;
        case 3: item.colorOp = item.colorOp == gfx::TOP_MODULATE ? gfx::TOP_SELECTARG1 : gfx::TOP_MODULATE; break;
        case 4:
          item.address = static_cast<int>(random() % 4);
          item.addressValue = 1 + static_cast<uint32_t>(random() % 3);
          break;
        case 5: item.texture = static_cast<int>(random() % 4) - 1; break;
        case 6: FillTexture(first, twice ? seed : ++seed); break;  // new pixels, then the same again
        case 7: FillTexture(second, 2); break;                     // the same pixels again
        case 8:
          // Freed, and another made at the same address with other pixels.
          if (twice) break;
          reused->~Surface();
          reused = new (storage) gfx::Surface(4, 4, gfx::kFormatA8R8G8B8);
          FillTexture(*reused, ++seed);
          textures[2] = reused;
          break;
        case 9: place(item); break;
        default: break;  // the same frame again
      }
    }
    // Most frames end with no texture bound, as the game's do; others keep one bound into the next.
    const bool unbindAtEnd = random() % 4 != 0;
    for (gfx::IDevice* device : {static_cast<gfx::IDevice*>(&bare), static_cast<gfx::IDevice*>(&journal)}) {
      device->Clear({0, 0, kRasterWidth, kRasterHeight}, gfx::CLEAR_TARGET, 0xFF000000, 1, 0);
      ASSERT_TRUE(device->BeginScene());
      for (const RasterItem& drawn : items) {
        device->SetRenderState(gfx::RS_ALPHABLENDENABLE, drawn.blend);
        device->SetRenderState(gfx::RS_FOGENABLE, drawn.fog);
        device->SetTextureStageState(0, gfx::TSS_COLOROP, drawn.colorOp);
        if (drawn.address == 1) device->SetTextureStageState(0, gfx::TSS_ADDRESS, drawn.addressValue);
        if (drawn.address == 2) device->SetTextureStageState(0, gfx::TSS_ADDRESSU, drawn.addressValue);
        if (drawn.address == 3) device->SetTextureStageState(0, gfx::TSS_ADDRESSV, drawn.addressValue);
        device->SetTexture(0, drawn.texture < 0 ? nullptr : textures[drawn.texture]);
        const float s = drawn.size;
        const gfx::ScreenVertex v[4] = {{drawn.x, drawn.y, 0.5f, 1, drawn.color, 0, 0, 0},
                                        {drawn.x + s, drawn.y, 0.5f, 1, drawn.color, 0, 1, 0},
                                        {drawn.x, drawn.y + s, 0.5f, 1, drawn.color, 0, 0, 1},
                                        {drawn.x + s, drawn.y + s, 0.5f, 1, drawn.color, 0, 1, 1}};
        device->DrawPrimitive(gfx::PT_TRIANGLESTRIP, gfx::kFvfScreen, v, 4);
      }
      if (unbindAtEnd) device->SetTexture(0, nullptr);
      device->EndScene();
      device->Present(false);
    }
    skipped += journal.LastPresentChanged() ? 0 : 1;
    passes += journal.LastDamageRects().size() >= 2;
    gfx::Surface expected(kRasterWidth, kRasterHeight, gfx::kFormatX8R8G8B8),
        actual(kRasterWidth, kRasterHeight, gfx::kFormatX8R8G8B8);
    ASSERT_TRUE(bare.ReadRenderTarget(expected));
    ASSERT_TRUE(journal.ReadRenderTarget(actual));
    ASSERT_EQ(std::memcmp(expected.Bits(), actual.Bits(), static_cast<size_t>(expected.Pitch()) * kRasterHeight), 0)
        << "frame " << frame;
  }
  reused->~Surface();
  // The run took both shortcuts often: frames left out, and frames redrawn in several passes.
  EXPECT_GT(skipped, 40);
  EXPECT_GT(passes, 80);
}

}  // namespace
