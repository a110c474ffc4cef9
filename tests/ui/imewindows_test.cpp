// The input method's windows, driven through the window procedure by a candidate source of the
// input method's own (the system gives none on Linux).
#include "ui/imewindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "platform/ime.h"
#include "support/ui_harness.h"
#include "ui/language.h"
#include "ui/windowids.h"

namespace {

class ImeWindows : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    plat::Ime().Reset();
  }
  void TearDown() override {
    plat::Ime().Reset();
    CurrentLanguage()->ClearInput();
    window.Queue(WM_IME_NOTIFY, IMN_CLOSECANDIDATE, 0);
    Frame();
    ClientInfo.LanguageId = 0;
    UiHarness::TearDown();
  }
  // Offers that many candidates "c1", "c2" ... with one selected, as the input method would.
  void OfferCandidates(int count, int selected) {
    std::vector<std::u16string> texts;
    for (int i = 1; i <= count; ++i) {
      std::u16string text = u"c";
      for (char c : std::to_string(i)) text.push_back(static_cast<char16_t>(c));
      texts.push_back(text);
    }
    plat::Ime().SetCandidates(texts, selected);
    window.Queue(WM_IME_NOTIFY, IMN_OPENCANDIDATE, 0);
    Frame();
  }
  UICandidateWnd* Candidates() { return dynamic_cast<UICandidateWnd*>(Manager().FindWindowById(kWindowIdCandidate)); }
};

TEST_F(ImeWindows, TwentyCandidatesWithTheEleventhSelectedShowPageTwoOfThree) {
  ClientInfo.LanguageId = 2;  // japan: the vertical list
  OfferCandidates(20, 10);
  UICandidateWnd* w = Candidates();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetInfo().count, 9);
  EXPECT_EQ(w->GetCandidate(0), "c10");
  EXPECT_EQ(w->GetCandidate(8), "c18");
  EXPECT_EQ(w->GetInfo().selectionInPage, 1);
  EXPECT_EQ(w->PageText(), "2 / 3");
  // Entries "9 c18" are the widest: 5 bytes of 6 pixels, + 8, + 22; nine rows of 20 + 14.
  EXPECT_EQ(w->GetWidth(), 30 + 8 + 22);
  EXPECT_EQ(w->GetHeight(), 9 * 20 + 14);
}

TEST_F(ImeWindows, HorizontalListHasBothArrowsActiveInTheMiddlePage) {
  ClientInfo.LanguageId = 0;
  OfferCandidates(20, 10);
  UICandidateWnd* w = Candidates();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->LeftArrowColor(), UICandidateWnd::kArrowActive);
  EXPECT_EQ(w->RightArrowColor(), UICandidateWnd::kArrowActive);
  // "1 c10" ... "9 c18": nine entries of 30 pixels, each + 8, and 22.
  EXPECT_EQ(w->GetWidth(), 9 * 38 + 22);
}

TEST_F(ImeWindows, NineCandidatesArePageOneOfOneWithInactiveArrows) {
  OfferCandidates(9, 0);
  UICandidateWnd* w = Candidates();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->PageText(), "1 / 1");
  EXPECT_EQ(w->LeftArrowColor(), UICandidateWnd::kArrowInactive);
  EXPECT_EQ(w->RightArrowColor(), UICandidateWnd::kArrowInactive);
}

TEST_F(ImeWindows, LastPageHoldsTheRemainingCandidates) {
  OfferCandidates(20, 19);
  UICandidateWnd* w = Candidates();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetInfo().count, 2);
  EXPECT_EQ(w->GetInfo().page, 2);
  EXPECT_EQ(w->GetInfo().lastPage, 2);
  EXPECT_EQ(w->LeftArrowColor(), UICandidateWnd::kArrowActive);
  EXPECT_EQ(w->RightArrowColor(), UICandidateWnd::kArrowInactive);
}

TEST_F(ImeWindows, ClosingTheCandidateListClosesTheWindow) {
  OfferCandidates(5, 0);
  ASSERT_NE(Candidates(), nullptr);
  window.Queue(WM_IME_NOTIFY, IMN_CLOSECANDIDATE, 0);
  Frame();
  EXPECT_EQ(Candidates(), nullptr);
}

TEST_F(ImeWindows, WithoutACandidateSourceTheListNeverOpens) {
  window.Queue(WM_IME_STARTCOMPOSITION, 0, 0);
  plat::Ime().SetComposition("\xED\x95\x9C", 1);
  window.Queue(WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS);
  window.Queue(WM_IME_NOTIFY, IMN_OPENCANDIDATE, 0);
  Frame();
  Frame();
  EXPECT_EQ(Candidates(), nullptr);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdKeyStroke), nullptr);
}

struct CompositionCase {
  int textWidth;
  int width;
};
class CompositionWidth : public testing::TestWithParam<CompositionCase> {};

TEST_P(CompositionWidth, RoundsUpToTwentyEightsAndNeverBelowThirtyFour) {
  EXPECT_EQ(UICompositionWnd::WidthForText(GetParam().textWidth), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Widths, CompositionWidth,
                         testing::Values(CompositionCase{7, 34}, CompositionCase{50, 84}, CompositionCase{0, 34},
                                         CompositionCase{36, 56}, CompositionCase{64, 84}, CompositionCase{65, 112}));

TEST_F(ImeWindows, CompositionWindowTakesItsTextAndWidth) {
  UIWindow* w = Manager().CreateWindowById(kWindowIdComposition);
  ASSERT_NE(dynamic_cast<UICompositionWnd*>(w), nullptr);
  w->HandleMessage(nullptr, kWndMsgComposition, reinterpret_cast<intptr_t>("abcdefgh"), 0, 0, 0);  // 48 px
  EXPECT_EQ(w->GetWidth(), 84);
  EXPECT_EQ(w->GetHeight(), 34);
  w->HandleMessage(nullptr, kWndMsgComposition, 0, 0, 0, 0);
  EXPECT_EQ(dynamic_cast<UICompositionWnd*>(w)->GetComposition(), "abcdefgh");
}

TEST_F(ImeWindows, KeyStrokeWindowOfAChinaServiceOpensEmpty) {
  ClientInfo.LanguageId = 3;
  UIWindow* w = Manager().CreateWindowById(kWindowIdKeyStroke);
  ASSERT_NE(dynamic_cast<UIKeyStrokeWnd*>(w), nullptr);
  w->Create(60, 18);
  w->ClearDC(0x123456);
  w->Invalidate();
  Frame();
  for (int x = 0; x < 60; x += 7) EXPECT_EQ(w->GetSurface()->GetPixel(x, 5), w->GetSurface()->GetPixel(0, 0));
}

}  // namespace
