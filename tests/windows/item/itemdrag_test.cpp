// The item windows' drag parts: a lift reaches the game's hook as given, the reserved ammunition
// entry, the record rebuilt from a drag, and the trade's refusal that ends the drag.
#include "windows/item/itemdrag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/modetypes.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/draggeditem.h"
#include "ui/uihooks.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowids.h"

namespace {

class ItemDragParts : public kestest::UiHarness {
 protected:
  void TearDown() override {
    ResetUIHooks();
    UiHarness::TearDown();
  }
  kestest::ScopedClientContext context;
};

TEST_F(ItemDragParts, ALiftReachesTheGameAsGiven) {
  struct Lift {
    int32_t kind;
    int32_t index;
    int32_t count;
    int32_t extra;
  };
  std::vector<Lift> lifts;
  GetUIHooks().startItemDrag = [&](int32_t kind, const CItemRecord& record, int32_t count, int32_t extra) {
    lifts.push_back({kind, record.m_index, count, extra});
  };
  CItemRecord record;
  record.m_index = 7;
  StartItemDrag(kDragFromInventory, record, 3);
  StartItemDrag(kDragFromStorage, record, 1, 4);
  ASSERT_EQ(lifts.size(), 2u);
  EXPECT_EQ(lifts[0].kind, kDragFromInventory);
  EXPECT_EQ(lifts[0].count, 3);
  EXPECT_EQ(lifts[0].extra, kDragNoSlot);
  EXPECT_EQ(lifts[1].kind, kDragFromStorage);
  EXPECT_EQ(lifts[1].extra, 4);
  EXPECT_EQ(lifts[1].index, 7);
}

TEST_F(ItemDragParts, OnlyTheWornAmmunitionIsReserved) {
  ContextPlayer()->m_ammoInventoryIndex = 12;
  EXPECT_TRUE(IsReservedItemDrag(12));
  EXPECT_FALSE(IsReservedItemDrag(11));
  ContextPlayer()->m_ammoInventoryIndex = 0;
  EXPECT_FALSE(IsReservedItemDrag(0));
}

TEST_F(ItemDragParts, TheRecordOfADragCarriesItsFields) {
  UIDraggedItem drag;
  UIItemEventFields& f = drag.fields;
  f.words[kDragWordKind] = kDragFromShop;
  f.words[kDragWordIndex] = 9;
  f.words[kDragWordValueA] = 50;
  f.words[kDragWordValueB] = 45;
  f.words[kDragWordCount] = 4;
  f.words[kDragWordType] = 5;
  f.texts[kDragTextName] = "1201";
  f.flag = 1;
  f.value = 7;
  f.bytes16[0] = 0x11;
  f.bytes16[4] = 0x22;
  f.value2 = 9;  // more options than a record holds
  drag.options[0] = 0x33;
  const CItemRecord r = RecordOfDrag(drag);
  EXPECT_EQ(r.m_index, 9);
  EXPECT_EQ(r.m_price, 50);
  EXPECT_EQ(r.m_price2, 45);
  EXPECT_EQ(r.m_count, 4);
  EXPECT_EQ(r.m_type, 5);
  EXPECT_EQ(r.m_itemNumber, "1201");
  EXPECT_EQ(r.m_isIdentified, 1);
  EXPECT_EQ(r.m_refine, 7);
  EXPECT_EQ(r.m_cards[0], 0x11);
  EXPECT_EQ(r.m_cards[1], 0x22);
  EXPECT_EQ(r.m_optionCount, CItemRecord::kOptionCount);
  EXPECT_EQ(r.m_options[0], 0x33);
}

TEST_F(ItemDragParts, AnOpenTradeRefusesTheDropAndEndsTheDrag) {
  bool refusedWithout = true;
  bool refusedWith = false;
  const WindowMaker old = ReplaceWindowMaker(kWindowIdExchange, [] { return new UIFrameWnd(); });
  const auto messages = kestest::RunInMode(
      kModeGame,
      [&] {
        refusedWithout = RefuseDropDuringTrade();
        Manager().CreateWindowById(kWindowIdExchange);
        refusedWith = RefuseDropDuringTrade();
      },
      nullptr);
  ReplaceWindowMaker(kWindowIdExchange, old);
  EXPECT_FALSE(refusedWithout);
  EXPECT_TRUE(refusedWith);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, kReqEndDrag);
}

}  // namespace
