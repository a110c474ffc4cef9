// The raised levels that wait for the skill tree: what a confirmed level does to them, what the
// tree takes from them, and the first entry's reset.
#include <gtest/gtest.h>

#include "support/context_fixture.h"

namespace {

SkillInfoRecord RaisedSkill(int32_t id, int32_t level) {
  SkillInfoRecord record;
  record.id = id;
  record.level = level;
  return record;
}

class RaisedCounters : public testing::Test {
 protected:
  // Skill 40 was raised from 2 to 6 and is still fresh.
  void SetUp() override {
    context->m_skills.m_counterRaiseMap[40] = {2, 6};
    context->m_skills.m_counterRaisedIds[40] = 1;
  }
  bool Has40() const { return context->m_skills.m_counterRaiseMap.count(40) == 1; }

  kestest::ScopedClientContext context;
};

TEST_F(RaisedCounters, AConfirmedLevelKeepsMovesOrDropsTheEntry) {
  struct Case {
    int32_t level;
    bool kept;
    int32_t oldAfter, recordAfter;
  };
  for (const Case& c :
       {Case{4, true, 4, 6}, Case{2, false, 0, 2}, Case{6, false, 0, 6}, Case{9, false, 0, 9}, Case{1, true, 2, 1}}) {
    context->m_skills.m_counterRaiseMap[40] = {2, 6};
    context->m_skills.m_counterRaisedIds[40] = 1;
    SkillInfoRecord record = RaisedSkill(40, c.level);
    context->m_skills.ApplyCounterUpdate(record);
    EXPECT_EQ(Has40(), c.kept) << c.level;
    EXPECT_EQ(context->m_skills.m_counterRaisedIds.count(40) == 1, c.kept) << c.level;
    EXPECT_EQ(record.level, c.recordAfter) << c.level;
    if (c.kept) {
      EXPECT_EQ(context->m_skills.m_counterRaiseMap[40].first, c.oldAfter) << c.level;
    }
    EXPECT_TRUE(context->m_skills.m_counterRemovals.empty());
  }
}

TEST_F(RaisedCounters, AnUnknownSkillOnlyFlushesTheNotedRemovals) {
  context->m_skills.m_counterRaiseMap[50] = {1, 3};
  context->m_skills.m_counterRemovals.push_back(50);
  SkillInfoRecord record = RaisedSkill(77, 5);
  context->m_skills.ApplyCounterUpdate(record);
  EXPECT_EQ(record.level, 5);
  EXPECT_EQ(context->m_skills.m_counterRaiseMap.count(50), 0u);
  EXPECT_TRUE(Has40());
}

TEST_F(RaisedCounters, TheTreeShowsTheOldLevelUntilTheNewOneArrives) {
  SkillInfoRecord stored = RaisedSkill(40, 6);
  context->m_skills.ApplyCounterUpdateB(RaisedSkill(40, 5), stored);
  EXPECT_EQ(stored.level, 2);
  EXPECT_TRUE(context->m_skills.m_counterRemovals.empty());
  context->m_skills.ApplyCounterUpdateB(RaisedSkill(40, 6), stored);
  EXPECT_EQ(context->m_skills.m_counterRemovals, std::vector<int32_t>{40});

  SkillInfoRecord other = RaisedSkill(41, 3);
  context->m_skills.ApplyCounterUpdateB(RaisedSkill(41, 3), other);
  EXPECT_EQ(other.level, 3);
  EXPECT_EQ(context->m_skills.m_counterRemovals.size(), 1u);
}

TEST_F(RaisedCounters, TheTargetTakesItsOldLevelOnceOtherSkillsAlways) {
  int32_t level = 6;
  context->m_skills.TakeCounterChange(level, 40, 40);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(context->m_skills.m_counterRaisedIds[40], 0);
  level = 6;
  context->m_skills.TakeCounterChange(level, 40, 40);
  EXPECT_EQ(level, 6);
  context->m_skills.TakeCounterChange(level, 12, 40);
  EXPECT_EQ(level, 2);
  level = 9;
  context->m_skills.TakeCounterChange(level, 41, 41);
  EXPECT_EQ(level, 9);
  EXPECT_EQ(context->m_skills.m_counterRaisedIds.count(41), 0u);
}

TEST_F(RaisedCounters, TheSmallestIdLosesItsOldLevel) {
  context->m_skills.m_counterRaiseMap[12] = {3, 4};
  context->m_skills.ClearFirstCounterValue();
  EXPECT_EQ(context->m_skills.m_counterRaiseMap[12].first, 0);
  EXPECT_EQ(context->m_skills.m_counterRaiseMap[40].first, 2);
  context->m_skills.m_counterRaiseMap.clear();
  context->m_skills.ClearFirstCounterValue();
  EXPECT_TRUE(context->m_skills.m_counterRaiseMap.empty());
}

}  // namespace
