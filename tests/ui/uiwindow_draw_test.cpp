// Drawing and text output into a window's surface, read back from its pixels. Text uses the fixed
// metrics of the font layer: a one-byte character advances half the height and is drawn as a box
// one pixel narrower than that.
#include <gtest/gtest.h>

#include <memory>

#include "3dlib/dc.h"
#include "3dlib/fontcache.h"
#include "core/config/clientinfo.h"
#include "platform/codepage.h"
#include "platform/gdi.h"
#include "resources/actres.h"
#include "resources/bitmapres.h"
#include "resources/sprres.h"
#include "support/image_writers.h"
#include "support/sprite_writers.h"
#include "ui/uiframewnd.h"
#include "ui/uiwindow.h"

namespace {

constexpr uint32_t kDrawKey = 0xFFFF00FF;  // the colour key every surface starts in

uint32_t Rgb(uint32_t pixel) { return pixel & 0xFFFFFF; }

class WindowDrawTest : public testing::Test {
 protected:
  void SetUp() override {
    m_savedLanguage = ClientInfo.LanguageId;
    m_savedCodePage = plat::ProcessCodePage().Number();
    ClientInfo.LanguageId = 0;
    plat::SetProcessCodePage(949);
    InstanceFontCache()->Clear();
    plat::SetFixedTextMetrics(true);
    window.Create(60, 40);
  }
  void TearDown() override {
    plat::SetFixedTextMetrics(false);
    InstanceFontCache()->Clear();
    plat::SetProcessCodePage(m_savedCodePage);
    ClientInfo.LanguageId = m_savedLanguage;
  }
  uint32_t At(int x, int y) { return window.GetSurface()->GetPixel(x, y); }
  bool Set(int x, int y) { return At(x, y) != kDrawKey; }
  // The leftmost and rightmost columns written on a row, or -1.
  int FirstColumn(int y) {
    for (int x = 0; x < static_cast<int>(window.GetSurface()->GetWidth()); ++x) {
      if (Set(x, y)) return x;
    }
    return -1;
  }
  int LastColumn(int y) {
    for (int x = static_cast<int>(window.GetSurface()->GetWidth()) - 1; x >= 0; --x) {
      if (Set(x, y)) return x;
    }
    return -1;
  }

  UIWindow window;

 private:
  int32_t m_savedLanguage = 0;
  int m_savedCodePage = 949;
};

TEST_F(WindowDrawTest, FillRectIsClippedToTheSurface) {
  window.FillRect(-5, 0, 20, 1, 0x0000FF);
  EXPECT_EQ(FirstColumn(0), 0);
  EXPECT_EQ(LastColumn(0), 14);
  EXPECT_EQ(Rgb(At(0, 0)), 0xFF0000u);          // red: 0x00BBGGRR in, RGB out
  window.FillRect(50, 35, 100, 100, 0x00FF00);  // past the right and bottom edges
  EXPECT_EQ(Rgb(At(59, 39)), 0x00FF00u);
  window.ClearRect(0xFF0000, RECT{-10, -10, 1000, 2});  // kept inside as well
  EXPECT_EQ(Rgb(At(59, 1)), 0x0000FFu);
}

TEST_F(WindowDrawTest, RoundedFrameLeavesTheCornersOpen) {
  window.DrawRoundedFrame(0, 0, 10, 10, 0xFFFFFF);
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}) EXPECT_FALSE(Set(x, y)) << x << "," << y;
  for (auto [x, y] : {std::pair{3, 0}, {1, 1}, {2, 1}, {1, 2}, {9, 3}, {6, 9}, {8, 8}})
    EXPECT_TRUE(Set(x, y)) << x << "," << y;
  EXPECT_FALSE(Set(9, 9));
  EXPECT_FALSE(Set(5, 5));  // the inside stays
  window.DrawFrameBox(20, 0, 10, 10, 0x00FF00);
  EXPECT_TRUE(Set(25, 5));  // the box is filled
  EXPECT_FALSE(Set(20, 0));
}

TEST_F(WindowDrawTest, RectFrameAndTriangle) {
  window.DrawRectFrame(0, 0, 5, 4, 0x0000FF);
  EXPECT_TRUE(Set(0, 0) && Set(4, 0) && Set(0, 3) && Set(4, 3));
  EXPECT_FALSE(Set(2, 2));
  window.DrawTriangle(POINT{10, 0}, POINT{30, 0}, POINT{10, 20}, 0x00FF00);
  EXPECT_TRUE(Set(11, 1));
  EXPECT_TRUE(Set(19, 9));
  EXPECT_FALSE(Set(29, 19));
  window.DrawTriangle(POINT{-50, -50}, POINT{500, 0}, POINT{0, 500}, 0x00FF00);  // far outside: clipped
}

