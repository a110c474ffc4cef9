// The cooldown list: bare records and end updates, the overlays a started cooldown puts on the
// shown row and the quick slots, and the records that end.
#include <gtest/gtest.h>

#include <list>

#include "support/context_fixture.h"

namespace {

class CooldownList : public testing::Test {
 protected:
  std::list<int32_t> OverlaysOf(int32_t skillId) const {
    for (const CooldownEntry& entry : context->m_cooldownList) {
      if (entry.skillId == skillId) return entry.overlayPositions;
    }
    return {};
  }
  size_t RecordsOf(int32_t skillId) const {
    size_t count = 0;
    for (const CooldownEntry& entry : context->m_cooldownList) count += entry.skillId == skillId;
    return count;
  }

  kestest::ScopedClientContext context;
};

TEST_F(CooldownList, RecordsAppendAndAnEndUpdateKeepsTheTotal) {
  context->AddCooldownRecord(577, 1000, 300);
  context->AddCooldownRecord(577, 2000, 300);
  EXPECT_EQ(RecordsOf(577), 2u);
  EXPECT_EQ(context->GetCooldownEndTime(12), 1000u);

  context->SetCooldownRecordEnd(10005, 4000, 900);
  context->SetCooldownRecordEnd(10005, 5000, 100);
  ASSERT_EQ(RecordsOf(10005), 1u);
  EXPECT_EQ(context->m_cooldownList.back().endTime, 5000u);
  EXPECT_EQ(context->m_cooldownList.back().total, 900u);
  EXPECT_TRUE(context->HasCooldownRecord(10005));
  EXPECT_FALSE(context->HasCooldownRecord(10006));
}

TEST_F(CooldownList, AStartedCooldownPutsOnePiePerSlotOfTheShownRow) {
  context->m_shortcutPage = 1;
  context->m_shortcutSlots[9 + 2] = ShortcutSlot{1, 40, 3};
  context->m_shortcutSlots[9 + 7] = ShortcutSlot{1, 40, 5};
  context->m_shortcutSlots[0] = ShortcutSlot{1, 40, 5};      // another row: not shown
  context->m_shortcutSlots[9 + 4] = ShortcutSlot{0, 40, 1};  // an item of the same number
  context->m_quickSlots[0] = ShortcutSlot{1, 40, 1};
  context->StartSlotCooldown(40, 1500, 500);
  context->StartSlotCooldown(40, 1600, 500);
  ASSERT_EQ(RecordsOf(40), 1u);
  EXPECT_EQ(OverlaysOf(40), (std::list<int32_t>{11, 16}));
  EXPECT_EQ(context->GetCooldownEndTime(40), 1500u);
}

TEST_F(CooldownList, TheRowOffsetChoosesTheSlotsButNotThePositions) {
  context->m_shortcutRowOffset = 2;
  context->m_shortcutSlots[18 + 1] = ShortcutSlot{1, 28, 1};
  context->StartSlotCooldown(28, 900, 100);
  EXPECT_EQ(OverlaysOf(28), (std::list<int32_t>{1}));
}

TEST_F(CooldownList, QuickSlotsGetAPieOnlyWhenTheSkillHadNone) {
  context->m_quickSlots[0] = ShortcutSlot{1, 55, 1};
  context->m_quickSlots[1] = ShortcutSlot{1, 55, 2};
  context->StartSlotCooldown(55, 700, 200);
  ASSERT_EQ(RecordsOf(55), 1u);
  EXPECT_EQ(OverlaysOf(55), (std::list<int32_t>{36}));
  context->StartSlotCooldown(55, 800, 200);
  EXPECT_EQ(RecordsOf(55), 1u);
  EXPECT_EQ(OverlaysOf(55), (std::list<int32_t>{36}));
}

TEST_F(CooldownList, ASkillOnNoSlotAddsNothing) {
  context->m_shortcutSlots[3] = ShortcutSlot{1, 41, 1};
  context->StartSlotCooldown(42, 700, 200);
  EXPECT_TRUE(context->m_cooldownList.empty());
}

TEST_F(CooldownList, EndedRecordsGoOnTheWrappingTick) {
  context->AddCooldownRecord(1, 100, 10);
  context->AddCooldownRecord(2, 200, 10);
  context->AddCooldownRecord(3, 5, 10);  // past the wrap: still ahead of a tick near the top
  context->DropEndedCooldowns(0xFFFFFF00u);
  EXPECT_EQ(RecordsOf(1) + RecordsOf(2) + RecordsOf(3), 3u);
  context->DropEndedCooldowns(100);
  EXPECT_EQ(RecordsOf(1), 0u);
  EXPECT_EQ(RecordsOf(2), 1u);
  EXPECT_EQ(RecordsOf(3), 0u);
  context->ClearCooldownList();
  EXPECT_TRUE(context->m_cooldownList.empty());
}

}  // namespace
