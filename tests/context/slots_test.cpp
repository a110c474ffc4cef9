// The equipment and exchange slots: location masks to slot numbers, equipping, the ammunition
// slot, the replaced-item query and the exchange merges.
#include <gtest/gtest.h>

#include <array>

#include "context/clientcontext.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"

namespace {

CItemRecord SlotItem(int32_t index, int32_t count, int32_t number = 1201) {
  CItemRecord record;
  record.m_index = index;
  record.m_count = count;
  record.SetItemNumber(number);
  return record;
}

struct MaskCase {
  uint32_t mask;
  std::array<int32_t, 3> slots;
};
void PrintTo(const MaskCase& c, std::ostream* os) { *os << "mask " << c.mask; }

class EquipSlotIndices : public testing::TestWithParam<MaskCase> {};

TEST_P(EquipSlotIndices, OfALocationMask) {
  int32_t out[3] = {7, 7, 7};
  CClientContext::GetEquipSlotIndices(GetParam().mask, out);
  EXPECT_EQ((std::array<int32_t, 3>{out[0], out[1], out[2]}), GetParam().slots) << GetParam().mask;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, EquipSlotIndices,
    testing::Values(MaskCase{769, {0, 8, 9}}, MaskCase{768, {8, 9, -1}}, MaskCase{5120, {0, 8, -1}},
                    MaskCase{32768, {15, -1, -1}}, MaskCase{7168, {0, 8, 9}}, MaskCase{1024, {8, -1, -1}},
                    MaskCase{16384, {1, -1, -1}}, MaskCase{131072, {1, -1, -1}}, MaskCase{2097152, {7, -1, -1}},
                    MaskCase{1, {0, -1, -1}}, MaskCase{512, {9, -1, -1}}, MaskCase{0, {-1, -1, -1}},
                    // More than three bits: the lowest three.
                    MaskCase{0x3FF, {0, 1, 2}}, MaskCase{1 << 22, {-1, -1, -1}}));

class Slots : public testing::Test {
 protected:
  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy windows;
};

TEST_F(Slots, EquippingFillsEveryNamedSlotWithOnePiece) {
  CItemRecord twoHanded = SlotItem(4, 3);
  twoHanded.m_wearState = 34;  // slots 1 and 5
  EXPECT_TRUE(context->EquipItem(twoHanded));
  EXPECT_EQ(context->m_equipSlots[1].m_index, 4);
  EXPECT_EQ(context->m_equipSlots[1].m_count, 1);
  EXPECT_EQ(context->m_equipSlots[5].m_count, 1);
  EXPECT_EQ(windows.dataRefreshes, 1);
  context->ResetEquipSlots();
  EXPECT_EQ(context->m_equipSlots[5].m_count, 0);
  EXPECT_EQ(windows.dataRefreshes, 2);
}

TEST_F(Slots, EquippingAmmunitionChangesNoSlotButRefreshes) {
  CItemRecord arrows = SlotItem(9, 500);
  arrows.m_wearState = 32768;
  EXPECT_TRUE(context->EquipItem(arrows));
  EXPECT_TRUE(context->SetViewedEquipItem(arrows));
  for (int slot = 0; slot < CClientContext::kSlotCount; ++slot) {
    EXPECT_EQ(context->m_equipSlots[slot].m_count, 0) << slot;
    EXPECT_EQ(context->m_viewedEquipSlots[slot].m_count, 0) << slot;
  }
  EXPECT_EQ(windows.dataRefreshes, 1);
}

TEST_F(Slots, TheAmmunitionSlotReadsTheInventory) {
  context->m_ammoInventoryIndex = 9;
  CItemRecord out = SlotItem(3, 3);
  context->GetEquipSlotOrAmmoItem(out, 15);
  EXPECT_EQ(out.m_index, 0);  // not in the inventory: a cleared record
  context->AddInventoryItem(SlotItem(9, 200, 1750), false);
  context->GetEquipSlotOrAmmoItem(out, 15);
  EXPECT_EQ(out.m_count, 200);
  context->GetEquipSlotOrAmmoItem(out, 16);
  EXPECT_EQ(out.m_index, 0);
  context->GetEquipSlotOrAmmoItem(out, -1);
  EXPECT_EQ(out.m_index, 0);
  context->GetViewedEquipSlotItem(out, 15);
  EXPECT_EQ(out.m_index, 0);
}

struct LocationCase {
  uint32_t location;
  bool costume;
  int slot;
};
void PrintTo(const LocationCase& c, std::ostream* os) { *os << "location " << c.location; }

class ReplacedItem : public Slots, public testing::WithParamInterface<LocationCase> {};

TEST_P(ReplacedItem, IsTheWornRecordOfTheLocationsSlot) {
  CItemRecord unworn = SlotItem(20, 1);
  unworn.m_wearLocation = GetParam().location;
  CItemRecord(&slots)[CClientContext::kSlotCount] = GetParam().costume ? context->m_costumeEquipSlots : context->m_equipSlots;
  EXPECT_EQ(context->GetEquippedItemForLocation(unworn), nullptr) << "an empty slot";
  slots[GetParam().slot] = SlotItem(30, 1);
  EXPECT_EQ(context->GetEquippedItemForLocation(unworn), &slots[GetParam().slot]);
}

INSTANTIATE_TEST_SUITE_P(Locations, ReplacedItem,
                         testing::Values(LocationCase{1, false, 0}, LocationCase{2, false, 1}, LocationCase{34, false, 1},
                                         LocationCase{136, false, 3}, LocationCase{769, false, 8},
                                         LocationCase{513, false, 9}, LocationCase{4096, true, 0},
                                         LocationCase{131072, true, 1}, LocationCase{2097152, true, 7},
                                         LocationCase{7168, true, 8}, LocationCase{6144, true, 9}));

TEST_F(Slots, OnlyUnwornItemsAndOtherAmmunitionAreReplaced) {
  CItemRecord odd = SlotItem(20, 1);
  odd.m_wearLocation = 8;
  EXPECT_EQ(context->GetEquippedItemForLocation(odd), nullptr);
  context->AddInventoryItem(SlotItem(9, 10), false);
  context->m_ammoInventoryIndex = 9;
  CItemRecord ammo = SlotItem(11, 10);
  ammo.m_wearState = 32768;
  CItemRecord* worn = context->GetEquippedItemForLocation(ammo);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->m_index, 9);
  ammo.m_index = 9;
  EXPECT_EQ(context->GetEquippedItemForLocation(ammo), nullptr);
  CItemRecord helm = SlotItem(12, 1);
  helm.m_wearState = 256;
  EXPECT_EQ(context->GetEquippedItemForLocation(helm), nullptr);
}

