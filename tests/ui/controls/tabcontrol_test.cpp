// The text tab strip drawn into its surface, its drag reports and the rename of a tab in place.
#include "ui/controls/tabcontrol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "support/ui_harness.h"
#include "ui/controls/editvariants.h"
#include "ui/language.h"
#include "ui/uimessagebox.h"

namespace {

struct TabMessage {
  int message;
  intptr_t a1, a2, a3;
  std::string text;  // a1 read as a text for a rename report
  bool operator==(const TabMessage&) const = default;
};

class TabParent : public kestest::FakeWindow {
 public:
  using kestest::FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    const bool renamed = message == kWndMsgBeforeDraw && a1 != 0;
    messages.push_back({message, a1, a2, a3, renamed ? reinterpret_cast<const char*>(a1) : ""});
    return kestest::FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (const TabMessage& m : messages) numbers.push_back(m.message);
    return numbers;
  }
  std::vector<TabMessage> messages;
};

constexpr uint32_t kFrameCurrent = 0x0000C0, kFrameOther = 0x00C000, kFillCurrent = 0x303030, kFillOther = 0x505050;

class TabControlTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();  // the Korean service's own texts
    CurrentLanguage()->ClearInput();
    parent = AddWindow<TabParent>("parent", 100, 100, 300, 200);
  }
  void TearDown() override {
    CurrentLanguage()->ClearInput();
    UiHarness::TearDown();
  }
  // Two tabs of 50 and 60 pixels at (10, 10) of the parent.
  UITabControl* AddTabs(int style, uint8_t renamable = 0) {
    auto* tabs = new UITabControl;
    parent->AddChild(tabs);
    tabs->Create(style, 20, 0, 0, 0, renamable, kFillCurrent, kFillOther, kFrameCurrent, kFrameOther, 0, 0);
    tabs->Move(10, 10);
    tabs->AddTab("one");
    tabs->AddTab("two");
    tabs->m_tabSizes = {50, 60};
    tabs->ResizeToTabs();
    parent->messages.clear();
    return tabs;
  }
  // The pixel in the drawing order of the colours, 0x00BBGGRR.
  static uint32_t At(const UIWindow& w, int x, int y) {
    const uint32_t rgb = w.GetSurface()->GetPixel(x, y);
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
  }
  TabParent* parent = nullptr;
};

TEST_F(TabControlTest, ATopStripOfFiftyAndSixtyIs109By21) {
  UITabControl* tabs = AddTabs(1);
  EXPECT_EQ(tabs->GetWidth(), 109);
  EXPECT_EQ(tabs->GetHeight(), 21);
  EXPECT_EQ(tabs->TabStart(1), 49);
}

TEST_F(TabControlTest, EveryPressOnATabSends22AndBeyondTheLastNothing) {
  AddTabs(1);
  Click(100 + 10 + 60, 100 + 15);  // tab 1
  Click(100 + 10 + 60, 100 + 15);  // the current tab again
  Click(100 + 10 + 5, 100 + 15);   // tab 0
  std::vector<intptr_t> chosen;
  for (const TabMessage& m : parent->messages) {
    if (m.message == kWndMsgTabChosen) chosen.push_back(m.a1);
  }
  EXPECT_EQ(chosen, (std::vector<intptr_t>{1, 1, 0}));
  parent->messages.clear();
  UITabControl* wide = AddTabs(1);
  wide->Resize(200, 21);  // the control reaches past its last tab
  Click(100 + 10 + 150, 100 + 15);
  for (const TabMessage& m : parent->messages) EXPECT_NE(m.message, kWndMsgTabChosen);
}

TEST_F(TabControlTest, DragsAreReportedAfterMovesOfMoreThanFiveLeftOrUp) {
  UITabControl* tabs = AddTabs(1);
  MoveTo(100 + 10 + 60, 100 + 15);
  Frame();
  PressLeft();
  Frame();
  ASSERT_EQ(Manager().GetCapture(), tabs);
  parent->messages.clear();
  tabs->m_lastDragX = tabs->m_lastDragY = 0;  // nothing stored yet
  const int points[][2] = {{70, 10}, {80, 10}, {70, 16}, {65, 10}, {64, 10}, {64, 5}, {64, 4}};
  std::vector<std::pair<int, int>> reported;
  for (const auto& p : points) {
    const size_t before = parent->messages.size();
    tabs->OnMouseMove(p[0], p[1]);
    if (parent->messages.size() > before) reported.emplace_back(p[0], p[1]);
  }
  // The first move is stored; right or down never reports; 6 to the left or up does.
  EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{70, 10}, {64, 10}, {64, 4}}));
  EXPECT_EQ(parent->messages.back(), (TabMessage{kWndMsgTabIndex, 1, 0, 0, ""}));
  ReleaseLeft();
  Frame();
  const size_t before = parent->messages.size();
  tabs->OnMouseMove(0, 0);
  EXPECT_EQ(parent->messages.size(), before) << "without the capture nothing is reported";
}

struct StyleCase {
  int style;
  // A pixel of the current tab's fill, of its border, of the other tab's fill and where the other
  // tab's outer edge stepped back (the transparent key).
  int fillX, fillY, borderX, borderY, otherFillX, otherFillY, keyX, keyY;
  // Where the closing line runs along the other tab's content side; the current tab's cut corner.
  int closeX, closeY, cornerX, cornerY;
};

