// The tip box manager's records: the current tip with its pages and picture, the page it is on,
// and the search over the titles.
#include <gtest/gtest.h>

#include "core/syslib/random.h"
#include "data/tipboxmgr.h"

namespace {

// "한글" in the process code page, and a word made of the second byte of one character and the
// first of the next.
constexpr const char* kTipsKorean = "\xC7\xD1\xB1\xDB";
constexpr const char* kTipsAcrossChars = "\xD1\xB1";

TEST(TipBoxTips, SelectingATipCopiesItOnItsFirstPage) {
  CTipBoxMgr tips;
  tips.AddTip(3, "Walking#hidden", true, "");
  tips.AddPage(3, "one");
  tips.AddPage(3, "two");
  tips.AddMark(3, TipMark{6, 0, 0, 0, 50, 50, 0});
  tips.AddMark(3, TipMark{-1, 0, 0, 0, 1, 1, 1});
  tips.AddTip(0, "never", true, "");
  EXPECT_EQ(tips.GetTip(0).title, "") << "id 0 is no tip";
  tips.SelectTip(3);
  EXPECT_EQ(tips.CurrentTip().title, "Walking#hidden");
  EXPECT_EQ(tips.PageIndex(), -1);
  EXPECT_EQ(tips.PageCount(), 2);
  EXPECT_EQ(tips.CurrentPageText(), "one") << "-1 shows the first page";
  EXPECT_FALSE(tips.IsLastPage());
  EXPECT_EQ(tips.CurrentTip().marks.size(), 1u) << "kind -1 adds no mark";
  EXPECT_TRUE(tips.HasMarks());
  EXPECT_EQ(tips.CurrentImage().kind, TipImageLayout::kKindNone);
  tips.SetPageIndex(1);
  EXPECT_EQ(tips.CurrentPageText(), "two");
  EXPECT_TRUE(tips.IsLastPage());
  tips.SetPageIndex(7);
  EXPECT_EQ(tips.CurrentPageText(), "") << "past the pages";
  tips.SelectTip(99);
  EXPECT_EQ(tips.CurrentTip().title, "Walking#hidden") << "an unknown id keeps the record shown";
  EXPECT_EQ(tips.GetSelectedTip(), 99);
}

TEST(TipBoxTips, SearchesListedTitlesByWholeCharacters) {
  CTipBoxMgr tips;
  tips.AddTip(5, std::string("A ") + kTipsKorean, true, "");
  tips.AddTip(2, "Walk fast", true, "");
  tips.AddTip(9, "Walk slowly", false, "");
  tips.AddTip(1, "walking", true, "");
  EXPECT_EQ(tips.SearchTitles("Walk"), (std::vector<int32_t>{2})) << "unlisted tips are not searched";
  EXPECT_EQ(tips.SearchTitles(kTipsKorean), (std::vector<int32_t>{5}));
  EXPECT_TRUE(tips.SearchTitles(kTipsAcrossChars).empty()) << "a match never starts on a trail byte";
  EXPECT_FALSE(tips.HasSearchResults());
  EXPECT_EQ(tips.SearchTitles("l"), (std::vector<int32_t>{1, 2})) << "in id order";
  EXPECT_TRUE(tips.HasSearchResults());
}

TEST(TipBoxTips, ARandomTipIsAListedOneBelowAThousand) {
  CTipBoxMgr tips;
  EXPECT_EQ(tips.SelectRandomTip().title, "") << "nothing to choose";
  tips.AddTip(1000, "too high", true, "");
  tips.AddTip(4, "hidden", false, "");
  tips.AddTip(7, "seven", true, "");
  tips.AddTip(8, "eight", true, "");
  SRand(1);
  const int draw = Rand();
  SRand(1);
  EXPECT_EQ(tips.SelectRandomTip().title, draw % 2 == 0 ? "seven" : "eight");
}

TEST(TipBoxTips, PicturesAreLaidOutInTheirCell) {
  // Cell 4: the first column of the second row; cell 3 the third column of the first.
  const TipImageLayout cell4 = CTipBoxMgr::LayOutImage(4, 100, false, 0, 0);
  EXPECT_FLOAT_EQ(cell4.x, 40.0f);
  EXPECT_FLOAT_EQ(cell4.y, 106.666664f + 70.33333f);
  EXPECT_FLOAT_EQ(CTipBoxMgr::LayOutImage(3, 100, false, 0, 0).x, 200.0f);
  // A bitmap that would leave the box on the left or under the title bar is clipped there.
  const TipImageLayout wide = CTipBoxMgr::LayOutImage(1, 100, false, 100, 120);
  EXPECT_FLOAT_EQ(wide.x, 1.0f);
  EXPECT_EQ(wide.clipLeft, 11);
  EXPECT_FLOAT_EQ(wide.y, 17.0f);
  EXPECT_EQ(wide.clipTop, 6);
  EXPECT_FLOAT_EQ(wide.w, 100.0f);
  EXPECT_EQ(wide.kind, TipImageLayout::kKindBitmap);
  // A sprite is moved back inside the picture's area.
  const TipImageLayout sprite = CTipBoxMgr::LayOutImage(9, 200, true, 40, 40);
  EXPECT_FLOAT_EQ(sprite.x, 240.0f - 80.0f);
  EXPECT_NEAR(sprite.y, 240.0f, 0.001f);
  EXPECT_FLOAT_EQ(sprite.scale, 2.0f);
  EXPECT_EQ(sprite.kind, TipImageLayout::kKindSprite);
}

}  // namespace
