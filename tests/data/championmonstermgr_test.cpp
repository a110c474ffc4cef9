// Champion monsters: their script's rows and the launch of their effects through the data hooks.
#include "data/championmonstermgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/datahooks.h"
#include "support/table_script_fixture.h"

namespace {

class ChampionTest : public kestest::TableScriptTest {
 protected:
  bool Load(const std::string& body) {
    WriteScript("System/monster_size_effect_new.lub", body);
    return manager->Load();
  }
  std::unique_ptr<CChampionMonsterMgr> manager = std::make_unique<CChampionMonsterMgr>();
};

TEST_F(ChampionTest, RowsKeepTheFirstSizeAndAppendEffects) {
  ASSERT_TRUE(Load(R"(function main()
    AddItem(1002, 1.5)
    AddItem(1002, 3)
    AddItem('1003', '2.25')
    AddEffect(1002, 30)
    AddEffect(1002, 7.8)
    local ok, message = AddEffect(4444, 1)
    if not ok or message ~= 'good' then return false, 'an effect without a monster is quietly dropped' end
    return true, 'good'
  end)"));
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(manager->IsChampion(1002));
  EXPECT_FLOAT_EQ(manager->GetSize(1002), 1.5f);
  EXPECT_FLOAT_EQ(manager->GetSize(1003), 2.25f) << "numeric texts pass the number test";
  ASSERT_NE(manager->GetEffects(1002), nullptr);
  EXPECT_EQ(*manager->GetEffects(1002), (std::vector<int32_t>{30, 7}));
  EXPECT_FALSE(manager->IsChampion(4444));
  EXPECT_FLOAT_EQ(manager->GetSize(4444), 0.0f);
}

TEST_F(ChampionTest, ArgumentsAreCheckedSecondFirst) {
  struct Case {
    const char* call;
    const char* box;
  } cases[] = {
      {"AddItem('x', 1)", "error found :1st argment is must number"},
      {"AddItem(1, 'x')", "error found :2nd argment is must number"},
      {"AddItem('x', 'x')", "error found :2nd argment is must number"},
      {"AddEffect(1, nil)", "error found :2nd argment is must number"},
      {"AddEffect({}, 1)", "error found :1st argment is must number"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Load(RowMain("", c.call))) << c.call;
    EXPECT_EQ(OnlyBoxText("ChampionMonsterMgr"), c.box);
  }
  EXPECT_FALSE(manager->IsChampion(1));
}

TEST_F(ChampionTest, EffectsLaunchInOrderAsClassEffectsWhereOneServes) {
  manager->AddItem(1002, 1.0f);
  manager->AddEffect(1002, 30);
  manager->AddEffect(1002, 31);
  manager->AddItem(1003, 1.0f);
  std::vector<std::pair<const char*, int32_t>> launched;
  CGameActor* const actor = reinterpret_cast<CGameActor*>(&launched);  // only passed through
  GetDataHooks().createClassEffect = [&](CGameActor* a, int32_t kind, int32_t master) {
    EXPECT_EQ(a, actor);
    EXPECT_EQ(master, 77);
    launched.push_back({"class", kind});
    return kind == 31;
  };
  GetDataHooks().launchScriptedEffect = [&](CGameActor* a, int32_t id) {
    EXPECT_EQ(a, actor);
    launched.push_back({"scripted", id});
  };
  manager->LaunchChampionEffect(1002, actor, 77);
  manager->LaunchChampionEffect(1003, actor, 77);
  manager->LaunchChampionEffect(9, actor, 77);
  const std::vector<std::pair<const char*, int32_t>> expected = {{"class", 30}, {"scripted", 30}, {"class", 31}};
  ASSERT_EQ(launched.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_STREQ(launched[i].first, expected[i].first) << i;
    EXPECT_EQ(launched[i].second, expected[i].second) << i;
  }
  ResetDataHooks();
}

TEST_F(ChampionTest, AFalseMainIsShownAfterErrorFound) {
  EXPECT_FALSE(Load("function main() AddItem(5, 2) return false, 'bad' end"));
  EXPECT_EQ(OnlyBoxText("ChampionMonsterMgr"), "error found :bad");
  EXPECT_TRUE(manager->IsChampion(5)) << "rows before the failure stay";
}

}  // namespace
