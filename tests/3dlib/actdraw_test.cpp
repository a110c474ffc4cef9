#include "3dlib/actdraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "platform/clock.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"
#include "support/gfx_fixture.h"

namespace {

class ActDrawTest : public ::testing::Test {
 protected:
  ActDrawTest() {
    BuildTrigTables();
    AddImage(20, 10, 0);
    AddImage(10, 10, 1);  // stored at half width
  }
  void AddImage(int w, int h, int halfW) {
    auto img = std::make_unique<SprImg>();
    img->width = static_cast<int16_t>(w);
    img->height = static_cast<int16_t>(h);
    img->isHalfW = static_cast<int16_t>(halfW);
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 1);
    img->data = EncodeSpriteRle(pixels.data(), pixels.size());
    spr.m_sprites[kSprPalette].push_back(std::move(*img));
  }
  void Motion(std::vector<CSpriteLayer> layers) {
    CActFrame frame;
    frame.m_layers = std::move(layers);
    act.SetActions({{frame}});
  }
  static CSpriteLayer Layer(int index, int x, int y, int flags = 0) {
    CSpriteLayer l;
    l.m_sprIndex = index;
    l.m_x = x;
    l.m_y = y;
    l.m_flags = flags;
    return l;
  }
  std::vector<kestest::DrawState> Flush() {
    graphics.device.ClearTrace();
    graphics.renderer->DrawScene();
    return kestest::ReplayDraws(graphics.device);
  }
  kestest::RecordingGraphics graphics{640, 480};
  CSprRes spr;
  CActRes act;
};

TEST_F(ActDrawTest, LayersAreQuadsAtTheOffsetAndLayersWithoutImageAreSkipped) {
  Motion({Layer(-1, 0, 0), Layer(0, -5, -10)});
  DrawActFrame(100, 50, &act, &spr, 0, 0, 1.0f, 0.0f, 0xFAFFFFFF, 0x201);
  auto draws = Flush();
  ASSERT_EQ(draws.size(), 1u);
  const auto& v = draws[0].vertices;
  EXPECT_FLOAT_EQ(v[0].x, 95.5f);
  EXPECT_FLOAT_EQ(v[0].y, 40.5f);
  EXPECT_FLOAT_EQ(v[3].x, 114.5f);  // x + w + layer x - 1
  EXPECT_FLOAT_EQ(v[3].y, 49.5f);
  EXPECT_EQ(v[0].diffuse, 0xFAFFFFFFu);
  EXPECT_FLOAT_EQ(v[3].u1, 20.0f / 256);  // the image's cell in its sprite page
  ASSERT_NE(draws[0].texture0, nullptr);
}

