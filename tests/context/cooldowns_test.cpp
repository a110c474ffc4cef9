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

namespace {

TEST_F(CooldownList, ANamedCooldownCoversEverySlotAndAddsToAnExistingRecord) {
  context->m_shortcutSlots[3] = ShortcutSlot{1, 40, 3};
  context->m_quickSlots[1] = ShortcutSlot{1, 40, 1};
  context->AddSkillCooldown(40, 2000, 800);
  ASSERT_EQ(RecordsOf(40), 1u);
  EXPECT_EQ(OverlaysOf(40), (std::list<int32_t>{3, 37}));
  context->m_shortcutSlots[5] = ShortcutSlot{1, 40, 3};
  context->AddSkillCooldown(40, 9000, 100);  // a second report adds the new slot's pie only
  ASSERT_EQ(RecordsOf(40), 1u);
  EXPECT_EQ(OverlaysOf(40), (std::list<int32_t>{3, 37, 5}));
  EXPECT_EQ(context->GetCooldownEndTime(40), 2000u);
  context->AddSkillCooldown(41, 3000, 100);  // on no slot: a record without pies
  EXPECT_EQ(RecordsOf(41), 1u);
  EXPECT_TRUE(OverlaysOf(41).empty());
  context->AppendSkillCooldown(40, 4000, 100);
  EXPECT_EQ(RecordsOf(40), 2u);
}

TEST_F(CooldownList, StatusesStartTheirCooldowns) {
  struct Case {
    int32_t status;
    int32_t recordId;  // the record the status leaves; 0 for none
  };
  const Case cases[] = {{46, 577}, {684, 9999}, {175, 10000}, {175, 10019}, {674, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    context->ClearCooldownList();
    context->AddCooldownRecord(10003, 100, 7);
    const bool started = context->StartStatusCooldown(c.status, 1000, 500, 600);
    EXPECT_EQ(started, c.recordId != 0);
    if (c.recordId == 0) {
      EXPECT_EQ(context->GetCooldownEndTime(577), 0u);
      EXPECT_EQ(context->GetCooldownEndTime(10003), 100u);
      continue;
    }
    ASSERT_EQ(RecordsOf(c.recordId), 1u);
    EXPECT_EQ(context->GetCooldownEndTime(c.recordId), 1500u);
  }
  // The guild status moves an existing guild record's end, keeping its total, and adds the others.
  context->ClearCooldownList();
  context->AddCooldownRecord(10003, 100, 7);
  context->StartStatusCooldown(175, 1000, 500, 600);
  EXPECT_EQ(RecordsOf(10003), 1u);
  EXPECT_EQ(context->m_cooldownList.front().endTime, 1500u);
  EXPECT_EQ(context->m_cooldownList.front().total, 7u);
}

}  // namespace
