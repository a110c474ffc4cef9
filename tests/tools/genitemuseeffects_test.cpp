// scripts/gen-item-use-effects.py: the committed table is what the generator writes from the
// committed list, a list with a fault is refused with its line, and the program's lookup lets the
// override ranges win over the items' rows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "modes/game/itemuseeffects.h"
#include "support/generator_run.h"

namespace {

constexpr const char* kItemUseGenerator = "gen-item-use-effects.py";

TEST(GenItemUseEffects, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kItemUseGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/modes/game/itemuseeffectdata.cpp"))
      << "run scripts/gen-item-use-effects.py --write after editing src/modes/game/itemuseeffects.tsv";
}

TEST(GenItemUseEffects, RangesAndListsBecomeSortedRowsWithTheirLook) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kItemUseGenerator, "# comment\n\nuse\t30..32,7\t5\t6\teffect\\a.wav\t1,2\noverride\t31\t9\t-\t-\t-\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const size_t seven = result.out.find("{7, 7, 5, 6, \"effect\\134a.wav\", {1, 2}},");
  const size_t thirty = result.out.find("{30, 32, 5, 6, \"effect\\134a.wav\", {1, 2}},");
  EXPECT_NE(seven, std::string::npos) << result.out;
  EXPECT_LT(seven, thirty) << result.out;
  EXPECT_NE(result.out.find("{31, 31, 9, 0, nullptr, {0, 0}},"), std::string::npos) << result.out;
}

struct ItemUseListFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenItemUseEffectsFaults : public testing::TestWithParam<ItemUseListFault> {};

TEST_P(GenItemUseEffectsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kItemUseGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenItemUseEffectsFaults,
    testing::Values(
        ItemUseListFault{"ItemInTwoRows", "use\t1..5\t2\t-\t-\t-\nuse\t5\t3\t-\t-\t-\n",
                         ":2: item 5 is in two use rows"},
        ItemUseListFault{"MissingColumn", "use\t1\t2\t-\t-\n", ":1: expected a kind"},
        ItemUseListFault{"UnknownKind", "used\t1\t2\t-\t-\t-\n", ":1: kind 'used'"},
        ItemUseListFault{"OverrideWithSound", "override\t1\t2\t-\ta.wav\t-\n", ":1: an override row names an effect"},
        ItemUseListFault{"ThreeAtOnce", "use\t1\t-\t-\t-\t1,2,3\n", ":1: 3 effects at once"},
        ItemUseListFault{"BackwardRange", "use\t9..3\t2\t-\t-\t-\n", ":1: the range 9..3 ends before it begins"},
        ItemUseListFault{"NotANumber", "use\t1x\t2\t-\t-\t-\n", ":1: an item is not a decimal number"},
        ItemUseListFault{"Beyond32Bits", "use\t1\t2147483648\t-\t-\t-\n", ":1: an effect beyond 32 bits"}),
    [](const testing::TestParamInfo<ItemUseListFault>& info) { return std::string(info.param.name); });

struct LookCase {
  int32_t item;
  int32_t effect;
  int32_t second;
  const char* sound;
  std::array<int32_t, 2> atOnce;
};

class ItemUseLooks : public testing::TestWithParam<LookCase> {};

TEST_P(ItemUseLooks, ComeFromTheRowAndTheOverride) {
  const LookCase& c = GetParam();
  const ItemUseLook look = ItemUseLookOf(c.item);
  EXPECT_EQ(look.effect, c.effect);
  EXPECT_EQ(look.second, c.second);
  EXPECT_EQ(look.sound ? std::string(look.sound) : std::string(), c.sound ? std::string(c.sound) : std::string());
  EXPECT_EQ(look.atOnce, c.atOnce);
}

INSTANTIATE_TEST_SUITE_P(Items, ItemUseLooks,
                         testing::Values(LookCase{12202, 593, 0, nullptr, {0, 0}},  // only an override range
                                         LookCase{12250, 593, 0, nullptr, {0, 0}},  // its row, no override
                                         LookCase{556, 207, 0, nullptr, {0, 0}},    // inside a range of a row
                                         LookCase{522, 0, 0, "_heal_effect.wav", {0, 0}},
                                         LookCase{523, 0, 0, "effect\\EF_Blessing.wav", {0, 0}},
                                         LookCase{684, 220, 0, nullptr, {261, 0}},
                                         LookCase{12218, 0, 0, nullptr, {375, 440}},
                                         LookCase{12030, 578, 0, nullptr, {0, 0}},
                                         LookCase{100148, 1597, 1598, nullptr, {0, 0}},
                                         LookCase{12121, 52, 0, "evil_cloud_hermit_attack.wav", {0, 0}},
                                         LookCase{500, 0, 0, nullptr, {0, 0}},  // no row and no range
                                         LookCase{-1, 0, 0, nullptr, {0, 0}}));

}  // namespace
