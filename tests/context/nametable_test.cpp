// The name-and-numbers tables and the status refresh that rebuilds the skill tree.
#include <gtest/gtest.h>

#include "context/levelcaps.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"

namespace {

TEST(NameNumberTable, EntriesEndAtTheAtSignAndSortByName) {
  std::vector<CClientContext::NameNumberEntry> table;
  CClientContext::ParseNameNumberTable("zeta#1#2#@\r\nalpha#30#\n-4#@\xB0\xA1#99999999999#@tail#5#", table);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].name, "alpha");
  EXPECT_EQ(table[0].numbers, (std::vector<int32_t>{30, -4}));
  EXPECT_EQ(table[1].name, "zeta");
  EXPECT_EQ(table[1].numbers, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(table[2].name, "\xB0\xA1");  // bytes above 127 sort after ASCII
  EXPECT_EQ(table[2].numbers, (std::vector<int32_t>{2147483647}));
}

TEST(NameNumberTable, AMissingFileEmptiesTheTable) {
  std::vector<CClientContext::NameNumberEntry> table(2);
  EXPECT_FALSE(CClientContext::LoadNameNumberTable("no such table.txt", table));
  EXPECT_TRUE(table.empty());
  EXPECT_FALSE(CClientContext::LoadNameNumberTable(nullptr, table));
}

TEST(StatusRefresh, RebuildsTheSkillTreeThenTellsTheWindows) {
  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy spy;
  ASSERT_TRUE(kestest::UseContextScript(*context, R"(
    JobInheritTable = { [1] = 4001 }
    function GetInheritJob(job) return 1 end
    function InitSkillTreeView(job, kind) c_AddSkillList(kind, 28, "HEAL", 0, 0, 0) end
  )"));
  lua_register(context->m_luaBridge->GetState(), "c_AddSkillList", [](lua_State*) -> int {
    InstanceCClientContext()->m_skills.m_skillTreeLists[0].push_back(SkillInfoRecord{});
    return 0;
  });
  SetViewValue(*context, 4001);
  EXPECT_EQ(context->m_skills.m_skillTreeLists[0].size(), 1u);
  EXPECT_EQ(spy.statusRefreshes, 1);
}

}  // namespace
