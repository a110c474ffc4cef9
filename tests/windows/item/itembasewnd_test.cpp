// The item grid: scrolling and its clamp, the grip's sizes, hidden pet eggs against the scroll
// offset, hit testing, the wheel, favourites sorted by type group and name bytes, and the refused
// drop that ends the drag.
#include "windows/item/itembasewnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/itemliststate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/uihooks.h"
#include "windows/item/itemdrag.h"

namespace {

constexpr int32_t kPlainItem = 501;
constexpr int32_t kPetEgg = 9001;

// A grid window as every derived one begins: its children from the creation size.
class GridProbe : public UIItemBaseWnd {
 public:
  void OnCreate(int width, int height) override { CreateGridChildren(width, height, true); }
  void Fill(const std::vector<CItemRecord>& records) {
    m_items.assign(records.begin(), records.end());
    UpdateScrollBar();
  }
  void SetFirstRow(int32_t row) { m_firstRow = row; }
  void MarkClean() { ClearDirtyMark(); }
  UIResizer* Grip() const { return m_resizer; }
  using UIItemBaseWnd::DragListCopy;
  using UIItemBaseWnd::PressOnTitleBar;
};

CItemRecord Record(int32_t index, int32_t number = kPlainItem, bool damaged = false) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_count = 1;
  r.m_isIdentified = 1;
  r.m_isDamaged = damaged ? 1 : 0;
  return r;
}

std::vector<CItemRecord> Records(int count) {
  std::vector<CItemRecord> out;
  for (int i = 1; i <= count; ++i) out.push_back(Record(i));
  return out;
}

class ItemGrid : public kestest::UiHarness {
 protected:
  void TearDown() override {
    delete grid;
    ItemTables().Reset();
    UiHarness::TearDown();
  }
  // A window of so many columns and rows.
  GridProbe* Make(int columns, int rows) {
    grid = new GridProbe();
    grid->Create(UIItemBaseWnd::WidthForColumns(columns), UIItemBaseWnd::HeightForRows(rows));
    return grid;
  }
  // The cell's point in the window.
  static std::pair<int, int> CellPoint(int column, int row) {
    return {UIItemBaseWnd::kLeftMargin + UIItemBaseWnd::kCell * column + 5,
            UIItemBaseWnd::kTitleHeight + UIItemBaseWnd::kCell * row + 5};
  }
  GridProbe* grid = nullptr;
  kestest::ScopedClientContext context;
};

TEST_F(ItemGrid, APressDragsTheListsOwnCopyWithItsWholeCount) {
  struct Lift {
    int32_t kind;
    int32_t index;
    int32_t count;
  };
  std::vector<Lift> lifts;
  GetUIHooks().startItemDrag = [&](int32_t kind, const CItemRecord& record, int32_t count, int32_t) {
    lifts.push_back({kind, record.m_index, count});
  };
  ItemListState* lists = ContextItemLists();
  ASSERT_NE(lists, nullptr);
  CItemRecord stored = Record(7);
  stored.m_count = 4;
  lists->AddStorageItem(stored, false);
  CItemRecord offered = Record(3, kPetEgg);
  offered.m_count = 9;
  lists->AddPurchaseItem(offered);

  EXPECT_EQ(GridProbe::DragListCopy(kDragFromStorage, &ItemListState::FindStorageItem, 7).m_count, 4);
  EXPECT_EQ(GridProbe::DragListCopy(kDragFromStorage, &ItemListState::FindStorageItem, 8).m_index, 0);
  EXPECT_EQ(
      GridProbe::DragListCopy(kDragFromPurchase, &ItemListState::FindPurchaseItemByName, offered.m_itemNumber).m_index,
      3);
  ASSERT_EQ(lifts.size(), 2u);  // the record no longer listed is not lifted
  EXPECT_EQ(lifts[0].kind, kDragFromStorage);
  EXPECT_EQ(lifts[0].index, 7);
  EXPECT_EQ(lifts[0].count, 4);
  EXPECT_EQ(lifts[1].kind, kDragFromPurchase);
  EXPECT_EQ(lifts[1].count, 9);
  ResetUIHooks();
}

