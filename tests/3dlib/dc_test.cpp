#include "3dlib/dc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"
#include "support/gfx_fixture.h"

namespace {

class CanvasTest : public ::testing::Test {
 protected:
  kestest::RecordingGraphics graphics{800, 600};
};

std::vector<uint32_t> Row(const CDCBitmap& b, int y, int from, int count) {
  std::vector<uint32_t> row;
  for (int x = from; x < from + count; ++x) row.push_back(b.GetPixel(x, y));
  return row;
}

TEST_F(CanvasTest, NewWindowBitmapIsMagentaAndShowsAsTransparentTiles) {
  std::unique_ptr<CDCBitmap> bitmap(CreateDCBitmap(300, 100));
  EXPECT_EQ(bitmap->GetPixel(0, 0), 0xFFFF00FFu);
  EXPECT_EQ(bitmap->GetPixel(299, 99), 0xFFFF00FFu);
  bitmap->Draw(10, 20, 300, 100, 0xFFFFFFFF);
  const auto& tiles = bitmap->GetTextures();
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0]->GetUsedWidth(), 256u);
  EXPECT_EQ(tiles[1]->GetUsedWidth(), 44u);
  EXPECT_EQ(tiles[1]->GetUsedHeight(), 100u);
  EXPECT_EQ(tiles[0]->GetSurface()->ReadPixel(0, 5, 5), 0u);  // magenta: a transparent texel
  ASSERT_EQ(graphics.renderer->QueuedCount(), 2u);
  EXPECT_EQ(bitmap->m_changed, 0);
  // The quads stand at x and x + 256.
  CFrameRenderer& r = *graphics.renderer;
  r.DrawScene();
  std::vector<float> lefts;
  for (const auto& d : kestest::ReplayDraws(graphics.device)) lefts.push_back(d.vertices[0].x);
  ASSERT_EQ(lefts.size(), 2u);
  EXPECT_FLOAT_EQ(lefts[0], 10.0f);
  EXPECT_FLOAT_EQ(lefts[1], 266.0f);
}

// A window's canvas goes into its texture when it was drawn since the last upload, or into a new
// texture; composed again unchanged, the texture keeps its pixels.
TEST_F(CanvasTest, UploadToFillsTheTextureOnlyAfterAChange) {
  std::unique_ptr<CDCBitmap> bitmap(CreateDCBitmap(32, 16));
  CTexture* slot = nullptr;
  bitmap->UploadTo(slot);
  ASSERT_NE(slot, nullptr);
  std::unique_ptr<CTexture> owned(slot);
  const uint64_t made = slot->GetSurface()->Version();
  bitmap->UploadTo(slot);
  EXPECT_EQ(slot->GetSurface()->Version(), made) << "nothing drawn: nothing uploaded";
  const RECT box{0, 0, 4, 4};
  bitmap->Fill(&box, 0xFF102030);
  bitmap->UploadTo(slot);
  const uint64_t filled = slot->GetSurface()->Version();
  EXPECT_NE(filled, made);
  EXPECT_EQ(bitmap->m_changed, 0);
  // Another texture in the slot takes the pixels, changed or not.
  CTexture* other = CreateTexture(32, 16, kTextureA1R5G5B5, nullptr);
  ASSERT_NE(other, nullptr);
  std::unique_ptr<CTexture> ownedOther(other);
  const uint64_t before = other->GetSurface()->Version();
  bitmap->UploadTo(other);
  EXPECT_NE(other->GetSurface()->Version(), before);
  EXPECT_EQ(slot->GetSurface()->Version(), filled);
}

