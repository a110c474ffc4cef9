// The shortcut bars' sets and quick slots with their duplicate rule, the game mode's notices and
// the cooldown overlays; the labelled entries, cached ids, keyed values, the reaction table and
// the scrambled character name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "context/contexthooks.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/mode.h"
#include "data/datahooks.h"
#include "platform/clock.h"
#include "support/context_fixture.h"

namespace {

// Skill 28 has use levels; every other skill does not.
constexpr const char* kLevelScript = "function IsLevelUseSkill(id) return id == 28 end";

class NoticeMode : public CMode {
 public:
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kReqSaveShortcutSlot) told.emplace_back(static_cast<int>(a1), static_cast<int>(a2));
    return 0;
  }
  std::vector<std::pair<int, int>> told;  // (slot, set)
};

class ShortcutBars : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kestest::UseContextScript(*m_context, kLevelScript));
    GetDataHooks().dataScripts = [] { return InstanceCClientContext()->m_luaBridge.get(); };
    GetContextHooks().gameMode = [this]() -> CMode* { return &m_mode; };
  }
  void TearDown() override {
    ResetContextHooks();
    ResetDataHooks();
  }
  CClientContext& Context() { return *m_context; }

  kestest::ScopedClientContext m_context;
  NoticeMode m_mode;
};

// The slots are packed (seven bytes): their fields are compared by value (+), never bound to a
// reference, which would be misaligned.
TEST_F(ShortcutBars, RowOffsetTurnsThePositionsOfItsSet) {
  struct Case {
    int32_t offset, position, set, slot;
  };
  for (const Case& c : {Case{0, 7, 0, 7}, Case{2, 7, 0, 25}, Case{2, 20, 0, 2}, Case{2, 7, 1, 7}, Case{2, 7, 5, 7},
                        Case{-1, 3, 0, 30}, Case{2147483647, 0, 0, 27}}) {
    Context().m_shortcutRowOffset = c.offset;
    EXPECT_EQ(Context().MapShortcutPosition(c.position, c.set), c.slot) << c.offset << "," << c.position;
  }
}

TEST_F(ShortcutBars, MovingASkillInsideTheShownRowEmptiesTheOldSlotFirst) {
  Context().m_shortcutPage = 1;
  Context().SetShortcutSlot(1, 28, 3, 10, 0);
  CooldownEntry cooldown;
  cooldown.skillId = 28;
  cooldown.endTime = timeGetTime() + 60000;
  cooldown.overlayPositions = {10, 12};
  Context().m_cooldownList.push_back(cooldown);
  m_mode.told.clear();
  Context().SetShortcutSlot(1, 28, 3, 12, 0);
  EXPECT_EQ(m_mode.told, (std::vector<std::pair<int, int>>{{10, 0}, {12, 0}}));
  EXPECT_EQ(+Context().m_shortcutSlots[10].id, 0);
  EXPECT_EQ(+Context().m_shortcutSlots[12].id, 28);
  EXPECT_EQ(+Context().m_shortcutSlots[12].count, 3);
  EXPECT_EQ(Context().m_cooldownList.front().overlayPositions, (std::list<int32_t>{12}));
}

TEST_F(ShortcutBars, ASkillWithLevelsStaysAtAnotherLevelAndOtherRowsAreLeft) {
  Context().SetShortcutSlot(1, 28, 3, 1, 0);
  Context().SetShortcutSlot(1, 28, 5, 2, 0);  // use levels: another level is another entry
  Context().SetShortcutSlot(1, 40, 1, 3, 0);
  Context().SetShortcutSlot(1, 40, 9, 4, 0);  // no use levels: the same entry at any level
  Context().m_shortcutPage = 1;
  Context().SetShortcutSlot(1, 40, 9, 13, 0);  // the shown row is another one
  EXPECT_EQ(+Context().m_shortcutSlots[1].id, 28);
  EXPECT_EQ(+Context().m_shortcutSlots[2].id, 28);
  EXPECT_EQ(+Context().m_shortcutSlots[3].id, 0);
  EXPECT_EQ(+Context().m_shortcutSlots[4].id, 40);
  EXPECT_EQ(+Context().m_shortcutSlots[13].id, 40);
  EXPECT_TRUE(Context().IsSameShortcut(4, 1, 40, 2));
  EXPECT_FALSE(Context().IsSameShortcut(1, 1, 28, 5));
  EXPECT_FALSE(Context().IsSameShortcut(36, 1, 28, 3));
}

