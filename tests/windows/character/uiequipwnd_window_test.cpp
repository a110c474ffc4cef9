// The equipment window as the manager makes it: the own and the viewed forms, the slots under the
// pointer, the take-off by double click, the detail on a right click, the drag out and its
// highlight, the headgear drawn once, and the release kinds.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/itemrecord.h"
#include "platform/wintypes.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/draggeditem.h"
#include "ui/uihooks.h"
#include "ui/windowids.h"
#include "windows/character/itemcollectionwnd.h"
#include "windows/character/uiequipwnd.h"
#include "windows/item/swapequipwnd.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

class EquipWindow : public kestest::UiHarness {
 protected:
  void TearDown() override {
    ResetUIHooks();
    UIEquipWnd::s_equipSetPanelFlag = 0;
    UiHarness::TearDown();
  }
  UIEquipWnd* Open(int id) { return dynamic_cast<UIEquipWnd*>(Manager().CreateWindowById(id)); }
  CItemRecord Wear(int32_t index, uint32_t mask, uint16_t look) {
    CItemRecord record;
    record.m_index = index;
    record.m_type = 4;
    record.m_wearLocation = mask;
    record.m_wearState = mask;
    record.m_isIdentified = 1;
    record.m_count = 1;
    record.m_equipWordA = look;
    record.SetItemNumber(2200 + index);
    context->EquipItem(record);
    return record;
  }
  void GiveAmmo(int32_t index) {
    CItemRecord arrows;
    arrows.m_index = index;
    arrows.m_type = 10;
    arrows.m_wearLocation = 0x8000;
    arrows.m_wearState = 0x8000;
    arrows.m_isIdentified = 1;
    arrows.m_count = 200;
    arrows.SetItemNumber(1750);
    context->AddInventoryItem(arrows, false);
    context->SetAmmoIndex(index);
  }
  kestest::ScopedClientContext context;
};

static bool HasChild(const UIWindow& w, int32_t id) {
  for (const UIWindow* child : w.GetChildren()) {
    if (child->GetId() == id) return true;
  }
  return false;
}

TEST_F(EquipWindow, TheOwnFormHasTheCheckRowAndItsButtonsTheViewedFormNone) {
  UIEquipWnd* own = Open(kWindowIdEquip);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetWidth(), 280);
  EXPECT_EQ(own->GetHeight(), 187);
  UIEquipWnd* viewed = Open(kWindowIdViewedEquip);
  ASSERT_NE(viewed, nullptr);
  EXPECT_NE(viewed, own);
  EXPECT_EQ(viewed->m_secondSource, 1);
  EXPECT_EQ(viewed->GetHeight(), 167);
  for (int32_t id :
       {UIEquipWnd::kCmdEquipOpenCheck, UIEquipWnd::kCmdRelease, UIEquipWnd::kCmdCartItems, UIEquipWnd::kCmdEquipSet}) {
    EXPECT_TRUE(HasChild(*own, id)) << id;
    EXPECT_FALSE(HasChild(*viewed, id)) << id;
  }
  Frame();  // both drawn, preview included
}

static UIWindow* ChildOf(const UIWindow& w, int32_t id) {
  for (UIWindow* child : w.GetChildren()) {
    if (child->GetId() == id) return child;
  }
  return nullptr;
}

TEST_F(EquipWindow, TheEquipmentSetButtonMakesRoomAndAReopenedWindowKeepsIt) {
  UIEquipWnd* w = Open(kWindowIdEquip);
  UIWindow* button = ChildOf(*w, UIEquipWnd::kCmdEquipSet);
  ASSERT_NE(button, nullptr);
  w->HandleMessage(button, kWndMsgCommand, UIEquipWnd::kCmdEquipSet, 0, 0, 0);
  // The window holds the whole panel below its slots, the panel's buttons included.
  EXPECT_EQ(w->GetHeight(), 20 + 167 + UISwapEquipmentWnd::kHeight);
  const auto* panel = dynamic_cast<const UISwapEquipmentWnd*>(w->GetChildren().back());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetY(), 20 + 167);
  EXPECT_EQ(panel->GetY() + panel->GetHeight(), w->GetHeight());
  EXPECT_EQ(UIEquipWnd::s_equipSetPanelFlag, 1);
  Manager().CloseWindowById(kWindowIdEquip);
  Frame();
  UIEquipWnd* again = Open(kWindowIdEquip);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsEquipSetShown());
  EXPECT_EQ(again->GetHeight(), 20 + 167 + UISwapEquipmentWnd::kHeight);
  again->HandleMessage(ChildOf(*again, UIEquipWnd::kCmdEquipSet), kWndMsgCommand, UIEquipWnd::kCmdEquipSet, 0, 0, 0);
  EXPECT_EQ(again->GetHeight(), 187);
  EXPECT_EQ(UIEquipWnd::s_equipSetPanelFlag, 0);
}

struct HitCase {
  int x;
  int y;
  int icon;  // the slot by the icon columns
  int row;   // the slot by the whole rows
};

class EquipHitTests : public EquipWindow, public testing::WithParamInterface<HitCase> {};

TEST_P(EquipHitTests, ColumnsAndRowsGiveTheSlot) {
  const HitCase& c = GetParam();
  UIEquipWnd* w = Open(kWindowIdEquip);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SlotAtIcon(c.x, c.y), c.icon);
  EXPECT_EQ(w->SlotAtRow(c.x, c.y), c.row);
}