TEST_F(ItemGrid, AListsRecordsComeInItsOrderWithTheirCounts) {
  ItemListState* lists = ContextItemLists();
  ASSERT_NE(lists, nullptr);
  EXPECT_TRUE(ItemListRecords(&ItemListState::GetStorageCount, &ItemListState::GetStorageItemAt).empty());
  for (int32_t index : {12, 5, 30}) {
    CItemRecord r = Record(index);
    r.m_count = index * 2;
    lists->AddStorageItem(r, false);
  }
  const std::vector<CItemRecord> records =
      ItemListRecords(&ItemListState::GetStorageCount, &ItemListState::GetStorageItemAt);
  ASSERT_EQ(records.size(), 3u);
  for (size_t n = 0; n < records.size(); ++n) {
    CItemRecord expected;
    lists->GetStorageItemAt(expected, static_cast<int>(n));
    EXPECT_EQ(records[n].m_index, expected.m_index) << n;
    EXPECT_EQ(records[n].m_count, expected.m_index * 2) << n;
  }
  EXPECT_TRUE(ItemListRecords(&ItemListState::GetInventoryCount, &ItemListState::GetInventoryItemAt).empty());
}

TEST_F(ItemGrid, OnlyAPressAboveTheFirstRowIsTheTitleBars) {
  GridProbe* w = Make(4, 2);
  EXPECT_TRUE(w->PressOnTitleBar(5, 0));
  EXPECT_TRUE(w->PressOnTitleBar(5, UIItemBaseWnd::kTitleHeight - 1));
  EXPECT_FALSE(w->PressOnTitleBar(5, UIItemBaseWnd::kTitleHeight));
}

TEST_F(ItemGrid, TwentyTwoRecordsInSevenByThreeScrollOneRowAtMost) {
  GridProbe* w = Make(7, 3);
  w->Fill(Records(22));
  EXPECT_TRUE(w->CanScroll());
  EXPECT_EQ(w->ScrollBar()->GetRange(), 1);
  EXPECT_EQ(w->ScrollBar()->GetTotal(), 4);

  struct Step {
    int message;
    intptr_t a1;
    int64_t moved;
    int32_t firstRow;
  };
  const Step steps[] = {
      {kWndMsgScrollVertical, 5, 1, 1}, {kWndMsgScrollVertical, 1, 0, 1}, {kWndMsgScrollVertical, -9, -1, 0},
      {kWndMsgScrollDown, 0, 1, 1},     {kWndMsgScrollUp, 0, -1, 0},      {kWndMsgPageDown, 0, 0, 1},
      {kWndMsgPageUp, 0, 0, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "message " << s.message << " a1 " << s.a1);
    EXPECT_EQ(w->HandleMessage(nullptr, s.message, s.a1, 0, 0, 0), s.moved);
    EXPECT_EQ(w->FirstRow(), s.firstRow);
    EXPECT_EQ(w->ScrollBar()->GetPos(), s.firstRow);
  }
}

TEST_F(ItemGrid, ScrollingByNothingLeavesTheWindowClean) {
  GridProbe* w = Make(7, 3);
  w->Fill(Records(22));
  w->MarkClean();
  EXPECT_EQ(w->HandleMessage(nullptr, kWndMsgScrollVertical, 0, 0, 0, 0), 0);
  EXPECT_FALSE(w->IsDirty());
  EXPECT_EQ(w->HandleMessage(nullptr, kWndMsgScrollVertical, 1, 0, 0, 0), 1);
  EXPECT_TRUE(w->IsDirty());
}

TEST_F(ItemGrid, AListThatFitsNeitherScrollsNorKeepsAFirstRow) {
  GridProbe* w = Make(7, 3);
  w->SetFirstRow(2);
  w->Fill(Records(21));
  EXPECT_FALSE(w->CanScroll());
  EXPECT_EQ(w->FirstRow(), 0);
  EXPECT_EQ(w->ScrollBar()->GetTotal(), 3);
  w->Fill({});
  EXPECT_FALSE(w->CanScroll());
  EXPECT_EQ(w->GetItemAt(CellPoint(0, 0).first, CellPoint(0, 0).second).m_index, 0);
  EXPECT_EQ(w->GetItemIndexAt(CellPoint(0, 0).first, CellPoint(0, 0).second), -1);
}

struct GripCase {
  int width;
  int height;
  int wantWidth;
  int wantHeight;
};