// Under a clip, fills, pixels and bitmaps change only what lies inside it, and the next upload
// takes only the part drawn: the texture then holds what a whole upload gives it.
TEST_F(CanvasTest, AClipKeepsDrawsInsideAndTheUploadTakesOnlyThePartDrawn) {
  std::unique_ptr<CDCBitmap> bitmap(CreateDCBitmap(40, 30));
  CTexture* slot = nullptr;
  bitmap->UploadTo(slot);
  ASSERT_NE(slot, nullptr);
  std::unique_ptr<CTexture> owned(slot);
  const RECT clip{10, 5, 20, 12};
  bitmap->SetClip(&clip);
  bitmap->Fill(nullptr, 0xFF102030);
  const std::vector<uint32_t> pixels(8 * 8, 0xFF00FF00u);
  bitmap->PutPixels(16, 8, 8, 8, pixels.data(), false);
  std::unique_ptr<CDCBitmap> child(CreateDCBitmap(6, 6));
  child->Fill(nullptr, 0xFF0000FF);
  bitmap->DrawBitmap(8, 2, 8, 8, child.get());
  bitmap->SetClip(nullptr);
  const RECT touched = bitmap->TouchedBox();
  EXPECT_EQ(touched.left, clip.left);
  EXPECT_EQ(touched.top, clip.top);
  EXPECT_EQ(touched.right, clip.right);
  EXPECT_EQ(touched.bottom, clip.bottom);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
      if (!inside) {
        ASSERT_EQ(bitmap->GetPixel(x, y), 0xFFFF00FFu) << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(bitmap->GetPixel(10, 5) & 0xFFFFFFu, 0xFF0000u) << "the child, in the clip";
  EXPECT_EQ(bitmap->GetPixel(9, 5), 0xFFFF00FFu) << "the child, outside the clip";
  EXPECT_EQ(bitmap->GetPixel(19, 11), 0xFF00FF00u) << "the pixels, in the clip";
  EXPECT_EQ(bitmap->GetPixel(14, 11), 0xFF302010u) << "the fill";
  bitmap->UploadTo(slot);
  RECT dirty{};
  ASSERT_TRUE(slot->GetSurface()->TakeDirty(0, dirty));
  EXPECT_GE(dirty.top, clip.top);
  EXPECT_LE(dirty.bottom, clip.bottom);
  CTexture* whole = nullptr;
  bitmap->m_changed = 1;
  bitmap->UploadTo(whole);
  ASSERT_NE(whole, nullptr);
  std::unique_ptr<CTexture> ownedWhole(whole);
  for (uint32_t y = 0; y < 30; ++y) {
    for (uint32_t x = 0; x < 40; ++x) {
      ASSERT_EQ(slot->GetSurface()->ReadPixel(0, x, y), whole->GetSurface()->ReadPixel(0, x, y)) << x << ", " << y;
    }
  }
}

// Under a clip of several boxes, what is drawn stays inside them, each box drawn is kept apart and
// uploaded alone, and the tiles (and a window texture) then hold what a whole upload gives them.
TEST_F(CanvasTest, SeveralClipBoxesAreDrawnAndUploadedEachAlone) {
  struct ClipCase {
    const char* name;
    std::vector<RECT> clips;
  };
  const std::vector<ClipCase> cases = {
      {"two far apart", {{0, 0, 600, 19}, {500, 250, 520, 270}}},
      {"one across four tiles", {{250, 250, 262, 262}}},
      {"three in one tile", {{10, 40, 20, 50}, {100, 40, 110, 50}, {10, 200, 20, 210}}},
      {"overlapping", {{30, 30, 60, 60}, {50, 50, 90, 70}}},
      {"off the canvas", {{590, 290, 700, 400}, {-20, -20, 5, 5}}},
  };
  std::unique_ptr<CDCBitmap> child(CreateDCBitmap(40, 40));
  child->Fill(nullptr, 0xFF0000FF);
  const std::vector<uint32_t> pixels(600 * 300, 0xFF00FF00u);
  // Drawn whole and shown (tiles) or composed (a window texture), then drawn under the clips.
  const auto drawUnderClips = [&](CDCBitmap& bitmap, const DirtyBoxes& clips) {
    bitmap.SetClips(clips);
    bitmap.PutPixels(0, 0, 600, 300, pixels.data(), false);
    bitmap.Fill(nullptr, 0xFF102030);
    for (int y = 0; y < 300; y += 37) {
      for (int x = 0; x < 600; x += 53) bitmap.DrawBitmap(x, y, 40, 40, child.get());
    }
    bitmap.SetClip(nullptr);
  };
  const auto sameTexels = [](const CTexture& a, const CTexture& b) {
    const gfx::Surface* sa = a.GetSurface();
    const gfx::Surface* sb = b.GetSurface();
    if (sa->Width() != sb->Width() || sa->Height() != sb->Height()) return false;
    for (uint32_t y = 0; y < sb->Height(); ++y) {
      for (uint32_t x = 0; x < sb->Width(); ++x) {
        if (sa->ReadPixel(0, x, y) != sb->ReadPixel(0, x, y)) return false;
      }
    }
    return true;
  };
  // The same pixels uploaded whole.
  const auto copyOf = [](const CDCBitmap& bitmap) {
    auto copy = std::make_unique<CDCBitmap>(600, 300);
    copy->PutPixels(0, 0, 600, 300, bitmap.GetPixels(), false);
    return copy;
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    DirtyBoxes clips;
    for (const RECT& clip : c.clips) clips.Add(clip);
    std::unique_ptr<CDCBitmap> shown(CreateDCBitmap(600, 300));
    shown->Fill(nullptr, 0xFF203040);
    shown->Draw(0, 0, 600, 300, 0xFFFFFFFF);
    const std::vector<uint32_t> before(shown->GetPixels(), shown->GetPixels() + 600 * 300);
    drawUnderClips(*shown, clips);
    for (const RECT& touched : shown->TouchedBoxes()) {
      EXPECT_TRUE(std::any_of(clips.begin(), clips.end(), [&](const RECT& clip) {
        return clip.left <= touched.left && clip.top <= touched.top && touched.right <= clip.right &&
               touched.bottom <= clip.bottom;
      })) << "a box drawn lies in a clip box";
    }
    EXPECT_LE(shown->TouchedBoxes().Size(), clips.Size());
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < 600; ++x) {
        const bool inside = std::any_of(clips.begin(), clips.end(), [&](const RECT& clip) {
          return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
        });
        if (!inside) {
          ASSERT_EQ(shown->GetPixel(x, y), before[static_cast<size_t>(y) * 600 + x]) << x << ", " << y;
        }
      }
    }
    shown->Draw(0, 0, 600, 300, 0xFFFFFFFF);
    auto shownWhole = copyOf(*shown);
    shownWhole->Draw(0, 0, 600, 300, 0xFFFFFFFF);
    ASSERT_EQ(shown->GetTextures().size(), shownWhole->GetTextures().size());
    for (size_t t = 0; t < shownWhole->GetTextures().size(); ++t) {
      EXPECT_TRUE(sameTexels(*shown->GetTextures()[t], *shownWhole->GetTextures()[t])) << "tile " << t;
    }

    std::unique_ptr<CDCBitmap> composed(CreateDCBitmap(600, 300));
    composed->Fill(nullptr, 0xFF203040);
    CTexture* slot = nullptr;
    composed->UploadTo(slot);
    ASSERT_NE(slot, nullptr);
    std::unique_ptr<CTexture> owned(slot);
    drawUnderClips(*composed, clips);
    composed->UploadTo(slot);
    CTexture* whole = nullptr;
    copyOf(*composed)->UploadTo(whole);
    ASSERT_NE(whole, nullptr);
    std::unique_ptr<CTexture> ownedWhole(whole);
    EXPECT_TRUE(sameTexels(*slot, *whole)) << "the window texture";
  }
}