// Top 20: rows from y 37, 26 pixels each; the ammunition box at x 115..139, y 64..88 (open ends).
INSTANTIATE_TEST_SUITE_P(Points, EquipHitTests,
                         testing::Values(HitCase{10, 40, 8, 8}, HitCase{10, 70, 0, 0}, HitCase{10, 160, 3, 3},
                                         HitCase{60, 70, -1, 0}, HitCase{260, 40, 9, 9}, HitCase{274, 100, 5, -1},
                                         HitCase{200, 130, -1, 6}, HitCase{127, 76, 15, 15}, HitCase{10, 36, -1, -1},
                                         HitCase{10, 166, -1, -1}, HitCase{140, 100, -1, -1}));

TEST_F(EquipWindow, DoubleClickOnTheAmmunitionTakesOffItsFirstSlot) {
  GiveAmmo(12);
  UIEquipWnd* w = Open(kWindowIdEquip);
  ASSERT_NE(w, nullptr);
  const Messages sent = kestest::RunInMode(
      kModeGame, [&] { w->OnLButtonDblClk(127, 76); }, nullptr);
  EXPECT_EQ(sent, (Messages{{kReqUnequipItem, 15}}));
}

TEST_F(EquipWindow, ARightClickShowsTheSlotsItemInTheDetailWindow) {
  Wear(4, 0x20, 0);
  UIEquipWnd* w = Open(kWindowIdEquip);
  w->OnRButtonDown(200, 100);  // right column, row 2: the shield
  auto* detail = dynamic_cast<UIItemCollectionWnd*>(Manager().FindWindowById(kWindowIdItemCollection));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->GetItem().m_index, 4);
}

TEST_F(EquipWindow, AHeadgearOverBothUpperSlotsIsDrawnOnce) {
  Wear(3, 0x300, 17);
  Wear(6, 0x1, 25);
  UIEquipWnd* w = Open(kWindowIdEquip);
  w->CollectAppearance();
  EXPECT_EQ(w->GetAppearance().topHeadgear, 17);
  EXPECT_EQ(w->GetAppearance().middleHeadgear, 0);
  EXPECT_EQ(w->GetAppearance().bottomHeadgear, 25);
}

TEST_F(EquipWindow, AnInventoryDragHighlightsEverySlotOfItsMaskAndNoOtherDragDoes) {
  CItemRecord twoHanded;
  twoHanded.m_index = 9;
  twoHanded.m_type = 4;
  twoHanded.m_wearLocation = 0x22;
  twoHanded.m_isIdentified = 1;
  twoHanded.m_count = 1;
  twoHanded.SetItemNumber(1160);
  context->AddInventoryItem(twoHanded, false);
  UIEquipWnd* w = Open(kWindowIdEquip);
  UIActiveDrag drag;
  drag.fields.words[kDragWordKind] = kDragKindInventory;
  drag.fields.words[kDragWordIndex] = 9;
  w->OnMouseHover(140, 100);
  EXPECT_EQ(std::vector<int32_t>(w->GetHighlightSlots(), w->GetHighlightSlots() + 3), (std::vector<int32_t>{1, 5, -1}));
  drag.fields.words[kDragWordKind] = kDragKindShortcut;
  w->OnMouseHover(140, 100);
  EXPECT_EQ(std::vector<int32_t>(w->GetHighlightSlots(), w->GetHighlightSlots() + 3),
            (std::vector<int32_t>{-1, -1, -1}));
}

struct LiftCase {
  uint8_t identified;
  bool shift;
};

class EquipLift : public EquipWindow, public testing::WithParamInterface<LiftCase> {};

TEST_P(EquipLift, APressOnAnIconLiftsTheItemFromItsFirstSlot) {
  const LiftCase& c = GetParam();
  CItemRecord hat = Wear(3, 0x100, 0);
  hat.m_isIdentified = c.identified;
  context->EquipItem(hat);
  std::vector<std::pair<int32_t, int32_t>> lifted;
  GetUIHooks().startItemDrag = [&](int32_t kind, const CItemRecord& record, int32_t, int32_t source) {
    EXPECT_EQ(record.m_index, 3);
    lifted.emplace_back(kind, source);
  };
  if (c.shift) window.keysDown.insert(VK_SHIFT);
  UIEquipWnd* w = Open(kWindowIdEquip);
  w->OnLButtonDown(10, 40);
  window.keysDown.erase(VK_SHIFT);
  EXPECT_EQ(lifted, (std::vector<std::pair<int32_t, int32_t>>{{kDragKindEquipped, 8}}));
}

INSTANTIATE_TEST_SUITE_P(Presses, EquipLift, testing::Values(LiftCase{1, false}, LiftCase{1, true}, LiftCase{0, true}));

struct ReleaseCase {
  int choice;
  bool cart;
  uint32_t optionWord;
  int kind;
};

class ReleaseKinds : public testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseKinds, TheChoiceAndTheOptionWordGiveTheKind) {
  const ReleaseCase& c = GetParam();
  EXPECT_EQ(UIEquipWnd::ReleaseKind(c.choice, c.cart, c.optionWord), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReleaseKinds,
                         testing::Values(ReleaseCase{0, true, 1u << 4, 6},   // cart and falcon: the cart
                                         ReleaseCase{1, true, 1u << 5, 4},   // the menu's mount entry
                                         ReleaseCase{0, false, 1u << 4, 5},  // falcon alone
                                         ReleaseCase{0, false, 1u << 22, 3}, ReleaseCase{0, false, 1u << 25, 1},
                                         ReleaseCase{0, false, 0, 0}));

}  // namespace
