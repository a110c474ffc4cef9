// Check boxes, radio buttons, the bitmap tab strip, the resizer and the text tab strip, driven
// through the window manager's routing.
#include <gtest/gtest.h>

#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/tab.h"
#include "ui/controls/tabcontrol.h"

namespace {

struct SmallMessage {
  int message;
  intptr_t a1, a2, a3;
  bool operator==(const SmallMessage&) const = default;
};

// A window that keeps the messages its controls send it.
class SmallParent : public kestest::FakeWindow {
 public:
  using kestest::FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    messages.push_back({message, a1, a2, a3});
    if (message == kWndMsgCommand && answerWithState) sender->HandleMessage(this, kWndMsgStateChanged, 1, 0, 0, 0);
    return kestest::FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  void ClampToScreen() override { ++clamps; }
  std::vector<SmallMessage> messages;
  bool answerWithState = false;
  int clamps = 0;
};

class SmallControlsTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    parent = AddWindow<SmallParent>("parent", 100, 100, 300, 200);
  }
  void TearDown() override {
    ShellState.ReplayPlaybackActive = false;
    UiHarness::TearDown();
  }
  template <class C>
  C* Place(C* control, int x, int y, int w, int h) {
    control->Create(w, h);
    control->Move(x, y);
    parent->AddChild(control);
    return control;
  }
  SmallParent* parent = nullptr;
};

TEST_F(SmallControlsTest, GroupedCheckBoxSendsItsStateThenTheGroupOnEveryClick) {
  auto* box = Place(new UICheckBox, 10, 10, 20, 20);
  box->m_grouped = 1;
  box->m_groupValue = 4;
  Click(115, 115);
  Click(115, 115);
  EXPECT_EQ(parent->messages, (std::vector<SmallMessage>{{kWndMsgCommand, UICheckBox::kWindowId, 1, 0},
                                                         {kWndMsgChoiceChanged, 4, 0, 0},
                                                         {kWndMsgCommand, UICheckBox::kWindowId, 0, 0},
                                                         {kWndMsgChoiceChanged, 4, 0, 0}}));
  EXPECT_EQ(box->IsChecked(), 0);
}

TEST_F(SmallControlsTest, CheckBoxDoesNothingInPlaybackOrWhileInactive) {
  auto* box = Place(new UICheckBox, 10, 10, 20, 20);
  ShellState.ReplayPlaybackActive = true;
  Click(115, 115);
  ShellState.ReplayPlaybackActive = false;
  box->m_inactive = 1;
  Click(115, 115);
  box->SetCheck(1);
  EXPECT_TRUE(parent->messages.empty());
  EXPECT_EQ(box->IsChecked(), 0);
  box->m_inactive = 0;
  box->SetCheckQuiet(1);
  EXPECT_TRUE(parent->messages.empty());
  box->SetCheck(0);
  EXPECT_EQ(parent->messages, (std::vector<SmallMessage>{{kWndMsgCommand, UICheckBox::kWindowId, 0, 0}}));
}

TEST_F(SmallControlsTest, BitmapSettersOfMissingBitmapsGiveSizeZero) {
  auto* box = Place(new UICheckBox, 10, 10, 20, 20);
  box->SetBitmaps("missing_on.bmp", "missing_off.bmp");
  EXPECT_EQ(box->GetWidth(), 0);
  EXPECT_EQ(box->GetHeight(), 0);
  auto* grip = Place(new UIResizer, 0, 0, 12, 12);
  grip->SetBitmap("missing_grip.bmp");
  EXPECT_EQ(grip->GetWidth(), 0);
  EXPECT_EQ(grip->GetHeight(), 0);
}

