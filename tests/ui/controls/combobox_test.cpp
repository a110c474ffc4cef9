// Combo boxes: the drop-down lists (hover selects, release picks, Enter, the selection messages and
// the range that keeps the selection in view) and the closed boxes that open and close them.
#include "ui/controls/combobox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "support/ui_bitmaps.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/windowids.h"
#include "windows/dialog/comboboxidwnd.h"
#include "windows/dialog/comboboxwnd.h"

namespace {

using kestest::FakeWindow;

struct ComboMessage {
  int message;
  intptr_t a1, a2;
  bool operator==(const ComboMessage&) const = default;
};

// A window that keeps the picks (39) and refreshes (23) that reach it.
class PickTaker : public FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kWndMsgEntryPicked || message == kWndMsgRefreshData) messages.push_back({message, a1, a2});
    return FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<ComboMessage> messages;
};

class ComboBoxes : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    bitmaps = std::make_unique<kestest::ScopedUiBitmaps>(dir.Path());
    for (const char* name : {"txtbox_btn_a", "txtbox_btn_b", "txtbox_btn_c"}) {
      bitmaps->Add(std::string("basic_interface\\") + name + ".bmp", 16, 16, 0x808080);
    }
    makers.Set(kWindowIdComboBox, [this] { return new FakeWindow("dropdown", &log); });
    parent = AddWindow<PickTaker>("parent", 100, 100, 300, 300);
  }
  void TearDown() override {
    ShellState.ReplayPlaybackActive = false;
    bitmaps.reset();
    UiHarness::TearDown();
  }
  template <class List>
  List* PlaceList(UIWindow* owner, int rows, int height = 64) {
    auto* list = new List();
    list->Init(10, 20, 120, height, 0);
    owner->AddChild(list);
    for (int i = 0; i < rows; ++i) {
      const std::string text = "row" + std::to_string(i);
      list->HandleMessage(nullptr, kWndMsgAddEntry, reinterpret_cast<intptr_t>(text.c_str()), 0x0000FF, 0, 0);
    }
    return list;
  }
  static void Send(UIWindow* w, int message, intptr_t a1 = 0) { w->HandleMessage(nullptr, message, a1, 0, 0, 0); }
  bool DropDownOpen() { return Manager().FindWindowById(kWindowIdComboBox) != nullptr; }
  void OpenDropDown() {
    ASSERT_NE(Manager().CreateWindowById(kWindowIdComboBox), nullptr);
    Frame();
  }

  std::unique_ptr<kestest::ScopedUiBitmaps> bitmaps;
  kestest::ScopedWindowMakers makers;
  PickTaker* parent = nullptr;
};

TEST_F(ComboBoxes, EnterWithAnOwnerNamingNoWindowSendsNothingButClosesTheDropDown) {
  OpenDropDown();
  UIComboBox* list = PlaceList<UIComboBox>(parent, 3);
  Send(list, kWndMsgSelectRow, 1);
  Send(list, kWndMsgEnter);
  EXPECT_TRUE(parent->messages.empty());
  Frame();
  EXPECT_FALSE(DropDownOpen());
  // With an owner that is open, the owner hears the pick.
  auto* owner = AddWindowOfId<PickTaker>(kWindowIdMakeChar, "owner", 0, 0, 50, 50);
  Send(list, kWndMsgSetOwner, kWindowIdMakeChar);
  Send(list, kWndMsgEnter);
  EXPECT_EQ(owner->messages, (std::vector<ComboMessage>{{kWndMsgEntryPicked, 1, 0}}));
  EXPECT_TRUE(parent->messages.empty());
}

struct SelectCase {
  int message;
  intptr_t a1;
  int before;
  int after;
};

class ComboSelection : public ComboBoxes, public testing::WithParamInterface<SelectCase> {};

