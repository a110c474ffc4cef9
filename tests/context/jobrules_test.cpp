// Job and weapon rules, the context's predicates, the state-word bits and the small value
// operations.
#include <gtest/gtest.h>

#include <cstring>

#include "context/optionbits.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "support/context_fixture.h"
#include "support/gfx_fixture.h"
#include "support/platform_fixture.h"

namespace {

class JobRulesTest : public kestest::PlatformTest {
 protected:
  void TearDown() override {
    ItemTables().Reset();
    ClientInfo.AdminAccountIds.clear();
    ClientInfo.ServiceType = kServiceKorea;
    PlatformTest::TearDown();
  }
  kestest::ScopedClientContext context;
};

struct WeaponKindCase {
  int32_t job;
  std::vector<uint64_t> allowed;  // of the kinds 0 to 40
};

class WeaponKinds : public testing::TestWithParam<WeaponKindCase> {};

TEST_P(WeaponKinds, AllowedForTheJob) {
  std::vector<uint64_t> allowed;
  for (uint64_t kind = 0; kind <= 40; ++kind) {
    if (CClientContext::IsJobAllowedForKind(GetParam().job, kind)) allowed.push_back(kind);
  }
  EXPECT_EQ(allowed, GetParam().allowed);
  EXPECT_FALSE(CClientContext::IsJobAllowedForKind(GetParam().job, (uint64_t{1} << 32) | 1)) << "above 32 bits";
}

std::vector<uint64_t> KindsUpTo(uint64_t last) {
  std::vector<uint64_t> kinds;
  for (uint64_t k = 0; k <= last; ++k) kinds.push_back(k);
  return kinds;
}

INSTANTIATE_TEST_SUITE_P(Jobs, WeaponKinds,
                         testing::Values(WeaponKindCase{4050, KindsUpTo(40)}, WeaponKindCase{4047, {15}},
                                         WeaponKindCase{9999, {1}}, WeaponKindCase{0, {1, 2, 6, 8, 10, 23}},
                                         WeaponKindCase{4013, {1, 2, 6, 16, 25, 26, 27, 28, 29, 30}},
                                         WeaponKindCase{4228, {17, 18, 19, 20, 21}}, WeaponKindCase{4222, {22}},
                                         WeaponKindCase{4083, {1, 2, 3, 4, 5, 6, 7, 8}}));

struct ShieldCase {
  int32_t job, kind;
  bool allowed;
};

class ShieldKinds : public testing::TestWithParam<ShieldCase> {};

TEST_P(ShieldKinds, AllowedForTheJob) {
  EXPECT_EQ(CClientContext::IsJobAllowedForShieldKind(GetParam().job, GetParam().kind), GetParam().allowed)
      << GetParam().job << " " << GetParam().kind;
}

INSTANTIATE_TEST_SUITE_P(Jobs, ShieldKinds,
                         testing::Values(ShieldCase{1, 2001, true}, ShieldCase{13, 2001, false},
                                         ShieldCase{4219, 2500, false}, ShieldCase{9999, 2001, true},
                                         ShieldCase{1, 4, true}, ShieldCase{1, 5, false}, ShieldCase{4, 2, true},
                                         ShieldCase{4, 3, false}, ShieldCase{0, 1, true}, ShieldCase{0, 2, false},
                                         ShieldCase{13, 1, false}, ShieldCase{4218, 3, true}));

struct PairCase {
  int32_t first, second, kind;
};

class WeaponPairs : public testing::TestWithParam<PairCase> {};

TEST_P(WeaponPairs, GiveOneKind) {
  EXPECT_EQ(CClientContext::GetWeaponPairKind(GetParam().first, GetParam().second), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Items, WeaponPairs,
                         testing::Values(PairCase{1300, 1100, 6}, PairCase{1100, 1300, 30}, PairCase{0, 1200, 1},
                                         PairCase{0, 0, 0}, PairCase{1100, 1149, 26}, PairCase{13400, 510000, 28},
                                         PairCase{28899, 1200, 25}, PairCase{520000, 1349, 27}, PairCase{1100, 1150, 2},
                                         PairCase{5, 1100, 0}));

TEST_F(JobRulesTest, AlternateAttackMotionFollowsTheRealWeapon) {
  ASSERT_TRUE(
      kestest::UseContextScript(*context, "function GetRealWeaponId(id) if id == 7 then return 11 end return id end"));
  EXPECT_TRUE(context->UsesAlternateAttackMotion(0, 0, 1));
  EXPECT_FALSE(context->UsesAlternateAttackMotion(0, 1, 1));
  EXPECT_TRUE(context->UsesAlternateAttackMotion(0, 1, 23));
  EXPECT_TRUE(context->UsesAlternateAttackMotion(4008, 0, 5));
  EXPECT_TRUE(context->UsesAlternateAttackMotion(3, 0, 2));
  EXPECT_FALSE(context->UsesAlternateAttackMotion(3, 0, 7)) << "7 is drawn as 11";
  EXPECT_TRUE(context->UsesAlternateAttackMotion(11, 0, 7));
  EXPECT_TRUE(context->UsesAlternateAttackMotion(9, 1, 1));
  EXPECT_TRUE(context->UsesAlternateAttackMotion(4016, 0, 0));
  EXPECT_FALSE(context->UsesAlternateAttackMotion(9999, 0, 1));

  // Item numbers rather than kinds: their classes, a pair for an assassin with two weapons.
  ItemTables().items[1201].classNum = 16;
  ItemTables().items[1249].classNum = 16;
  EXPECT_TRUE(context->UsesAlternateAttackMotion(12, 0, 1201));
  const uint64_t twoDaggers = uint64_t{1249} << 32 | 1201;
  EXPECT_TRUE(context->UsesAlternateAttackMotion(12, 0, twoDaggers)) << "the pair kind of two Y items is 25";
  EXPECT_TRUE(context->UsesAlternateAttackMotion(4013, 0, twoDaggers));
}

TEST_F(JobRulesTest, NameAndMapPredicates) {
  static const char* indoor[] = {"1@inn.rsw", "house.rsw"};
  context->m_indoorRswTable.assign(std::begin(indoor), std::end(indoor));
  EXPECT_TRUE(context->IsIndoorMap("house.rsw"));
  EXPECT_TRUE(context->IsIndoorMap("abc1@inn.rsw"));
  EXPECT_FALSE(context->IsIndoorMap("ab@inn.rsw"));
  EXPECT_FALSE(context->IsIndoorMap("field.rsw"));

  context->m_exceptionMinimapNames = {"demo_house.rsw"};
  context->m_currentMapName = "demo_house";
  EXPECT_FALSE(context->IsMinimapShown());
  context->m_currentMapName = "demofield";
  EXPECT_TRUE(context->IsMinimapShown());

  context->m_accountId = 77;
  EXPECT_FALSE(context->IsJobSevenWithFlag(7));
  ClientInfo.AdminAccountIds = {77};
  EXPECT_TRUE(context->IsJobSevenWithFlag(7));
  EXPECT_FALSE(context->IsJobSevenWithFlag(6));

  EXPECT_TRUE(CClientContext::HasEdgeBlank(""));
  EXPECT_TRUE(CClientContext::HasEdgeBlank(" a"));
  EXPECT_TRUE(CClientContext::HasEdgeBlank("a "));
  EXPECT_FALSE(CClientContext::HasEdgeBlank("a b"));
  EXPECT_TRUE(CClientContext::IsAsciiText("Ann~"));
  EXPECT_FALSE(CClientContext::IsAsciiText("\xB1\xE2"));
  EXPECT_FALSE(CClientContext::IsPlainChar('h'));
  EXPECT_TRUE(CClientContext::IsPlainChar('H'));
  EXPECT_TRUE(CClientContext::IsNullActor(nullptr));

  static const MapObjLightEntry lights[] = {{"candle", 1}, {"lamp", 0}};
  context->m_mapObjLightTable.assign(std::begin(lights), std::end(lights));
  EXPECT_EQ(context->IsMapObjLightOn("lamp"), 0);
  EXPECT_EQ(context->IsMapObjLightOn("candle"), 1);
  EXPECT_EQ(context->IsMapObjLightOn("torch"), 1) << "not listed";

  context->m_buyingStoreItems = {512, 909};
  EXPECT_TRUE(context->IsBuyingStoreItem(909));
  EXPECT_FALSE(context->IsBuyingStoreItem(501));
  EXPECT_TRUE(CClientContext::IsListedCodeOfKind2(2, 53));
  EXPECT_FALSE(CClientContext::IsListedCodeOfKind2(1, 53));
  EXPECT_TRUE(CClientContext::IsPrimaryService());
  ClientInfo.ServiceType = kServiceAmerica;
  EXPECT_FALSE(CClientContext::IsPrimaryService());
}

TEST_F(JobRulesTest, EmotionTextsCountAsChangedUntilSavedAndWhenTheyDiffer) {
  EXPECT_TRUE(context->IsEmotionHotkeyChanged()) << "nothing saved yet";
  context->m_emotionHotkeys = {"/hi", "/bye"};
  context->m_loadedEmotionHotkeys = {"/hi", "/bye"};
  EXPECT_FALSE(context->IsEmotionHotkeyChanged());
  context->m_emotionHotkeys.push_back("/cheer");
  EXPECT_TRUE(context->IsEmotionHotkeyChanged()) << "a text more";
  context->m_loadedEmotionHotkeys.push_back("/clap");
  EXPECT_TRUE(context->IsEmotionHotkeyChanged());
  for (int i = 0; i < 9; ++i) {
    context->m_emotionHotkeys.push_back("same");
    context->m_loadedEmotionHotkeys.push_back("same");
  }
  context->m_loadedEmotionHotkeys[2] = "/cheer";
  context->m_emotionHotkeys.back() = "past the tenth";
  EXPECT_FALSE(context->IsEmotionHotkeyChanged()) << "only the first ten count";
}

struct JobRangeCase {
  int32_t job;
  bool player, npc, groupA, groupB, doram;
};

class JobRanges : public testing::TestWithParam<JobRangeCase> {};

TEST_P(JobRanges, Membership) {
  const JobRangeCase& c = GetParam();
  EXPECT_EQ(CClientContext::IsPlayerJobRange(c.job), c.player) << c.job;
  EXPECT_EQ(CClientContext::IsNpcSpriteJob(c.job), c.npc) << c.job;
  EXPECT_EQ(CClientContext::IsJobInGroupA(c.job), c.groupA) << c.job;
  EXPECT_EQ(CClientContext::IsJobInGroupB(c.job), c.groupB) << c.job;
  EXPECT_EQ(CClientContext::IsDoramJob(c.job), c.doram) << c.job;
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, JobRanges,
    testing::Values(
        JobRangeCase{-1, false, false, false, false, false}, JobRangeCase{30, true, false, false, false, false},
        JobRangeCase{31, false, false, false, false, false}, JobRangeCase{45, false, true, false, false, false},
        JobRangeCase{4001, true, false, false, true, false}, JobRangeCase{4054, true, false, true, false, false},
        JobRangeCase{4173, true, false, true, false, false}, JobRangeCase{4200, true, false, false, true, false},
        JobRangeCase{4218, true, false, false, false, true}, JobRangeCase{5999, true, false, false, false, false},
        JobRangeCase{6000, false, false, false, false, false}, JobRangeCase{19998, false, true, false, false, false}));

TEST(OptionBits, TestAndChangeOneBitEach) {
  EXPECT_TRUE(OptionBitChanged5(0x20, 0));
  EXPECT_TRUE(OptionBitChanged5(0, 0x20));
  EXPECT_FALSE(OptionBitChanged5(0x21, 0x20));
  EXPECT_TRUE(IsOptionBit28(0x10000000));
  EXPECT_FALSE(IsOptionBit27(0x10000000));
  EXPECT_TRUE(OptionBitChanged26(0x4000000, 0));
  uint32_t word = 0x01;
  SetOptionBit6(&word);
  EXPECT_EQ(word, 0x41u);
  CClientContext::ClearOptionBit6(&word);
  EXPECT_EQ(word, 0x01u);
  SetOptionBit6(nullptr);
}

TEST_F(JobRulesTest, PerSkillValuesStayInsideTheirTables) {
  EXPECT_EQ(context->m_skills.GetSkillUseValue(10003), 0) << "not sized yet";
  context->LoadJobNamesEnglish();
  context->m_skills.SetGuildSkillValue(10003, 9);
  context->m_skills.SetGuildSkillValue(10020, 5);  // past the 20 guild entries: ignored
  context->m_skills.SetSkillUseValue(5236, 4);
  context->m_skills.SetSkillUseValue(5237, 4);
  context->m_skills.SetHomunSkillValue(8044, 3);
  context->m_skills.SetMercSkillValue(8442, 2);
  EXPECT_EQ(context->m_skills.GetSkillUseValue(10003), 9);
  EXPECT_EQ(context->m_skills.GetSkillUseValue(10020), 0);
  EXPECT_EQ(context->m_skills.GetGuildSkillValue(10020), 0);
  EXPECT_EQ(context->m_skills.GetSkillUseValue(0), 0);
  EXPECT_EQ(context->m_skills.GetSkillUseValue(5236), 4);
  EXPECT_EQ(context->m_skills.GetSkillUseValue(8044), 3);
  EXPECT_EQ(context->m_skills.GetHomunSkillValue(8045), 0);
  EXPECT_EQ(context->m_skills.GetHomunSkillValue(7000), 0);
  EXPECT_EQ(context->m_skills.GetMercSkillValue(8442), 2);
  EXPECT_EQ(context->m_skills.GetMercSkillValue(8443), 0);
  EXPECT_EQ(context->m_skills.GetSkillTableValueA(-1), -1);
  EXPECT_EQ(context->m_skills.GetSkillTableValueB(3), -1) << "the effect tables are not filled";
  context->m_skills.m_skillTableA.assign(5237, 0);
  context->m_skills.m_skillTableA[3] = 12;
  EXPECT_EQ(context->m_skills.GetSkillTableValueA(3), 12);
}

TEST(IdCodes, AreFixedDigitsWithADashBeforeTheLastThree) {
  std::string code;
  EXPECT_EQ(CClientContext::FormatIdCode(code, 0), "");
  EXPECT_EQ(CClientContext::FormatIdCode(code, 5).size(), 1u);
  EXPECT_EQ(CClientContext::FormatIdCode(code, 99).size(), 2u);
  CClientContext::FormatIdCode(code, 12345);
  ASSERT_EQ(code.size(), 6u);
  EXPECT_EQ(code[2], '-');
  const std::string again = CClientContext::FormatIdCode(code, 12345);
  EXPECT_EQ(again, code);
  // Each digit has its own code character.
  std::string digits;
  for (uint32_t d = 1; d <= 9; ++d) digits += CClientContext::FormatIdCode(code, d);
  digits += CClientContext::FormatIdCode(code, 10)[1];
  std::sort(digits.begin(), digits.end());
  EXPECT_EQ(digits, "0123456789");
  EXPECT_EQ(CClientContext::FormatIdCode(code, 4294967295u).size(), 11u);
}

struct DigitsCase {
  const char* text;
  const char* after;
  bool digits;
};

class TypedAmounts : public testing::TestWithParam<DigitsCase> {};

TEST_P(TypedAmounts, LoseTheirCommas) {
  char text[32];
  std::strcpy(text, GetParam().text);
  EXPECT_EQ(CClientContext::IsDigitsOnly(text), GetParam().digits);
  EXPECT_STREQ(text, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedAmounts,
                         testing::Values(DigitsCase{"1,000", "1000 ", true}, DigitsCase{"1,000,000", "1000000  ", true},
                                         DigitsCase{"1,,0", "1,0 ", false}, DigitsCase{"12a", "12a", false},
                                         DigitsCase{"", "", true}, DigitsCase{"3 4", "3 4", true}));

TEST(KindIndexes, DefaultAnEmptyValueByKind) {
  EXPECT_EQ(CClientContext::IndexForKind(0, 3), 3);
  EXPECT_EQ(CClientContext::IndexForKind(0, 9), 0);
  EXPECT_EQ(CClientContext::IndexForKind(8, 3), 0);
  EXPECT_EQ(CClientContext::IndexForKind(2, 0), 1);
  int32_t value = 0;
  EXPECT_EQ(*CClientContext::DefaultForKind(&value, 6), 7);
  value = 0;
  EXPECT_EQ(*CClientContext::DefaultForKind(&value, 0), 1);
  value = 5;
  EXPECT_EQ(*CClientContext::DefaultForKind(&value, 2), 5);
}

TEST_F(JobRulesTest, DesignRectanglesScaleToTheScreen) {
  int32_t rect[4] = {10, 20, 30, 40};
  CClientContext::ScaleRectToScreen(rect);
  EXPECT_EQ(rect[1], 20) << "no renderer: unchanged";
  {
    // The windowed device takes the window's client size.
    window.desc.clientWidth = 1280;
    window.desc.clientHeight = 1041;
    kestest::RecordingGraphics graphics(1280, 1041);
    CClientContext::ScaleRectToScreen(rect);
    EXPECT_EQ(std::vector<int32_t>(rect, rect + 4), (std::vector<int32_t>{10, 37, 30, 57}));
    CClientContext::ScaleRectToScreen(nullptr);
  }
  window.desc.clientWidth = 640;
  window.desc.clientHeight = 497;
  kestest::RecordingGraphics small(640, 497);
  int32_t half[4] = {101, 1024, 1280, 0};
  CClientContext::ScaleRectToScreen(half);
  EXPECT_EQ(std::vector<int32_t>(half, half + 4), (std::vector<int32_t>{51, 497, 640, 17}));
}

TEST_F(JobRulesTest, ItemNamesColourByStateAndTheClockRunsFromTheServer) {
  CItemRecord record;
  EXPECT_EQ(context->GetItemNameColor(record), 0xFFAAAAAAu);
  record.m_isIdentified = 1;
  EXPECT_EQ(context->GetItemNameColor(record), 0xFFFFFFFFu);
  record.m_equipWordA = 2;
  EXPECT_EQ(context->GetItemNameColor(record), 0xFFFFFF00u);

  context->m_serverTimeOffset = 1000;
  clock.Set(5000);
  EXPECT_EQ(context->GetServerElapsed(), 3928u);
  clock.Set(1000);
  EXPECT_EQ(context->GetServerElapsed(), static_cast<uint32_t>(-72));

  clock.Set(123);
  clock.SetUnixTime(1700000000);  // 2023-11-14 22:13:20 UTC; the year counts modulo 256
  const uint32_t expected = ((((231u * 372 + 11 * 31 + 14) * 24 + 22 + 9) * 60 + 13) * 60 + 20) * 1000 + 123;
  EXPECT_EQ(CClientContext::GetWallClockMs(), expected);

  std::string entry = "stale";
  EXPECT_EQ(context->GetTextTableEntry(entry, 1), "") << "no table";
  context->LoadJobNamesKorean();
  EXPECT_EQ(context->GetTextTableEntry(entry, 1), "\xB0\xCB\xBB\xE7");
  EXPECT_EQ(context->GetTextTableEntry(entry, 28051), "");
}

}  // namespace