TEST_F(WindowDrawTest, BitmapsWithTheColourKeyAndAlpha) {
  CBitmapRes bitmap;
  // Red, then magenta (the key).
  const auto bmp = kestest::MakeBmp24(2, 1, {kestest::Rgb(255, 0, 0), kestest::Rgb(255, 0, 255)});
  ASSERT_TRUE(bitmap.DecodeImage("x.bmp", bmp.data(), static_cast<uint32_t>(bmp.size()), false));
  window.FillRect(0, 0, 60, 40, 0x00FF00);
  window.DrawBitmap(58, 0, &bitmap, true);
  EXPECT_EQ(Rgb(At(58, 0)), 0xFF0000u);
  EXPECT_EQ(Rgb(At(59, 0)), 0x00FF00u);       // the key's pixel is left out
  window.DrawBitmap(59, 39, &bitmap, false);  // half outside: clipped
  EXPECT_EQ(At(59, 39), bitmap.GetData()[0]);
  EXPECT_EQ(window.GetSurface()->m_alphaFlag, 0);
}

TEST_F(WindowDrawTest, NothingWithoutASurface) {
  UIWindow bare;
  bare.FillRect(0, 0, 5, 5, 0);
  bare.TextOut(0, 0, "x", 0, 0, 12, 0, 0);
  bare.DrawRoundedFrame(0, 0, 5, 5, 0);
  EXPECT_EQ(bare.GetSurface(), nullptr);
  EXPECT_EQ(bare.GetTextWidth("abc", 0, 0, 12, 0), 18);  // measuring needs no surface
}

TEST_F(WindowDrawTest, MeasuringSumsCharacters) {
  EXPECT_EQ(window.GetTextWidth("abcde", 0, 0, 12, 0), 30);
  EXPECT_EQ(window.GetTextWidth("abcde", 2, 0, 12, 0), 12);
  EXPECT_EQ(window.GetTextWidth("a\xC7\xD1", 0, 0, 12, 0), 18);  // a two-byte character: 12
  EXPECT_EQ(window.GetTextHeight("a", 0, 0, 12, 0), 12);
  EXPECT_EQ(window.GetTextWidth(nullptr, 0, 0, 12, 0), 0);
  EXPECT_EQ(window.GetTextWidth("", 0, 0, 12, 0), 0);
  EXPECT_EQ(window.GetVerticalTextHeight("abc", 0, 0, 12), 36);
}

TEST_F(WindowDrawTest, CentredTextStartsAtTheHalves) {
  window.TextOutCentered(10, 5, "abcde", 25, 0, 12, 0xFFFFFF, 0);  // 30 pixels in 25
  EXPECT_EQ(FirstColumn(8), 7);
  window.ClearDC(kDrawKey);
  window.TextOutCentered(10, 5, "ab", 0, 0, 12, 0xFFFFFF, 0);  // width 0: at x
  EXPECT_EQ(FirstColumn(8), 10);
}

TEST_F(WindowDrawTest, RightShadowedAndOutlinedText) {
  window.TextOutRight(30, 5, "ab", 0, 0, 12, 0xFFFFFF, 0);
  EXPECT_EQ(FirstColumn(8), 18);
  window.ClearDC(kDrawKey);
  window.TextOutShadow(10, 5, "a", 0, 0x0000FF, 0x00FF00, 0, 12, 0);
  EXPECT_EQ(Rgb(At(15, 8)), 0x00FF00u);  // the shadow's right column, one to the right
  EXPECT_EQ(Rgb(At(10, 8)), 0xFF0000u);
  window.ClearDC(kDrawKey);
  window.TextOutOutlined(10, 5, "a", 0, 0x0000FF, 0x00FF00, 0, 12, 0);
  EXPECT_EQ(Rgb(At(9, 8)), 0x00FF00u);
  EXPECT_EQ(Rgb(At(15, 8)), 0x00FF00u);
  EXPECT_EQ(Rgb(At(12, 8)), 0xFF0000u);
}

