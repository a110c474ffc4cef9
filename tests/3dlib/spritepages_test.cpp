#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "platform/clock.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"
#include "support/gfx_fixture.h"

namespace {

class SpritePages : public ::testing::Test {
 protected:
  SpritePages() { plat::SetClock(&clock); }
  ~SpritePages() override { plat::SetClock(nullptr); }

  // An image of one palette index all over.
  SprImg* Image(int w, int h, uint8_t index = 1) {
    auto img = std::make_unique<SprImg>();
    img->width = static_cast<int16_t>(w);
    img->height = static_cast<int16_t>(h);
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), index);
    img->data = EncodeSpriteRle(pixels.data(), pixels.size());
    images.push_back(std::move(img));
    return images.back().get();
  }
  CTexture* Place(const SprImg* img, const uint32_t* palette, SpriteTexCoords* out = nullptr) {
    SpriteTexCoords local;
    CTexture* t = r().FindSpriteTexture(img, palette, out ? out : &local);
    return t ? t : r().GetSpriteTexture(img, palette, out ? out : &local);
  }
  CFrameRenderer& r() { return *graphics.renderer; }

  plat::FakeClock clock{1000000};
  kestest::RecordingGraphics graphics{800, 600};
  std::vector<std::unique_ptr<SprImg>> images;
  uint32_t palette[256] = {};
  uint32_t otherPalette[256] = {};
};

TEST(SpriteSizeClass, SidesPickFiveWidthAndFiveHeightSteps) {
  EXPECT_EQ(CFrameRenderer::SpriteSizeClass(32, 32), 0);
  EXPECT_EQ(CFrameRenderer::SpriteSizeClass(40, 100), 7);
  EXPECT_EQ(CFrameRenderer::SpriteSizeClass(300, 20), 20);
  EXPECT_EQ(CFrameRenderer::SpriteSizeClass(33, 257), 9);
  EXPECT_EQ(CFrameRenderer::SpriteSizeClass(512, 512), 24);
}

TEST_F(SpritePages, SmallClassPageComesFromTheSparesAndHoldsFourByTwo) {
  EXPECT_EQ(r().SpareSpriteTextureCount(), 50u);
  palette[1] = 0xFC00;  // red, opaque
  SpriteTexCoords uv;
  CTexture* page = r().GetSpriteTexture(Image(40, 100), palette, &uv);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(r().SpareSpriteTextureCount(), 49u);
  const auto& pages = r().SpritePages(7);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0]->cellWidth, 64);
  EXPECT_EQ(pages[0]->cellHeight, 128);
  EXPECT_EQ(pages[0]->columns, 4);
  EXPECT_EQ(pages[0]->rows, 2);
  EXPECT_FLOAT_EQ(uv.u1, 40.0f / 256);
  EXPECT_FLOAT_EQ(uv.v1, 100.0f / 256);
  EXPECT_EQ(page->GetSurface()->ReadPixel(0, 39, 99), 0xFC00u);
  EXPECT_EQ(page->GetSurface()->ReadPixel(0, 40, 0), 0u);  // the rest of the cell is cleared
  // The next image of the class takes the next cell.
  SpriteTexCoords second;
  EXPECT_EQ(r().GetSpriteTexture(Image(40, 100), palette, &second), page);
  EXPECT_FLOAT_EQ(second.u0, 64.0f / 256);
  EXPECT_EQ(r().FindSpriteTexture(images[0].get(), palette, &uv), page);
}

