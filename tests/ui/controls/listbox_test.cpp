// List boxes: filling and emptying, the vertical range, the row under a point, row flags and the
// joined text of all rows.
#include "ui/controls/listbox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "3dlib/dc.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/itemrecord.h"
#include "platform/files.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/balloontext.h"
#include "ui/controls/scrollbar.h"
#include "ui/windowids.h"

namespace {

class ListBoxes : public kestest::UiHarness {
 protected:
  template <class Box>
  Box* Make(int width, int height) {
    auto* box = new Box();
    box->Init(10, 20, width, height, 0);
    AddWindow("owner", 0, 0, 400, 400)->AddChild(box);
    return box;
  }
  static void AddRows(UIListBox* box, int n) {
    for (int i = 0; i < n; ++i) box->AddString(("row" + std::to_string(i)).c_str());
  }
};

TEST_F(ListBoxes, InitPlacesTheBoxAndItsTwoBars) {
  UIListBox* box = Make<UIListBox>(120, 100);
  EXPECT_EQ(box->GetX(), 10);
  EXPECT_EQ(box->GetY(), 20);
  EXPECT_EQ(box->GetWidth(), 120);
  ASSERT_NE(box->GetVertScrollBar(), nullptr);
  ASSERT_NE(box->GetHorzScrollBar(), nullptr);
  EXPECT_EQ(box->GetVertScrollBar()->GetOrientation(), UIScrollBar::kVertical);
  EXPECT_EQ(box->GetHorzScrollBar()->GetOrientation(), UIScrollBar::kHorizontal);
  EXPECT_EQ(box->GetChildren().size(), 2u);
}

TEST_F(ListBoxes, TenRowsInAHundredPixelsGiveARangeOfFour) {
  UIListBox* box = Make<UIListBox>(120, 100);
  AddRows(box, 6);
  EXPECT_EQ(box->m_vertScrollEnabled, 0);
  EXPECT_EQ(box->GetVertScrollBar()->GetRange(), 0);
  AddRows(box, 4);
  EXPECT_EQ(box->m_vertScrollEnabled, 1);
  EXPECT_EQ(box->GetVertScrollBar()->GetRange(), 4);
  EXPECT_EQ(box->GetVertScrollBar()->GetPage(), 6);
  EXPECT_EQ(box->GetVertScrollBar()->GetTotal(), 10);
  box->m_extraRows = 2;
  box->UpdateScrollBar();
  EXPECT_EQ(box->GetVertScrollBar()->GetRange(), 6);
}

TEST_F(ListBoxes, WidestRowIsMeasuredAtHeightTwelve) {
  UIListBox* box = Make<UIListBox>(120, 100);
  box->AddString("ab");
  box->AddString("abcdef");
  box->AddString("a");
  EXPECT_EQ(box->m_maxRowWidth, 36);  // six one-byte characters of 6 pixels
}

TEST_F(ListBoxes, NewBoxSelectsRowZeroAndResetContentNone) {
  UIListBox* box = Make<UIListBox>(120, 100);
  EXPECT_EQ(box->GetCurSel(), 0);
  AddRows(box, 10);
  box->m_vertScrollPos = 3;
  box->ResetContent();
  EXPECT_EQ(box->GetCurSel(), -1);
  EXPECT_EQ(box->GetRowCount(), 0);
  EXPECT_EQ(box->GetFirstVisibleRow(), 0);
  EXPECT_EQ(box->m_maxRowWidth, 0);
  EXPECT_EQ(box->GetVertScrollBar()->GetRange(), 0);
}

struct RowCase {
  int x, y, firstVisible, row;
};
void PrintTo(const RowCase& c, std::ostream* os) {
  *os << "(" << c.x << ", " << c.y << ") from row " << c.firstVisible;
}
class ListBoxRows : public ListBoxes, public testing::WithParamInterface<RowCase> {};

TEST_P(ListBoxRows, PointFindsItsRowOrNone) {
  UIListBox* box = Make<UIListBox>(120, 100);
  AddRows(box, 8);
  box->m_vertScrollPos = GetParam().firstVisible;
  EXPECT_EQ(box->HitTestRow(GetParam().x, GetParam().y), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Points, ListBoxRows,
                         testing::Values(RowCase{0, 0, 0, 0}, RowCase{5, 15, 0, 0}, RowCase{5, 16, 0, 1},
                                         RowCase{5, 99, 0, 6}, RowCase{5, 40, 2, 4}, RowCase{5, 99, 2, -1},
                                         RowCase{-1, 5, 0, -1}, RowCase{5, -1, 0, -1}, RowCase{120, 5, 0, -1},
                                         RowCase{5, 100, 0, -1}));

TEST_F(ListBoxes, BelowTheLastRowAndWhileDisabledNoRowIsHit) {
  UIListBox* box = Make<UIListBox>(120, 100);
  AddRows(box, 2);
  EXPECT_EQ(box->HitTestRow(5, 20), 1);
  EXPECT_EQ(box->HitTestRow(5, 40), -1);
  box->m_enabled = 0;
  EXPECT_EQ(box->HitTestRow(5, 5), -1);
}

TEST_F(ListBoxes, ExAndIdBoxesLeaveTheBarUntilTheNextAddString) {
  UIListBoxEx* ex = Make<UIListBoxEx>(120, 100);
  for (int i = 0; i < 10; ++i) ex->AddString("x", 0x0000FF);
  EXPECT_EQ(ex->GetVertScrollBar()->GetRange(), 4);
  EXPECT_EQ(ex->GetRows().at(3).color, 0x0000FFu);
  ex->ResetContent();
  EXPECT_EQ(ex->GetRowCount(), 0);
  EXPECT_EQ(ex->GetCurSel(), -1);
  EXPECT_EQ(ex->GetVertScrollBar()->GetRange(), 4);
  ex->AddString("y", 0);
  EXPECT_EQ(ex->GetVertScrollBar()->GetRange(), 0);
  EXPECT_EQ(ex->GetRows().at(0).text, "y");

  UIListBoxID* ids = Make<UIListBoxID>(120, 100);
  for (int i = 0; i < 7; ++i) ids->AddString("x", 100 + i);
  EXPECT_EQ(ids->GetRows().at(6).id, 106);
  ids->ResetContent();
  EXPECT_EQ(ids->GetVertScrollBar()->GetRange(), 1);
}

TEST_F(ListBoxes, NaviRowFlagsAreAddressedThroughTheOffset) {
  UIListBoxNavi* box = Make<UIListBoxNavi>(120, 100);
  AddRows(box, 3);
  EXPECT_EQ(box->GetRowNumberOffset(), -1);
  box->SetRowFlag(1, 1);  // row number 1 is row 0
  EXPECT_EQ(box->GetRowFlags(), (std::vector<int32_t>{1, 0, 0}));
  box->SetRowFlag(4, 1);  // one past the last row
  box->SetRowFlag(0, 1);  // before the first
  EXPECT_EQ(box->GetRowFlags(), (std::vector<int32_t>{1, 0, 0}));
  box->SetRowFlag(3, 1);
  box->ClearRowFlags();
  EXPECT_EQ(box->GetRowFlags(), (std::vector<int32_t>{0, 0, 0}));
  box->SetRowNumberOffset(4);
  box->ResetContent();
  EXPECT_EQ(box->GetRowNumberOffset(), -1);
  EXPECT_TRUE(box->GetRowFlags().empty());
}

TEST_F(ListBoxes, TitleBoxMarksTheIdsItIsGiven) {
  UIListBoxTitle* box = Make<UIListBoxTitle>(120, 90);
  EXPECT_EQ(box->m_rowHeight, 15);
  EXPECT_EQ(box->GetVisibleRows(), 6);
  const std::vector<int32_t> marked{7, 9};
  EXPECT_FALSE(box->IsMarked(7));
  box->SetMarkedIds(&marked);
  EXPECT_TRUE(box->IsMarked(9));
  EXPECT_FALSE(box->IsMarked(8));
}

TEST_F(ListBoxes, AllRowsJoinWithoutSeparatorsOrTerminator) {
  UIListBox* box = Make<UIListBox>(120, 100);
  box->AddString("ab");
  box->AddString("");
  box->AddString("cde");
  EXPECT_EQ(box->GetAllRowsLength(), 5);
  EXPECT_FALSE(box->GetAllRowsText(nullptr, 0));
  std::string all(8, '#');
  EXPECT_TRUE(box->GetAllRowsText(all.data(), 0));
  EXPECT_EQ(all, "abcde###");
  std::string part(8, '#');
  EXPECT_TRUE(box->GetAllRowsText(part.data(), 3));
  EXPECT_EQ(part, "abc#####");
}

TEST_F(ListBoxes, ServerListTooltipsFollowTheRows) {
  UIServerListBox* box = Make<UIServerListBox>(120, 100);
  box->AddString("server");
  box->SetRowTooltip(0, "crowded");
  box->SetRowTooltip(5, "ignored");
  EXPECT_EQ(box->GetRowTooltip(0), "crowded");
  EXPECT_EQ(box->GetRowTooltip(5), "");
  box->ResetContent();
  EXPECT_EQ(box->GetRowTooltip(0), "");
}

// A parent that keeps the commands of its list.
class ListOwner : public kestest::FakeWindow {
 public:
  using kestest::FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kWndMsgCommand) commands.emplace_back(a1, a2);
    return kestest::FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::pair<intptr_t, intptr_t>> commands;
};

class ListBoxInput : public ListBoxes {
 protected:
  void SetUp() override {
    ListBoxes::SetUp();
    owner = AddWindow<ListOwner>("lists", 100, 100, 300, 300);
  }
  void TearDown() override {
    ShellState.ReplayPlaybackActive = false;
    ListBoxes::TearDown();
  }
  // A box at (10, 20) of the owner: (110, 120) on the screen.
  template <class Box>
  Box* Place(int width, int height) {
    auto* box = new Box();
    box->Init(10, 20, width, height, 0);
    box->SetId(61);
    owner->AddChild(box);
    return box;
  }
  // A click, then a second press and release within the double-click time.
  void DoubleClick(int x, int y) {
    Click(x, y);
    PressLeft();
    Frame();
    ReleaseLeft();
    Frame();
  }
  static int64_t Send(UIWindow* box, int message, intptr_t a1 = 0) {
    return box->HandleMessage(nullptr, message, a1, 0, 0, 0);
  }
  ListOwner* owner = nullptr;
};

TEST_F(ListBoxInput, ReservedRowsLetTheViewScrollPastTheLastRow) {
  UIListBox* box = Place<UIListBox>(120, 64);  // four rows
  AddRows(box, 10);
  box->m_extraRows = 2;
  box->UpdateScrollBar();
  EXPECT_EQ(Send(box, kWndMsgScrollVertical, 20), 8);
  EXPECT_EQ(box->GetFirstVisibleRow(), 8);
  EXPECT_EQ(box->GetVertScrollBar()->GetPos(), 8);
  // Rows 8 and 9 in the first two slots, the reserved slots stay empty: the selection of row 9
  // fills slot 1, and nothing is drawn below it.
  box->SetCurSel(9);
  box->OnDraw();
  const CDCBitmap* surface = box->GetSurface();
  EXPECT_EQ(surface->GetPixel(60, 20) & 0xFFFFFF, 0xCADFFBu);  // 0xFBDFCA drawn as RGB
  EXPECT_EQ(surface->GetPixel(60, 40) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(Send(box, kWndMsgScrollVertical, -3), -3);
  EXPECT_EQ(Send(box, kWndMsgScrollUp), -3);
  EXPECT_EQ(box->GetFirstVisibleRow(), 2);
  EXPECT_EQ(Send(box, kWndMsgScrollVertical, -10), -2);
}

struct ListSelectCase {
  int message;
  int row;       // a1 of message 40
  int selected;  // before
  int top;       // before
  int expectSelected;
  int expectTop;
};

class ListBoxSelection : public ListBoxInput, public testing::WithParamInterface<ListSelectCase> {};

TEST_P(ListBoxSelection, TheViewMovesOneRowTowardTheSelection) {
  UIListBox* box = Place<UIListBox>(120, 160);  // ten rows
  AddRows(box, 100);
  box->SetCurSel(GetParam().selected);
  Send(box, kWndMsgScrollVertical, GetParam().top);
  EXPECT_EQ(Send(box, GetParam().message, GetParam().row), 0);
  EXPECT_EQ(box->GetCurSel(), GetParam().expectSelected);
  EXPECT_EQ(box->GetFirstVisibleRow(), GetParam().expectTop);
}

INSTANTIATE_TEST_SUITE_P(Messages, ListBoxSelection,
                         testing::Values(ListSelectCase{kWndMsgSelectRow, 50, 0, 0, 50, 1},
                                         ListSelectCase{kWndMsgSelectRow, 500, 0, 0, 99, 1},
                                         ListSelectCase{kWndMsgSelectRow, -5, 40, 40, 0, 39},
                                         ListSelectCase{kWndMsgDown, 0, 99, 90, 99, 90},  // the last row stays
                                         ListSelectCase{kWndMsgDown, 0, 9, 0, 10, 1},
                                         ListSelectCase{kWndMsgUp, 0, 0, 0, 0, 0},
                                         ListSelectCase{kWndMsgUp, 0, 30, 30, 29, 29}));

TEST_F(ListBoxInput, AColourCodeCarriesIntoTheRowsBelow) {
  UIListBox* box = Place<UIListBox>(120, 160);
  for (const char* row : {"aa", "bb", "cc", "^FF0000dd", "ee", "ff"}) box->AddString(row);
  box->SetCurSel(-1);
  box->OnDraw();
  auto at = [&](int slot) { return box->GetSurface()->GetPixel(4, slot * 16 + 6) & 0xFFFFFF; };
  EXPECT_EQ(at(0), 0x000000u);
  EXPECT_EQ(at(2), 0x000000u);
  EXPECT_NE(at(4), 0x000000u);
  EXPECT_EQ(at(4), at(3));
  EXPECT_EQ(at(5), at(3));
  // Scrolled below the code, the view starts again in the text colour.
  UIListBox* small = Place<UIListBox>(120, 32);
  for (const char* row : {"aa", "bb", "cc", "^FF0000dd", "ee", "ff"}) small->AddString(row);
  EXPECT_EQ(Send(small, kWndMsgScrollVertical, 4), 4);
  small->OnDraw();
  EXPECT_EQ(small->GetSurface()->GetPixel(4, 6) & 0xFFFFFF, 0x000000u);
}

TEST_F(ListBoxInput, DoubleClickReportsTheRowOrItsIdAndNothingWithoutASelection) {
  UIListBox* box = Place<UIListBox>(120, 64);
  AddRows(box, 3);
  UIListBoxID* ids = new UIListBoxID();
  ids->Init(150, 20, 120, 64, 0);
  ids->SetId(62);
  owner->AddChild(ids);
  ids->AddString("first", 700);
  ids->AddString("second", 701);
  DoubleClick(120, 140);  // row 1
  DoubleClick(260, 140);
  EXPECT_EQ(owner->commands, (std::vector<std::pair<intptr_t, intptr_t>>{{61, 1}, {62, 701}}));
  owner->commands.clear();
  box->SetCurSel(-1);
  box->OnLButtonDblClk(5, 5);
  EXPECT_TRUE(owner->commands.empty());
}

TEST_F(ListBoxInput, TheWheelScrollsThreeRowsANotchOnlyWhenThereIsMoreThanFits) {
  UIListBox* box = Place<UIListBox>(120, 64);
  AddRows(box, 3);
  MoveTo(120, 130);
  Frame();
  Wheel(-120);
  Frame();
  EXPECT_EQ(box->GetFirstVisibleRow(), 0);
  AddRows(box, 7);
  Wheel(-120);  // toward the user: down
  Frame();
  EXPECT_EQ(box->GetFirstVisibleRow(), 3);
  Wheel(120);
  Frame();
  EXPECT_EQ(box->GetFirstVisibleRow(), 0);
}

TEST_F(ListBoxInput, HorizontalScrollStaysWithinTheWidestRow) {
  UIListBox* box = Place<UIListBox>(120, 64);
  box->AddString(std::string(30, 'x').c_str());  // 180 px
  EXPECT_EQ(Send(box, kWndMsgScrollRight), 15);
  EXPECT_EQ(Send(box, kWndMsgScrollHorizontal, 100), 45);  // limit 180 - 120
  EXPECT_EQ(Send(box, kWndMsgScrollLeft), -15);
  EXPECT_EQ(box->GetHorzScrollBar()->GetPos(), 45);
  UIListBox* narrow = Place<UIListBox>(120, 64);
  narrow->AddString("ab");  // 12 px: the limit is negative and the offset follows it
  EXPECT_EQ(Send(narrow, kWndMsgScrollRight), -108);
}

TEST_F(ListBoxInput, ResizeShowsTheFirstRowAgainButTheIdListKeepsItsView) {
  UIListBox* box = Place<UIListBox>(120, 64);
  AddRows(box, 10);
  Send(box, kWndMsgScrollVertical, 5);
  box->Resize(140, 80);
  EXPECT_EQ(box->GetFirstVisibleRow(), 0);
  EXPECT_EQ(box->GetVertScrollBar()->GetPos(), 5);  // until the next scroll
  EXPECT_EQ(box->GetVertScrollBar()->GetX(), 127);
  EXPECT_EQ(box->GetVertScrollBar()->GetHeight(), 80);
  EXPECT_EQ(box->GetHorzScrollBar()->GetY(), 67);
  UIListBoxID* ids = Place<UIListBoxID>(120, 64);
  for (int i = 0; i < 10; ++i) ids->AddString("x", i);
  Send(ids, kWndMsgScrollVertical, 5);
  ids->Resize(140, 80);
  EXPECT_EQ(ids->GetFirstVisibleRow(), 5);
}

TEST_F(ListBoxInput, NaviListReportsASinglePressButNotDuringPlayback) {
  UIListBoxNavi* box = Place<UIListBoxNavi>(120, 64);
  AddRows(box, 3);
  Click(120, 140);
  EXPECT_EQ(owner->commands, (std::vector<std::pair<intptr_t, intptr_t>>{{61, 1}}));
  ShellState.ReplayPlaybackActive = true;
  clock.Advance(1000);
  Click(120, 156);
  EXPECT_EQ(owner->commands.size(), 1u);
  EXPECT_EQ(box->GetCurSel(), 1);
}

struct FileCase {
  std::vector<std::string> rows;
  std::string bytes;
};

class WriteLines : public ListBoxInput, public testing::WithParamInterface<FileCase> {};

TEST_P(WriteLines, EveryRowEndsInCarriageReturnAndLineFeed) {
  UIListBox* box = Place<UIListBox>(120, 64);
  for (const std::string& row : GetParam().rows) box->AddString(row.c_str());
  ASSERT_EQ(box->WriteLinesToFile("chatlog.txt"), 1);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile(dir.Path() + "/chatlog.txt", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Rows, WriteLines,
                         testing::Values(FileCase{{}, ""}, FileCase{{"one"}, "one\r\n"},
                                         FileCase{{"^FF0000red", "", "b"}, "^FF0000red\r\n\r\nb\r\n"}));

TEST_F(ListBoxInput, WriteLinesToAFolderThatIsMissingFails) {
  UIListBox* box = Place<UIListBox>(120, 64);
  box->AddString("x");
  EXPECT_EQ(box->WriteLinesToFile("missing\\chatlog.txt"), 0);
  EXPECT_EQ(box->WriteLinesToFile(nullptr), 0);
}

TEST_F(ListBoxInput, ServerListShowsTheRowsTooltipInABalloonAndDropsIt) {
  UIServerListBox* box = Place<UIServerListBox>(120, 64);
  box->AddString("quiet");
  box->AddString("busy");
  box->SetRowTooltip(1, "crowded");
  MoveTo(120, 140);  // row 1
  Frame();
  Frame();
  ASSERT_NE(box->m_balloon, nullptr);
  EXPECT_EQ(box->m_balloon->GetX(), 110 + 80);
  EXPECT_EQ(box->m_balloon->GetY(), 140 - 6);
  EXPECT_EQ(dynamic_cast<UITransBalloonText*>(box->m_balloon)->Text(), "crowded");
  MoveTo(120, 124);  // row 0 has no tooltip
  Frame();
  Frame();
  EXPECT_EQ(box->m_balloon, nullptr);
  Frame();
  EXPECT_EQ(Manager().Windows().size(), 1u);  // the balloon went
}

TEST_F(ListBoxInput, ABalloonTheManagerRemovedIsNotHandedOverAgain) {
  UIServerListBox* box = Place<UIServerListBox>(120, 64);
  box->AddString("busy");
  box->SetRowTooltip(0, "crowded");
  box->OnMouseHover(5, 5);
  ASSERT_NE(box->m_balloon, nullptr);
  UIWindow* balloon = box->m_balloon;
  Manager().DestroyTopLevelWindow(balloon);
  box->OnMouseHover(5, 40);  // below the rows: the old balloon would be dropped
  EXPECT_EQ(box->m_balloon, nullptr);
  EXPECT_TRUE(Manager().PendingDeletes().empty());
}

TEST_F(ListBoxInput, OnlyTheTextRowListsShowALinkedItem) {
  kestest::ScopedWindowMakers makers;
  int opened = 0;
  makers.Set(kWindowIdItemCollection, [&] {
    ++opened;
    return new kestest::FakeWindow("description", &log);
  });
  CItemRecord item;
  UIListBox* box = Place<UIListBox>(120, 64);
  UIListBoxID* ids = Place<UIListBoxID>(120, 64);
  ids->HandleMessage(nullptr, kWndMsgTextLeftClick, 0, 0, reinterpret_cast<intptr_t>(&item), 1);
  EXPECT_EQ(opened, 0);
  box->HandleMessage(nullptr, kWndMsgTextLeftClick, 0, 0, reinterpret_cast<intptr_t>(&item), 1);
  EXPECT_EQ(opened, 1);
}

}  // namespace
