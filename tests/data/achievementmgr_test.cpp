// The achievement table: its script's row functions and the tab index.
#include "data/achievementmgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/table_script_fixture.h"

namespace {

class AchievementTest : public kestest::TableScriptTest {
 protected:
  bool Load(const std::string& body) {
    WriteScript("System/Achievement_list.lub", body);
    manager = std::make_unique<CAchievementMgr>();
    return manager->LoadFile();
  }
  // Loads setup then call; "" when the call answered good, else what the box showed.
  std::string Row(const std::string& setup, const std::string& call) {
    if (Load(RowMain(setup, call))) return TakeBoxes().empty() ? "" : "a box on success";
    return OnlyBoxText("CAchievementMgr");
  }
  std::unique_ptr<CAchievementMgr> manager;
};

struct AchieveRowCase {
  const char* setup;
  const char* call;
  const char* box;  // "" when the call answers good
};

class AchievementRows : public AchievementTest, public testing::WithParamInterface<AchieveRowCase> {};

TEST_P(AchievementRows, AnswerTheirMessage) {
  EXPECT_EQ(Row(GetParam().setup, GetParam().call), GetParam().box) << GetParam().call;
}

constexpr const char* kInfo = "InsertAchieveInfo(1001, 'First', 'Do it', 'x', 10)";

INSTANTIATE_TEST_SUITE_P(
    Calls, AchievementRows,
    testing::Values(
        AchieveRowCase{"", kInfo, ""},
        AchieveRowCase{kInfo, kInfo, "error : InsertAchieveInfo : duplicate achievement info [1001]"},
        AchieveRowCase{"", "InsertAchieveInfo('a', 'n', 'd', 'e', 1)", "error : argment 1nd is must number"},
        AchieveRowCase{"", "InsertAchieveInfo(1, {}, 'd', 'e', 1)", "error : argment 2th is must string"},
        AchieveRowCase{"", "InsertAchieveInfo(1, 'n', 'd', 'e', 'p')", "error : argment 5th is must number"},
        // Four values: the five read from the top start below the call's first.
        AchieveRowCase{"", "InsertAchieveInfo(1, 'n', 'd', 'e')", "error : argment 1nd is must number"},
        AchieveRowCase{"", "InsertAchieveResource(7, 'kill', 5, 0)",
                       "error : InsertAchieveResource : achievement info [7] cannot be find"},
        AchieveRowCase{kInfo, "InsertAchieveResource(1001, 'kill', 'x', 0)", "error : argment 3th is must number"},
        AchieveRowCase{"InsertAchieveInfo(7, 'n', 'd', 'e', 1) InsertAchieveResource(7, 'kill', 5, 0)",
                       "InsertAchieveResource(7, 'kill', 9, 1)",
                       "error : InsertAchieveResource : achievement info [7] - resource info already exist"},
        AchieveRowCase{"", "InsertAchieveRewardItem(5, 1)",
                       "error : InsertAchieveRewardItem : achievement info [5] cannot be find"},
        AchieveRowCase{"", "InsertAchieveRewardTitle(5, 1)",
                       "error : InsertAchieveRewardTitle : achievement info [5] cannot be find"},
        AchieveRowCase{"", "InsertAchieveRewardBuff(5, 1)",
                       "error : InsertAchieveRewardBuff : achievement info [5] cannot be find"},
        AchieveRowCase{kInfo, "InsertAchieveRewardBuff(1001, {})", "error : argment 2th is must number"},
        AchieveRowCase{"", "InsertAchieveUIType(5, 1, 'icon')",
                       "error : InsertAchieveUIType : achievement info [5] cannot be find"},
        AchieveRowCase{kInfo, "InsertAchieveUIType(1001, 1, nil)", "error : argment 3th is must string"},
        AchieveRowCase{"", "SetAchieveIDByTab(12, 3, 4)", ""},
        AchieveRowCase{"SetAchieveIDByTab(12, 3, 4)", "SetAchieveIDByTab(12, 3, 4)",
                       "error : SetAchieveTab : duplicate achievement tab number info [12]"},
        AchieveRowCase{"", "SetAchieveIDByTab(12, 'g', 4)", "error : argment 2th is must number"}));

TEST_F(AchievementTest, RowsFillTheRecord) {
  ASSERT_TRUE(Load(R"(function main()
    InsertAchieveInfo(1001, 'First', 'Do it', 'more', 10)
    InsertAchieveInfo(1001, 'Second', 'x', 'y', 99)
    InsertAchieveInfo('junk', 1002, 'Six', 'args', 'here', '7')
    InsertAchieveResource(1001, 'kill', 5, 3)
    InsertAchieveResource(1001, 'walk', 2, 0)
    InsertAchieveRewardItem(1001, 2.9)
    InsertAchieveRewardTitle(1001, -3.7)
    InsertAchieveRewardTitle(1001, 40)
    InsertAchieveUIType(1001, 1, 'star')
    return true, 5
  end)"));
  EXPECT_TRUE(TakeBoxes().empty()) << "true and a number is a success";
  AchievementInfo info;
  ASSERT_TRUE(manager->GetAchievementInfo(info, 1001));
  EXPECT_EQ(info.name, "First") << "the duplicate changed nothing";
  EXPECT_EQ(info.points, 10);
  ASSERT_EQ(info.resources.size(), 2u);
  EXPECT_EQ(info.resources[0].text, "kill");
  EXPECT_EQ(info.resources[0].targetCount, 5);
  EXPECT_EQ(info.resources[0].linkValue, 3);
  EXPECT_EQ(info.resources[1].text, "walk");
  EXPECT_EQ(info.rewardItemId, 2) << "truncated";
  EXPECT_EQ(info.rewardTitleId, 40) << "a later row overwrites";
  EXPECT_EQ(info.rewardBuffId, -1);
  EXPECT_EQ(info.uiType, 1);
  EXPECT_EQ(manager->GetIconName(1001), "star");
  EXPECT_TRUE(manager->HasReward(1001));
  // Six arguments: the last five are the row.
  EXPECT_EQ(manager->GetName(1002), "Six");
  EXPECT_EQ(manager->GetDescription(1002), "args");
  EXPECT_EQ(manager->GetExtraText(1002), "here");
  EXPECT_EQ(manager->GetPoints(1002), 7);
  EXPECT_EQ(manager->GetAchievementInfo(info, 1002) ? info.uiType : -9, 0) << "no display-type row";
  EXPECT_FALSE(manager->HasReward(1002));
  EXPECT_EQ(manager->GetPoints(5), -1);
  EXPECT_EQ(manager->GetRewardTitle(5), -1);
  EXPECT_EQ(manager->GetName(5), "");
  EXPECT_FALSE(manager->GetAchievementInfo(info, 5));
  EXPECT_EQ(manager->GetTable().size(), 2u) << "asking for an absent id adds nothing";
}

TEST_F(AchievementTest, HasRewardNeedsAPositiveId) {
  manager = std::make_unique<CAchievementMgr>();
  manager->InsertInfo(1, "a", "", "", 0);
  manager->SetRewardItem(1, 0);
  manager->SetRewardBuff(1, 0);
  EXPECT_FALSE(manager->HasReward(1));
  manager->SetRewardBuff(1, 3);
  EXPECT_TRUE(manager->HasReward(1));
}

TEST_F(AchievementTest, TabsFileIdsUnderGroupTimesTenPlusTab) {
  manager = std::make_unique<CAchievementMgr>();
  for (int32_t id : {1, 2, 3, 4}) manager->InsertInfo(id, "n" + std::to_string(id), "", "", id);
  ASSERT_TRUE(manager->AddIdToTab(12, 3, 4).ok);
  manager->AddIdToTab(1, 3, 0);
  manager->AddIdToTab(2, 3, 9);
  manager->AddIdToTab(3, 4, 0);
  manager->AddIdToTab(4, 2, 9);
  int32_t group = -1, tab = -1;
  ASSERT_TRUE(manager->FindTabOfAchievement(12, group, tab));
  EXPECT_EQ(group, 3);
  EXPECT_EQ(tab, 4);
  EXPECT_FALSE(manager->FindTabOfAchievement(99, group, tab));
  EXPECT_EQ(manager->CountByTab(3, -1), 3) << "keys 30 to 39";
  EXPECT_EQ(manager->CountByTab(3, 4), 1);
  EXPECT_EQ(manager->CountByTab(3, 5), 0);
  EXPECT_EQ(manager->CountByTab(0, 5), 4) << "group 0 counts the table";
  auto completed = [](int32_t id) { return id == 2 || id == 12 || id == 3; };
  EXPECT_EQ(manager->CountCompletedByTab(3, -1, completed), 2);
  EXPECT_EQ(manager->CountCompletedByTab(0, -1, completed), 2) << "the table's records: 12 has none";
  EXPECT_EQ(manager->CountCompletedByTab(4, 0, completed), 1);

  std::map<int32_t, AchievementInfo> records;
  ASSERT_TRUE(manager->CollectByTab(records, 3, -1));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].name, "n1");
  EXPECT_EQ(records[12].points, 0) << "a listed id without a row gets a default record";
  EXPECT_EQ(manager->GetTable().count(12), 1u) << "and the table keeps it";
  // An id listed under two tabs of the group stops the walk.
  manager->AddIdToTab(1, 3, 7);
  EXPECT_FALSE(manager->CollectByTab(records, 3, -1));
  ASSERT_TRUE(manager->CollectByTab(records, 2, 9));
  EXPECT_EQ(records.size(), 1u);
}

