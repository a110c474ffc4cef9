// The equipment sets of the swap window, the worn counts and small context queries.
#include <gtest/gtest.h>

#include "context/equipoperations.h"
#include "platform/clock.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"

namespace {

CItemRecord EquipSetItem(int32_t index, int32_t number) {
  CItemRecord item;
  item.m_index = index;
  item.m_itemNumber = std::to_string(number);
  item.m_count = 1;
  return item;
}

class EquipSets : public kestest::PlatformTest {
 protected:
  kestest::ScopedClientContext context;
};

TEST(SpriteJobs, SharedJobsAndTheirBases) {
  struct Row {
    int32_t job, base;
  } rows[] = {{4124, 0},    {4123, 4047}, {5000, 5000}, {13, 7}, {4199, 7},    {4094, 4054}, {4095, 4060},
              {4231, 4211}, {4248, 4242}, {0, 0},       {7, 7},  {4249, 4249}, {-1, -1},     {4083, 4073}};
  for (const Row& row : rows) EXPECT_EQ(CClientContext::GetBaseJobForSprite(row.job), row.base) << row.job;
}

TEST_F(EquipSets, FiveSecondIntervalAlsoAcrossTheClocksWrap) {
  // Past 2^31 ms and across 2^32 ms: the wrap falls between the passing check and the next ones.
  for (uint32_t start : {100000u, 0x80000000u, 0xFFFFFFFFu - 2000u}) {
    plat::FakeClock local(start);
    plat::SetClock(&local);
    context->m_lastIntervalTick = start - 5000;
    EXPECT_TRUE(context->CheckFiveSecondInterval()) << start;
    local.Sleep(4999);
    EXPECT_FALSE(context->CheckFiveSecondInterval()) << start;
    local.Sleep(1);
    EXPECT_TRUE(context->CheckFiveSecondInterval()) << start;
    EXPECT_EQ(context->m_lastIntervalTick, start + 5000) << start;
    plat::SetClock(&clock);
  }
}

TEST_F(EquipSets, SetsAndTheirAmmunition) {
  context->m_equipSetB[3] = EquipSetItem(7, 1201);
  context->m_equipSetC[9] = EquipSetItem(0, 1202);
  context->m_inventoryList.Append(EquipSetItem(12, 1750));
  context->m_equipSetBAmmoIndex = 12;
  EXPECT_TRUE(context->IsEquippedInSets(7));
  EXPECT_FALSE(context->IsEquippedInSets(0));  // even with a record of index 0 in a slot
  EXPECT_FALSE(context->IsEquippedInSets(12));
  CItemRecord out;
  GetSecondEquipSlotItem(*context, out, 3);
  EXPECT_EQ(out.m_itemNumber, "1201");
  GetSecondEquipSlotItem(*context, out, 15);
  EXPECT_EQ(out.m_itemNumber, "1750");
  for (int slot : {15, 10, -1}) {
    context->GetThirdEquipSlotItem(out, slot);
    EXPECT_EQ(out.m_index, 0) << slot;
  }
  context->ClearSecondEquipSlots();
  context->ClearThirdEquipSlots();
  EXPECT_FALSE(context->IsEquippedInSets(7));
  EXPECT_TRUE(context->m_equipSetC[9].m_itemNumber.empty());
}

TEST_F(EquipSets, WornCountsCountAnItemOnce) {
  context->m_equipSlots[0] = EquipSetItem(5, 1);
  context->m_equipSlots[8] = EquipSetItem(5, 1);  // one item worn at 768 (two slots)
  context->m_equipSlots[9] = EquipSetItem(5, 1);
  context->m_equipSlots[4] = EquipSetItem(6, 2);
  context->m_costumeEquipSlots[2] = EquipSetItem(9, 3);
  EXPECT_EQ(context->CountWornItems(), 2);
  EXPECT_EQ(context->CountWornCostumeItems(), 1);
}

TEST_F(EquipSets, ItemForSlotLooksInTheInventoryThenTheWornSlots) {
  context->m_inventoryList.Append(EquipSetItem(20, 501));
  int32_t slots[3];
  CClientContext::GetEquipSlotIndices(2, slots);
  ASSERT_NE(slots[0], -1);
  context->m_equipSlots[slots[0]] = EquipSetItem(21, 1101);
  CItemRecord out;
  GetItemForSlot(*context, out, 20, 2);
  EXPECT_EQ(out.m_itemNumber, "501");
  GetItemForSlot(*context, out, 21, 2);
  EXPECT_EQ(out.m_itemNumber, "1101");
  GetItemForSlot(*context, out, 0, 2);
  EXPECT_EQ(out.m_index, 0);
  GetItemForSlot(*context, out, 22, 0);  // no slot named
  EXPECT_EQ(out.m_index, 0);
}

TEST_F(EquipSets, MirrorListFromIndices) {
  context->m_inventoryList.Append(EquipSetItem(2, 11));
  context->m_inventoryList.Append(EquipSetItem(4, 12));
  context->m_mirrorItemList.Append(EquipSetItem(9, 99));
  const int16_t indices[] = {4, 3, 2};
  context->BuildMirrorListFromIndices(3, indices);
  ASSERT_EQ(context->GetMirrorItemCount(), 2);
  CItemRecord out;
  context->GetMirrorItemAt(out, 0);
  EXPECT_EQ(out.m_itemNumber, "12");
  context->GetMirrorItemAt(out, 1);
  EXPECT_EQ(out.m_itemNumber, "11");
}

TEST_F(EquipSets, RswNameAndTopLayer) {
  context->m_currentMapName = "demofield";
  EXPECT_STREQ(context->GetCurrentRswName(), "demofield.rsw");
  EXPECT_FALSE(context->IsTopLayer(3));
  ASSERT_TRUE(kestest::UseContextScript(*context, "function IsTopLayer(id) return id == 3 end"));
  EXPECT_TRUE(context->IsTopLayer(3));
  context->m_robe = 3;
  EXPECT_TRUE(context->IsTopLayer(-1));
  EXPECT_FALSE(context->IsTopLayer(4));
}

}  // namespace
