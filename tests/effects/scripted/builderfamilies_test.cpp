// Every id of the builder-script families reaches a built script: after their first updates the
// record of builders not built yet holds none of their calls, but for the other families' builders
// that some of them call beside their own steps.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "effects/scripted/builderscript_fixture.h"

namespace {

using BuilderFamiliesTest = kestest::BuilderScriptTest;

TEST_F(BuilderFamiliesTest, NoIdOfTheFamiliesIsLeftToTheRecorder) {
  constexpr int32_t kIds[] = {
      0,   1,   2,   3,   4,   5,   6,   7,   9,   10,  11,  13,  14,  15,  16,  17,  18,  20,  21,   22,   24,  27,
      28,  31,  33,  36,  37,  38,  42,  43,  45,  51,  62,  73,  79,  80,  81,  86,  98,  99,  102,  114,  115, 117,
      119, 120, 122, 123, 125, 132, 137, 138, 142, 153, 162, 170, 180, 183, 184, 216, 217, 220, 401,  451,  493, 619,
      718, 722, 724, 725, 732, 744, 750, 751, 756, 772, 778, 780, 786, 795, 801, 812, 924, 942, 1052, 1081, 1399};
  // The builders of other families that a few of these ids call beside their own steps.
  const std::set<std::string> others = {"ScriptForId718", "ScriptForId348"};
  for (const int32_t id : kIds) {
    BuilderCalls().Reset();
    CKesEffect& effect = Launch(id, master, {20, 0, 20});
    effect.m_level = 3;
    for (int i = 0; i < 40 && effect.Update(); ++i) {
    }
    for (const BuilderCallLog::Call& call : BuilderCalls().calls) {
      EXPECT_TRUE(others.count(call.name)) << id << " left " << call.name << " to the recorder";
    }
  }
}

}  // namespace
