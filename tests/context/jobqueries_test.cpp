// Job, map and layer queries: the job the player is drawn as, map music and fog, and the data
// scripts' answers on weapons, garment layers and non-player characters.
#include <gtest/gtest.h>

#include "data/itemtexttables.h"
#include "data/mapinfomgr.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"

namespace {

class JobQueriesTest : public kestest::PlatformTest {
 protected:
  kestest::ScopedClientContext context;
};

struct DisplayJobCase {
  int32_t job;
  uint32_t option;
  int32_t drawnAs;
};

class DisplayJobs : public JobQueriesTest, public testing::WithParamInterface<DisplayJobCase> {};

TEST_P(DisplayJobs, FollowTheMountBits) {
  context->m_job = GetParam().job;
  context->m_optionWord = GetParam().option;
  EXPECT_EQ(context->GetPlayerDisplayJob(), GetParam().drawnAs);
}

INSTANTIATE_TEST_SUITE_P(Jobs, DisplayJobs,
                         testing::Values(DisplayJobCase{4054, 0x80000 | 0x800000, 4080},
                                         DisplayJobCase{4054, 0x800000, 4088}, DisplayJobCase{4054, 0x4000000, 4094},
                                         DisplayJobCase{4060, 0x1000000, 4091}, DisplayJobCase{7, 0x20, 13},
                                         DisplayJobCase{7, 0x8000, 7}, DisplayJobCase{13, 0x20, 13},
                                         DisplayJobCase{4102, 0x20, 4110}, DisplayJobCase{4047, 0x8000, 4048},
                                         DisplayJobCase{4062, 0x200000, 4085}, DisplayJobCase{4064, 0x400000, 4087},
                                         DisplayJobCase{4096, 0x80000, 4109}, DisplayJobCase{4241, 0x8000, 4244},
                                         DisplayJobCase{4226, 0x20, 4226}));

TEST_F(JobQueriesTest, MapMusicFindsTheBaseMapOrTheDefault) {
  context->m_mp3NameTable = {{"1@tower.rsw", "bgm\\50.mp3"}, {"alpha.rsw", "bgm\\02.mp3"}, {"zeta.rsw", "bgm\\09.mp3"}};
  EXPECT_STREQ(context->GetMapBgmName("alpha.rsw"), "bgm\\02.mp3");
  EXPECT_STREQ(context->GetMapBgmName("zeta.rsw"), "bgm\\09.mp3");
  EXPECT_STREQ(context->GetMapBgmName("xyz1@tower.rsw"), "bgm\\50.mp3") << "an instanced copy";
  EXPECT_STREQ(context->GetMapBgmName("beta.rsw"), "bgm\\01.mp3");
  EXPECT_STREQ(context->GetMapBgmName(""), "bgm\\01.mp3");
}

TEST_F(JobQueriesTest, FogEntriesAreFoundByExactName) {
  context->m_fogParameterTable = {{"1@cave.rsw", {"1", "2", "3", "4"}}, {"b.rsw", {"5"}}};
  int32_t found = 7;
  EXPECT_EQ(context->GetFogParameterEntry("b.rsw", found), std::vector<std::string>{"5"});
  EXPECT_EQ(found, 1);
  EXPECT_EQ(context->GetFogParameterEntry("abc1@cave.rsw", found).size(), 4u);
  EXPECT_EQ(found, 1);
  const auto& none = context->GetFogParameterEntry("b.rs", found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(none, std::vector<std::string>(4));
}

TEST_F(JobQueriesTest, RswNamesAndDisplayNames) {
  const char* first = context->ToRswName("prontera.gat");
  EXPECT_STREQ(first, "prontera.rsw");
  EXPECT_STREQ(context->ToRswName("abcd"), "abcd");
  EXPECT_EQ(context->ToRswName("x"), first) << "one static text";
  InstanceCMapInfoMgr()->StoreMapNameEntry("demo.rsw", "Demo");
  EXPECT_EQ(context->GetMapDisplayName("demo.rsw"), "Demo");
  EXPECT_EQ(context->GetMapDisplayName("none.rsw"), "");
}

TEST_F(JobQueriesTest, ScriptAnswersWithTheirFallbacks) {
  EXPECT_EQ(context->GetRealWeaponId(7), 7);
  EXPECT_TRUE(context->IsDrawOnTop(1, 2, false)) << "no scripts: on top";
  EXPECT_FLOAT_EQ(context->GetNpcLocationRadius(45, 0), 1.0f);

  ASSERT_TRUE(kestest::UseContextScript(*context, R"(
    function GetRealWeaponId(id) if id == 7 then return 6 end return id end
    function GetNpcLocationRadius(job) if job == 45 then return 3 end return 0 end
    asked = ""
    function DrawOnTop(robe, sex, job, a, b) asked = "old " .. robe .. " " .. sex .. " " .. job .. " " .. a .. " " .. b return false end
    function _New_DrawOnTop(robe, sex, job, a, b) asked = "new " .. job return job == 4122, 9 end)"));
  EXPECT_EQ(context->GetRealWeaponId(7), 6);
  EXPECT_FLOAT_EQ(context->GetNpcLocationRadius(45, 0), 7.0f);
  context->m_shadowFactors[46] = 2.5f;
  EXPECT_FLOAT_EQ(context->GetNpcLocationRadius(46, 0), 2.5f) << "a zero answer: the shadow factor";
  EXPECT_FLOAT_EQ(context->GetNpcLocationRadius(47, 0), 1.0f);
  context->m_shadowFactors[4124] = 0.5f;
  EXPECT_FLOAT_EQ(context->GetNpcLocationRadius(0, 1), 0.5f) << "the alternate outfit's job";
  EXPECT_FLOAT_EQ(context->GetNpcLocationRadius(0, 2), 1.0f) << "only 1 selects the alternate job";

  context->m_robe = 4;
  context->m_sexCopy = 1;
  context->m_job = 3;
  EXPECT_FALSE(context->IsDrawOnTop(5, 6, true));
  lua_State* state = context->m_luaBridge->GetState();
  lua_getglobal(state, "asked");
  EXPECT_STREQ(lua_tostring(state, -1), "old 4 1 3 5 6") << "the older rules ignore the alternate outfit";
  lua_pop(state, 1);
  context->m_newLayerRules = 1;
  EXPECT_TRUE(context->IsDrawOnTop(5, 6, true)) << "3's alternate job is 4122";
  EXPECT_FALSE(context->IsDrawOnTop(5, 6, false));
}

struct KindFactorCase {
  int32_t job, a, b, mode;
  float factor;
};

class KindFactors : public testing::TestWithParam<KindFactorCase> {};

TEST_P(KindFactors, ByJobAndMode) {
  const KindFactorCase& c = GetParam();
  EXPECT_FLOAT_EQ(CClientContext::GetKindFactor(c.job, c.a, c.b, c.mode), c.factor);
}

INSTANTIATE_TEST_SUITE_P(Jobs, KindFactors,
                         testing::Values(KindFactorCase{5, 0, 0, 0, 5.85f}, KindFactorCase{6, 0, 0, 0, 5.75f},
                                         KindFactorCase{7, 0, 0, 0, 6.0f}, KindFactorCase{5, 0, 0, 1, 6.0f},
                                         KindFactorCase{4190, 1, 0, 1, 5.85f}, KindFactorCase{4190, 2, 0, 1, 6.0f},
                                         KindFactorCase{4101, 0, 16, 1, 3.0f}, KindFactorCase{12, 0, 27, 1, 3.0f},
                                         KindFactorCase{12, 0, 31, 1, 6.0f}, KindFactorCase{23, 1, 0, 2, 6.0f}));

}  // namespace

TEST(SecondAttackRule, TheAssassinLineWithAKatarOrTwoWeapons) {
  struct Case {
    int32_t job, weapon, left;
    bool second;
  };
  ItemTables().items[1101].classNum = 2;   // a sword
  ItemTables().items[2101].classNum = 0;   // a guard: worn in a hand, no weapon
  ItemTables().items[1250].classNum = 16;  // a katar by item number
  const Case cases[] = {
      {12, 16, 0, true},    {4101, 16, 0, true}, {12, 1250, 0, true}, {12, 1, 1101, true},
      {12, 1, 2101, false}, {12, 1, 0, false},   {0, 16, 0, false},   {4013, 1101, 1101, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CClientContext::CheckActorLayerRule(c.job, 0, c.weapon, c.left), c.second)
        << c.job << " " << c.weapon << " " << c.left;
  }
}
