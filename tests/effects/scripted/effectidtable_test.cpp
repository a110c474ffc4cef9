// The effect-id table: rows the table gives for a few ids, the ids it leaves at their own number,
// the counts of the long-lived and every-update ids, and the .str names with their variants.
#include "effects/scripted/effectidtable.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct DurationCase {
  int32_t id;
  int32_t duration;
};

class EffectDurations : public testing::TestWithParam<DurationCase> {};

TEST_P(EffectDurations, ComeFromTheTable) { EXPECT_EQ(GetEffectDuration(GetParam().id), GetParam().duration); }

INSTANTIATE_TEST_SUITE_P(Rows, EffectDurations,
                         testing::Values(DurationCase{0, 50}, DurationCase{12, 40}, DurationCase{13, 9999},
                                         DurationCase{145, 32797}, DurationCase{161, 0}, DurationCase{164, 999999999},
                                         DurationCase{184, 0}, DurationCase{198, 0}, DurationCase{837, 60},
                                         DurationCase{1021, 20000}, DurationCase{1059, 350},
                                         // No frame script and no row: the id's own number.
                                         DurationCase{1580, 1580}, DurationCase{1599, 9999},
                                         // Outside the table: one update.
                                         DurationCase{-1, 0}, DurationCase{1600, 0}, DurationCase{60000, 0}));

TEST(EffectIdTable, HoldsTheLongLivedAndShortIdsInTheirNumbers) {
  std::map<int32_t, int> ids;
  for (const EffectIdRow& row : kEffectIdRows) ++ids[row.duration];
  EXPECT_EQ(ids[99999999], 211);
  EXPECT_EQ(ids[999999999], 1);
  EXPECT_EQ(ids[9999], 101);
  EXPECT_EQ(ids[999], 100);
  EXPECT_EQ(ids[29999], 40);
  EXPECT_EQ(ids[99999], 19);
  EXPECT_EQ(ids[999999], 9);
  EXPECT_EQ(ids[100], 207);
  EXPECT_EQ(ids[300], 113);
  EXPECT_EQ(ids[0], 3);
}

TEST(EffectIdTable, MarksTheEveryUpdateAndInvalidIds) {
  int everyUpdate = 0;
  for (int32_t id = 0; id < kEffectIdCount; ++id) everyUpdate += HasEffectIdFlag(id, kEffectEveryUpdate) ? 1 : 0;
  EXPECT_EQ(everyUpdate, 83);
  EXPECT_TRUE(HasEffectIdFlag(25, kEffectEveryUpdate));
  EXPECT_TRUE(HasEffectIdFlag(837, kEffectEveryUpdate));
  EXPECT_TRUE(HasEffectIdFlag(1122, kEffectEveryUpdate));
  EXPECT_FALSE(HasEffectIdFlag(23, kEffectEveryUpdate));
  EXPECT_TRUE(HasEffectIdFlag(23, kEffectEndsOnFalse));
  EXPECT_FALSE(HasEffectIdFlag(0, kEffectEndsOnFalse));
  for (int32_t id = 0; id < kEffectIdCount; ++id) {
    EXPECT_EQ(HasEffectIdFlag(id, kEffectInvalidId), id == 19 || id == 243) << id;
  }
  EXPECT_FALSE(HasEffectIdFlag(1600, kEffectEveryUpdate));
}

struct NameCase {
  int32_t id;
  bool minimal;
  int32_t number;
  const char* name;
};

class EffectStrNames : public testing::TestWithParam<NameCase> {};

TEST_P(EffectStrNames, AreTheIdsAnimation) {
  EXPECT_EQ(EffectStrName(GetParam().id, GetParam().minimal, GetParam().number), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Rows, EffectStrNames,
                         testing::Values(NameCase{66, false, 0, "Cure.str"}, NameCase{66, true, 0, "cure_min.str"},
                                         // No minimal variant: the one name either way.
                                         NameCase{13, true, 0, "SafetyWall.str"},
                                         NameCase{315, false, 0, "SafetyWall.str"},
                                         NameCase{25, false, 2, "Firewall2.str"},
                                         NameCase{1020, false, 4, "bubble4_1.str"},
                                         // CP949, as the resource names are: "빨간포션.str".
                                         NameCase{204, false, 0, "\xBB\xA1\xB0\xA3\xC6\xF7\xBC\xC7.str"},
                                         NameCase{0, false, 0, ""}, NameCase{1600, false, 0, ""}));

TEST(EffectIdTable, GivesTheRandomRangeAndExtraPasses) {
  const EffectIdRow* meteor = FindEffectIdRow(92);
  ASSERT_NE(meteor, nullptr);
  EXPECT_EQ(meteor->randomFirst, 1);
  EXPECT_EQ(meteor->randomLast, 3);
  EXPECT_EQ(FindEffectIdRow(1021)->strLoopMax, 10);
  for (int32_t id : {1040, 1048, 1050, 1055, 1057}) EXPECT_EQ(FindEffectIdRow(id)->strLoopMax, 9999) << id;
  EXPECT_EQ(FindEffectIdRow(66)->strLoopMax, 0);
  int named = 0;
  for (const EffectIdRow& row : kEffectIdRows) named += row.strName ? 1 : 0;
  EXPECT_EQ(named, 226);
}

}  // namespace