TEST_F(CanvasTest, ResizeGrowsOnly) {
  CDCBitmap bitmap(10, 10);
  bitmap.Fill(nullptr, 0xFF0000FF);  // COLORREF with alpha: red
  EXPECT_EQ(bitmap.GetPixel(3, 3), 0xFFFF0000u);
  bitmap.Resize(5, 5);
  EXPECT_EQ(bitmap.GetWidth(), 10u);
  EXPECT_EQ(bitmap.GetPixel(3, 3), 0xFFFF0000u);
  bitmap.Resize(20, 5);
  EXPECT_EQ(bitmap.GetWidth(), 20u);
  EXPECT_EQ(bitmap.GetPixel(3, 3), 0u);
}

// A renewed canvas is the canvas CreateDCBitmap makes of that size, whatever was done to it: the
// clip lifted, the alpha flag off, magenta all over and all of it due for upload, into new tiles.
// Its storage stays when large enough; storage far larger than the new size is let go.
struct RenewCase {
  int width;
  int height;
  bool sameStorage;
};
class CanvasRenew : public CanvasTest, public ::testing::WithParamInterface<RenewCase> {};

TEST_P(CanvasRenew, IsAFreshCanvasOfTheNewSize) {
  const RenewCase c = GetParam();
  // Storage kept from an earlier test's canvases may be larger than this one's first size, and
  // whether it is kept then depends on it.
  CDCBitmap::ReleaseKeptStorage();
  std::unique_ptr<CDCBitmap> bitmap(CreateDCBitmap(300, 100));
  bitmap->Fill(nullptr, 0xFF102030);
  bitmap->m_alphaFlag = 1;
  bitmap->Draw(0, 0, 300, 100, 0xFFFFFFFF);
  const RECT clip{1, 1, 2, 2};
  bitmap->SetClip(&clip);
  const uint32_t* before = bitmap->GetPixels();
  bitmap->Renew(c.width, c.height);
  const std::unique_ptr<CDCBitmap> fresh(CreateDCBitmap(c.width, c.height));
  EXPECT_EQ(bitmap->GetPixels() == before, c.sameStorage);
  ASSERT_EQ(bitmap->GetWidth(), fresh->GetWidth());
  ASSERT_EQ(bitmap->GetHeight(), fresh->GetHeight());
  EXPECT_EQ(bitmap->m_alphaFlag, 0);
  EXPECT_EQ(bitmap->m_changed, fresh->m_changed);
  EXPECT_TRUE(bitmap->GetTextures().empty());
  const std::vector<uint32_t> pixels(bitmap->GetPixels(), bitmap->GetPixels() + c.width * c.height);
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p == 0xFFFF00FFu; }));
  const RECT whole = bitmap->TouchedBox();
  EXPECT_EQ(whole.right, c.width);
  EXPECT_EQ(whole.bottom, c.height);
  // No clip is left: a fill reaches the far corner.
  bitmap->Fill(nullptr, 0xFF0000FF);
  EXPECT_EQ(bitmap->GetPixel(c.width - 1, c.height - 1), 0xFFFF0000u);
  bitmap->Draw(0, 0, c.width, c.height, 0xFFFFFFFF);
  fresh->Draw(0, 0, c.width, c.height, 0xFFFFFFFF);
  EXPECT_EQ(bitmap->GetTextures().size(), fresh->GetTextures().size());
}

