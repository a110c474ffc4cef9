// The hot-key layout queries around the reserved indexes of group 2, the script's keys with their
// fallbacks, the reset calls, and the skill-tree view's inherited jobs and page kinds.
#include <gtest/gtest.h>

#include <string>

#include "context/hotkeyoperations.h"
#include "support/context_fixture.h"

namespace {

// Group 2 (3 in the script) holds 60 keys, group 1 (2 there) six; the rest answer nothing.
constexpr const char* kLayoutScript = R"(
  sizes = { [2] = 6, [3] = 60 }
  function GetOriginalHotKeyListSize(group) return sizes[group] or 0 end
  function GetHotKey(group, index) return 64 + index, group, "K" .. index, "A" .. group end
  resets = ""
  function ResetTheHotKey(a, b, c, d) resets = resets .. a .. "," .. b .. "," .. c .. "," .. d .. ";" end
  function Resets() return resets end
)";

std::string AskText(CClientContext& context, const char* function) {
  const char* text = nullptr;
  if (!CallLuaFunction(context.m_luaBridge.get(), function, ">s", &text) || !text) return "?";
  return text;
}

TEST(HotKeyLayout, CountsTheReservedIndexesVisiblePositionsStepOver) {
  struct Case {
    int32_t group, n, gaps;
  };
  for (const Case& c : {Case{2, 30, 0}, Case{2, 31, 1}, Case{2, 33, 3}, Case{2, 34, 4}, Case{2, 40, 5}, Case{2, 60, 8},
                        Case{0, 100, 0}, Case{2, 0, 0}, Case{2, 2147483647, 8}}) {
    EXPECT_EQ(CClientContext::CountHotKeyGaps(c.group, c.n), c.gaps) << c.group << "," << c.n;
  }
}

TEST(HotKeyLayout, MapsVisiblePositionsAroundTheReservedOnes) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, kLayoutScript));
  const int32_t expected[] = {29, 31, 32, 35, 37, 38};
  for (int32_t position = 29; position <= 34; ++position) {
    EXPECT_EQ(GetHotKeyIndex(*context, 2, position), expected[position - 29]) << position;
  }
  EXPECT_EQ(GetHotKeyIndex(*context, 1, 5), 5);
  EXPECT_EQ(GetHotKeyIndex(*context, 1, 6), -1);
  EXPECT_EQ(GetHotKeyIndex(*context, 2, 2147483647), -1);
  EXPECT_EQ(GetOriginalHotKeyListSize(*context, 2), 52);
  EXPECT_EQ(GetOriginalHotKeyListSize(*context, 1), 6);
  EXPECT_EQ(GetOriginalHotKeyListSize(*context, 0), 0);
}

TEST(HotKeyLayout, IndexIsMinusOneWhenTheGroupHoldsNoMoreThanThePosition) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, "function GetOriginalHotKeyListSize(g) return 5 end"));
  EXPECT_EQ(GetHotKeyIndex(*context, 1, 5), -1);
  EXPECT_EQ(GetHotKeyIndex(*context, 1, 4), 4);
}

TEST(HotKeyLayout, AsksTheScriptWithTheGroupCountedFromOne) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, kLayoutScript));
  CClientContext::HotKeyDef key;
  ASSERT_TRUE(GetHotKey(*context, key, 1, 7));
  EXPECT_EQ(key.keyCode, 71);
  EXPECT_EQ(key.modifierKey, 2);
  EXPECT_EQ(key.firstText, "K7");
  EXPECT_EQ(key.secondText, "A2");
}

TEST(HotKeyLayout, ScriptWithoutTheFunctionsGivesEmptyAnswers) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, "x = 1"));
  CClientContext::HotKeyDef key;
  key.keyCode = 9;
  key.firstText = "old";
  EXPECT_FALSE(GetHotKey(*context, key, 0, 0));
  EXPECT_EQ(key.keyCode, 0);
  EXPECT_EQ(key.modifierKey, 0);
  EXPECT_TRUE(key.firstText.empty());
  EXPECT_TRUE(key.secondText.empty());
  EXPECT_EQ(GetOriginalHotKeyListSize(*context, 2), 0);
  EXPECT_EQ(GetHotKeyIndex(*context, 2, 3), -1);
}

TEST(HotKeyLayout, ResetSetsTwoKeysOfTheInterfaceGroupInOrder) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, kLayoutScript));
  context->ResetTheHotKey();
  EXPECT_EQ(AskText(*context, "Resets"), "2,132,192,18;2,135,36,18;");
}

// The player's job inherits from four jobs; 4218 stands in JOB_INHERIT_LIST2 for the third.
constexpr const char* kTreeScript = R"(
  JobInheritTable = { [1] = 4002, [2] = 4046, [3] = 7, [4] = 4240 }
  JOB_INHERIT_LIST2 = { [7] = 4218 }
  function GetInheritJob(job) if job == 4300 then return 4 end return -1 end
  views = ""
  function InitSkillTreeView(job, kind) views = views .. job .. ":" .. kind .. ";" end
  function Views() return views end
)";

