// The quest texts the windows show: the condition text of an objective without a single target,
// and the saved lists of the quests the player unticked.
#include <gtest/gtest.h>

#include <filesystem>
#include <lua.hpp>
#include <string>

#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "platform/files.h"
#include "support/platform_fixture.h"

namespace {

class QuestTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each condition's text names its message, so the order shows.
    for (int id = 2263; id <= 2285; ++id) {
      texts[id - 2263] = "m" + std::to_string(id);
      SetMsgStringForTest(id, texts[id - 2263].c_str());
    }
  }
  void TearDown() override {
    for (int id = 2263; id <= 2285; ++id) SetMsgStringForTest(id, nullptr);
  }
  std::string texts[23];
};

TEST_F(QuestTextTest, ConditionBitsInTheTablesOrder) {
  EXPECT_EQ(CRenewQuestMgr::BuildQuestText(0, -1, -1), "");
  EXPECT_EQ(CRenewQuestMgr::BuildQuestText((1u << 17) | (1u << 4), -1, -1), "m2263 m2275 ");
  EXPECT_EQ(CRenewQuestMgr::BuildQuestText((1u << 4) | (1u << 26) | (1u << 16), -1, -1), "m2271 m2275 m2284 ");
  EXPECT_EQ(CRenewQuestMgr::BuildQuestText(0xFu | 0xF8000000u, -1, -1), "") << "bits 0-3 and 27-31 add nothing";
  std::string all;
  for (int message : {2263, 2266, 2264, 2265, 2269, 2268, 2267, 2270, 2272, 2271, 2275, 2273,
                      2274, 2282, 2277, 2279, 2280, 2278, 2281, 2283, 2276, 2285, 2284}) {
    all += "m" + std::to_string(message) + " ";
  }
  EXPECT_EQ(CRenewQuestMgr::BuildQuestText(0xFFFFFFFFu, -1, -1), all);
}

TEST_F(QuestTextTest, LevelRanges) {
  struct Row {
    int32_t lowest;
    int32_t highest;
    std::string text;
  };
  const Row rows[] = {
      {50, 0, " Lv.50\xA1\xE3"},
      {0, 99, " Lv.99\xA1\xE5"},
      {50, 99, " Lv.50~Lv.99"},
      {99, 50, ""},
      {50, -1, ""},
      {0, 0, ""},
      {-1, 99, ""},
      {50, 50, ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CRenewQuestMgr::BuildQuestText(0, row.lowest, row.highest), row.text) << row.lowest << " " << row.highest;
  }
  EXPECT_EQ(CRenewQuestMgr::BuildQuestText(1u << 17, 10, 20), "m2263  Lv.10~Lv.20");
}

class QuestViewListTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(CRenewQuestMgr::CreateInstance());
  }
  void TearDown() override {
    CRenewQuestMgr::DestroyInstance();
    PlatformTest::TearDown();
  }
  CRenewQuestMgr& Quests() { return *InstanceCRenewQuestMgr(); }
  std::string Saved(const char* name) {
    std::vector<uint8_t> bytes;
    plat::ReadWholeFile(dir.File(std::string("SaveData/") + name), bytes);
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(QuestViewListTest, TheUntickedQuestsInIdOrderByteForByte) {
  std::filesystem::create_directories(dir.File("SaveData"));
  for (uint32_t id : {1005u, 1001u, 1003u}) Quests().QuestFor(id);
  EXPECT_TRUE(Quests().SaveOngoingSimpleViewList());
  EXPECT_EQ(Saved("OngoingSimpleViewList.lua"), "OngoingSimpleViewList = {}\r\n\r\nOngoingSimpleViewList = \r\n{\r\n}");

  EXPECT_TRUE(Quests().SetQuestSimpleView(1005, 0));
  EXPECT_TRUE(Quests().SetQuestSimpleView(1001, 0));
  EXPECT_FALSE(Quests().SetQuestSimpleView(1002, 0)) << "not an ongoing quest";
  EXPECT_TRUE(Quests().SaveOngoingSimpleViewList());
  const std::string file = Saved("OngoingSimpleViewList.lua");
  EXPECT_EQ(file, "OngoingSimpleViewList = {}\r\n\r\nOngoingSimpleViewList = \r\n{\r\n\t1001,\r\n\t1005,\r\n}");

  // What the quest script reads back at the next start.
  lua_State* state = luaL_newstate();
  ASSERT_EQ(luaL_dostring(state, file.c_str()), 0);
  lua_getglobal(state, "OngoingSimpleViewList");
  EXPECT_EQ(lua_objlen(state, -1), 2u);
  lua_close(state);

  EXPECT_TRUE(Quests().SetQuestSimpleView(1001, 1));
  EXPECT_TRUE(Quests().SaveOngoingSimpleViewList());
  EXPECT_EQ(Saved("OngoingSimpleViewList.lua"),
            "OngoingSimpleViewList = {}\r\n\r\nOngoingSimpleViewList = \r\n{\r\n\t1005,\r\n}");
}

TEST_F(QuestViewListTest, TheRecommendedListAndAFolderThatCannotTakeIt) {
  Quests().RecommendedFor(20).active = 0;  // as the script's SetRecommendedQuestActive leaves it
  Quests().RecommendedFor(7);
  EXPECT_TRUE(Quests().SetRecommendedActive(7, 0));
  EXPECT_FALSE(Quests().SetRecommendedActive(8, 0));
  EXPECT_FALSE(Quests().SaveRecommendedActiveList()) << "the SaveData folder does not exist";
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_NE(boxes[0].text.find("RecommendedActiveList.lua"), std::string::npos);

  std::filesystem::create_directories(dir.File("SaveData"));
  EXPECT_TRUE(Quests().SaveRecommendedActiveList());
  EXPECT_EQ(Saved("RecommendedActiveList.lua"),
            "RecommendedActiveList = {}\r\n\r\nRecommendedActiveList = \r\n{\r\n\t7,\r\n\t20,\r\n}");
}

}  // namespace