INSTANTIATE_TEST_SUITE_P(Sizes, CanvasRenew,
                         ::testing::Values(RenewCase{300, 100, true}, RenewCase{200, 100, true},
                                           RenewCase{600, 100, false}, RenewCase{20, 10, false}));

// With as much storage kept as there is room for (canvases of sizes that never come back), the
// storage of a canvas that goes is still kept for the next of its size: older storage makes room.
TEST_F(CanvasTest, StorageOfTheLastCanvasToGoIsKeptWhenTheKeptStorageIsFull) {
  CDCBitmap::ReleaseKeptStorage();
  constexpr int kMany = 300;  // more than are ever kept
  for (int width = 1; width <= kMany; ++width) {
    const CDCBitmap gone(width * 3, 1, 0);
  }
  for (int round = 0; round < 3; ++round) {
    const uint32_t* storage = nullptr;
    {
      const CDCBitmap chat(600, 98, 0);
      storage = chat.GetPixels();
    }
    // Storage freed would be this block's: the canvas after could not have it.
    const std::vector<uint32_t> between(600 * 98, 1);
    const CDCBitmap next(600, 98, 0xFF102030u);
    EXPECT_EQ(next.GetPixels(), storage) << "round " << round;
    const uint32_t* p = next.GetPixels();
    EXPECT_TRUE(std::all_of(p, p + 600 * 98, [](uint32_t q) { return q == 0xFF102030u; }));
    EXPECT_EQ(between.front(), 1u);
  }
  CDCBitmap::ReleaseKeptStorage();
}