TEST_F(ActDrawTest, MirroredAndHalvedLayersCoverTheSameSpan) {
  Motion({Layer(0, -5, 0, 1), Layer(1, -5, 0)});
  DrawActFrame(100, 50, &act, &spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
  auto draws = Flush();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_FLOAT_EQ(draws[0].vertices[0].x, 114.5f);  // flipped left to right
  EXPECT_FLOAT_EQ(draws[0].vertices[1].x, 95.5f);
  EXPECT_FLOAT_EQ(draws[1].vertices[0].x, 95.5f);  // 10 stored, drawn 20 wide
  EXPECT_FLOAT_EQ(draws[1].vertices[1].x, 114.5f);
}

// Draws after the first take the straight path while the polygon pool and the screen list have
// room, and the general one when either has to grow or the flags file elsewhere: every draw gives
// the same quad about its own position, and the screen list keeps the order drawn.
TEST_F(ActDrawTest, RepeatedDrawsGiveTheSameQuadPastThePoolAndTheList) {
  Motion({Layer(0, -5, 0, 1)});
  const uint32_t count = static_cast<uint32_t>(graphics.renderer->RenderPolyPoolSize()) + 40;
  auto additive = [](uint32_t i) { return i % 97 == 50; };
  std::vector<uint32_t> screenOrder, additiveDrawn;
  for (uint32_t i = 0; i < count; ++i) {
    DrawActFrame(static_cast<int>(i % 500), 50, &act, &spr, 0, 0, 1.0f, 0.0f, 0xFF000000u | i,
                 additive(i) ? kRenderScreenQuad | kRenderAdditive : kRenderScreenQuad);
    (additive(i) ? additiveDrawn : screenOrder).push_back(i);
  }
  auto draws = Flush();
  ASSERT_EQ(draws.size(), count);
  std::vector<uint32_t> screenSeen, additiveSeen;
  for (const auto& d : draws) {
    const uint32_t i = d.vertices[0].diffuse & 0xFFFFFFu;
    SCOPED_TRACE(i);
    (additive(i) ? additiveSeen : screenSeen).push_back(i);
    const float x = static_cast<float>(i % 500);
    EXPECT_FLOAT_EQ(d.vertices[0].x, x + 14.5f);  // mirrored
    EXPECT_FLOAT_EQ(d.vertices[1].x, x - 4.5f);
    EXPECT_FLOAT_EQ(d.vertices[0].y, 50.5f);
    EXPECT_FLOAT_EQ(d.vertices[3].y, 59.5f);
    EXPECT_FLOAT_EQ(d.vertices[3].u1, 20.0f / 256);
    EXPECT_EQ(d.texture0, draws[0].texture0);
  }
  EXPECT_EQ(screenSeen, screenOrder);
  std::sort(additiveSeen.begin(), additiveSeen.end());
  EXPECT_EQ(additiveSeen, additiveDrawn);
}

TEST_F(ActDrawTest, RotatedLayersTurnAboutThePosition) {
  Motion({Layer(0, 0, 0, 1)});
  DrawActFrame(100, 50, &act, &spr, 0, 0, 2.0f, 90.0f, 0xFFFFFFFF, 0x201);
  auto draws = Flush();
  ASSERT_EQ(draws.size(), 1u);
  // The corner (x1, y1) = (38, 18): turned by 90 degrees it lies at (-18, 38); no mirroring.
  EXPECT_NEAR(draws[0].vertices[3].x, 100 - 18 + 0.5f, 1e-3);
  EXPECT_NEAR(draws[0].vertices[3].y, 50 + 38 + 0.5f, 1e-3);
  EXPECT_NEAR(draws[0].vertices[0].x, 100.5f, 1e-3);
}

// A layer remembers what it came to for a sprite object; another object, or the same one
// reloaded, is looked up afresh.
TEST_F(ActDrawTest, AnotherSpriteOrAReloadedOneGivesItsOwnFrame) {
  Motion({Layer(0, 0, 0)});
  CSprRes wide;
  auto img = std::make_unique<SprImg>();
  img->width = 40;
  img->height = 10;
  std::vector<uint8_t> pixels(400, 1);
  img->data = EncodeSpriteRle(pixels.data(), pixels.size());
  wide.m_sprites[kSprPalette].push_back(std::move(*img));
  auto rightEdge = [&](const CSprRes& s) {
    DrawActFrame(100, 50, &act, &s, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
    auto draws = Flush();
    return draws.size() == 1 ? draws[0].vertices[3].x : -1.0f;
  };
  EXPECT_FLOAT_EQ(rightEdge(spr), 119.5f);
  EXPECT_FLOAT_EQ(rightEdge(spr), 119.5f);
  EXPECT_FLOAT_EQ(rightEdge(wide), 139.5f);
  spr.Reset();
  AddImage(30, 10, 0);
  EXPECT_FLOAT_EQ(rightEdge(spr), 129.5f);
}

// What a layer remembers of its page cell holds only while no cell has changed hands: after the
// pages are cleared the frame is placed again.
TEST_F(ActDrawTest, FramesArePlacedAgainAfterThePagesAreCleared) {
  Motion({Layer(0, 0, 0)});
  const int sizeClass = CFrameRenderer::SpriteSizeClass(20, 10);
  for (int round = 0; round < 2; ++round) {
    DrawActFrame(100, 50, &act, &spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
    EXPECT_EQ(graphics.renderer->SpritePages(sizeClass).size(), 1u);
    EXPECT_EQ(Flush().size(), 1u);
    graphics.renderer->ClearSpriteTextures();
  }
}

// After the pages are cleared and another frame takes the cell the layer had, the layer is drawn
// from the cell its frame has now.
TEST_F(ActDrawTest, ALayerFollowsItsFrameToAnotherCell) {
  Motion({Layer(0, 0, 0)});
  DrawActFrame(100, 50, &act, &spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
  auto first = Flush();
  ASSERT_EQ(first.size(), 1u);
  graphics.renderer->ClearSpriteTextures();
  SprImg other;
  other.width = 20;
  other.height = 10;
  std::vector<uint8_t> pixels(200, 2);
  other.data = EncodeSpriteRle(pixels.data(), pixels.size());
  SpriteTexCoords otherCell;
  graphics.renderer->GetSpriteTexture(&other, spr.m_pal, &otherCell);
  DrawActFrame(100, 50, &act, &spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
  auto again = Flush();
  ASSERT_EQ(again.size(), 1u);
  SpriteTexCoords cell;
  ASSERT_NE(graphics.renderer->FindSpriteTexture(spr.GetSprite(kSprPalette, 0), spr.m_pal, &cell), nullptr);
  EXPECT_FLOAT_EQ(again[0].vertices[0].u1, cell.u0);
  EXPECT_FLOAT_EQ(again[0].vertices[3].v1, cell.v1);
  EXPECT_FALSE(cell.u0 == otherCell.u0 && cell.v0 == otherCell.v0);
  EXPECT_FLOAT_EQ(again[0].vertices[3].x, first[0].vertices[3].x);
}

// A layer drawn with one sprite object, then left while the action is drawn with two objects in
// turn many times over (so often that what layers remember can no longer be told apart by
// generation alone), is drawn with the other object's frame.
TEST_F(ActDrawTest, ALayerLeftLongIsDrawnWithTheFrameOfTheObjectDrawn) {
  CSprRes wide;
  SprImg img;
  img.width = 40;
  img.height = 10;
  std::vector<uint8_t> pixels(400, 1);
  img.data = EncodeSpriteRle(pixels.data(), pixels.size());
  wide.m_sprites[kSprPalette].push_back(std::move(img));
  CActFrame left, busy;
  left.m_layers = {Layer(0, 0, 0)};
  busy.m_layers = {Layer(0, 0, 0)};
  for (int between = 250; between < 262; ++between) {
    SCOPED_TRACE(between);
    CActRes a;
    a.SetActions({{left, busy}});
    DrawActFrame(100, 50, &a, &spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
    for (int k = 0; k < between; ++k) {
      DrawActFrame(100, 50, &a, k % 2 ? &spr : &wide, 0, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
    }
    DrawActFrame(100, 50, &a, &wide, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
    auto draws = Flush();
    ASSERT_EQ(draws.size(), static_cast<size_t>(between) + 2);
    EXPECT_FLOAT_EQ(draws.back().vertices[3].x, 139.5f);
  }
}

// Drawing through the remembered cell keeps the cell in use: another frame may not take it.
TEST_F(ActDrawTest, DrawingKeepsTheFramesCellFromReuse) {
  plat::FakeClock clock{50000};
  plat::SetClock(&clock);
  Motion({Layer(0, 0, 0)});
  for (int step = 0; step < 4; ++step) {
    graphics.renderer->ResetLists();  // a new frame: its lookups stamp its time
    DrawActFrame(100, 50, &act, &spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
    clock.Advance(3000);
  }
  // 12,000 ms after placing, 3,000 after the last draw: fill the rest of the page and one more.
  std::vector<std::unique_ptr<SprImg>> others;
  for (int i = 0; i < 64; ++i) {
    auto other = std::make_unique<SprImg>();
    other->width = 20;
    other->height = 10;
    std::vector<uint8_t> pixels(200, 2);
    other->data = EncodeSpriteRle(pixels.data(), pixels.size());
    graphics.renderer->GetSpriteTexture(other.get(), spr.m_pal, nullptr);
    others.push_back(std::move(other));
  }
  EXPECT_NE(graphics.renderer->FindSpriteTexture(spr.GetSprite(kSprPalette, 0), spr.m_pal, nullptr), nullptr);
  plat::SetClock(nullptr);
}

TEST_F(ActDrawTest, RotatedTextureTurnsAboutTheRectangleCentre) {
  CTexture texture(32, 16, kTextureA1R5G5B5);
  texture.Upload(0, 0, 16, 16, std::vector<uint32_t>(256, 0xFFFFFFFF).data(), false, 0);
  DrawRotatedTexture(RECT{0, 0, 20, 10}, 0, 0.5f, 0xFFFFFFFF, &texture, 0, 0, 1, 1);
  DrawRotatedTexture(RECT{0, 0, 20, 10}, 90, 0.5f, 0xFFFFFFFF, &texture, 0, 0, 1, 1);
  auto draws = Flush();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_FLOAT_EQ(draws[0].vertices[0].x, 0.0f);
  EXPECT_FLOAT_EQ(draws[0].vertices[3].x, 20.0f);
  EXPECT_FLOAT_EQ(draws[0].vertices[3].u1, 0.5f);  // 16 of 32 texels used
  EXPECT_FLOAT_EQ(draws[0].vertices[0].z, ComputeDepthFromRhw(0.5f));
  EXPECT_NEAR(draws[1].vertices[0].x, 15.0f, 1e-4);  // (-10, -5) turned about (10, 5)
  EXPECT_NEAR(draws[1].vertices[0].y, -5.0f, 1e-4);
}

}  // namespace