TEST_F(SmallControlsTest, CheckBoxSizesToItsBitmapAndCaption) {
  kestest::ScopedFileSystem files;
  kestest::WriteDataFile(dir.Path(), "texture\\on.bmp", kestest::MakeBmp24(10, 12, std::vector<uint32_t>(120, 0)));
  kestest::WriteDataFile(dir.Path(), "texture\\off.bmp", kestest::MakeBmp24(9, 12, std::vector<uint32_t>(108, 0)));
  auto* box = Place(new UICheckBox, 10, 10, 20, 20);
  box->SetBitmaps("on.bmp", "off.bmp");
  EXPECT_EQ(box->GetWidth(), 10);
  EXPECT_EQ(box->GetHeight(), 12);
  box->SetBitmapsAndCaption("on.bmp", "off.bmp", "abcd");
  EXPECT_EQ(box->GetWidth(), 4 * 6 + 9 + 3);  // the caption beside the unchecked bitmap
  box->SetCheckQuiet(1);
  box->FitToCaption();
  EXPECT_EQ(box->GetWidth(), 4 * 6 + 10 + 3);
  InstanceCResourceCache()->UnloadAll();
}

TEST_F(SmallControlsTest, RadioKeepsItsLookUntilTheParentAnswers) {
  auto* radio = Place(new UIRadioBtn, 10, 10, 40, 12);
  radio->m_value = 7;
  Click(115, 115);
  EXPECT_EQ(parent->messages, (std::vector<SmallMessage>{{kWndMsgCommand, UIRadioBtn::kWindowId, 7, 0}}));
  EXPECT_EQ(radio->IsChecked(), 0);
  parent->answerWithState = true;
  Click(115, 115);
  EXPECT_EQ(radio->IsChecked(), 1);
  radio->m_enabled = 0;
  parent->messages.clear();
  Click(115, 115);
  EXPECT_TRUE(parent->messages.empty());
}

TEST_F(SmallControlsTest, BmpRadioLookFollowsDisabledCheckedHover) {
  UIBmpRadioBtn radio;
  radio.m_normalName = "n";
  radio.m_hoverName = "h";
  radio.m_checkedName = "c";
  radio.m_disabledName = "d";
  radio.m_layers = {{UICaptionLayer::kHover, 1, 2}, {UICaptionLayer::kChecked, 3, 4}};
  EXPECT_EQ(radio.BitmapOfLook(), "n");
  EXPECT_EQ(radio.CaptionLayer(), nullptr);
  radio.OnMouseEnter();
  EXPECT_EQ(radio.BitmapOfLook(), "h");
  EXPECT_EQ(radio.CaptionLayer()->x, 1);
  radio.HandleMessage(nullptr, kWndMsgStateChanged, 1, 0, 0, 0);
  EXPECT_EQ(radio.BitmapOfLook(), "c");
  EXPECT_EQ(radio.CaptionLayer()->x, 3);
  radio.m_disabled = 1;
  EXPECT_EQ(radio.BitmapOfLook(), "d");
}

TEST_F(SmallControlsTest, TabPressBelowTheLastSelectsTheLast) {
  auto* tab = Place(new UITab, 10, 10, 20, 65);
  tab->m_tabCount = 2;  // 2 tabs of 32: y 64 lies below the last
  Click(115, 174);
  Click(115, 174);  // already selected: nothing
  EXPECT_EQ(parent->messages, (std::vector<SmallMessage>{{kWndMsgTabChosen, 1, 0, 0}}));
  EXPECT_EQ(tab->GetSelected(), 1);
  tab->m_tabCount = 3;  // 3 tabs of 21
  EXPECT_EQ(tab->TabAt(59), 2);
  EXPECT_EQ(tab->TabAt(500), 2);
  EXPECT_EQ(tab->TabAt(-5), 0);
  tab->HandleMessage(parent, kWndMsgStateChanged, 0, 0, 0, 0);
  EXPECT_NE(tab->BitmapName().find("tab_itm_01.bmp"), std::string::npos);
  tab->m_kind = 3;
  EXPECT_NE(tab->BitmapName().find("tab_item_01.bmp"), std::string::npos);
  tab->m_kind = 4;
  EXPECT_EQ(tab->BitmapName(), "");
}

TEST_F(SmallControlsTest, TabLowerThanItsCountPicksTheFirst) {
  auto* tab = Place(new UITab, 10, 10, 20, 2);
  tab->m_tabCount = 3;
  EXPECT_EQ(tab->TabAt(1), 0);
  tab->m_tabCount = 0;
  EXPECT_EQ(tab->TabAt(1), 0);
}