TEST_F(SpritePages, WideImagesGetAPageOfTheirOwnWithCoordinatesOfTheRealTexture) {
  SpriteTexCoords uv;
  CTexture* page = r().GetSpriteTexture(Image(300, 20), palette, &uv);
  const auto& pages = r().SpritePages(20);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0]->columns, 1);
  EXPECT_EQ(pages[0]->rows, 8);
  EXPECT_EQ(page->GetWidth(), 512u);
  EXPECT_EQ(page->GetHeight(), 256u);
  EXPECT_EQ(r().SpareSpriteTextureCount(), 50u);
  // 600 wide: a page of 768 laid out in a texture of 1024; u must come from the 1024.
  r().GetSpriteTexture(Image(600, 20), palette, &uv);
  EXPECT_EQ(r().SpritePages(20).size(), 2u);  // it fits no cell of the first page: a page of its own
  r().GetSpriteTexture(Image(300, 20), palette, &uv);
  for (int i = 0; i < 7; ++i) r().GetSpriteTexture(Image(600, 20), palette, &uv);
  ASSERT_EQ(r().SpritePages(20).size(), 2u);
  const SpritePage& wide = *r().SpritePages(20)[1];
  EXPECT_EQ(wide.columns, 1);
  EXPECT_EQ(wide.rows, 8);
  ASSERT_EQ(wide.texture->GetWidth(), 1024u);
  EXPECT_FLOAT_EQ(uv.u1, 600.0f / 1024);
}

// Any image of a class may take a free cell of it, but the classes above 256 are open-ended: an
// image takes only a cell it fits, and no cell reaches into another.
TEST_F(SpritePages, AnImageTakesOnlyACellItFitsAndCellsNeverOverlap) {
  palette[1] = 0x801F;  // blue
  palette[2] = 0xFC00;  // red
  SpriteTexCoords narrowUv, wideUv;
  r().GetSpriteTexture(Image(300, 20, 2), palette, &narrowUv);
  CTexture* widePage = r().GetSpriteTexture(Image(1000, 20, 1), palette, &wideUv);
  EXPECT_LE(wideUv.u1, 1.0f);  // the whole width lies in its page
  EXPECT_FLOAT_EQ(wideUv.u1 - wideUv.u0, 1000.0f / static_cast<float>(widePage->GetWidth()));
  // More narrow images than the first page holds spill into the wide page's free cells.
  for (int i = 0; i < 12; ++i) r().GetSpriteTexture(Image(300, 20, 2), palette, nullptr);
  EXPECT_EQ(widePage->GetSurface()->ReadPixel(0, 600, 10), 0x801Fu);  // the wide image is whole
  EXPECT_EQ(widePage->GetSurface()->ReadPixel(0, 999, 19), 0x801Fu);
  for (const auto& page : r().SpritePages(20)) {
    EXPECT_LE(page->columns * page->cellWidth, static_cast<int>(page->texture->GetWidth()));
    EXPECT_LE(page->rows * page->cellHeight, static_cast<int>(page->texture->GetHeight()));
    EXPECT_GE(page->cellWidth, 300);
  }
  // Tall images alike.
  SpriteTexCoords tallUv;
  r().GetSpriteTexture(Image(20, 300), palette, nullptr);
  r().GetSpriteTexture(Image(20, 700), palette, &tallUv);
  EXPECT_LE(tallUv.v1, 1.0f);
  EXPECT_EQ(r().SpritePages(4).size(), 2u);
}

// Cells know their frame by its sprite's serial and frame index: a new frame that happens to take
// a freed frame's memory is not given the old frame's picture.
TEST_F(SpritePages, ANewFrameAtAFreedFramesAddressIsPlacedAfresh) {
  SprImg* frame = Image(20, 20, 1);
  ASSERT_NE(Place(frame, palette), nullptr);
  ASSERT_NE(r().FindSpriteTexture(frame, palette, nullptr), nullptr);
  std::destroy_at(frame);
  std::construct_at(frame);  // another frame in the same memory
  frame->width = frame->height = 20;
  std::vector<uint8_t> pixels(400, 3);
  frame->data = EncodeSpriteRle(pixels.data(), pixels.size());
  EXPECT_EQ(r().FindSpriteTexture(frame, palette, nullptr), nullptr);
  // Frames of one sprite are told apart by their index.
  SprImg* a = Image(20, 20);
  SprImg* b = Image(20, 20);
  b->serial = a->serial;
  b->index = a->index + 1;
  Place(a, palette);
  EXPECT_EQ(r().FindSpriteTexture(b, palette, nullptr), nullptr);
}