TEST_P(ComboSelection, StaysWithinTheRows) {
  UIComboBoxEx* list = PlaceList<UIComboBoxEx>(parent, 5);
  list->SetCurSel(GetParam().before);
  Send(list, GetParam().message, GetParam().a1);
  EXPECT_EQ(list->GetCurSel(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Messages, ComboSelection,
                         testing::Values(SelectCase{kWndMsgSelectRow, 9, 0, 4}, SelectCase{kWndMsgSelectRow, -3, 2, 0},
                                         SelectCase{kWndMsgSelectRow, 2, 0, 2}, SelectCase{kWndMsgUp, 0, 0, 0},
                                         SelectCase{kWndMsgUp, 0, 3, 2}, SelectCase{kWndMsgDown, 0, 4, 4},
                                         SelectCase{kWndMsgDown, 0, 1, 2}));

TEST_F(ComboBoxes, TheViewFollowsTheSelectionAndAnEmptyListIgnoresSteps) {
  UIComboBoxEx* list = PlaceList<UIComboBoxEx>(parent, 10);  // four rows shown
  Send(list, kWndMsgSelectRow, 8);
  EXPECT_EQ(list->GetFirstVisibleRow(), 5);
  EXPECT_EQ(list->GetVertScrollBar()->GetPos(), 5);
  EXPECT_EQ(list->GetVertScrollBar()->GetRange(), 6);
  Send(list, kWndMsgSelectRow, 1);
  EXPECT_EQ(list->GetFirstVisibleRow(), 1);
  UIComboBoxEx* empty = PlaceList<UIComboBoxEx>(parent, 0);
  empty->SetCurSel(-1);
  Send(empty, kWndMsgDown);
  EXPECT_EQ(empty->GetCurSel(), -1);
}

TEST_F(ComboBoxes, HoverSelectsAndReleasePicksForTheParentWithoutAnOwner) {
  OpenDropDown();
  UIComboBox* list = PlaceList<UIComboBox>(parent, 3);
  MoveTo(115, 140);  // row 1
  Frame();
  EXPECT_EQ(list->GetCurSel(), 1);
  PressLeft();
  Frame();
  EXPECT_EQ(list->GetCurSel(), 1);  // a press selects nothing of its own
  ReleaseLeft();
  Frame();
  EXPECT_EQ(parent->messages, (std::vector<ComboMessage>{{kWndMsgEntryPicked, 1, 0}}));
  Frame();
  EXPECT_FALSE(DropDownOpen());
}

TEST_F(ComboBoxes, IdListReportsTheRowsIdAndItsExtraValue) {
  UIComboBoxID* list = new UIComboBoxID();
  list->Init(10, 20, 120, 64, 0);
  parent->AddChild(list);
  list->HandleMessage(nullptr, kWndMsgAddEntry, reinterpret_cast<intptr_t>("plain"), 40, 0, 0);
  list->HandleMessage(nullptr, kWndMsgAddEntry, reinterpret_cast<intptr_t>("extra"), 41, 777, 0);
  Click(115, 140);
  Click(115, 125);
  Click(115, 160);  // below the rows: no row, no id
  EXPECT_EQ(parent->messages, (std::vector<ComboMessage>{{kWndMsgEntryPicked, 41, 777}, {kWndMsgEntryPicked, 40, 0}}));
  EXPECT_EQ(list->GetExtraValues().size(), 1u);
}

class ClosedCombo : public ComboBoxes {
 protected:
  void SetUp() override {
    ComboBoxes::SetUp();
    combo = new UIComboBoxDefWnd();
    combo->Create(100, 16);
    combo->Move(10, 10);  // (110, 110) on the screen
    parent->AddChild(combo);
    for (const char* text : {"north", "south"}) combo->AddItem(text, 0);
  }
  UIComboBoxDefWnd* combo = nullptr;
};

TEST_F(ClosedCombo, BuildsItsFaceArrowListAndText) {
  EXPECT_EQ(combo->GetArrow()->GetId(), UIComboBoxDefWnd::kArrowId);
  EXPECT_EQ(combo->GetArrow()->GetX(), 84);
  EXPECT_EQ(combo->GetList()->GetY(), 16);
  EXPECT_EQ(combo->GetList()->GetHeight(), 40);
  EXPECT_EQ(combo->GetSelectedText(), "(NO SELECT)");
  EXPECT_FALSE(combo->IsOpen());
}

TEST_F(ClosedCombo, OpeningAndClosingTwiceLeavesTheHeightAndTellsTheParent) {
  Click(120, 115);  // the face
  EXPECT_TRUE(combo->IsOpen());
  EXPECT_EQ(combo->GetHeight(), 56);
  Click(195, 115);  // the arrow
  EXPECT_FALSE(combo->IsOpen());
  EXPECT_EQ(combo->GetHeight(), 16);
  EXPECT_EQ(parent->messages, (std::vector<ComboMessage>{{kWndMsgRefreshData, 0, 0}, {kWndMsgRefreshData, 0, 0}}));
}

TEST_F(ClosedCombo, APickClosesTheListAndAReleaseBelowTheRowsIsIgnored) {
  Click(120, 115);
  parent->messages.clear();
  MoveTo(120, 145);  // list row 1 (y 16 + 16 .. )
  Frame();
  PressLeft();
  Frame();
  ReleaseLeft();
  Frame();
  EXPECT_FALSE(combo->IsOpen());
  EXPECT_EQ(combo->GetSelectedText(), "south");
  EXPECT_EQ(parent->messages, (std::vector<ComboMessage>{{kWndMsgRefreshData, 0, 0}, {kWndMsgEntryPicked, 1, 0}}));
  Click(120, 115);
  parent->messages.clear();
  clock.Advance(1000);
  MoveTo(120, 162);  // below the two rows
  Frame();
  EXPECT_EQ(combo->GetList()->GetCurSel(), -1);
  PressLeft();
  Frame();
  ReleaseLeft();
  Frame();
  EXPECT_TRUE(combo->IsOpen());
  EXPECT_TRUE(parent->messages.empty());
  EXPECT_EQ(combo->GetSelectedText(), "south");
}

TEST_F(ClosedCombo, APickTheReplayDoesNotAllowChangesNothing) {
  parent->SetId(22);  // a window the user does not operate during playback
  Click(120, 115);
  ShellState.ReplayPlaybackActive = true;
  parent->messages.clear();
  combo->HandleMessage(combo->GetList(), kWndMsgEntryPicked, 0, 0, 0, 0);
  EXPECT_TRUE(combo->IsOpen());
  EXPECT_EQ(combo->GetSelectedText(), "(NO SELECT)");
  EXPECT_TRUE(parent->messages.empty());
}

TEST_F(ClosedCombo, SelectingByIndexOrMessageShowsTheTextSilently) {
  combo->SelectIndex(1);
  EXPECT_EQ(combo->GetSelectedText(), "south");
  EXPECT_EQ(combo->GetList()->GetCurSel(), 1);
  combo->HandleMessage(nullptr, kWndMsgAppendText, 0, 0, 0, 0);
  EXPECT_EQ(combo->GetSelectedText(), "north");
  combo->HandleMessage(nullptr, kWndMsgAppendText, -1, 0, 0, 0);
  EXPECT_EQ(combo->GetSelectedText(), "north");
  combo->SelectIndex(7);  // no such row: an empty text
  EXPECT_EQ(combo->GetSelectedText(), "");
  EXPECT_TRUE(parent->messages.empty());
}

TEST_F(ComboBoxes, ItemStoreBoxOpensUpwardAtItsColumn) {
  for (const char* name : {"combo_btn_a", "combo_btn_b", "combo_btn_c"}) {
    bitmaps->Add(std::string("basic_interface\\") + name + ".bmp", 12, 14, 0x808080);
  }
  auto* store = new UIItemStoreComboBoxWnd();
  store->Create(80, 14);
  store->Move(214, 200);
  parent->AddChild(store);
  EXPECT_EQ(store->GetList()->GetShow(), 0);
  store->HandleMessage(nullptr, kWndMsgCommand, UIComboBoxDefWnd::kArrowId, 0, 0, 0);
  EXPECT_EQ(store->GetY(), 160);
  EXPECT_EQ(store->GetHeight(), 54);
  EXPECT_EQ(store->GetArrow()->GetY(), 40);
  EXPECT_EQ(store->GetTextField()->GetY(), 43);
  EXPECT_EQ(store->GetList()->GetShow(), 1);
  store->HandleMessage(nullptr, kWndMsgCommand, UIComboBoxDefWnd::kArrowId, 0, 0, 0);
  EXPECT_EQ(store->GetY(), 200);
  EXPECT_EQ(store->GetArrow()->GetY(), 0);
  EXPECT_TRUE(parent->messages.empty());  // no refresh message of its own
  // A pick of the store's list goes to the box, and a row below zero is ignored.
  store->HandleMessage(store->GetList(), kWndMsgEntryPicked, -1, 0, 0, 0);
  EXPECT_TRUE(parent->messages.empty());
}

class DropDownWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    parent = AddWindow<PickTaker>("parent", 100, 100, 300, 300);
    control = new UINewComboBoxCtrl();
    control->Create(120, 18);
    control->Move(20, 30);  // (120, 130) on the screen
    parent->AddChild(control);
    for (const char* item : {"one", "two", "three", "four", "five"}) control->AddItem(item);
  }
  UIComboBoxWndBase* DropDown() {
    return dynamic_cast<UIComboBoxWndBase*>(Manager().FindWindowById(kWindowIdComboBox));
  }
  PickTaker* parent = nullptr;
  UINewComboBoxCtrl* control = nullptr;
};