// A canvas made smaller and larger again in turn (the chat at its levels) stays in its storage and
// is each time its first colour all over, nothing of what it drew before showing; its alpha from
// luminance then reaches its last pixel.
TEST_F(CanvasTest, ACanvasMadeSmallerAndLargerAgainIsNewEachTimeInItsStorage) {
  // Storage kept from an earlier test's canvases may be up to twice this one's: the smaller sizes
  // would give it back.
  CDCBitmap::ReleaseKeptStorage();
  std::unique_ptr<CDCBitmap> bitmap(CreateDCBitmap(600, 98));
  const uint32_t* storage = bitmap->GetPixels();
  for (const auto& [width, height] : {std::pair{592, 70}, std::pair{600, 98}, std::pair{600, 50}, std::pair{599, 97}}) {
    bitmap->Fill(nullptr, 0xFF102030);
    bitmap->Renew(width, height);
    EXPECT_EQ(bitmap->GetPixels(), storage) << width << "x" << height;
    const uint32_t* p = bitmap->GetPixels();
    EXPECT_TRUE(std::all_of(p, p + width * height, [](uint32_t q) { return q == 0xFFFF00FFu; }))
        << width << "x" << height;
  }
  bitmap->Fill(nullptr, 0x00FFFFFF);
  bitmap->SetAlphaFromLuminance(255);
  EXPECT_EQ(bitmap->GetPixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(bitmap->GetPixel(598, 96), 0xFFFFFFFFu);
}

// A fill sets every pixel of its box that lies on the canvas, whatever the box's shape (a run of
// whole rows, a part of rows, a pixel, a box past the edges, the whole canvas), and no other.
TEST_F(CanvasTest, FillSetsExactlyThePixelsOfItsBox) {
  constexpr int kWidth = 150, kHeight = 40;
  const RECT boxes[] = {{0, 0, 150, 40},   {0, 3, 150, 29}, {0, 39, 150, 40}, {5, 0, 6, 1},       {1, 2, 149, 37},
                        {80, 10, 150, 11}, {0, 5, 65, 40},  {-20, -5, 30, 7}, {140, 35, 400, 90}, {0, 0, 129, 2}};
  for (const RECT& box : boxes) {
    CDCBitmap bitmap(kWidth, kHeight, 0xFF0A0B0Cu);
    bitmap.Fill(&box, 0xFF102030);  // COLORREF: red 0x30
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        ASSERT_EQ(bitmap.GetPixel(x, y), inside ? 0xFF302010u : 0xFF0A0B0Cu)
            << "box " << box.left << "," << box.top << "-" << box.right << "," << box.bottom << " at " << x << ", "
            << y;
      }
    }
  }
  CDCBitmap whole(kWidth, kHeight, 0);
  whole.Fill(nullptr, 0xFF102030);
  const uint32_t* p = whole.GetPixels();
  EXPECT_TRUE(std::all_of(p, p + kWidth * kHeight, [](uint32_t q) { return q == 0xFF302010u; }));
}

// The storage of a canvas that went is kept for the next: a canvas made in it shows none of what
// the one before drew, only its own first colour (magenta for a window's, else the one asked).
TEST_F(CanvasTest, ACanvasMadeAfterAnotherWentIsItsFirstColourAllOver) {
  for (const auto& [width, height] : {std::pair{640, 200}, std::pair{320, 400}, std::pair{641, 199}}) {
    std::unique_ptr<CDCBitmap>(CreateDCBitmap(640, 200))->Fill(nullptr, 0xFF102030);
    const std::unique_ptr<CDCBitmap> next(CreateDCBitmap(width, height));
    const uint32_t* p = next->GetPixels();
    EXPECT_TRUE(std::all_of(p, p + width * height, [](uint32_t q) { return q == 0xFFFF00FFu; })) << width;
    for (const uint32_t first : {0u, 0x80C0FFEEu}) {
      std::unique_ptr<CDCBitmap>(CreateDCBitmap(640, 200))->Fill(nullptr, 0xFF102030);
      const CDCBitmap plain(width, height, first);
      const uint32_t* q = plain.GetPixels();
      EXPECT_TRUE(std::all_of(q, q + width * height, [first](uint32_t r) { return r == first; })) << width;
      EXPECT_EQ(plain.TouchedBox().right, width);
      EXPECT_EQ(plain.TouchedBox().bottom, height);
    }
  }
}