TEST_F(ShortcutBars, EmptyingASkillSlotDropsTheOverlaysOfItsPosition) {
  Context().SetShortcutSlot(1, 40, 1, 5, 1);
  CooldownEntry cooldown;
  cooldown.skillId = 40;
  cooldown.overlayPositions = {5, 5, 6};
  Context().m_cooldownList.push_back(cooldown);
  m_mode.told.clear();
  Context().SetShortcutSlot(1, 0, 0, 5, 1);
  EXPECT_EQ(+Context().m_shortcutSlots2[5].isSkill, 0);
  EXPECT_EQ(Context().m_cooldownList.front().overlayPositions, (std::list<int32_t>{5, 6}));
  EXPECT_EQ(m_mode.told, (std::vector<std::pair<int, int>>{{5, 1}}));
}

TEST_F(ShortcutBars, AnUnknownSetWritesNothingButIsStillTold) {
  Context().SetShortcutSlot(1, 40, 1, 5, 2);
  EXPECT_EQ(m_mode.told, (std::vector<std::pair<int, int>>{{5, 2}}));
  for (const ShortcutSlot& slot : Context().m_shortcutSlots) EXPECT_EQ(+slot.id, 0);
}

TEST_F(ShortcutBars, GuildSkillsLeaveBothSets) {
  Context().SetShortcutSlot(1, 10005, 1, 0, 0);
  Context().SetShortcutSlot(0, 10005, 1, 1, 0);  // an item of that number stays
  Context().SetShortcutSlot(1, 10019, 1, 30, 1);
  Context().SetShortcutSlot(1, 10020, 1, 31, 1);
  Context().ClearGuildSkillShortcuts();
  EXPECT_EQ(+Context().m_shortcutSlots[0].id, 0);
  EXPECT_EQ(+Context().m_shortcutSlots[1].id, 10005);
  EXPECT_EQ(+Context().m_shortcutSlots2[30].id, 0);
  EXPECT_EQ(+Context().m_shortcutSlots2[31].id, 10020);
}

TEST_F(ShortcutBars, AQuickSlotHoldingTheSkillIsEmptiedFirst) {
  Context().SetQuickSlot(1, 40, 2, 0);
  m_mode.told.clear();
  Context().SetQuickSlot(0, 40, 7, 1);  // no use levels: the kind is not compared either
  EXPECT_EQ(m_mode.told, (std::vector<std::pair<int, int>>{{36, 0}, {37, 0}}));
  EXPECT_EQ(+Context().m_quickSlots[0].id, 0);
  EXPECT_EQ(+Context().m_quickSlots[1].id, 40);
  EXPECT_EQ(+Context().m_quickSlots[1].count, 7);
  Context().SetQuickSlot(1, 28, 3, 0);
  Context().SetQuickSlot(1, 28, 4, 1);  // use levels: both stay
  EXPECT_EQ(+Context().m_quickSlots[0].id, 28);
  EXPECT_EQ(+Context().m_quickSlots[1].count, 4);
  m_mode.told.clear();
  Context().SetQuickSlot(1, 28, 4, 5);
  EXPECT_TRUE(m_mode.told.empty());
}

TEST(ShortcutSlot, IsSevenPackedBytes) {
  ShortcutSlot slot{1, 0x01020304, 0x0506};
  uint8_t bytes[sizeof(ShortcutSlot)];
  std::memcpy(bytes, &slot, sizeof(bytes));
  EXPECT_EQ(sizeof(bytes), 7u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], 0x04);
  EXPECT_EQ(bytes[5], 0x06);
}