TEST_F(DropDownWindow, TheControlFillsTheSharedWindowBelowItselfAndOwnsIt) {
  control->HandleMessage(nullptr, kWndMsgCommand, UINewComboBoxCtrl::kArrowId, 0, 0, 0);
  UIComboBoxWndBase* dropDown = DropDown();
  ASSERT_NE(dropDown, nullptr);
  EXPECT_EQ(dropDown->GetHeight(), 80);  // five items of 16 pixels
  EXPECT_EQ(dropDown->GetWidth(), 120);
  EXPECT_EQ(dropDown->GetX(), 120);
  EXPECT_EQ(dropDown->GetY(), 148);
  EXPECT_EQ(dropDown->GetOwnerControl(), control);
  EXPECT_EQ(dropDown->GetList()->GetRowCount(), 5);
  EXPECT_EQ(dropDown->GetList()->GetHeight(), 80);
}

TEST_F(DropDownWindow, APickInTheWindowReachesTheControlAndItsParent) {
  control->HandleMessage(nullptr, kWndMsgCommand, UINewComboBoxCtrl::kArrowId, 0, 0, 0);
  Frame();
  Click(130, 148 + 2 * 16 + 5);  // the third row
  EXPECT_EQ(control->GetChoiceText(), "three");
  EXPECT_EQ(control->GetCurrentIndex(), 2);
  EXPECT_FALSE(control->IsOpen());
  EXPECT_EQ(parent->messages, (std::vector<ComboMessage>{{kWndMsgEntryPicked, 2, 0}}));
  Frame();
  EXPECT_EQ(DropDown(), nullptr);
}