class ItemGridGrip : public ItemGrid, public testing::WithParamInterface<GripCase> {};

TEST_P(ItemGridGrip, SnapsTheSizeToWholeCellsWithinItsLimits) {
  const GripCase& c = GetParam();
  GridProbe* w = Make(7, 3);
  w->Fill(Records(22));
  EXPECT_EQ(w->HandleMessage(nullptr, kWndMsgResize, UIResizer::kEdgeBottomRight, c.width, c.height, 0), 0);
  EXPECT_EQ(w->GetWidth(), c.wantWidth);
  EXPECT_EQ(w->GetHeight(), c.wantHeight);
  EXPECT_EQ(w->Columns(), (c.wantWidth - 40) / 32);
  EXPECT_EQ(w->Rows(), (c.wantHeight - 38) / 32);
  EXPECT_EQ(w->Grip()->GetX(), c.wantWidth - 15);
  EXPECT_EQ(w->Grip()->GetY(), c.wantHeight - 15);
  EXPECT_EQ(w->ScrollBar()->GetX(), c.wantWidth - 15);
  EXPECT_EQ(w->ScrollBar()->GetHeight(), c.wantHeight - 38);
  // The range follows the new counts of cells.
  const int columns = w->Columns();
  const int total = (22 + columns - 1) / columns;
  EXPECT_EQ(w->ScrollBar()->GetTotal(), total);
  EXPECT_EQ(w->CanScroll(), total > w->Rows());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ItemGridGrip,
                         testing::Values(GripCase{500, 50, 312, 102}, GripCase{264, 120, 280, 102},
                                         GripCase{240, 400, 248, 230}, GripCase{300, 100, 280, 102},
                                         GripCase{100, 166, 248, 166}, GripCase{312, 230, 312, 230}));

TEST_F(ItemGrid, AGripFromAnotherEdgeResizesNothing) {
  GridProbe* w = Make(7, 3);
  w->HandleMessage(nullptr, kWndMsgResize, UIResizer::kEdgeRight, 500, 230, 0);
  EXPECT_EQ(w->GetWidth(), 280);
  EXPECT_EQ(w->GetHeight(), 134);
}

TEST_F(ItemGrid, ADamagedEggBeforeTheOffsetCountsAndAfterItLeavesNoGap) {
  GridProbe* w = Make(7, 3);
  std::vector<CItemRecord> records = Records(30);
  records[3] = Record(4, kPetEgg, true);     // in the first row, passed over by the offset
  records[9] = Record(10, kPetEgg, true);    // shown rows: the next record takes its cell
  records[12] = Record(13, kPetEgg, false);  // an egg that is not damaged shows
  w->Fill(records);
  w->HandleMessage(nullptr, kWndMsgScrollVertical, 1, 0, 0, 0);
  ASSERT_EQ(w->FirstRow(), 1);
  // After one row (7 entries, the hidden one among them) the first cell is the 8th record.
  const int32_t wantIndex[] = {8, 9, 11, 12, 13, 14, 15, 16};
  for (int cell = 0; cell < 8; ++cell) {
    SCOPED_TRACE(cell);
    const auto [x, y] = CellPoint(cell % 7, cell / 7);
    EXPECT_EQ(w->GetItemAt(x, y).m_index, wantIndex[cell]);
    EXPECT_EQ(w->GetItemIndexAt(x, y), wantIndex[cell] - 1);
  }
  EXPECT_EQ(w->GetItemByIndex(9).m_index, 10);  // by index every entry counts
  EXPECT_TRUE(UIItemBaseWnd::IsHiddenRecord(records[9]));
  EXPECT_FALSE(UIItemBaseWnd::IsHiddenRecord(records[12]));
  EXPECT_FALSE(UIItemBaseWnd::IsHiddenRecord(Record(1, kPlainItem, true)));
}

