// The cart: the grip's sizes, the counters' colours and text, the refresh from the cart list, drops
// from the inventory and the storage (one piece at once, more through the amount window), lifting
// (not while a move waits) and Alt + right moves into the storage or the inventory.
#include "windows/item/merchantitemwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/storedvaluestate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "platform/wintypes.h"
#include "ui/draggeditem.h"
#include "ui/uihooks.h"
#include "ui/uirectinfo.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"

namespace {

using CartMessages = std::vector<std::pair<int, intptr_t>>;

TEST(CartSizes, TheGripRules) {
  struct Case {
    int w, h, width, height;
  };
  for (const Case& c : {Case{500, 50, 312, 120}, Case{264, 130, 280, 120}, Case{100, 400, 248, 216},
                        Case{250, 151, 280, 120}, Case{247, 152, 248, 152}}) {
    EXPECT_EQ(UIMerchantItemWnd::ResizedWidth(c.w), c.width) << c.w;
    EXPECT_EQ(UIMerchantItemWnd::ResizedHeight(c.h), c.height) << c.h;
  }
}

TEST(CartCounters, RedAtTheLimitGreyBelow) {
  struct Case {
    int32_t value, limit;
    uint32_t colour;
  };
  for (const Case& c : {Case{100, 100, 0x0000FF}, Case{7999, 8000, 0x232323}, Case{101, 100, 0x0000FF}}) {
    EXPECT_EQ(UIMerchantItemWnd::CounterColour(c.value, c.limit), c.colour) << c.value << "/" << c.limit;
  }
}

CItemRecord Carted(int32_t index, int32_t number, int32_t count, uint8_t pending = 0) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_count = count;
  r.m_isIdentified = 1;
  r.m_listByte1 = pending;
  return r;
}

class Cart : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    context->m_merchantItemList.Append(Carted(3, 501, 5));
    context->m_merchantItemList.Append(Carted(4, 502, 2, 1));
    context->m_cartItemCount = 2;
    StoredValues.cartCapacity = 100;
    StoredValues.cartWeight = 25;
    StoredValues.cartWeightLimit = 8000;
    GetUIHooks().startItemDrag = [this](int32_t kind, const CItemRecord& record, int32_t count, int32_t) {
      lifted.emplace_back(kind, record.m_index);
      (void)count;
    };
  }
  void TearDown() override {
    GetUIHooks().startItemDrag = [](int32_t, const CItemRecord&, int32_t, int32_t) {};
    StoredValues.Reset();
    DialogWindowTest::TearDown();
  }
  // Made by row: the map-property rule is the open rule's, tried apart.
  UIMerchantItemWnd* OpenCartWindow() {
    auto* w = dynamic_cast<UIMerchantItemWnd*>(Manager().CreateWindowByRow(kWindowIdMerchantItem));
    return w;
  }
  void Drag(int32_t kind, int32_t index, int32_t count) {
    drag.Clear();
    drag.fields.words[kDragWordKind] = kind;
    drag.fields.words[kDragWordIndex] = index;
    drag.fields.words[kDragWordCount] = count;
  }
  UIActiveDrag drag;
  UIRectInfo saved;  // the window writes its place back into it until it closes
  std::vector<std::pair<int32_t, int32_t>> lifted;
};

TEST_F(Cart, ListsTheCartAndItsCounters) {
  UIMerchantItemWnd* w = OpenCartWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Items().size(), 2u);
  EXPECT_EQ(w->CountText(), "Num: 2/100 Weight: 25/8000");
  context->m_cartItemCount = 3;
  StoredValues.cartWeight = 40;
  w->HandleMessage(nullptr, kWndMsgStorageCounts, 0, 0, 0, 0);
  EXPECT_EQ(w->CountText(), "Num: 3/100 Weight: 40/8000");
  w->HandleMessage(nullptr, kWndMsgResize, 7, 500, 50, 0);
  EXPECT_EQ(w->GetWidth(), 312);
  EXPECT_EQ(w->GetHeight(), 120);
  EXPECT_EQ(w->Columns(), 8);
  EXPECT_EQ(w->Rows(), 2);
}

TEST_F(Cart, DropsByKindAndCount) {
  UIMerchantItemWnd* w = OpenCartWindow();
  ASSERT_NE(w, nullptr);
  struct Case {
    int32_t kind;
    int32_t count;
    CartMessages want;
  };
  const Case cases[] = {
      {kDragFromInventory, 1, {{kReqCartPut, 7}, {kReqEndDrag, 0}}},
      {kDragFromStorage, 1, {{kReqStorageToCart, 7}, {kReqEndDrag, 0}}},
      {kDragFromCart, 1, {{kReqEndDrag, 0}}},
      {kDragFromShop, 1, {{kReqEndDrag, 0}}},
      {kDragFromInventory, 5, {}},
  };
  for (const Case& c : cases) {
    Drag(c.kind, 7, c.count);
    EXPECT_EQ(InMode([&] { w->OnDrop(50, 30, &drag); }), c.want) << c.kind << " x" << c.count;
  }
  auto* amount = dynamic_cast<UIItemDropCntWnd*>(Manager().FindWindowById(kWindowIdItemDropCount));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->Mode(), 8);
}