// Each drop-down id makes its own window class, whose one child is a list of its kind filling it.
TEST_F(DropDownWindow, EachDropDownIdMakesItsWindowWithAListOfItsKind) {
  struct Case {
    int id;
    bool idRows;  // rows of an id and a text
  };
  for (const Case& c : {Case{kWindowIdComboBox, false}, Case{kWindowIdComboBoxId, true}}) {
    SCOPED_TRACE(c.id);
    auto* window = dynamic_cast<UIComboBoxWndBase*>(Manager().CreateWindowById(c.id));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(dynamic_cast<UIComboBoxIDWnd*>(window) != nullptr, c.idRows);
    EXPECT_EQ(dynamic_cast<UIComboBoxWnd*>(window) != nullptr, !c.idRows);
    ASSERT_NE(window->GetList(), nullptr);
    EXPECT_EQ(dynamic_cast<UIComboBoxID*>(window->GetList()) != nullptr, c.idRows);
    EXPECT_EQ(dynamic_cast<UIComboBox*>(window->GetList()) != nullptr, !c.idRows);
    window->Resize(90, 48);
    EXPECT_EQ(window->GetList()->GetWidth(), 90);
    EXPECT_EQ(window->GetList()->GetHeight(), 48);
    Manager().CloseWindowById(c.id);
    Frame();
    EXPECT_EQ(Manager().FindWindowById(c.id), nullptr);
  }
}

TEST_F(DropDownWindow, AControlThatGoesFirstLeavesNoOwnerBehind) {
  control->HandleMessage(nullptr, kWndMsgCommand, UINewComboBoxCtrl::kArrowId, 0, 0, 0);
  UIComboBoxWndBase* dropDown = DropDown();
  ASSERT_NE(dropDown, nullptr);
  parent->RemoveChild(control, true);
  EXPECT_EQ(dropDown->GetOwnerControl(), nullptr);
  dropDown->HandleMessage(nullptr, kWndMsgEntryPicked, 1, 0, 0, 0);  // reaches no one
  Frame();
  EXPECT_EQ(DropDown(), nullptr);
}

}  // namespace
