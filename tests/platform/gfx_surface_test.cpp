#include "platform/gfx_surface.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/cpuyield.h"

namespace {

using gfx::Surface;

TEST(GfxSurface, LockRejectsRectanglesOutsideTheLevel) {
  Surface s(8, 4, gfx::kFormatA1R5G5B5, 3);
  EXPECT_EQ(s.Width(2), 2u);
  EXPECT_EQ(s.Height(2), 1u);
  Surface::Locked locked;
  RECT inside{2, 1, 6, 3}, outside{6, 0, 9, 2}, empty{3, 3, 3, 4}, negative{-1, 0, 2, 2};
  ASSERT_TRUE(s.Lock(0, &inside, locked));
  EXPECT_EQ(locked.pitch, 16);
  EXPECT_EQ(locked.bits, s.Bits(0) + 1 * 16 + 2 * 2);
  s.Unlock(0);
  EXPECT_FALSE(s.Lock(0, &outside, locked));
  EXPECT_FALSE(s.Lock(0, &empty, locked));
  EXPECT_FALSE(s.Lock(0, &negative, locked));
  EXPECT_FALSE(s.Lock(3, nullptr, locked));
}

TEST(GfxSurface, DirtyRectanglesAreMergedAndTakenOnce) {
  Surface s(16, 16, gfx::kFormatA8R8G8B8);
  Surface::Locked locked;
  RECT a{1, 2, 3, 4}, b{10, 0, 12, 1};
  s.Lock(0, &a, locked);
  s.Unlock(0);
  s.Lock(0, &b, locked);
  s.Unlock(0);
  RECT dirty;
  ASSERT_TRUE(s.TakeDirty(0, dirty));
  EXPECT_EQ(dirty.left, 1);
  EXPECT_EQ(dirty.top, 0);
  EXPECT_EQ(dirty.right, 12);
  EXPECT_EQ(dirty.bottom, 4);
  EXPECT_FALSE(s.TakeDirty(0, dirty));
  EXPECT_FALSE(s.AnyDirty());
}

TEST(GfxSurface, StretchBlitWithSourceKey) {
  Surface src(2, 1, gfx::kFormatX8R8G8B8), dst(4, 2, gfx::kFormatX8R8G8B8);
  src.WritePixel(0, 0, 0, 0x112233);
  src.WritePixel(0, 1, 0, 0xFF00FF);
  src.SetColorKey(0xFF00FF, 0xFF00FF);
  gfx::ColorFill(dst, nullptr, 0x777777);
  ASSERT_TRUE(gfx::Blit(dst, 0, nullptr, src, 0, nullptr, true));
  EXPECT_EQ(dst.ReadPixel(0, 1, 1), 0x112233u);  // each source pixel covers 2 x 2
  EXPECT_EQ(dst.ReadPixel(0, 2, 0), 0x777777u);  // keyed
  ASSERT_TRUE(gfx::Blit(dst, 0, nullptr, src, 0, nullptr, false));
  EXPECT_EQ(dst.ReadPixel(0, 3, 1), 0xFF00FFu);
  Surface sixteen(4, 4, gfx::kFormatR5G6B5);
  EXPECT_FALSE(gfx::Blit(sixteen, 0, nullptr, src, 0, nullptr, false));  // pixel sizes differ
  RECT tooWide{0, 0, 5, 1};
  EXPECT_FALSE(gfx::Blit(dst, 0, &tooWide, src, 0, nullptr, false));
}

struct KeyedBlitCase {
  gfx::PixelFormat format;
  RECT from;
  RECT to;
};

void PrintTo(const KeyedBlitCase& c, std::ostream* os) {
  *os << c.format.bitsPerPixel << "-bit (" << c.from.left << ", " << c.from.top << ")-(" << c.from.right << ", "
      << c.from.bottom << ") onto (" << c.to.left << ", " << c.to.top << ")";
}

class KeyedBlitTest : public testing::TestWithParam<KeyedBlitCase> {};

// A keyed copy writes each source pixel outside the key range onto its place and leaves the
// destination's pixel where the source is keyed, at one to one and scaled alike.
TEST_P(KeyedBlitTest, CopiesThePixelsOutsideTheKey) {
  const KeyedBlitCase& c = GetParam();
  Surface src(9, 5, c.format), dst(11, 7, c.format);
  const uint32_t mask = c.format.bitsPerPixel == 16 ? 0xFFFFu : 0xFFFFFFFFu;
  for (uint32_t y = 0; y < src.Height(); ++y) {
    for (uint32_t x = 0; x < src.Width(); ++x) src.WritePixel(0, x, y, ((x * 37 + y * 101) * 0x01010101u) & mask);
  }
  const uint32_t keyLow = 0x40404040u & mask, keyHigh = 0x9F9F9F9Fu & mask;
  src.SetColorKey(keyLow, keyHigh);
  gfx::ColorFill(dst, nullptr, 0x12345678u & mask);
  ASSERT_TRUE(gfx::Blit(dst, 0, &c.to, src, 0, &c.from, true));
  const LONG dw = c.to.right - c.to.left, dh = c.to.bottom - c.to.top;
  const LONG sw = c.from.right - c.from.left, sh = c.from.bottom - c.from.top;
  for (LONG y = 0; y < static_cast<LONG>(dst.Height()); ++y) {
    for (LONG x = 0; x < static_cast<LONG>(dst.Width()); ++x) {
      uint32_t want = 0x12345678u & mask;
      if (x >= c.to.left && x < c.to.right && y >= c.to.top && y < c.to.bottom) {
        const uint32_t v = src.ReadPixel(0, static_cast<uint32_t>(c.from.left + (x - c.to.left) * sw / dw),
                                         static_cast<uint32_t>(c.from.top + (y - c.to.top) * sh / dh));
        if (v < keyLow || v > keyHigh) want = v;
      }
      ASSERT_EQ(dst.ReadPixel(0, static_cast<uint32_t>(x), static_cast<uint32_t>(y)), want) << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rects, KeyedBlitTest,
                         testing::Values(KeyedBlitCase{gfx::kFormatX8R8G8B8, {0, 0, 9, 5}, {0, 0, 9, 5}},
                                         KeyedBlitCase{gfx::kFormatX8R8G8B8, {2, 1, 8, 4}, {4, 3, 10, 6}},
                                         KeyedBlitCase{gfx::kFormatA1R5G5B5, {0, 0, 9, 5}, {1, 1, 10, 6}},
                                         KeyedBlitCase{gfx::kFormatR5G6B5, {3, 0, 9, 5}, {0, 2, 6, 7}},
                                         KeyedBlitCase{gfx::kFormatX8R8G8B8, {0, 0, 9, 5}, {0, 0, 11, 7}},
                                         KeyedBlitCase{gfx::kFormatA1R5G5B5, {1, 1, 7, 5}, {0, 0, 3, 2}}));

struct FillCase {
  gfx::PixelFormat format;
  uint32_t value;
  RECT rect;
};

void PrintTo(const FillCase& c, std::ostream* os) {
  *os << c.format.bitsPerPixel << "-bit 0x" << std::hex << c.value << std::dec << " into (" << c.rect.left << ", "
      << c.rect.top << ")-(" << c.rect.right << ", " << c.rect.bottom << ")";
}

class ColorFillTest : public testing::TestWithParam<FillCase> {};

// A fill writes the value into every pixel of its rectangle, whatever its width, and nothing
// outside it; only the rectangle counts as written.
TEST_P(ColorFillTest, FillsExactlyTheRectangle) {
  const FillCase& c = GetParam();
  Surface s(37, 9, c.format, 2);
  const uint32_t background = c.format.bitsPerPixel == 32 ? 0x01020304u : 0x0102u;
  ASSERT_TRUE(gfx::ColorFill(s, nullptr, background));
  RECT ignored;
  s.TakeDirty(0, ignored);
  ASSERT_TRUE(gfx::ColorFill(s, &c.rect, c.value));
  for (uint32_t y = 0; y < s.Height(); ++y) {
    for (uint32_t x = 0; x < s.Width(); ++x) {
      const bool inside = static_cast<LONG>(x) >= c.rect.left && static_cast<LONG>(x) < c.rect.right &&
                          static_cast<LONG>(y) >= c.rect.top && static_cast<LONG>(y) < c.rect.bottom;
      ASSERT_EQ(s.ReadPixel(0, x, y), inside ? c.value : background) << x << "," << y;
    }
  }
  RECT dirty;
  ASSERT_TRUE(s.TakeDirty(0, dirty));
  EXPECT_EQ(dirty.left, c.rect.left);
  EXPECT_EQ(dirty.top, c.rect.top);
  EXPECT_EQ(dirty.right, c.rect.right);
  EXPECT_EQ(dirty.bottom, c.rect.bottom);
  EXPECT_FALSE(s.TakeDirty(1, dirty));  // other levels untouched
  RECT outside{30, 0, 38, 2}, empty{4, 4, 4, 5};
  EXPECT_FALSE(gfx::ColorFill(s, &outside, c.value));
  EXPECT_FALSE(gfx::ColorFill(s, &empty, c.value));
}

INSTANTIATE_TEST_SUITE_P(Formats, ColorFillTest,
                         testing::Values(FillCase{gfx::kFormatX8R8G8B8, 0x00ABCDEFu, {0, 0, 37, 9}},
                                         FillCase{gfx::kFormatA8R8G8B8, 0xFF000080u, {3, 2, 4, 3}},
                                         FillCase{gfx::kFormatA8R8G8B8, 0x80FF00FFu, {5, 1, 36, 8}},
                                         FillCase{gfx::kFormatR5G6B5, 0xF81Fu, {1, 0, 18, 9}},
                                         FillCase{gfx::kFormatA1R5G5B5, 0x8421u, {36, 8, 37, 9}},
                                         // One byte value throughout: whole rows and part rows.
                                         FillCase{gfx::kFormatX8R8G8B8, 0x00000000u, {0, 2, 37, 7}},
                                         FillCase{gfx::kFormatA8R8G8B8, 0xFFFFFFFFu, {2, 1, 30, 9}},
                                         FillCase{gfx::kFormatR5G6B5, 0x0000u, {0, 0, 37, 9}},
                                         FillCase{gfx::kFormatA1R5G5B5, 0x7F7Fu, {4, 3, 9, 4}}));

TEST(GfxSurface, PixelConversionsRoundTrip) {
  EXPECT_EQ(gfx::PixelToArgb(gfx::kFormatR5G6B5, 0xF81F), 0xFFFF00FFu);
  EXPECT_EQ(gfx::ArgbToPixel(gfx::kFormatR5G6B5, 0xFF00FF00), 0x07E0u);
  EXPECT_EQ(gfx::PixelToArgb(gfx::kFormatA1R5G5B5, 0x7FFF), 0x00FFFFFFu);
  EXPECT_EQ(gfx::ArgbToPixel(gfx::kFormatA1R5G5B5, 0x80FF0000), 0xFC00u);
  EXPECT_EQ(gfx::PixelToArgb(gfx::kFormatA4R4G4B4, 0x8421), 0x88442211u);
  EXPECT_EQ(gfx::PixelToArgb(gfx::kFormatX8R8G8B8, 0x00123456), 0xFF123456u);
}

TEST(CpuYield, YieldsOnlyWhileBusyThreadsLackAProcessor) {
  EXPECT_FALSE(plat::ShouldYieldToBusyThreads(0, 1));
  EXPECT_TRUE(plat::ShouldYieldToBusyThreads(1, 1));
  EXPECT_FALSE(plat::ShouldYieldToBusyThreads(1, 2));
  EXPECT_TRUE(plat::ShouldYieldToBusyThreads(3, 3));
  EXPECT_FALSE(plat::ShouldYieldToBusyThreads(3, 8));
  const uint32_t before = plat::BusyThreadCount();
  {
    plat::BusyThreadScope busy;
    EXPECT_EQ(plat::BusyThreadCount(), before + 1);
    plat::YieldToBusyThreads();
  }
  EXPECT_EQ(plat::BusyThreadCount(), before);
  EXPECT_GE(plat::UsableProcessors(), 1u);
}

}  // namespace