TEST_F(CanvasTest, DrawScaledRepeatsAndDropsNearestPixels) {
  CDCBitmap bitmap(8, 4);
  const uint32_t A = 0xA, B = 0xB, C = 0xC, D = 0xD;
  const uint32_t two[] = {A, B, A, B};  // 2 x 2
  bitmap.DrawScaled(0, 0, 2, 2, 4, 2, two, false);
  EXPECT_EQ(Row(bitmap, 0, 0, 4), (std::vector<uint32_t>{A, A, B, B}));
  EXPECT_EQ(Row(bitmap, 1, 0, 4), (std::vector<uint32_t>{A, A, B, B}));
  const uint32_t four[] = {A, B, C, D};
  bitmap.DrawScaled(0, 2, 4, 1, 2, 1, four, false);
  EXPECT_EQ(Row(bitmap, 2, 0, 3), (std::vector<uint32_t>{A, C, 0}));
  // Vertically by 2; what falls outside the bitmap is not written.
  const uint32_t column[] = {A, B};
  bitmap.DrawScaled(7, 0, 1, 2, 1, 8, column, false);
  EXPECT_EQ(bitmap.GetPixel(7, 0), A);
  EXPECT_EQ(bitmap.GetPixel(7, 3), A);  // rows 4.. would be B
}