TEST_F(SmallControlsTest, ResizerAtTheBottomReportsThePressWidthAndTheNewHeight) {
  auto* grip = Place(new UIResizer, 280, 190, 10, 10);
  grip->SetEdge(UIResizer::kEdgeBottom);
  MoveTo(385, 295);
  Frame();
  PressLeft();
  Frame();
  MoveTo(400, 320);
  Frame();
  ReleaseLeft();
  Frame();
  ASSERT_FALSE(parent->messages.empty());
  EXPECT_EQ(parent->messages.back(), (SmallMessage{kWndMsgResize, UIResizer::kEdgeBottom, 300, 225}));
  EXPECT_EQ(parent->clamps, 1);
  EXPECT_EQ(Manager().GetCapture(), nullptr);

  grip->SetEdge(UIResizer::kEdgeTopLeft);
  parent->messages.clear();
  MoveTo(385, 295);
  Frame();
  PressLeft();
  Frame();
  MoveTo(380, 290);
  Frame();
  ReleaseLeft();
  Frame();
  ASSERT_FALSE(parent->messages.empty());
  EXPECT_EQ(parent->messages.back(), (SmallMessage{kWndMsgResize, UIResizer::kEdgeTopLeft, 305, 205}));
}

TEST_F(SmallControlsTest, TabControlSizesToItsTabsAndReportsEveryChoice) {
  auto* tabs = new UITabControl;
  parent->AddChild(tabs);
  tabs->Create(1, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(tabs->m_selectedBack, UITabControl::kDefaultBackground);
  EXPECT_EQ(tabs->m_selectedFrame, UITabControl::kDefaultFrame);
  tabs->AddTab("a");
  tabs->AddTab("b");
  tabs->m_tabSizes = {50, 60};
  tabs->ResizeToTabs();
  EXPECT_EQ(tabs->GetWidth(), 109);
  EXPECT_EQ(tabs->GetHeight(), 21);
  EXPECT_EQ(tabs->GetTabAt(49, 0), 0);
  EXPECT_EQ(tabs->GetTabAt(50, 0), 1);
  EXPECT_EQ(tabs->GetTabAt(110, 0), -1);
  EXPECT_EQ(tabs->GetTabAt(-1, 0), -1) << "a point before the strip is on no tab";
  EXPECT_EQ(tabs->GetTabAt(-1000, 0), -1);

  tabs->SetCurTab(1);
  tabs->SetCurTab(5);
  EXPECT_EQ(tabs->GetCurTab(), 1);
  EXPECT_EQ(parent->messages, (std::vector<SmallMessage>{{kWndMsgTabChosen, 1, 0, 0}, {kWndMsgTabChosen, 1, 0, 0}}));
  EXPECT_EQ(tabs->RenameEdit()->GetX(), UITabControl::kParked);

  tabs->RemoveTab(0);
  EXPECT_EQ(tabs->GetTabCount(), 1);
  EXPECT_EQ(tabs->GetCurTab(), 0);
  EXPECT_EQ(tabs->GetWidth(), 60);
  tabs->RemoveTab(3);
  EXPECT_EQ(tabs->GetTabCount(), 1);
}

TEST_F(SmallControlsTest, EqualSizeTabsTakeTheLongestAndVerticalStripsStack) {
  auto* tabs = new UITabControl;
  parent->AddChild(tabs);
  tabs->Create(1, 20, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  tabs->AddTab("ab");
  tabs->AddTab("abcd");
  EXPECT_EQ(tabs->m_tabSizes, (std::vector<int32_t>{28, 28}));  // 4 characters of 6 + 4
  EXPECT_EQ(tabs->GetWidth(), 2 * 27 + 1);

  auto* vertical = new UITabControl;
  parent->AddChild(vertical);
  vertical->Create(0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  vertical->AddTab("ab");
  EXPECT_EQ(vertical->GetWidth(), 31);
  EXPECT_GT(vertical->GetHeight(), 1);
  EXPECT_EQ(vertical->GetTabAt(0, 0), 0);
  EXPECT_EQ(vertical->GetTabAt(0, -1), -1);
}

}  // namespace