TEST_F(AchievementTest, AMainThatFailsIsShownWithTheTableCaption) {
  struct Case {
    const char* body;
    const char* box;
  } cases[] = {
      {"function main() return true, nil end", "second return value is not string..."},
      {"function main() return false, 'bad' end", "error : bad"},
      {"function main() return nil, 'worse' end", "error : worse"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Load(c.body)) << c.body;
    EXPECT_EQ(OnlyBoxText("CAchievementMgr"), c.box);
  }
  EXPECT_FALSE(Load("function main( return end"));
  EXPECT_NE(OnlyBoxText("CAchievementMgr").find("Achievement_list.lub"), std::string::npos);
}

TEST_F(AchievementTest, CreateInstanceKeepsOnlyALoadedTable) {
  CAchievementMgr::DestroyInstance();
  WriteScript("System/Achievement_list.lub", "function main() return false, 'no' end");
  EXPECT_FALSE(CAchievementMgr::CreateInstance());
  EXPECT_EQ(InstanceCAchievementMgr(), nullptr);
  TakeBoxes();
  WriteScript("System/Achievement_list.lub",
              "#!/usr/bin/lua\nfunction main() InsertAchieveInfo(3, 'a', 'b', 'c', 1) return true, 'good' end");
  ASSERT_TRUE(CAchievementMgr::CreateInstance());
  EXPECT_EQ(InstanceCAchievementMgr()->GetName(3), "a") << "a first '#' line is skipped";
  EXPECT_FALSE(CAchievementMgr::CreateInstance()) << "one instance";
  CAchievementMgr::DestroyInstance();
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