TEST_F(CanvasTest, DrawBitmapBlendsAlphaSourcesAndKeysOthers) {
  CDCBitmap dest(4, 1);
  dest.Fill(nullptr, 0xFFFFFFFF);
  CDCBitmap source(2, 1);
  source.m_alphaFlag = 1;
  source.PutPixels(0, 0, 2, 1, std::vector<uint32_t>{0x80104080, 0x00FFFFFF}.data(), false);
  dest.DrawBitmap(0, 0, 2, 1, &source);
  const uint32_t expected = 0xFFu << 24 | (255 * 127 / 255 + 0x10 * 128 / 255) << 16 |
                            (255 * 127 / 255 + 0x40 * 128 / 255) << 8 | (255 * 127 / 255 + 0x80 * 128 / 255);
  EXPECT_EQ(dest.GetPixel(0, 0), expected);
  EXPECT_EQ(dest.GetPixel(1, 0), 0xFFFFFFFFu);
  CDCBitmap keyed(3, 1);
  keyed.PutPixels(0, 0, 3, 1, std::vector<uint32_t>{0xFFFF00FF, 0x00123456, 0xFF123456}.data(), false);
  dest.DrawBitmap(1, 0, 10, 10, &keyed);  // cut to both bitmaps
  EXPECT_EQ(dest.GetPixel(1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(dest.GetPixel(2, 0), 0xFF123456u);
  EXPECT_EQ(dest.GetPixel(3, 0), 0xFE123456u);
  // A longer keyed row: magenta keeps what was there at every place of the row.
  CDCBitmap wide(11, 1);
  wide.Fill(nullptr, 0xFF0000FF);
  const uint32_t filled = wide.GetPixel(0, 0);
  std::vector<uint32_t> row(11);
  for (size_t i = 0; i < row.size(); ++i) row[i] = i % 3 == 1 ? 0xFFFF00FF : 0x00100000u + static_cast<uint32_t>(i);
  CDCBitmap stripes(11, 1);
  stripes.PutPixels(0, 0, 11, 1, row.data(), false);
  wide.DrawBitmap(0, 0, 11, 1, &stripes);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(wide.GetPixel(i, 0), i % 3 == 1 ? filled : 0xFF100000u + static_cast<uint32_t>(i)) << i;
  }
}

TEST_F(CanvasTest, BrightenClampsAndSkipsMagenta) {
  CDCBitmap bitmap(2, 1);
  bitmap.PutPixels(0, 0, 2, 1, std::vector<uint32_t>{0x10C08040, 0xFFFF00FF}.data(), false);
  bitmap.Brighten(0, 0, 5, 5, 100);
  EXPECT_EQ(bitmap.GetPixel(0, 0), 0xFFFFE4A4u);
  bitmap.Brighten(0, 0, 2, 1, -300);
  EXPECT_EQ(bitmap.GetPixel(0, 0), 0xFF000000u);
  EXPECT_EQ(bitmap.GetPixel(1, 0), 0xFFFF00FFu);
}

TEST_F(CanvasTest, AlphaFromLuminanceAndTheAlphaTexture) {
  CDCBitmap banner(2, 1);
  banner.m_alphaFlag = 1;
  banner.PutPixels(0, 0, 2, 1, std::vector<uint32_t>{0x00FFFFFF, 0x00000000}.data(), false);
  banner.SetAlphaFromLuminance(255);
  EXPECT_EQ(banner.GetPixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(banner.GetPixel(1, 0), 0x00000000u);
  banner.Draw(0, 0, 2, 1, 0xFFFFFFFF);
  ASSERT_EQ(banner.GetTextures().size(), 1u);
  EXPECT_EQ(banner.GetTextures()[0]->GetFormat(), kTextureA8R8G8B8);
}

TEST_F(CanvasTest, DrawSpriteDecodesCentredAndMirroredLayers) {
  CSprRes spr;
  auto img = std::make_unique<SprImg>();
  img->width = 3;
  img->height = 1;
  const uint8_t pixels[] = {1, 0, 2};
  img->data = EncodeSpriteRle(pixels, 3);
  spr.m_sprites[kSprPalette].push_back(std::move(*img));
  spr.m_pal[1] = 0xFC00;  // red
  spr.m_pal[2] = 0x801F;  // blue
  CActFrame motion;
  motion.m_layers.resize(2);
  motion.m_layers[0].m_sprIndex = 0;
  motion.m_layers[1].m_sprIndex = 0;
  motion.m_layers[1].m_flags = 1;
  CDCBitmap bitmap(4, 1);
  bitmap.Fill(nullptr, 0xFF00FF00);
  CActFrame first = motion;
  first.m_layers.resize(1);
  bitmap.DrawSprite(1, 0, &spr, &first, nullptr);  // left = 1 - 3 / 2 = 0
  EXPECT_EQ(Row(bitmap, 0, 0, 4), (std::vector<uint32_t>{0xFFF80000, 0xFF00FF00, 0xFF0000F8, 0xFF00FF00}));
  CActFrame mirrored = motion;
  mirrored.m_layers.erase(mirrored.m_layers.begin());
  bitmap.DrawSprite(2, 0, &spr, &mirrored, nullptr);  // left 1, drawn right to left
  EXPECT_EQ(Row(bitmap, 0, 1, 3), (std::vector<uint32_t>{0xFF0000F8, 0xFF0000F8, 0xFFF80000}));
}

TEST_F(CanvasTest, DrawTextureScaledBlendsTheTintedTexelsInsideTheClip) {
  CTexture texture(2, 1, kTextureA1R5G5B5);
  texture.Upload(0, 0, 2, 1, std::vector<uint32_t>{0xFFFFFFFF, 0x00000000}.data(), false, 0);
  CDCBitmap bitmap(6, 2);
  bitmap.Fill(nullptr, 0xFF000000);
  RECT clip{0, 0, 3, 2};
  bitmap.DrawTextureScaled(&clip, &texture, 2, 1, 2.0f, 1.0f, 0xFFFF0000, false, 0, 0, 0, 0);
  // White texel tinted red twice wide; the clear texel and what lies past the clip stay.
  EXPECT_EQ(Row(bitmap, 0, 0, 4), (std::vector<uint32_t>{0xFFF80000, 0xFFF80000, 0xFF000000, 0xFF000000}));
  bitmap.DrawTextureScaled(&clip, &texture, 2, 1, 1.0f, 1.0f, 0xFFFFFFFF, true, 0, 1, 0, 0);
  EXPECT_EQ(Row(bitmap, 1, 0, 2), (std::vector<uint32_t>{0xFF000000, 0xFFF8F8F8}));
  RECT outside{4, 0, 8, 2};
  bitmap.DrawTextureScaled(&outside, &texture, 2, 1, 1.0f, 1.0f, 0xFFFFFFFF, false, 0, 0, 0, 0);
  EXPECT_EQ(bitmap.GetPixel(4, 0), 0xFF000000u);
}

}  // namespace