// The millisecond clock starts near 0 after boot and after each wrap; a cell that never held an
// image is free then too, so the next image takes it rather than a new page.
TEST_F(SpritePages, FreshCellsAreFreeInTheClocksFirstSeconds) {
  for (uint32_t start : {100u, 3000u}) {
    r().ClearSpriteTextures();
    clock.Set(start);
    for (int i = 0; i < 64; ++i) Place(Image(32, 32), palette);
    EXPECT_EQ(r().SpritePages(0).size(), 1u) << start;
    Place(Image(32, 32), palette);  // the 65th: every cell in use
    EXPECT_EQ(r().SpritePages(0).size(), 2u) << start;
  }
}

TEST_F(SpritePages, SlotIsReusedOnlyAfterItsQuarterKeepTime) {
  // Fill one page of class 0 (64 cells of 32 x 32).
  for (int i = 0; i < 64; ++i) Place(Image(32, 32), palette);
  ASSERT_EQ(r().SpritePages(0).size(), 1u);
  SprImg* first = images[0].get();
  clock.Advance(3750);
  for (size_t i = 1; i < images.size(); ++i) Place(images[i].get(), palette);  // all but the first stay in use
  Place(Image(32, 32), palette);
  EXPECT_EQ(r().SpritePages(0).size(), 2u);  // exactly 3,750 ms: not yet free
  clock.Advance(1);
  for (size_t i = 1; i < images.size(); ++i) Place(images[i].get(), palette);
  Place(Image(32, 32), palette);
  EXPECT_EQ(r().SpritePages(0).size(), 2u);
  EXPECT_EQ(r().FindSpriteTexture(first, palette, nullptr), nullptr);  // its cell was taken
}

TEST_F(SpritePages, OneImageWithTwoPalettesTakesTwoSlots) {
  SprImg* img = Image(20, 20);
  SpriteTexCoords a, b;
  Place(img, palette, &a);
  Place(img, otherPalette, &b);
  EXPECT_NE(a.u0, b.u0);
  EXPECT_NE(r().FindSpriteTexture(img, palette, nullptr), nullptr);
  EXPECT_NE(r().FindSpriteTexture(img, otherPalette, nullptr), nullptr);
  EXPECT_EQ(r().FindSpriteTexture(img, nullptr, nullptr), nullptr);
}

TEST_F(SpritePages, The51stSmallPageGetsAFreshTextureThatPurgeDestroys) {
  // One 256 x 256 image per page.
  for (int i = 0; i < 51; ++i) r().GetSpriteTexture(Image(256, 256), palette, nullptr);
  ASSERT_EQ(r().SpritePages(18).size(), 51u);
  EXPECT_EQ(r().SpareSpriteTextureCount(), 0u);
  EXPECT_EQ(r().SpritePages(18)[50]->texture->GetLockCount(), 0);
  EXPECT_EQ(r().SpritePages(18)[0]->texture->GetLockCount(), 1);
  clock.Advance(15000);
  r().PurgeSpriteTextures();
  EXPECT_EQ(r().SpritePages(18).size(), 51u);  // not older than the keep time yet
  clock.Advance(1);
  r().GetSpriteTexture(Image(20, 20), palette, nullptr);  // no spare left: a fresh texture too
  r().PurgeSpriteTextures();
  EXPECT_TRUE(r().SpritePages(18).empty());
  EXPECT_EQ(r().SpritePages(0).size(), 1u);  // just used
  EXPECT_EQ(r().SpareSpriteTextureCount(), 50u);  // the 50 came back, the fresh one is gone
  EXPECT_EQ(r().FindSpriteTexture(images[0].get(), palette, nullptr), nullptr);
  r().ClearSpriteTextures();
  EXPECT_TRUE(r().SpritePages(0).empty());
  EXPECT_EQ(r().SpareSpriteTextureCount(), 50u);
}

}  // namespace
