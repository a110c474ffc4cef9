// The inventory: the tab and filter table, the restore that sets the filters and checks the saved
// record, the trace of each refresh, the count and its colour, drops by source kind (the tab move
// packet byte for byte, the finish of a drop, the amount asked) and minimising.
#include "windows/item/itemwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "platform/wintypes.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/itemtagctrl.h"
#include "ui/controls/tab.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/uibutton.h"
#include "ui/draggeditem.h"
#include "ui/uiframewnd.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/item/itemdeallocknotice.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

CItemRecord Held(int32_t index, int32_t number, int32_t type, int32_t count, bool favourite = false) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_type = type;
  r.m_count = count;
  r.m_isIdentified = 1;
  r.m_flagA = favourite ? 1 : 0;
  return r;
}

TEST(InventoryTabs, TheFilterTable) {
  struct Case {
    int32_t type;
    bool favourite;
    int tab;
    int32_t r1, r2, r3;
    bool listed;
  };
  const Case cases[] = {
      {0, false, 0, 3, 3, 4, true},   {18, false, 0, 3, 3, 4, true}, {0, false, 0, 1, 3, 4, false},
      {1, false, 0, 2, 3, 4, true},   {0, false, 0, 2, 3, 4, false}, {0, true, 0, 3, 3, 4, false},
      {0, true, 3, 3, 3, 4, true},    {4, false, 3, 3, 3, 4, false}, {5, false, 1, 0, 0, 4, true},
      {4, false, 1, 0, 0, 4, false},  {4, false, 1, 0, 1, 4, true},  {15, false, 1, 0, 3, 4, true},
      {6, false, 1, 0, 3, 4, false},  {6, false, 2, 0, 3, 4, true},  {19, false, 2, 0, 3, 3, false},
      {20, false, 2, 0, 3, 4, false}, {3, false, 2, 3, 3, 4, true},  {18, false, 1, 3, 3, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " tab " << c.tab << " fav " << c.favourite);
    EXPECT_EQ(UIItemWnd::IsListedOnTab(Held(1, 501, c.type, 1, c.favourite), c.tab, c.r1, c.r2, c.r3), c.listed);
  }
  EXPECT_FALSE(UIItemWnd::IsListedOnTab(Held(0, 501, 0, 1), 0, 3, 3, 4));  // no index, no entry
}

TEST(InventoryCount, RedAtTheLimit) {
  EXPECT_EQ(UIItemWnd::CountText(100, 100), "100/100");
  EXPECT_EQ(UIItemWnd::CounterColour(100, 100), 0x0000FFu);
  EXPECT_EQ(UIItemWnd::CounterColour(99, 100), 0x232323u);
  EXPECT_EQ(UIItemWnd::CountText(4, 100), "4/100");
}

class Inventory : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    plat::SetTraceEnabled(true);
    for (const CItemRecord& r :
         {Held(2, 501, 0, 3), Held(3, 1750, 10, 10), Held(4, 1101, 4, 1), Held(5, 502, 0, 1, true)}) {
      context->m_inventoryList.Append(r);
    }
  }
  void TearDown() override {
    plat::SetTraceEnabled(false);
    DialogWindowTest::TearDown();
  }
  UIItemWnd* OpenInventory() { return Open<UIItemWnd>(kWindowIdItem); }
  std::vector<int32_t> Shown(const UIItemWnd* w) const {
    std::vector<int32_t> out;
    for (const CItemRecord& r : w->Items()) out.push_back(r.m_index);
    return out;
  }
  UIActiveDrag drag;
  UIRectInfo saved;  // the window writes its layout back into it until it closes
};

