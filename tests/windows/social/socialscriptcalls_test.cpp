// The social windows' data-script calls on real Lua: each row's function answered through its
// signature, a failed call that keeps the preset results, and a nil text that comes back as none.
#include "windows/social/socialscriptcalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <lua.hpp>
#include <set>
#include <string>

namespace {

class SocialScriptCalls : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(bridge.Open()); }
  void Run(const char* script) { ASSERT_EQ(luaL_dostring(bridge.GetState(), script), 0) << script; }
  CLuaBridge bridge;
};

TEST(SocialScriptTable, EveryRowNamesItsOwnFunctionWithASignatureOfKnownKinds) {
  std::set<std::string> names;
  for (const SocialScriptRow& row : kSocialScriptRows) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    const std::string signature = row.signature;
    EXPECT_LE(std::count(signature.begin(), signature.end(), '>'), 1) << row.name;
    EXPECT_EQ(signature.find_first_not_of("dbs>"), std::string::npos) << row.name;
  }
  EXPECT_STREQ(SocialScriptRowOf(SocialScript::AgitName).name, "get_agit_name");
  EXPECT_STREQ(SocialScriptRowOf(SocialScript::HotKey).signature, "dd>ddss");
}

TEST_F(SocialScriptCalls, ATextComesBackCopiedAndNilIsNone) {
  Run(R"(
    function get_agit_name(id)
      if id == 9 then return nil end
      return "Keep " .. id
    end)");
  EXPECT_EQ(SocialScriptText(&bridge, SocialScript::AgitName, 4), "Keep 4");
  EXPECT_EQ(SocialScriptText(&bridge, SocialScript::AgitName, 9), "");
  EXPECT_EQ(SocialScriptText(&bridge, SocialScript::SkillName, 10000), "") << "no such function";
  EXPECT_EQ(SocialScriptText(nullptr, SocialScript::AgitName, 4), "");
}

TEST_F(SocialScriptCalls, ResultsArriveThroughTheRowsSignatureAndAFailureKeepsThePresets) {
  Run(R"(
    function get_agit_costzeny(id, siege)
      if siege then return id * 2 end
      return id
    end
    function GetHotKey(group, index)
      return 65, 18, "A", "Alt"
    end)");
  int32_t cost = -1;
  ASSERT_TRUE(CallSocialScript(&bridge, SocialScript::AgitCostZeny, 500, true, &cost));
  EXPECT_EQ(cost, 1000);
  ASSERT_TRUE(CallSocialScript(&bridge, SocialScript::AgitCostZeny, 500, false, &cost));
  EXPECT_EQ(cost, 500);
  int32_t key = 0, modifier = 0;
  const char* first = nullptr;
  const char* second = nullptr;
  ASSERT_TRUE(CallSocialScript(&bridge, SocialScript::HotKey, 1, 2, &key, &modifier, &first, &second));
  EXPECT_EQ(key, 65);
  EXPECT_EQ(modifier, 18);
  EXPECT_STREQ(first, "A");
  EXPECT_STREQ(second, "Alt");
  int32_t inherit = -7;
  EXPECT_FALSE(CallSocialScript(&bridge, SocialScript::InheritJob, 4001, &inherit));
  EXPECT_EQ(inherit, -7) << "the preset stays";
}

}  // namespace