class TabStyles : public TabControlTest, public testing::WithParamInterface<StyleCase> {};

TEST_P(TabStyles, CurrentTabOpensIntoTheContentAndOthersAreClosed) {
  UITabControl* tabs = AddTabs(GetParam().style);
  tabs->ClearDC(UIWindow::kColorKey);
  tabs->OnDraw();
  const StyleCase& c = GetParam();
  EXPECT_EQ(parent->Numbers(), std::vector<int>{kWndMsgBeforeDraw}) << "116 at the start of a draw";
  EXPECT_EQ(At(*tabs, c.fillX, c.fillY), kFillCurrent);
  EXPECT_EQ(At(*tabs, c.borderX, c.borderY), kFrameCurrent);
  EXPECT_EQ(At(*tabs, c.otherFillX, c.otherFillY), kFillOther);
  EXPECT_EQ(At(*tabs, c.keyX, c.keyY), UIWindow::kColorKey & 0xFFFFFF);
  EXPECT_EQ(At(*tabs, c.closeX, c.closeY), kFrameCurrent);
  EXPECT_EQ(At(*tabs, c.cornerX, c.cornerY), UIWindow::kColorKey & 0xFFFFFF) << "the outer corner is cut";
}

// Tab 0 (50 long) is current, tab 1 starts 49 further along the strip; the strip is 21 thick. The
// pixels stay clear of the names.
INSTANTIATE_TEST_SUITE_P(FourSides, TabStyles,
                         testing::Values(StyleCase{1, 10, 10, 10, 0, 55, 10, 70, 0, 70, 20, 0, 0},
                                         StyleCase{3, 10, 10, 10, 20, 55, 10, 70, 20, 70, 0, 0, 20},
                                         StyleCase{0, 15, 46, 0, 10, 15, 103, 0, 70, 20, 70, 0, 0},
                                         StyleCase{2, 15, 46, 20, 10, 15, 103, 20, 70, 0, 70, 20, 0}));

TEST_F(TabControlTest, ARenameTakesTheNewNameAndReportsIt) {
  UITabControl* tabs = AddTabs(1, 1);
  tabs->OnLButtonDblClk(10, 10);
  UIEditCtrl2* edit = tabs->RenameEdit();
  EXPECT_EQ(edit->GetX(), 2);
  EXPECT_EQ(edit->GetWidth(), 46);
  EXPECT_EQ(edit->GetHeight(), 19);
  EXPECT_EQ(Manager().GetFocus(), edit);
  EXPECT_STREQ(edit->GetText(), "one");
  CurrentLanguage()->ClearInput();
  tabs->HandleMessage(edit, kWndMsgEnter, 0, 0, 0, 0);  // an empty name keeps the edit open
  EXPECT_TRUE(tabs->IsRenaming());
  CurrentLanguage()->InsertText("ab");
  tabs->HandleMessage(edit, kWndMsgEnter, 0, 0, 0, 0);
  EXPECT_FALSE(tabs->IsRenaming());
  EXPECT_EQ(tabs->m_tabNames[0], "ab");
  EXPECT_EQ(tabs->m_tabSizes[0], 12);  // two characters of 6
  ASSERT_FALSE(parent->messages.empty());
  EXPECT_EQ(parent->messages.back(), (TabMessage{kWndMsgBeforeDraw, parent->messages.back().a1, 0, 109, "ab"}))
      << "the control became narrower than its former 109";
}

TEST_F(TabControlTest, ANameTooLongForTheParentIsRefusedWith1577) {
  UITabControl* tabs = AddTabs(1, 1);
  tabs->OnLButtonDblClk(10, 10);
  // (6 x 18 + 0) x 2 tabs = 216 is not below 300 - 90.
  CurrentLanguage()->ClearInput();
  CurrentLanguage()->InsertText("abcdefghijklmnopqr");
  tabs->HandleMessage(tabs->RenameEdit(), kWndMsgEnter, 0, 0, 0, 0);
  EXPECT_EQ(tabs->m_tabNames[0], "one");
  EXPECT_FALSE(tabs->IsRenaming());
  bool shown = false;
  for (UIWindow* w : Manager().PendingDeletes()) {
    auto* box = dynamic_cast<UIMessageBox*>(w);
    if (!box || box->DisplayText() != GetMsgString(1577)) continue;
    shown = true;
    EXPECT_EQ(box->Caption(), UIMessageBox::CaptionForText(UIMessageBox::kKoreanCaption));
  }
  EXPECT_TRUE(shown);
}

TEST_F(TabControlTest, EnterFromAnotherChildGoesOnAndCancelKeepsTheName) {
  UITabControl* tabs = AddTabs(1, 1);
  tabs->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
  EXPECT_EQ(parent->Numbers(), std::vector<int>{kWndMsgEnter});
  tabs->OnLButtonDblClk(10, 10);
  CurrentLanguage()->ClearInput();
  CurrentLanguage()->InsertText("xy");
  tabs->HandleMessage(tabs->RenameEdit(), kWndMsgEnter, 1, 0, 0, 0);
  EXPECT_EQ(tabs->m_tabNames[0], "one");
  EXPECT_FALSE(tabs->IsRenaming());
  auto* bottom = AddTabs(3, 0);
  bottom->OnLButtonDblClk(10, 10);
  EXPECT_FALSE(bottom->IsRenaming()) << "without the rename flag a double click does nothing";
}

}  // namespace
