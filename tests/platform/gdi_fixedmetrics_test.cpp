// Fixed text metrics: fonts made while they are on read no face and measure every one-byte
// character as half the cell and every other character as the whole cell.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/gdi.h"

namespace {

class FixedMetrics : public testing::Test {
 protected:
  void SetUp() override { plat::SetFixedTextMetrics(true); }
  void TearDown() override { plat::SetFixedTextMetrics(false); }
};

struct WidthCase {
  int32_t height;
  std::u32string text;
  int32_t width;
  int32_t cell;
};
void PrintTo(const WidthCase& c, std::ostream* os) {
  *os << c.text.size() << (c.text.size() == 1 ? " character" : " characters") << " at height " << c.height << ", "
      << c.width << " wide";
}

class FixedWidths : public FixedMetrics, public testing::WithParamInterface<WidthCase> {};

TEST_P(FixedWidths, OneByteCharactersTakeHalfTheCell) {
  const WidthCase& c = GetParam();
  plat::FontRequest request;
  request.height = c.height;
  plat::HFONT font = plat::CreateFont(request);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(plat::GetFontFamily(font), "fixed");
  plat::DeviceContext dc;
  dc.SetTarget(nullptr, 0, 0, 0);
  dc.SelectObject(font);
  SIZE size{};
  ASSERT_TRUE(dc.GetTextExtentPoint32W(c.text.data(), static_cast<int32_t>(c.text.size()), size));
  EXPECT_EQ(size.cx, c.width);
  EXPECT_EQ(size.cy, c.cell);
  plat::DeleteFont(font);
}

INSTANTIATE_TEST_SUITE_P(Texts, FixedWidths,
                         testing::Values(WidthCase{12, U"abc", 18, 12}, WidthCase{12, U"\uAC00\uB098", 24, 12},
                                         WidthCase{12, U"a \uAC00", 24, 12}, WidthCase{0, U"x", 6, 12},
                                         WidthCase{-16, U"x\uAC00", 24, 16}, WidthCase{13, U"ab", 12, 13}));

TEST_F(FixedMetrics, GlyphsAreBoxesFromTheBaselineUpAndSpacesAreBlank) {
  plat::FontRequest request;
  request.height = 12;
  plat::HFONT font = plat::CreateFont(request);
  EXPECT_EQ(plat::GetFontMetrics(font).ascent, 10);
  EXPECT_EQ(plat::QueryGlyphAdvance(font, U'\uAC00'), 12);
  std::vector<uint32_t> pixels(24 * 12, 0xFFFFFFFF);
  plat::DeviceContext dc;
  dc.SetTarget(pixels.data(), 24, 12, 24);
  dc.SelectObject(font);
  dc.SetBkMode(plat::TRANSPARENT);
  dc.SetTextColor(0x000000FF);  // red
  const std::u32string text = U"a b";
  ASSERT_TRUE(dc.TextOutW(0, 0, text.data(), 3));
  auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * 24 + static_cast<size_t>(x)]; };
  EXPECT_EQ(at(0, 0), 0x00FF0000u);  // inside the box of "a"
  EXPECT_EQ(at(4, 9), 0x00FF0000u);
  EXPECT_EQ(at(5, 5), 0xFFFFFFFFu);   // the gap after the box
  EXPECT_EQ(at(0, 10), 0xFFFFFFFFu);  // below the baseline
  EXPECT_EQ(at(8, 5), 0xFFFFFFFFu);   // the space
  EXPECT_EQ(at(12, 5), 0x00FF0000u);  // "b"
  plat::DeleteFont(font);
}

TEST(FixedMetricsOff, FontsReadTheirFaces) {
  plat::FontRequest request;
  request.height = 12;
  plat::HFONT font = plat::CreateFont(request);
  if (!font) GTEST_SKIP() << "no installed font";
  EXPECT_NE(plat::GetFontFamily(font), "fixed");
  plat::DeleteFont(font);
}

}  // namespace