TEST(SkillTreeView, BuildsOnePagePerInheritedJobFromTheLast) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, kTreeScript));
  EXPECT_EQ(GetJobInheritEntry(*context, 3), 4218);
  EXPECT_EQ(GetJobInheritEntry(*context, 1), 4002);
  EXPECT_EQ(GetJobInheritEntry(*context, 9), -1);
  context->m_job = 4300;
  context->m_skills.m_skillTreeLists[1].push_back(SkillInfoRecord{});
  context->m_skills.m_extraSkillList.push_back(SkillInfoRecord{});
  InitSkillTreeView(*context);
  // 4240 is the last entry (no fifth: -1, not 0) and in 4239-4242; 4218 always the first kind;
  // 4046 in no group; 4002 the first entry.
  const bool groupA = CClientContext::IsJobInGroupA(4046);
  const std::string second = groupA ? "4046:2;" : "4046:1;";
  EXPECT_EQ(AskText(*context, "Views"),
            "4240:2;4218:0;" + second + "4002:" + (CClientContext::IsJobInGroupA(4002) ? "2;" : "1;"));
  EXPECT_TRUE(context->m_skills.m_skillTreeLists[1].empty());
  EXPECT_TRUE(context->m_skills.m_extraSkillList.empty());
}

TEST(SkillTreeView, JobWithoutInheritanceLeavesThePages) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, kTreeScript));
  context->m_job = 4001;
  context->m_skills.m_skillTreeLists[0].push_back(SkillInfoRecord{});
  InitSkillTreeView(*context);
  EXPECT_EQ(AskText(*context, "Views"), "");
  EXPECT_EQ(context->m_skills.m_skillTreeLists[0].size(), 1u);
}

TEST(SkillTreeView, InheritedJobsBeforeAZeroEntryGetTheFirstKind) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, R"(
    JobInheritTable = { [1] = 4220, [2] = 4240, [3] = 0 }
    function GetInheritJob(job) return 2 end
    views = ""
    function InitSkillTreeView(job, kind) views = views .. job .. ":" .. kind .. ";" end
    function Views() return views end
  )"));
  InitSkillTreeView(*context);
  EXPECT_EQ(AskText(*context, "Views"), "4240:0;4220:0;");
}

}  // namespace

namespace {

// The demo's layout script and skill-tree scripts, as the data files load them.
bool UseDemoScripts(CClientContext& context) {
  auto bridge = std::make_unique<CLuaBridge>();
  if (!bridge->Open()) return false;
  lua_register(bridge->GetState(), "c_AddSkillList", [](lua_State* state) -> int {
    InstanceCClientContext()->m_skills.m_skillTreeLists[lua_tointeger(state, 1)].push_back(SkillInfoRecord{});
    InstanceCClientContext()->m_skills.m_skillTreeLists[lua_tointeger(state, 1)].back().id =
        static_cast<int32_t>(lua_tointeger(state, 2));
    return 0;
  });
  for (const char* file : {"HotKey_v2.lua", "SkillInfoz/jobinheritlist.lua", "SkillInfoz/skilltreeview.lua"}) {
    const std::string path = std::string(KES_SOURCE_DIR "/demo/pack/data/LuaFiles514/Lua Files/") + file;
    if (luaL_dofile(bridge->GetState(), path.c_str()) != 0) return false;
  }
  context.m_luaBridge = std::move(bridge);
  return true;
}

TEST(DemoHotKeyLayout, AnswersTheInterfaceKeysAroundTheReservedIndexes) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(UseDemoScripts(*context));
  EXPECT_EQ(GetOriginalHotKeyListSize(*context, 2), 52);
  EXPECT_EQ(GetOriginalHotKeyListSize(*context, 0), 9);
  EXPECT_EQ(GetHotKeyIndex(*context, 2, 51), 59);
  EXPECT_EQ(GetHotKeyIndex(*context, 2, 52), -1);
  CClientContext::HotKeyDef key;
  ASSERT_TRUE(GetHotKey(*context, key, 2, 2));
  EXPECT_EQ(key.keyCode, 83);
  EXPECT_EQ(key.modifierKey, 18);
  EXPECT_EQ(key.secondText, "Skills");
  ASSERT_TRUE(GetHotKey(*context, key, 0, 0));
  EXPECT_EQ(key.keyCode, 112);
  context->ResetTheHotKey();
}

TEST(DemoHotKeyLayout, TheSkillTreeHoldsEveryInheritedJobsPage) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(UseDemoScripts(*context));
  context->m_job = 7;
  InitSkillTreeView(*context);
  EXPECT_EQ(context->m_skills.m_skillTreeLists[0].size(), 1u);
  size_t others = context->m_skills.m_skillTreeLists[1].size() + context->m_skills.m_skillTreeLists[2].size();
  EXPECT_EQ(others, 3u);
}

}  // namespace