TEST_F(Cart, AWaitingEntryIsNotLiftedButAltMovesIt) {
  UIMerchantItemWnd* w = OpenCartWindow();
  ASSERT_NE(w, nullptr);
  InMode([&] { w->OnLButtonDown(45, 22); });  // the first cell: index 3
  InMode([&] { w->OnLButtonDown(77, 22); });  // the second: a move of it waits
  EXPECT_EQ(lifted, (std::vector<std::pair<int32_t, int32_t>>{{kDragFromCart, 3}}));
  window.keysDown.insert(VK_MENU);
  auto* inventory = new UIFrameWnd();
  inventory->Create(10, 10);
  Manager().AddWindow(inventory);
  Manager().SetWindowOfId(kWindowIdItem, inventory);
  struct Case {
    uint8_t ready;
    CartMessages want;
  };
  for (const Case& c : {Case{1, {{kReqCartTake, 4}}}, Case{0, {}}}) {
    context->m_itemWindows.m_quickMoveReady = c.ready;
    EXPECT_EQ(InMode([&] { w->OnRButtonDown(77, 22); }), c.want) << int(c.ready);
    EXPECT_EQ(context->m_itemWindows.m_quickMoveReady, 0);
  }
  window.keysDown.clear();
  Manager().SetWindowOfId(kWindowIdItem, nullptr);
}

TEST_F(Cart, AnInvalidSavedRecordTakesTheDefaults) {
  UIMerchantItemWnd* w = OpenCartWindow();
  ASSERT_NE(w, nullptr);
  saved.x = -4;
  saved.width = 280;
  saved.height = 120;
  w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&saved), 0, 0, 0);
  EXPECT_EQ(saved.x, 200);
  EXPECT_EQ(saved.y, 120);
  EXPECT_EQ(w->GetX(), 200);
}

}  // namespace

namespace {

TEST(MirrorKinds, EachModeLiftsItsOwnKind) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 11}, {1, 20}, {2, 22}, {-1, 11}, {7, 22}};
  for (const auto& c : cases) EXPECT_EQ(UIMerchantMirrorItemWnd::DragKindOf(c.first), c.second) << c.first;
}

class Mirror : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    context->m_merchantItemList.Append(Carted(3, 501, 5));
  }
  void Drag(int32_t kind, int32_t index, int32_t count) {
    drag.Clear();
    drag.fields.words[kDragWordKind] = kind;
    drag.fields.words[kDragWordIndex] = index;
    drag.fields.words[kDragWordCount] = count;
    drag.fields.texts[kDragTextName] = "502";
  }
  UIActiveDrag drag;
};

TEST_F(Mirror, TheVendingMirrorCopiesTheCartAndTakesGoodsBack) {
  auto* w = dynamic_cast<UIMerchantMirrorItemWnd*>(Manager().CreateWindowById(kWindowIdMerchantMirrorItem));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Items().size(), 1u);
  EXPECT_EQ(w->Items().front().m_index, 3);
  context->m_shopSetupList.Append(Carted(8, 502, 2));
  struct Case {
    int32_t kind;
    int32_t count;
    CartMessages want;
    size_t mirrored;
  };
  const Case cases[] = {
      {10, 2, {}, 1},                  // more than one: the amount window asks
      {10, 1, {{kReqEndDrag, 0}}, 2},  // one: back into the mirror from the set-up
      {9, 1, {{kReqEndDrag, 0}}, 2},   // a cart drag is no mirror's
  };
  for (const Case& c : cases) {
    Drag(c.kind, 8, c.count);
    EXPECT_EQ(InMode([&] { w->OnDrop(50, 30, &drag); }), c.want) << c.kind << " x" << c.count;
    EXPECT_EQ(context->GetMirrorItemCount(), static_cast<int32_t>(c.mirrored)) << c.kind << " x" << c.count;
  }
  EXPECT_EQ(context->GetShopSetupAmount(8), 1);
}

TEST_F(Mirror, TheStateRecordsAskForTheListAgain) {
  auto* w = dynamic_cast<UIMerchantMirrorItemWnd*>(Manager().CreateWindowById(kWindowIdMerchantMirrorItem));
  ASSERT_NE(w, nullptr);
  const std::vector<uint8_t> block = JoinStateRecords(w->GetStateRecords());
  EXPECT_EQ(block, (std::vector<uint8_t>{0x98, 0x53, 0, 0, 0, 0, 0x99, 0x53, 0, 0, 0, 0}));
  context->m_mirrorItemList.Append(Carted(9, 503, 1));
  const std::vector<uint8_t> cut(block.begin() + 6, block.end());
  w->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(cut.data()),
                   static_cast<intptr_t>(cut.size()), 0, 0);
  EXPECT_EQ(w->Items().size(), 1u);  // no opening record: left as it was
  w->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(block.data()),
                   static_cast<intptr_t>(block.size()), 0, 0);
  EXPECT_EQ(w->Items().size(), 2u);
}

}  // namespace