TEST(LabelledEntries, ReplaceEqualEntriesOfTheShownRow) {
  kestest::ScopedClientContext context;
  context->m_shortcutPage = 1;
  context->SetNameSlotEntry("#bash", 5, 10);
  context->SetNameSlotEntry("#bash", 4, 11);
  context->SetNameSlotEntry("#bash", 5, 12);
  EXPECT_EQ(context->m_nameSlots[10], "nothing");
  EXPECT_EQ(context->GetNameSlotValue(10), 0);
  EXPECT_EQ(context->m_nameSlots[11], "#bash");
  EXPECT_EQ(context->GetNameSlotValue(12), 5);
  context->SetNameSlotEntry("", 9, 13);
  EXPECT_EQ(context->m_nameSlots[13], "nothing");
  EXPECT_EQ(context->GetNameSlotValue(13), 0);
  context->SetNameSlot("501", 14);
  context->SetNameSlot("501", 15);
  EXPECT_EQ(context->m_nameSlots[14], "nothing");
  EXPECT_EQ(context->m_nameSlots[15], "501");
  context->SetNameSlotEntry("x", 1, 36);
  context->SetNameSlotValue(3, -1);
  EXPECT_EQ(context->GetNameSlotValue(36), 0);
  context->ClearNameSlotValues();
  EXPECT_EQ(context->GetNameSlotValue(12), 0);
}

TEST(SmallContextState, CachedIdsAnswerTheLatestKindSet) {
  kestest::ScopedClientContext context;
  context->ResetCachedIds(1, 1, 1);
  EXPECT_EQ(context->GetCachedId(), -1);
  context->SetCachedId(7, 0);
  EXPECT_EQ(context->GetCachedId(), 7);
  context->SetCachedId(8, 2);
  context->SetCachedId(9, 1);
  context->SetCachedId(10, 3);
  EXPECT_EQ(context->GetCachedId(), 8);
  context->ResetCachedIds(1, 0, 0);
  EXPECT_EQ(context->GetCachedId(), 9);
}

TEST(SmallContextState, KeyedValuesUpdateTheFirstPair) {
  kestest::ScopedClientContext context;
  EXPECT_EQ(context->GetKeyedValue(4), -1);
  context->SetKeyedValue(4, 40);
  context->SetKeyedValue(5, 50);
  context->SetKeyedValue(4, 41);
  EXPECT_EQ(context->GetKeyedValue(4), 41);
  EXPECT_EQ(context->m_keyedValues.size(), 2u);
}

TEST(SmallContextState, ACooldownOfSkill577AnswersAnySkill) {
  kestest::ScopedClientContext context;
  EXPECT_EQ(context->GetCooldownEndTime(28), 0u);
  context->m_cooldownList.push_back(CooldownEntry{40, 500, {}});
  context->m_cooldownList.push_back(CooldownEntry{577, 900, {}});
  context->m_cooldownList.push_back(CooldownEntry{28, 700, {}});
  EXPECT_EQ(context->GetCooldownEndTime(40), 500u);
  EXPECT_EQ(context->GetCooldownEndTime(28), 900u);
}

TEST(ReactionTable, FillsEveryRowButTheLastSituationOfBandZero) {
  kestest::ScopedClientContext context;
  for (int32_t& entry : context->m_reactionTable) entry = 0;
  context->LoadReactionTable();
  struct Case {
    int i, j, k, emotion;
  };
  for (const Case& c : {Case{0, 0, 0, 32}, Case{0, 0, 6, 0}, Case{0, 1, 6, 4}, Case{0, 2, 2, -1}, Case{2, 4, 4, 14},
                        Case{3, 0, 6, 0}, Case{4, 4, 6, 30}, Case{4, 1, 5, 0}}) {
    EXPECT_EQ(context->m_reactionTable[(5 * c.i + c.j) * 7 + c.k], c.emotion) << c.i << c.j << c.k;
  }
  int none = 0;
  for (int32_t entry : context->m_reactionTable) none += entry == -1;
  EXPECT_EQ(none, 30);
}

TEST(CharacterName, IsKeptScrambledAndAnsweredPlain) {
  kestest::ScopedClientContext context;
  context->SetCharacterName("Hero");
  EXPECT_EQ(context->GetCharacterName(), "Hero");
  EXPECT_NE(std::memcmp(context->m_characterName, "Hero", 4), 0);
  const std::string full(64, 'x');
  context->SetCharacterName(full + "tail");
  EXPECT_EQ(context->GetCharacterName(), full);
  context->SetCharacterName("");
  EXPECT_EQ(context->GetCharacterName(), "");
}

}  // namespace
