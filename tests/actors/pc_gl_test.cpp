// A dressed player character drawn by OpenGL (under Xvfb in CI) through the layered drawing: body,
// head lined up on the body's attach point, a headgear over the head and a weapon in front of the
// body, each a solid colour of its own, read back from the frame and saved as a screenshot under the
// test output folder.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/graphicsdevice.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "actors/actorhooks.h"
#include "actors/pc.h"
#include "context/layerpriority.h"
#include "platform/files.h"
#include "platform/gfx_device.h"
#include "resources/actres.h"
#include "resources/bitmapres.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"
#include "support/context_fixture.h"
#include "support/gl_window_fixture.h"
#include "world/view.h"

namespace {

constexpr uint32_t kPcGlWidth = 256;
constexpr uint32_t kPcGlHeight = 192;
constexpr int kDressedRow = 80;  // a row that shows the weapon

// One solid image per layer, each of its own palette colour (A1R5G5B5 in the sprite, read back as
// 8-bit channels).
struct DressPart {
  int layer;
  int width, height;
  int clipX, clipY;
  int attachX, attachY;
  uint16_t color555;
  uint32_t rgb;
  const char* what;
};

// A clip's place is its image's top left corner about the layer's origin. The body stands on the
// origin with its neck at (0, -40); the head (16 x 16) hangs there, the headgear covers the head's
// top four rows and the weapon crosses the body right of its middle.
const DressPart kParts[] = {
    {kPcLayerBody, 24, 40, -12, -40, 0, -40, 0xFC00, 0xFF0000, "body"},
    {kPcLayerHead, 16, 16, -8, -16, 0, 0, 0x83E0, 0x00FF00, "head"},
    {kPcLayerAccessoryTop, 12, 6, -6, -18, 0, 0, 0x801F, 0x0000FF, "headgear"},
    {kPcLayerWeapon, 6, 30, 4, -35, 0, 0, 0xFFE0, 0xFFFF00, "weapon"},
};

struct Box {
  int left = static_cast<int>(kPcGlWidth), top = static_cast<int>(kPcGlHeight), right = -1, bottom = -1;  // inclusive
  int count = 0;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int s = 0; s < 24; s += 8) {
    if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > tolerance) return false;
  }
  return true;
}

class DressedCharacterGl : public kestest::GlWindowTest {
 protected:
  void SetUp() override {
    if (!OpenGlWindow("layered character", kPcGlWidth, kPcGlHeight)) return;
    if (!CreateGraphicsDevice(kDeviceWindowed)) return;
    BuildTrigTables();
    ASSERT_TRUE(kestest::UseContextScript(*m_context, "function GetLayerPriority(direction, layer, id) return 1 end"));
    LayerPriorityCache.Reset();
    ActorHooks.view = [this] { return &m_view; };
    for (size_t i = 0; i < std::size(kParts); ++i) {
      const DressPart& part = kParts[i];
      const auto index = static_cast<uint8_t>(i + 1);
      std::vector<uint8_t> pixels(static_cast<size_t>(part.width * part.height), index);
      SprImg image;
      image.width = static_cast<int16_t>(part.width);
      image.height = static_cast<int16_t>(part.height);
      image.data = EncodeSpriteRle(pixels.data(), pixels.size());
      m_spr.m_sprites[kSprPalette].push_back(std::move(image));
      m_spr.m_pal[index] = part.color555;
      CActFrame frame;
      CSpriteLayer clip;
      clip.m_sprIndex = static_cast<int32_t>(i);
      clip.m_x = part.clipX;
      clip.m_y = part.clipY;
      // The head draws its second clip.
      if (part.layer == kPcLayerHead) frame.m_layers.push_back(CSpriteLayer{});
      frame.m_layers.push_back(clip);
      frame.m_attachPoints.push_back({part.attachX, part.attachY, 0});
      m_acts[i].SetActions(std::vector<std::vector<CActFrame>>(104, std::vector<CActFrame>{frame}));
    }
    m_pc = std::make_unique<CPc>();
    for (size_t i = 0; i < std::size(kParts); ++i) m_pc->UseLayer(kParts[i].layer, &m_spr, &m_acts[i]);
    m_pc->m_accessoryTop = 5;
    m_pc->m_baseAction = kDressedRow;
    m_pc->m_curAction = kDressedRow;
    // At this depth a unit of the files is about one and a half pixels.
    m_pc->m_pos = {0.0f, 0.0f, 67.0f};
    m_ready = true;
  }
  void TearDown() override {
    m_pc.reset();
    ActorHooks.Reset();
    LayerPriorityCache.Reset();
    GlWindowTest::TearDown();
  }

  // The box of the frame's pixels of that colour.
  static Box Find(const gfx::Surface& frame, uint32_t rgb) {
    Box box;
    for (int y = 0; y < static_cast<int>(kPcGlHeight); ++y) {
      for (int x = 0; x < static_cast<int>(kPcGlWidth); ++x) {
        if (!Near(frame.ReadPixel(0, static_cast<uint32_t>(x), static_cast<uint32_t>(y)) & 0xFFFFFF, rgb, 8)) continue;
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
        ++box.count;
      }
    }
    return box;
  }