TEST_F(WindowDrawTest, NumberTextColours) {
  window.DrawNumberText(50, "5", 10, 5);  // purple at x, blue at x - 1
  EXPECT_EQ(Rgb(At(9, 8)), 0x0000FFu);
  EXPECT_EQ(Rgb(At(14, 8)), 0xC800C8u);
  window.ClearDC(kDrawKey);
  window.DrawNumberText(123456, "5", 10, 5);  // blue, written once
  EXPECT_EQ(FirstColumn(8), 10);
  EXPECT_EQ(Rgb(At(10, 8)), 0x0000FFu);
}

TEST_F(WindowDrawTest, ColourCodesChangeTheColourRunByRun) {
  uint32_t colour = 0xFFFFFF;
  window.TextOutColorCodedAt(0, 5, "^FF0000red^00FF00green", 0, colour, 0, 12, false);
  EXPECT_EQ(Rgb(At(0, 8)), 0xFF0000u);       // "red" in 0x0000FF
  EXPECT_EQ(Rgb(At(18, 8)), 0x00FF00u);      // "green" after three characters
  EXPECT_EQ(LastColumn(8), 18 + 5 * 6 - 2);  // eight characters written, the codes not
  EXPECT_EQ(colour, 0x00FF00u);

  window.ClearDC(kDrawKey);
  colour = 0xFFFFFF;
  window.TextOutColorCodedAt(0, 5, "a^GG0000", 0, colour, 0, 12, false);
  EXPECT_EQ(LastColumn(8), 8 * 6 - 2);  // a '^' without six digits is ordinary text
  window.ClearDC(kDrawKey);
  window.TextOutColorCodedAt(0, 5, "^GG0000b", 0, colour, 0, 12, false);
  EXPECT_EQ(LastColumn(8), 4);  // at the start the same bytes are a code: only "b"
  EXPECT_EQ(colour, 0u);
}

TEST_F(WindowDrawTest, ColourCodedRightAlignmentAndWidth) {
  uint32_t colour = 0;
  window.TextOutColorCodedRight(50, 5, "ab^FF0000cd", 0, colour, 0, 12);
  EXPECT_EQ(FirstColumn(8), 26);
  EXPECT_EQ(LastColumn(8), 48);
  const int code = window.GetTextWidth("^000000", 0, 0, 12, 0);
  EXPECT_EQ(window.GetColorCodedTextWidth("^FF0000ab", 0, 0, 12, 0), 9 * 6 - 2 * code + 6);
  EXPECT_EQ(window.GetColorCodedTextWidth("^000000ab", 0, 0, 12, 0), 9 * 6);
}

TEST_F(WindowDrawTest, MarkupRunsAreAligned) {
  window.DrawMarkupRun(10, 5, "abcde", 100, 6, 0, 16, 0xFFFFFF, 0);  // 40 pixels in 100, centred
  EXPECT_EQ(FirstColumn(10), 40);
  window.ClearDC(kDrawKey);
  window.DrawMarkupRun(50, 5, "ab", 0, 2, 0, 12, 0xFFFFFF, 0);  // right: ends at x
  EXPECT_EQ(FirstColumn(8), 38);
  window.ClearDC(kDrawKey);
  window.DrawMarkupRun(0, 5, "^0000FFab", 0, 0, 0, 12, 0, 0);
  EXPECT_EQ(Rgb(At(0, 8)), 0x0000FFu);  // 0x0000FF as RRGGBB is blue
}

TEST_F(WindowDrawTest, MarkupTextGivesTheHeightUsed) {
  EXPECT_EQ(window.TextOutMarkup(0, 0, "abcdef", 18, 2, 0, 0, 12, 0xFFFFFF, 0), 12 + 2 + 12);
  EXPECT_TRUE(Set(0, 17));  // the second line at 14
  EXPECT_EQ(window.TextOutMarkup(0, 0, "", 18, 2, 0, 0, 12, 0, 0), 0);
}

TEST_F(WindowDrawTest, FittingTextToAWidth) {
  EXPECT_EQ(window.FitPlainTextToWidth("abcdefgh", 36), "abc...");
  EXPECT_EQ(window.FitTextToWidth("<URL>site<INFO>http://x</INFO></URL>", 1000, 0, 12, 0), "site");
  EXPECT_EQ(window.FitTextToWidth("go <NAVIL>town2s2U</NAVIL>", 1000, 0, 12, 0), "go <town 152,180>");
  EXPECT_EQ(window.FitTextToWidth("<QUEST>q<INFO>7</INFO></QUEST>!", 1000, 0, 12, 0), "q!");
  const char* fits = "ab";
  EXPECT_EQ(window.EllipsizeText(fits, 100, 0, 12, 0), fits);
}