TEST_F(ItemGrid, HitAreasOfTheTwoLookUps) {
  GridProbe* w = Make(7, 3);  // 280 wide: cells up to x 264, the grid hit ends at 260
  w->Fill(Records(21));
  struct HitCase {
    int x;
    int y;
    int32_t item;  // GetItemAt's index
    int position;  // GetItemIndexAt's
  };
  const HitCase cases[] = {
      {39, 20, 0, -1}, {40, 17, 1, 0},  {40, 16, 0, -1}, {71, 48, 1, 0},    {72, 49, 9, 8},
      {259, 20, 7, 6}, {260, 20, 0, 6}, {275, 20, 0, 6}, {40, 112, 15, 14}, {40, 113, 0, -1},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(w->GetItemAt(c.x, c.y).m_index, c.item);
    EXPECT_EQ(w->GetItemIndexAt(c.x, c.y), c.position);
  }
  EXPECT_EQ(w->GetItemByIndex(-1).m_index, 0);
  EXPECT_EQ(w->GetItemByIndex(21).m_index, 0);
}

struct WheelCase {
  int rows;
  int delta;
  int32_t firstRow;
};

class ItemGridWheel : public ItemGrid, public testing::WithParamInterface<WheelCase> {};

TEST_P(ItemGridWheel, StepsAPageLessOneOrThreeRows) {
  const WheelCase& c = GetParam();
  GridProbe* w = Make(7, c.rows);
  w->Fill(Records(7 * 20));
  w->HandleMessage(nullptr, kWndMsgScrollVertical, 5, 0, 0, 0);
  w->OnMouseWheel(c.delta);
  EXPECT_EQ(w->FirstRow(), c.firstRow);
}

INSTANTIATE_TEST_SUITE_P(Rows, ItemGridWheel,
                         testing::Values(WheelCase{1, -120, 5}, WheelCase{1, 120, 5}, WheelCase{2, -120, 6},
                                         WheelCase{3, 120, 3}, WheelCase{4, -120, 8}, WheelCase{6, 120, 2}));

TEST_F(ItemGrid, TheWheelDoesNothingWhileTheListFits) {
  GridProbe* w = Make(7, 3);
  w->Fill(Records(5));
  w->OnMouseWheel(-120);
  EXPECT_EQ(w->FirstRow(), 0);
}

TEST(ItemTypeSortGroupTable, GroupsTheTypes) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0},  {2, 0},  {18, 1}, {4, 2}, {14, 2}, {5, 3},   {15, 3},
                                               {10, 4}, {19, 4}, {6, 5},  {3, 6}, {7, 6},  {20, 10}, {-1, 10}};
  for (const auto& [type, group] : cases) EXPECT_EQ(ItemTypeSortGroup(type), group) << type;
}

TEST_F(ItemGrid, FavouritesBySortGroupThenNameBytesStable) {
  ItemTextTables& tables = ItemTables();
  tables.items[601].identifiedName = "apple";
  tables.items[602].identifiedName = "Apple";
  tables.items[603].identifiedName = "App";
  tables.items[604].identifiedName = "\xB0\xA1";  // a two-byte name sorts after every ASCII one
  struct Held {
    int32_t index;
    int32_t number;
    int32_t type;
    uint8_t favourite;
  };
  const Held held[] = {{1, 601, 0, 1}, {2, 602, 0, 1}, {3, 603, 0, 1}, {4, 601, 18, 1}, {5, 603, 0, 0},
                       {6, 604, 0, 1}, {7, 602, 0, 1}, {8, 601, 7, 1}, {9, 602, 99, 1}};
  for (const Held& h : held) {
    CItemRecord r = Record(h.index, h.number);
    r.m_type = h.type;
    r.m_flagA = h.favourite;
    context->m_inventoryList.Append(r);
  }
  GridProbe* w = Make(7, 3);
  w->LoadFavoriteItems();
  std::vector<int32_t> order;
  for (const CItemRecord& r : w->Items()) order.push_back(r.m_index);
  // Group 0 by bytes (the prefix "App" first, "Apple" 2 before its equal 7, then "apple", then the
  // two-byte name), group 1, group 6, the other types last; the entry that is no favourite is left out.
  EXPECT_EQ(order, (std::vector<int32_t>{3, 2, 7, 1, 6, 4, 8, 9}));
  EXPECT_FALSE(w->CanScroll());
}

TEST_F(ItemGrid, ARefusedDropEndsTheDrag) {
  GridProbe* w = Make(7, 3);
  const auto messages = kestest::RunInMode(
      kModeGame, [w] { w->OnDrop(50, 30, nullptr); }, nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, kReqEndDrag);
}

}  // namespace
