// Dropping a dragged item on the equipment window: ammunition is equipped by its own request, an
// identified piece that is not worn by the equip request, and the drag ends in every case.
#include "windows/character/uiequipwnd.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/itemrecord.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/draggeditem.h"
#include "ui/windowids.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

class EquipDrop : public kestest::UiHarness {
 protected:
  void Give(int32_t index, int32_t type, uint32_t location, uint8_t identified) {
    CItemRecord record;
    record.m_index = index;
    record.m_type = type;
    record.m_wearLocation = location;
    record.m_isIdentified = identified;
    record.m_count = 1;
    record.SetItemNumber(1000 + index);
    context->AddInventoryItem(record, false);
  }
  Messages Drop(int32_t kind, int32_t index) {
    UIDraggedItem drag;
    drag.fields.words[0] = kind;
    drag.fields.words[1] = index;
    return kestest::RunInMode(
        kModeGame, [&] { equip.OnDrop(10, 10, &drag); }, nullptr);
  }
  kestest::ScopedClientContext context;
  UIEquipWnd equip;
};

TEST_F(EquipDrop, ArrowsAreEquippedThenTheDragEnds) {
  Give(5, 10, 0x8000, 1);
  EXPECT_EQ(Drop(UIEquipWnd::kDragInventory, 5), (Messages{{87, 5}, {kReqEndDrag, 0}}));
}

TEST_F(EquipDrop, AnUnidentifiedHelmetOnlyEndsTheDrag) {
  Give(6, 4, 0x100, 0);
  EXPECT_EQ(Drop(UIEquipWnd::kDragInventory, 6), (Messages{{kReqEndDrag, 0}}));
  Give(7, 4, 0x100, 1);
  EXPECT_EQ(Drop(UIEquipWnd::kDragInventory, 7), (Messages{{kReqEquipItem, 7}, {kReqEndDrag, 0}}));
}

TEST_F(EquipDrop, OtherKindsAndAnOpenTradeOnlyEndTheDrag) {
  Give(5, 10, 0x8000, 1);
  EXPECT_EQ(Drop(2, 5), (Messages{{kReqEndDrag, 0}}));
  AddWindowOfId(kWindowIdExchange, "trade", 0, 0, 20, 20);
  EXPECT_EQ(Drop(UIEquipWnd::kDragInventory, 5), (Messages{{kReqEndDrag, 0}}));
}

// Another character's equipment takes nothing, but leaves no drag hanging either.
TEST_F(EquipDrop, TheViewedEquipmentTakesNoDropButEndsTheDrag) {
  Give(5, 10, 0x8000, 1);
  equip.m_secondSource = 1;
  EXPECT_EQ(Drop(UIEquipWnd::kDragInventory, 5), (Messages{{kReqEndDrag, 0}}));
  Give(7, 4, 0x100, 1);
  EXPECT_EQ(Drop(UIEquipWnd::kDragInventory, 7), (Messages{{kReqEndDrag, 0}}));
}

}  // namespace