// Sprite frames fitted into a box.
class SpriteFitTest : public testing::Test {
 protected:
  // A sprite of one palette image of the size, and a frame of layers showing it.
  void Make(int width, int height, std::vector<kestest::ActLayerDesc> layers) {
    kestest::SprFrameDesc image;
    image.width = width;
    image.height = height;
    image.indices.assign(static_cast<size_t>(width) * height, 1);
    const auto bytes = kestest::WriteSpr(0x201, {image}, {}, {{255, 0, 0}, {0, 255, 0}});
    ASSERT_TRUE(sprite.Parse(bytes.data(), static_cast<uint32_t>(bytes.size()), "fit.spr"));
    for (const auto& l : layers) {
      CSpriteLayer layer;
      layer.m_x = l.x;
      layer.m_y = l.y;
      layer.m_sprIndex = l.sprIndex;
      layer.m_xScale = l.xScale;
      layer.m_yScale = l.yScale;
      frame.m_layers.push_back(layer);
    }
  }
  CSprRes sprite;
  CActFrame frame;
};

TEST_F(SpriteFitTest, ATallFrameIsScaledByItsHeightAndCentred) {
  Make(40, 80, {{}});
  int ox = 0, oy = 0;
  float scale = 0;
  ASSERT_TRUE(UIFrameWnd::FitSpriteFrame(&frame, &sprite, 40, 40, ox, oy, scale));
  EXPECT_FLOAT_EQ(scale, 0.5f);
  EXPECT_EQ(ox, 10);  // 20 pixels wide in 40
  EXPECT_EQ(oy, 0);
}

TEST_F(SpriteFitTest, ASmallFrameIsCentredUnscaled) {
  Make(10, 6, {{-4, -2, 0}});
  int ox = 0, oy = 0;
  float scale = 0;
  ASSERT_TRUE(UIFrameWnd::FitSpriteFrame(&frame, &sprite, 40, 40, ox, oy, scale));
  EXPECT_FLOAT_EQ(scale, 1.0f);
  EXPECT_EQ(ox, 4 + 15);
  EXPECT_EQ(oy, 2 + 17);
}

TEST_F(SpriteFitTest, AWideFrameIsScaledByItsWidth) {
  Make(80, 20, {{}});
  int ox = 0, oy = 0;
  float scale = 0;
  ASSERT_TRUE(UIFrameWnd::FitSpriteFrame(&frame, &sprite, 40, 40, ox, oy, scale));
  EXPECT_FLOAT_EQ(scale, 0.5f);
  EXPECT_EQ(ox, 0);
  EXPECT_EQ(oy, 15);  // 10 pixels high in 40
}

TEST_F(SpriteFitTest, NoImageNoFit) {
  Make(10, 10, {{0, 0, -1}});
  int ox = 0, oy = 0;
  float scale = 0;
  EXPECT_FALSE(UIFrameWnd::FitSpriteFrame(&frame, &sprite, 40, 40, ox, oy, scale));
  EXPECT_FALSE(UIFrameWnd::FitSpriteFrame(nullptr, &sprite, 40, 40, ox, oy, scale));
}

TEST(SpriteFrames, TheFrameOfTheMoment) {
  EXPECT_EQ(UIFrameWnd::SpriteFrameAt(350, 1000, 10), 3);
  EXPECT_EQ(UIFrameWnd::SpriteFrameAt(2350, 1000, 10), 3);
  EXPECT_EQ(UIFrameWnd::SpriteFrameAt(999, 1000, 10), 9);
  EXPECT_EQ(UIFrameWnd::SpriteFrameAt(350, 0, 10), 0);
  EXPECT_EQ(UIFrameWnd::SpriteFrameAt(350, -5, 10), 0);
}

TEST(NumberColours, OfTheFrameWindow) {
  EXPECT_EQ(UIFrameWnd::GetNumberColor(1000), std::make_pair(0x00FFFF, 0x0000FF));
  EXPECT_EQ(UIFrameWnd::GetNumberColor(999), std::make_pair(0xFFFF00, 0xFF0000));
  EXPECT_EQ(UIFrameWnd::GetNumberColor(-5), std::make_pair(0xFFFF00, 0));
  EXPECT_EQ(UIFrameWnd::GetNumberColor(5000000000LL), std::make_pair(0x7F00FF, 0x0000FF));
}

}  // namespace
