// Static texts cut with "...", and static pictures, measured with the harness's fixed metrics
// (6 pixels a one-byte character, 12 a two-byte one, at height 12).
#include "ui/controls/uistatictext.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ui_harness.h"

namespace {

// Two double-byte characters in the client's code page.
const std::string kTwoWide = "\xB0\xA1\xB3\xAA";
const std::string kFirstWide = "\xB0\xA1";
const std::string kThreeWide = kTwoWide + "\xB4\xD9";

class StaticTexts : public kestest::UiHarness {
 protected:
  UIStaticText* Text(int width) {
    auto* t = new UIStaticText();
    t->Create(width, 12);
    Manager().AddWindow(t);
    return t;
  }
};

struct EllipsisCase {
  const char* name;
  std::string text;
  int width;
  std::string shown;
  bool truncated;
  std::string shownWide;  // the wide form stops one character earlier
};

class Ellipsis : public StaticTexts, public ::testing::WithParamInterface<EllipsisCase> {};

TEST_P(Ellipsis, CutsByWholeCharacters) {
  const EllipsisCase& c = GetParam();
  UIStaticText* t = Text(c.width);
  t->SetTextEllipsis(c.text.c_str());
  EXPECT_EQ(t->m_shownText, c.shown);
  EXPECT_EQ(t->m_fullText, c.text);
  EXPECT_EQ(t->m_truncated, c.truncated ? 1 : 0);
  UIStaticText* wide = Text(c.width);
  wide->SetTextEllipsisWide(c.text.c_str());
  EXPECT_EQ(wide->m_shownText, c.shownWide);
}

INSTANTIATE_TEST_SUITE_P(Texts, Ellipsis,
                         ::testing::Values(EllipsisCase{"Fits", kTwoWide, 24, kTwoWide, false, kTwoWide},
                                           EllipsisCase{"FirstAndDots", kThreeWide, 30, kFirstWide + "...", true,
                                                        kFirstWide + "..."},
                                           EllipsisCase{"DotsAlone", kTwoWide, 20, "...", true, kFirstWide + "..."},
                                           EllipsisCase{"OneByteStillShown", "W", 5, "W...", true, "W..."},
                                           EllipsisCase{"Ascii", "abcdef", 30, "ab...", true, "ab..."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StaticTexts, WithoutASurfaceTheWholeTextShows) {
  UIStaticText t;
  t.SetTextEllipsis("a long text");
  EXPECT_EQ(t.m_shownText, "a long text");
  EXPECT_EQ(t.m_truncated, 0);
}

TEST_F(StaticTexts, AutoEllipsisShrinksToAFittingText) {
  UIStaticText* t = Text(100);
  t->SetTextAutoEllipsis("abc", 0);
  EXPECT_EQ(t->GetWidth(), 18);
  UIStaticText* cut = Text(20);
  cut->SetTextAutoEllipsis("abcdef", 1);
  EXPECT_EQ(cut->m_truncated, 1);
  EXPECT_EQ(cut->m_outline, 1);
}

TEST_F(StaticTexts, NumbersColoursAndFitWidth) {
  UIStaticText* t = Text(100);
  t->SetNumber(-42);
  EXPECT_EQ(t->m_shownText, "-42");
  t->SetTextColor(1, 2, 3);
  EXPECT_EQ(t->GetTextColorRef(), 0x030201u);
  t->SetTextFitWidth("abcd");
  EXPECT_EQ(t->GetWidth(), 26);
}

TEST_F(StaticTexts, AMissingBitmapSizesThePictureZero) {
  UIStaticBitmap b;
  b.Create(30, 30);
  b.SetBitmap("no_such_picture.bmp");
  EXPECT_EQ(b.GetWidth(), 0);
  EXPECT_EQ(b.GetHeight(), 0);
  EXPECT_EQ(b.m_bitmapName, "no_such_picture.bmp");
}

// A window that logs the presses reaching it.
TEST_F(StaticTexts, AnInvisiblePictureStillPassesClicksToItsParent) {
  kestest::FakeWindow* parent = AddWindow("parent", 100, 100, 100, 100);
  auto* picture = new UIStaticBitmap();
  picture->Create(20, 20);
  picture->Move(10, 10);
  picture->m_bitmapName = "x.bmp";
  picture->SetState(UIStaticBitmap::kLookNothing);
  parent->AddChild(picture);
  Click(115, 115);
  EXPECT_TRUE(log.Has("parent OnLButtonDown 15 15"));
}

}  // namespace
