// List boxes: filling and emptying, the vertical range, the row under a point, row flags and the
// joined text of all rows.
#include "ui/controls/listbox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/ui_harness.h"
#include "ui/controls/scrollbar.h"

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

}  // namespace