TEST_F(Inventory, TheRestoreSetsTheFiltersAndEveryTabListsItsTypes) {
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  struct Case {
    int tab;
    std::vector<int32_t> shown;
    const char* trace;
  };
  const Case cases[] = {{0, {2}, "ui: inventory tab 0: 501x3"},
                        {1, {4}, "ui: inventory tab 1: 1101x1"},
                        {2, {3}, "ui: inventory tab 2: 1750x10"},
                        {3, {5}, "ui: inventory tab 3: 502x1"}};
  for (const Case& c : cases) {
    plat::LogCapture lines;
    w->HandleMessage(nullptr, kWndMsgTabChosen, c.tab, 0, 0, 0);
    EXPECT_EQ(Shown(w), c.shown) << c.tab;
    EXPECT_TRUE(lines.Contains(c.trace)) << c.trace;
  }
  w->SetFilters(1, 3, 4);
  w->HandleMessage(nullptr, kWndMsgTabChosen, 0, 0, 0, 0);
  EXPECT_TRUE(w->Items().empty());
  saved.width = 280;
  saved.height = 134;
  saved.orgHeight = 134;
  saved.curTab = 2;
  saved.curRadio1 = 1;
  w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&saved), 0, 0, 0);
  EXPECT_EQ(w->CurTab(), 2);
  EXPECT_EQ(Shown(w), (std::vector<int32_t>{3}));
  w->HandleMessage(nullptr, kWndMsgTabChosen, 0, 0, 0, 0);
  EXPECT_EQ(Shown(w), (std::vector<int32_t>{2}));  // the saved filter 1 is not used
}

TEST_F(Inventory, AnInvalidSavedRecordTakesTheDefaults) {
  UIItemWnd* w = OpenInventory();
  saved.x = 5000;
  saved.width = 280;
  saved.height = 120;
  saved.orgHeight = 120;
  saved.curTab = 7;
  w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&saved), 0, 0, 0);
  EXPECT_EQ(saved.x, 0);
  EXPECT_EQ(saved.y, 120);
  EXPECT_EQ(saved.curTab, 0);
  EXPECT_EQ(saved.curRadio3, 4);
  EXPECT_EQ(w->CurTab(), 0);
}

TEST_F(Inventory, ADropOnTheTabsMovesTheItemBetweenTabs) {
  UIItemWnd* w = OpenInventory();
  UITabControl* tabs = w->TabControl();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->GetTabCount(), 4);
  struct Case {
    int tab;
    uint8_t last;
  };
  for (const Case& c : {Case{3, 0}, Case{1, 1}}) {
    sent.clear();
    drag.Clear();
    drag.fields.words[kDragWordKind] = kDragFromInventory;
    drag.fields.words[kDragWordIndex] = 0x0102;
    drag.dropTarget = tabs;
    int y = 1;  // inside the tab by the control's own hit test
    for (int i = 0; i < c.tab; ++i) y += tabs->m_tabSizes[static_cast<size_t>(i)];
    ASSERT_EQ(tabs->GetTabAt(5, y), c.tab);
    const Messages messages = InMode([&] { w->OnDrop(5, y, &drag); });
    EXPECT_EQ(messages, (Messages{{kReqEndDrag, 0}}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x07, 0x09, 0x02, 0x01, c.last}));
  }
  // Dropped on the grid, its own item only ends the drag.
  sent.clear();
  drag.dropTarget = w;
  EXPECT_EQ(InMode([&] { w->OnDrop(60, 30, &drag); }), (Messages{{kReqEndDrag, 0}}));
  EXPECT_TRUE(sent.empty());
}

