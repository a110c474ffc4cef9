// scripts/gen-effect-kinds.py: the committed table is what the generator writes from the committed
// list, kinds become runs per class, and a list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kKindsGenerator = "gen-effect-kinds.py";

TEST(GenEffectKinds, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kKindsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/classes/effectkinddata.cpp"))
      << "run scripts/gen-effect-kinds.py --write after editing src/effects/classes/effectkinds.tsv";
}

TEST(GenEffectKinds, KindsBecomeSortedRunsOfTheirClass) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kKindsGenerator, "# c\nCSmokeEffect\t7,3-5,6\nCCloud\t1599\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("{\"CSmokeEffect\", 3, 7},\n    {\"CCloud\", 1599, 1599},"), std::string::npos)
      << result.out;
}

struct KindsFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenEffectKindsFaults : public testing::TestWithParam<KindsFault> {};

TEST_P(GenEffectKindsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kKindsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

// Every class of the table with one kind each: a table naming all of them but short of the fixed
// kinds, and one with more kinds than that before every class has its row.
std::string EveryClassOnce(int32_t extraKinds) {
  const char* const classes[] = {"CAnimatedEmitterEffect", "CBindTrapEffect",      "CCartCannon",
                                 "CCellRangeEffect",       "CCherryBlossomEffect", "CCloud",
                                 "CCloudKillEffect",       "CCommonFloorEffect",   "CEZ2STREffect",
                                 "CEmitterEffect",         "CEnergyOrbEffect",     "CEvilLandEffect",
                                 "CEvilsPawEffect",        "CFallenAngelEffect",   "CFriggSongEffect",
                                 "CHalvornControlEffect",  "CHealEffect",          "CJupitelThunderHit",
                                 "CLevel150Effect",        "CLevel150SubEffect",   "CLevel99Effect",
                                 "CLevel99Orb1Effect",     "CLevel99Orb2Effect",   "CLightSphereEffect",
                                 "CMagicFloorEffect",      "CMapChainEffect",      "CMeteorEffect",
                                 "CNewCloudKillEffect",    "CNyanggrassEffect",    "CPowderingEffect",
                                 "CRandomOptEffect",       "CRectUpEffect",        "CRichsCoinEffect",
                                 "CRootTwistEffect",       "CRotateItemEffect",    "CRotateLineEffect",
                                 "CScatterEffect",         "CSevereRainStorm",     "CSmokeEffect",
                                 "CSoulCollectEffect",     "CSoulUnityEffect",     "CSpriteEffect",
                                 "CSpriteMableEffect",     "CSquareRangeEffect",   "CStarEmperorEffect",
                                 "CStemSpearEffect",       "CStormKickEffect",     "CSunStanceEffect",
                                 "CSvgSpiritEffect",       "CTetraBallEffect",     "CThrowItemEffect",
                                 "CTriangleShotArrow",     "CTunaPartyEffect",     "CWarningPlaneEffect"};
  std::string data;
  int32_t kind = 0;
  for (const char* name : classes) {
    data += std::string(name) + "\t" + std::to_string(kind++);
    if (name == classes[0] && extraKinds > 0)
      data += "," + std::to_string(1000) + "-" + std::to_string(999 + extraKinds);
    data += "\n";
  }
  return data;
}

// The table's rows without the last class but with the fixed number of kinds.
std::string AllKindsOneClassShort() { return "CEZ2STREffect\t0-487\n"; }

INSTANTIATE_TEST_SUITE_P(
    Rows, GenEffectKindsFaults,
    testing::Values(
        KindsFault{"KindTwice", "CSmokeEffect\t1-3\nCCloud\t3\n",
                   ":2: kind 3 of CCloud is a kind of CSmokeEffect already"},
        KindsFault{"ClassTwice", "CCloud\t1\nCCloud\t2\n", ":2: class CCloud has a row already"},
        KindsFault{"TheFirstHatKind", "CCloud\t1600\n", ":1: bad kind range"},
        KindsFault{"Backward", "CCloud\t5-3\n", ":1: bad kind range"},
        KindsFault{"NoKinds", "CCloud\n", ":1: expected a class name"},
        KindsFault{"NotANumber", "CCloud\tx\n", ":1: bad kinds"},
        KindsFault{"UnknownClass", "CCloud\t1\nCNoSuchEffect\t2\n", ":2: class CNoSuchEffect is no effect class"},
        KindsFault{"EveryClassTooFewKinds", EveryClassOnce(0), "the kinds number 54, not 488"},
        KindsFault{"EveryClassTooManyKinds", EveryClassOnce(435), "the kinds number 489, not 488"},
        KindsFault{"AllKindsBeforeEveryClass", AllKindsOneClassShort(), "488 kinds before every class has its row"}),
    [](const testing::TestParamInfo<KindsFault>& info) { return std::string(info.param.name); });

}  // namespace