  kestest::ScopedClientContext m_context;
  CView m_view;
  CSprRes m_spr;
  CActRes m_acts[std::size(kParts)];
  std::unique_ptr<CPc> m_pc;
  bool m_ready = false;
};

TEST_F(DressedCharacterGl, TheLayersLineUpAndCoverEachOtherInTheirOrder) {
  if (!m_ready) return;  // skipped in SetUp
  m_renderer->SetClearColor(0xFF000000);
  m_renderer->Clear();
  m_pc->RenderLayered(CMatrix(), 0, 0);
  ASSERT_TRUE(m_renderer->DrawScene());
  gfx::Surface frame(kPcGlWidth, kPcGlHeight, gfx::kFormatX8R8G8B8);
  ASSERT_TRUE(m_device->ReadRenderTarget(frame));
  Box boxes[std::size(kParts)];
  for (size_t i = 0; i < std::size(kParts); ++i) {
    boxes[i] = Find(frame, kParts[i].rgb);
    ASSERT_GT(boxes[i].count, 0) << kParts[i].what << " not on the screen";
  }
  const Box& body = boxes[0];
  const Box& head = boxes[1];
  const Box& headgear = boxes[2];
  const Box& weapon = boxes[3];
  // One unit of the files in pixels, from the body's width (24 units). An image's edges may lose
  // a pixel to filtering, so sizes and places are compared within three pixels.
  const double unit = body.Width() / 24.0;
  ASSERT_GT(unit, 0.9);
  const auto pixels = [unit](double units) { return units * unit; };
  constexpr double kSlack = 3;
  // The head sits on the body's neck, centred over it.
  EXPECT_NEAR(head.bottom + 1, body.top, kSlack);
  EXPECT_NEAR((head.left + head.right) / 2.0, (body.left + body.right) / 2.0, kSlack);
  // The headgear lies over the head's top four rows: all of it shows, and down the head's middle
  // (the head is wider than the headgear) the head shows from just under the headgear.
  EXPECT_NEAR(headgear.Width(), pixels(12), kSlack);
  EXPECT_NEAR(headgear.Height(), pixels(6), kSlack);
  EXPECT_NEAR(head.Height(), pixels(16), kSlack);
  EXPECT_GT(headgear.bottom, head.top);
  const auto middle = static_cast<uint32_t>((head.left + head.right) / 2);
  int firstHeadRow = -1;
  for (int y = head.top; y <= head.bottom && firstHeadRow < 0; ++y) {
    if (Near(frame.ReadPixel(0, middle, static_cast<uint32_t>(y)) & 0xFFFFFF, 0x00FF00, 8)) firstHeadRow = y;
  }
  EXPECT_NEAR(firstHeadRow, headgear.bottom + 1, 1);
  EXPECT_NEAR(head.bottom + 1 - firstHeadRow, pixels(12), kSlack);
  // The weapon is in front of the body, whole, right of its middle.
  EXPECT_NEAR(weapon.Height(), pixels(30), kSlack);
  EXPECT_NEAR(weapon.Width(), pixels(6), kSlack);
  EXPECT_GT(weapon.left, (body.left + body.right) / 2);
  EXPECT_LT(weapon.right, body.right);
  // Where the weapon crosses the body the weapon shows; the body shows beside it.
  const uint32_t crossing = frame.ReadPixel(0, static_cast<uint32_t>((weapon.left + weapon.right) / 2),
                                            static_cast<uint32_t>((body.top + body.bottom) / 2));
  EXPECT_TRUE(Near(crossing & 0xFFFFFF, 0xFFFF00, 8)) << std::hex << crossing;

  // The screenshot of that frame, kept with the test output, shows the same character.
  const std::string folder = std::string(KES_TEST_OUTPUT_DIR) + "/layered_character";
  ASSERT_TRUE(plat::CreateDirectories(folder));
  const std::string path = folder + "/dressed.jpg";
  ASSERT_EQ(m_renderer->SaveScreenshotJpeg(path.c_str(), nullptr), 1);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile(path, bytes));
  CBitmapRes picture;
  ASSERT_TRUE(picture.DecodeJpeg(bytes.data(), static_cast<uint32_t>(bytes.size())));
  ASSERT_EQ(picture.GetWidth(), static_cast<int>(kPcGlWidth));
  ASSERT_EQ(picture.GetHeight(), static_cast<int>(kPcGlHeight));
  const auto centre = [&picture](const Box& box) {
    return picture.GetPixel((box.left + box.right) / 2, (box.top + box.bottom) / 2) & 0xFFFFFF;
  };
  EXPECT_TRUE(Near(centre(head), 0x00FF00, 48)) << std::hex << centre(head);
  EXPECT_TRUE(
      Near(picture.GetPixel(body.left + body.Width() / 4, (body.top + body.bottom) / 2) & 0xFFFFFF, 0xFF0000, 48));
  EXPECT_TRUE(Near(picture.GetPixel(2, 2) & 0xFFFFFF, 0x000000, 24));
  m_renderer->Flip(false);
}

}  // namespace