TEST_F(Inventory, DropsFinishByTheirSourceKind) {
  UIItemWnd* w = OpenInventory();
  struct Case {
    int32_t kind;
    int32_t count;
    int32_t extra;
    Messages want;
  };
  const Case cases[] = {
      {kDragKindEquipped, 1, 6, {{kReqUnequipItem, 6}, {kReqEndDrag, 0}}},
      {kDragKindSpecialEquipped, 1, 6, {{kReqUnequipItem, 6}, {kReqEndDrag, 0}}},
      {kDragFromSwapFirst, 1, 2, {{kReqSwapEquipRemove, 2}, {kReqEndDrag, 0}}},
      {kDragFromStorage, 1, -1, {{kReqStorageTake, 9}, {kReqEndDrag, 0}}},
      {kDragFromCart, 1, -1, {{kReqCartTake, 9}, {kReqEndDrag, 0}}},
      {kDragFromShop, 1, -1, {{kReqEndDrag, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    drag.Clear();
    drag.fields.words[kDragWordKind] = c.kind;
    drag.fields.words[kDragWordIndex] = 9;
    drag.fields.words[kDragWordCount] = c.count;
    drag.fields.words[kDragWordSource] = c.extra;
    EXPECT_EQ(InMode([&] { w->OnDrop(60, 30, &drag); }), c.want);
  }
}

TEST_F(Inventory, AStackFromStorageAsksHowMany) {
  UIItemWnd* w = OpenInventory();
  drag.Clear();
  drag.fields.words[kDragWordKind] = kDragFromStorage;
  drag.fields.words[kDragWordIndex] = 9;
  drag.fields.words[kDragWordCount] = 5;
  EXPECT_TRUE(InMode([&] { w->OnDrop(60, 30, &drag); }).empty());  // the drag stays
  auto* amount = dynamic_cast<UIItemDropCntWnd*>(Manager().FindWindowById(kWindowIdItemDropCount));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->Mode(), UIItemDropCntWnd::kModeInventory);
  EXPECT_TRUE(amount->GetShow());
}

TEST_F(Inventory, TheMinimiseButtonFoldsToTheTitleAndBack) {
  UIItemWnd* w = OpenInventory();
  const int height = w->GetHeight();
  Command(w, UIItemWnd::kCmdMinimize);
  EXPECT_EQ(w->GetHeight(), 17);
  Command(w, UIItemWnd::kCmdMinimize);
  EXPECT_EQ(w->GetHeight(), height);
}

TEST_F(Inventory, ClosingClearsTheNewMarks) {
  context->m_inventoryList.FindIndex(2)->m_flagB = 1;
  OpenInventory();
  Manager().CloseWindowById(kWindowIdItem);
  EXPECT_EQ(context->m_inventoryList.FindIndex(2)->m_flagB, 0);
}

TEST_F(Inventory, ADoubleClickUsesOrWearsByType) {
  CItemRecord sword = Held(6, 1201, 4, 1);
  sword.m_wearLocation = 2;
  CItemRecord worn = Held(7, 1202, 4, 1);
  worn.m_wearLocation = 2;
  worn.m_wearState = 2;
  CItemRecord unknown = Held(8, 1203, 4, 1);
  unknown.m_wearLocation = 2;
  unknown.m_isIdentified = 0;
  CItemRecord hat = Held(9, 5001, 10, 1);
  hat.m_wearLocation = 256;
  struct Case {
    CItemRecord record;
    int tab;
    Messages want;
  };
  const Case cases[] = {
      {Held(2, 501, 0, 3), 0, {{kReqUseItem, 2}}},
      {Held(3, 1750, 6, 10), 2, {{kReqSelectArrowItem, 3}}},
      {Held(10, 7001, 3, 1), 2, {}},
      {hat, 2, {{kReqEquipPlain, 9}}},
      {sword, 1, {{kReqEquipItem, 6}}},
      {worn, 1, {}},
      {unknown, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.m_index);
    context->m_inventoryList.Clear();
    context->m_inventoryList.Append(c.record);
    UIItemWnd* w = OpenInventory();
    w->HandleMessage(nullptr, kWndMsgTabChosen, c.tab, 0, 0, 0);
    EXPECT_EQ(InMode([&] { w->OnLButtonDblClk(45, 22); }), c.want);
    Manager().CloseWindowById(kWindowIdItem);
  }
}

TEST_F(Inventory, CtrlAndRightClickAppraisesOnTheEquipmentTabOnly) {
  SetMsgStringForTest(2735, "no magnifier");
  window.keysDown.insert(VK_CONTROL);
  CItemRecord unknown = Held(0x0203, 1203, 4, 1);
  unknown.m_isIdentified = 0;
  context->m_inventoryList.Clear();
  context->m_inventoryList.Append(unknown);
  struct Case {
    int tab;
    std::vector<std::vector<uint8_t>> want;
  };
  // The line is shown even where the request then goes: the server decides.
  const Case cases[] = {{1, {{0x35, 0x0A, 0x03, 0x02}}}, {0, {}}};
  for (const Case& c : cases) {
    sent.clear();
    UIItemWnd* w = OpenInventory();
    w->SetFilters(3, 3, 4);
    w->HandleMessage(nullptr, kWndMsgTabChosen, c.tab, 0, 0, 0);
    if (c.tab == 0) {
      // Listed on tab 0 through its favourite flag's absence: an unidentified usable item.
      context->m_inventoryList.FindIndex(0x0203)->m_type = 0;
      w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    }
    ASSERT_EQ(w->Items().size(), 1u) << c.tab;
    InMode([&] { w->OnRButtonDown(45, 22); });
    EXPECT_EQ(sent, c.want) << c.tab;
    Manager().CloseWindowById(kWindowIdItem);
  }
  window.keysDown.clear();
  SetMsgStringForTest(2735, nullptr);
}

TEST_F(Inventory, AltAndRightClickMovesTheStackOncePerAnswer) {
  auto* storage = new UIFrameWnd();
  storage->Create(10, 10);
  Manager().AddWindow(storage);
  Manager().SetWindowOfId(kWindowIdStore, storage);
  UIItemWnd* w = OpenInventory();
  window.keysDown.insert(VK_MENU);
  struct Case {
    uint8_t ready;
    Messages want;
    uint8_t readyAfter;
  };
  const Case cases[] = {{0, {{kReqEndDrag, 0}}, 0}, {1, {{kReqStoragePut, 2}}, 0}};
  for (const Case& c : cases) {
    context->m_itemWindows.m_quickMoveReady = c.ready;
    EXPECT_EQ(InMode([&] { w->OnRButtonDown(45, 22); }), c.want) << int(c.ready);
    EXPECT_EQ(context->m_itemWindows.m_quickMoveReady, c.readyAfter);
  }
  window.keysDown.clear();
  Manager().SetWindowOfId(kWindowIdStore, nullptr);
}

TEST_F(Inventory, TheDropLockBoxTogglesTheLock) {
  UIItemWnd* w = OpenInventory();
  Command(w, UIItemWnd::kCmdDropLock, 1);
  EXPECT_EQ(context->m_itemWindows.m_itemDropLock, 1);
  Command(w, UIItemWnd::kCmdDropLock, 0);
  EXPECT_EQ(context->m_itemWindows.m_itemDropLock, 0);
}

TEST_F(Inventory, TheSortButtonSortsOnlyTheFavouritesAndTheOrderStays) {
  context->m_inventoryList.Append(Held(6, 503, 18, 1, true));  // group 1, after the usable 502
  context->m_inventoryList.Append(Held(7, 504, 0, 1, true));
  UIItemWnd* w = OpenInventory();
  w->HandleMessage(nullptr, kWndMsgTabChosen, 2, 0, 0, 0);
  Command(w, UIItemWnd::kCmdSort);
  EXPECT_EQ(context->m_itemWindows.m_favoritesSorted, 0);
  w->HandleMessage(nullptr, kWndMsgTabChosen, 3, 0, 0, 0);
  EXPECT_EQ(Shown(w), (std::vector<int32_t>{5, 6, 7}));  // inventory order
  Command(w, UIItemWnd::kCmdSort);
  EXPECT_EQ(context->m_itemWindows.m_favoritesSorted, 1);
  const std::vector<int32_t> sorted = Shown(w);
  EXPECT_EQ(sorted.back(), 6);  // the type-18 entry sorts after both usable ones
  w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  EXPECT_EQ(Shown(w), sorted);
}

// The deal lock's notice lives two seconds on the client's clock, also when the clock wraps while
// it is up; it shows only over the favourites, and switching the lock off takes it away at once.
TEST_F(Inventory, TheDealLockNoticeGoesAfterTwoSecondsAcrossTheWrapToo) {
  const uint32_t starts[] = {1000000u, 0xFFFFFF00u};
  for (const uint32_t start : starts) {
    SCOPED_TRACE(start);
    clock.Set(start);
    UIItemWnd* w = OpenInventory();
    w->HandleMessage(nullptr, kWndMsgTabChosen, UIItemWnd::kFavoritesTab, 0, 0, 0);
    Command(w, UIItemWnd::kCmdDealLock);
    EXPECT_EQ(context->m_itemWindows.m_itemDealLock, 1);
    ASSERT_NE(w->LockNotice(), nullptr);
    EXPECT_EQ(w->LockNotice()->GetShow(), 1);
    EXPECT_EQ(w->LockNotice()->CreatedAt(), start);
    clock.Set(start + UINoticeMessageBox_LockSellItem::kLifeMs);
    w->OnProcess();
    EXPECT_NE(w->LockNotice(), nullptr) << "still up at exactly two seconds";
    clock.Set(start + UINoticeMessageBox_LockSellItem::kLifeMs + 1);
    w->OnProcess();
    EXPECT_EQ(w->LockNotice(), nullptr);
    EXPECT_EQ(context->m_itemWindows.m_itemDealLock, 1) << "the lock outlives its notice";
    Command(w, UIItemWnd::kCmdDealLock);
    EXPECT_EQ(context->m_itemWindows.m_itemDealLock, 0);
    Manager().CloseWindowById(kWindowIdItem);
    Frame();
  }
}

TEST_F(Inventory, TheNoticeHidesOffTheFavouritesAndGoesWithTheLockOrItsButton) {
  UIItemWnd* w = OpenInventory();
  w->HandleMessage(nullptr, kWndMsgTabChosen, UIItemWnd::kFavoritesTab, 0, 0, 0);
  EXPECT_EQ(w->DealLockButton()->m_disabled, 0);
  Command(w, UIItemWnd::kCmdDealLock);
  ASSERT_NE(w->LockNotice(), nullptr);
  w->HandleMessage(nullptr, kWndMsgTabChosen, 0, 0, 0, 0);
  ASSERT_NE(w->LockNotice(), nullptr);
  EXPECT_EQ(w->LockNotice()->GetShow(), 0);
  EXPECT_EQ(w->DealLockButton()->m_disabled, 1) << "the lock and the sort work on the favourites only";
  EXPECT_EQ(w->SortButton()->m_disabled, 1);
  w->HandleMessage(nullptr, kWndMsgTabChosen, UIItemWnd::kFavoritesTab, 0, 0, 0);
  EXPECT_EQ(w->LockNotice()->GetShow(), 1);
  // Its own close button: the notice goes, the lock stays.
  w->LockNotice()->HandleMessage(nullptr, kWndMsgCommand, kBtnClose, 0, 0, 0);
  EXPECT_EQ(w->LockNotice(), nullptr);
  EXPECT_EQ(context->m_itemWindows.m_itemDealLock, 1);
  EXPECT_NE(Manager().FindWindowById(kWindowIdItem), nullptr) << "the inventory itself stays";
  // Off and on again: a new notice; off while it is up: gone.
  Command(w, UIItemWnd::kCmdDealLock);
  Command(w, UIItemWnd::kCmdDealLock);
  ASSERT_NE(w->LockNotice(), nullptr);
  Command(w, UIItemWnd::kCmdDealLock);
  EXPECT_EQ(w->LockNotice(), nullptr);
}

TEST_F(Inventory, TheCompareBoxIsTheManagersFlagAndTheIconButtonAsksTheMode) {
  Manager().m_itemCompareOn = 1;
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w->CompareCheck(), nullptr);
  EXPECT_EQ(w->CompareCheck()->GetId(), UIItemWnd::kCmdCompare);
  EXPECT_EQ(w->CompareCheck()->IsChecked(), 1);
  w->CompareCheck()->OnLButtonDown(1, 1);
  EXPECT_EQ(Manager().m_itemCompareOn, 0);
  w->CompareCheck()->OnLButtonDown(1, 1);
  EXPECT_EQ(Manager().m_itemCompareOn, 1);
  EXPECT_EQ(InMode([&] { Command(w, UIItemWnd::kCmdIconNumbers); }), (Messages{{kReqRequestB14, 0}}));
}

// Every tab's place on the screen is traced, and a click there picks that tab.
TEST_F(Inventory, TheTracedTabPlacesPickTheirTabs) {
  plat::LogCapture lines;
  UIItemWnd* w = OpenInventory();
  int gx = 0, gy = 0;
  w->TabControl()->GetGlobalPos(gx, gy);
  for (int tab = 0; tab < UIItemWnd::kTabCount; ++tab) {
    SCOPED_TRACE(tab);
    const std::string key = "ui: inventory tab " + std::to_string(tab) + " at ";
    std::string last;
    for (const plat::LogLine& line : lines.Lines()) {
      if (line.text.rfind(key, 0) == 0) last = line.text.substr(key.size());
    }
    int x = 0, y = 0, width = 0, height = 0;
    ASSERT_EQ(std::sscanf(last.c_str(), "%d %d %d %d", &x, &y, &width, &height), 4) << last;
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    EXPECT_EQ(w->TabControl()->GetTabAt(x + width / 2 - gx, y + height / 2 - gy), tab);
  }
}

// Shift with a click on an item puts its link into the focused input by the input's control id
// (the mail text for 474), identified items only; without Shift, or without the focus, nothing.
class LinkReceiver : public UIFrameWnd, public IItemLinkReceiver {
 public:
  void InsertItemLink(const CItemRecord& item) override { linked.push_back(item.m_index); }
  std::vector<int32_t> linked;
};

TEST_F(Inventory, ShiftClickLinksTheItemIntoTheFocusedInput) {
  context->m_inventoryList.Append([] {
    CItemRecord r = Held(6, 1201, 0, 1);
    r.m_isIdentified = 0;
    return r;
  }());
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  auto* mail = new LinkReceiver();
  mail->Create(50, 50);
  Manager().AddWindow(mail);
  Manager().SetWindowOfId(kWindowIdMailCompose, mail);
  auto* input = new UIFrameWnd();
  input->Create(20, 20);
  input->SetId(kItemTagMailEditor);
  mail->AddChild(input);
  const int x = UIItemWnd::kLeftMargin + UIItemWnd::kCell / 2;
  const int y = UIItemWnd::kTitleHeight + UIItemWnd::kCell / 2;
  struct Case {
    bool shift;
    bool focused;
    std::vector<int32_t> linked;
  };
  const Case cases[] = {{false, true, {}}, {true, false, {}}, {true, true, {2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shift " << c.shift << " focused " << c.focused);
    mail->linked.clear();
    Manager().SetFocus(c.focused ? input : nullptr);
    if (c.shift) window.keysDown.insert(VK_SHIFT);
    w->OnLButtonDown(x, y);
    window.keysDown.clear();
    EXPECT_EQ(mail->linked, c.linked);
    EndItemDrag();
  }
  // An unidentified item has no link to give.
  w->HandleMessage(nullptr, kWndMsgTabChosen, 0, 0, 0, 0);
  mail->linked.clear();
  Manager().SetFocus(input);
  window.keysDown.insert(VK_SHIFT);
  int unidentifiedX = -1;
  for (int cell = 0; cell < 4; ++cell) {
    if (w->GetItemAt(x + cell * UIItemWnd::kCell, y).m_index == 6) unidentifiedX = x + cell * UIItemWnd::kCell;
  }
  ASSERT_GE(unidentifiedX, 0);
  w->OnLButtonDown(unidentifiedX, y);
  window.keysDown.clear();
  EndItemDrag();
  EXPECT_TRUE(mail->linked.empty());
  Manager().SetFocus(nullptr);
  Manager().SetWindowOfId(kWindowIdMailCompose, nullptr);
}

}  // namespace