TEST_F(Slots, FindInSlotArraysGivesTheSlot) {
  context->m_costumeEquipSlots[4] = SlotItem(44, 1);
  context->m_equipSlots[6] = SlotItem(66, 1);
  CItemRecord out;
  int32_t slot = -7;
  context->FindItemInSlotArrayC(out, 44, slot);
  EXPECT_EQ(slot, 4);
  EXPECT_EQ(out.m_index, 44);
  context->FindItemInSlotArrayD(out, 66, slot);
  EXPECT_EQ(slot, 6);
  slot = -7;
  context->FindItemInSlotArrayD(out, 44, slot);
  EXPECT_EQ(slot, -7);
  EXPECT_EQ(out.m_index, 0);
}

TEST_F(Slots, ExchangeMergesUseTheFirstFreeSlotAndTellTheWindow) {
  context->MergeMyExchangeItem(SlotItem(5, 2));
  context->MergeMyExchangeItem(SlotItem(6, 1));
  context->MergeMyExchangeItem(SlotItem(5, 3));
  EXPECT_EQ(context->CountMyExchangeSlots(), 2);
  CItemRecord out;
  context->GetMyExchangeSlot(out, 0);
  EXPECT_EQ(out.m_count, 5);
  for (int i = 0; i < 12; ++i) context->MergePartnerExchangeItem(SlotItem(100 + i, 1));
  EXPECT_EQ(context->CountPartnerExchangeSlots(), 10);  // the eleventh and twelfth find no room
  context->GetPartnerExchangeSlot(out, 9);
  EXPECT_EQ(out.m_index, 109);
  context->GetPartnerExchangeSlot(out, 10);
  EXPECT_EQ(out.m_index, 0);
  EXPECT_EQ(windows.told.size(), 15u);
  EXPECT_EQ(windows.told.back(), (kestest::WindowNoticeSpy::Told{31, 23, 0}));
  context->m_myExchangeAmount = 500;
  context->EndMyExchange();
  EXPECT_EQ(context->CountMyExchangeSlots(), 0);
  EXPECT_EQ(context->m_myExchangeAmount, 0);
  context->ClearPartnerExchangeSlots();
  EXPECT_EQ(context->CountPartnerExchangeSlots(), 0);
}

TEST_F(Slots, ItemNumberTextByIndex) {
  context->AddInventoryItem(SlotItem(5, 1, 909), false);
  context->m_equipSlots[2] = SlotItem(7, 1, 2301);
  context->m_equipSlots[3] = SlotItem(8, 2, 2302);  // not exactly one piece
  EXPECT_EQ(context->GetItemNumberTextByIndex(5), "909");
  EXPECT_EQ(context->GetItemNumberTextByIndex(7), "2301");
  EXPECT_EQ(context->GetItemNumberTextByIndex(8), "\xB0\xCB\xC0\xBA\xB9\xB0\xBE\xE0");  // 검은물약
  EXPECT_EQ(context->GetItemNumberTextByIndex(99), "\xB0\xCB\xC0\xBA\xB9\xB0\xBE\xE0");
}

}  // namespace
