// The quest manager: the scripts' functions, the ongoing and recommended tables and the saved
// block the replays carry.
#include "data/renewquestmgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <lua.hpp>

#include "core/config/clientinfo.h"
#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "data/datahooks.h"
#include "support/platform_fixture.h"

namespace {

constexpr const char* kQuestFunctions = R"(
Texts = { [7] = { "Seven", "ico_jq_x", "Sub seven", "npc7", "field", "one", "two", 11, 22 } }
Descriptions = { [7] = { "first", "a\\nb" } }
function GetOngoingQuestInfoByID(id)
  local t = Texts[id]
  if t == nil then return false, nil, nil, nil, nil, nil, nil, nil, 0, 0 end
  return true, t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]
end
function GetOngoingDescription(id)
  for _, text in ipairs(Descriptions[id] or {}) do AddOngoingDescription(id, text) end
end
function GetOngoingRewardInfo(id) if id == 7 then AddOngoingRewardInfo(id, 501, 3) end end
)";

class QuestMgrTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(bridge.Open());
    GetDataHooks().dataScripts = [this] { return &bridge; };
    ASSERT_TRUE(CRenewQuestMgr::CreateInstance());
  }
  void TearDown() override {
    CRenewQuestMgr::DestroyInstance();
    ResetDataHooks();
    ClientInfo.ServerType = 0;
    PlatformTest::TearDown();
  }
  CRenewQuestMgr& Quests() { return *InstanceCRenewQuestMgr(); }
  void Run(const char* source) { ASSERT_EQ(luaL_dostring(bridge.GetState(), source), 0) << source; }
  void WriteFile(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir.File(name)).parent_path());
    ASSERT_TRUE(kestest::WriteTextFile(dir.File(name), text));
  }

  CLuaBridge bridge;
};

TEST(QuestKinds, TheTableOrderDecides) {
  struct Row {
    const char* icon;
    const char* kind;
  } rows[] = {
      {"ico_ep.bmp", "EPISODE QUEST"},    {"x_ico_dq", "DAILY QUEST"},
      {"ico_lq", "LOCAL QUEST"},          {"ico_jq", "JOB QUEST"},
      {"ico_gq", "GUIDE QUEST"},          {"ico_ev", "EVENT QUEST"},
      {"ico_ev_ico_ep", "EPISODE QUEST"}, {"", "NORMAL QUEST"},
      {"ico_xx", "NORMAL QUEST"},
  };
  for (const Row& row : rows) EXPECT_STREQ(CRenewQuestMgr::KindTextOf(row.icon), row.kind) << row.icon;
}

TEST_F(QuestMgrTest, InitLoadsTheListsOfTheServerTypeAndTheSavedChoices) {
  WriteFile("data/LuaFiles514/Lua Files/DataInfo/QuestInfo_f.lua", R"(
function RecommendedQuestInfoLoad()
  for id, q in pairs(Recommended) do
    InsertRecommededQuestInfo(id, q[1], q[2], "sub", "img.bmp", "npc", "map", 3.9, -4.9)
    AddRecommendedQuestInfo(id, 0, "zero")
    AddRecommendedQuestInfo(id, 2, [[two\r\n\"quoted\"]])
    AddRecommendedQuestInfo(id, 3, "no list")
    AddRecommendedQuestInfo(id, -1, "no list")
  end
end
function RecommendedQuestActiveLoad() for _, id in ipairs(Inactive or {}) do SetRecommendedQuestActive(id) end end
)");
  WriteFile("savedata/RecommendedActiveList.lua", "Inactive = { 20, 99 }");
  WriteFile("system/RecommendedQuestInfoList_True.lua", "Recommended = { [20] = { 'True', 'ico_ev' } }");
  WriteFile("system/RecommendedQuestInfoList_Tessel.lua", "Recommended = { [30] = { 'Tessel', 'ico_lq' } }");
  for (int serverType : {0, 1}) {
    Quests().Clear();
    ClientInfo.ServerType = serverType;
    ASSERT_TRUE(bridge.Open());
    EXPECT_TRUE(Quests().Init());
    EXPECT_TRUE(TakeBoxes().empty());
    const uint32_t id = serverType == 1 ? 30 : 20;
    ASSERT_EQ(Quests().GetRecommendedQuests().size(), 1u);
    const RecommendedQuestRecord* record = Quests().FindRecommendedQuestOrNull(id);
    ASSERT_NE(record, nullptr) << serverType;
    EXPECT_EQ(record->title, serverType == 1 ? "Tessel" : "True");
    EXPECT_EQ(record->kindText, serverType == 1 ? "LOCAL QUEST" : "EVENT QUEST");
    EXPECT_EQ(record->imageName, "img.bmp");
    EXPECT_EQ(record->npcX, 3);
    EXPECT_EQ(record->npcY, -4);
    // The saved list made 20 inactive; 99 was never inserted and stays absent.
    EXPECT_EQ(record->active, serverType == 1 ? 1 : 0);
    EXPECT_EQ(Quests().FindRecommendedQuestOrNull(99), nullptr);
    EXPECT_EQ(record->textLists[0], std::vector<std::string>{"zero"});
    EXPECT_TRUE(record->textLists[1].empty());
    EXPECT_EQ(record->textLists[2], std::vector<std::string>{"two\r\n\"quoted\""});
  }
}

TEST_F(QuestMgrTest, QueryTakesTheScriptsTextsAndReplacesTheEntry) {
  Quests().Init();
  Run(kQuestFunctions);
  QuestInfoRecord record;
  record.active = 0;
  record.objectiveCount = 1;
  record.objectives[0].targetId = 1002;
  ASSERT_TRUE(Quests().QueryOngoingQuestInfo(7, record));
  // A second query starts the descriptions and rewards afresh.
  ASSERT_TRUE(Quests().QueryOngoingQuestInfo(7, record));
  const QuestInfoRecord& stored = Quests().FindQuest(7);
  EXPECT_EQ(stored.title, "Seven");
  EXPECT_EQ(stored.kindText, "JOB QUEST");
  EXPECT_EQ(stored.subtitle, "Sub seven");
  EXPECT_EQ(stored.npcSpriteName, "npc7");
  EXPECT_EQ(stored.npcMapName, "field");
  EXPECT_EQ(stored.detailText1, "one");
  EXPECT_EQ(stored.detailText2, "two");
  EXPECT_EQ(stored.npcX, 11);
  EXPECT_EQ(stored.npcY, 22);
  EXPECT_EQ(stored.trackerFlag, 1);
  EXPECT_EQ(stored.active, 0);
  EXPECT_EQ(stored.objectives[0].targetId, 1002u);
  EXPECT_EQ(stored.descriptions, (std::vector<std::string>{"first", "a\nb"}));
  ASSERT_EQ(stored.rewards.size(), 1u);
  EXPECT_EQ(stored.rewards[0], std::make_pair(501u, 3u));
  // The script's nil texts read as empty; its false tracker flag is taken.
  QuestInfoRecord other;
  other.title = "kept?";
  Quests().QueryOngoingQuestInfo(8, other);
  EXPECT_EQ(Quests().FindQuest(8).title, "");
  EXPECT_EQ(Quests().FindQuest(8).trackerFlag, 0);
}

TEST_F(QuestMgrTest, TitlesAreCutWhileTheBasicWindowIsOpen) {
  Run(kQuestFunctions);
  GetDataHooks().fitQuestText = [](const std::string& text, bool bold) { return text.substr(0, bold ? 2 : 3) + "..."; };
  QuestInfoRecord record;
  Quests().QueryOngoingQuestInfo(7, record);
  EXPECT_EQ(Quests().FindQuest(7).title, "Se...");
  EXPECT_EQ(Quests().FindQuest(7).subtitle, "Sub...");
}

TEST_F(QuestMgrTest, ScriptFunctionsMakeAbsentQuestsOrLeaveThemAbsent) {
  Quests().Init();  // registers the functions; the scripts are absent
  Run("AddOngoingRewardInfo(40, 909, 2) SetRecommendedQuestActive(41) AddOngoingDescription(42, 'x\\\\ny')");
  const QuestInfoRecord* made = Quests().FindQuestOrNull(40);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->title.empty());
  EXPECT_EQ(made->active, 1);
  EXPECT_EQ(made->rewards, (std::vector<std::pair<uint32_t, uint32_t>>{{909u, 2u}}));
  EXPECT_EQ(Quests().FindRecommendedQuestOrNull(41), nullptr);
  EXPECT_EQ(Quests().FindQuest(42).descriptions, std::vector<std::string>{"x\ny"});
  EXPECT_TRUE(Quests().FindQuest(43).title.empty());
  EXPECT_FALSE(Quests().SetQuestActive(43, 0));
}

// A block of one quest: the head and the given objective entries (count as the head says).
std::vector<uint8_t> QuestBlock(uint32_t quests, uint32_t id, int16_t count, int entries) {
  std::vector<uint8_t> block;
  LEWriter out(block);
  out.U32(quests);
  out.U32(id);
  out.U8(1);
  out.U8(0);
  out.U16(static_cast<uint16_t>(count));
  for (int16_t v : {2027, 5, 6, 7, 8}) out.U16(static_cast<uint16_t>(v));
  out.Zeros(6);
  for (int i = 0; i < entries; ++i) {
    out.U32(static_cast<uint32_t>(-5 - i));
    out.U32(0x10);
    out.U32(static_cast<uint32_t>(1000 + i));
    out.U16(10);
    out.U16(20);
    out.U16(static_cast<uint16_t>(i));
    out.U16(9);
    char name[24] = "objective";
    name[9] = static_cast<char>('0' + i);
    out.Bytes(name, sizeof(name));
  }
  return block;
}

TEST_F(QuestMgrTest, SavedStateRoundTrips) {
  Quests().Init();
  Run(kQuestFunctions);
  QuestInfoRecord record;
  record.active = 0;
  record.endYear = 2026;
  record.endMonth = 12;
  record.endDay = 24;
  record.endHour = 18;
  record.endMinute = 30;
  record.objectiveCount = 2;
  record.objectives[0] = {1002, 4, "Poring", 10, -77, 0x21, 5, 40};
  // 30 bytes: saved as 23 and a zero.
  record.objectives[1] = {31999, 1, std::string(30, 'n'), 2, 12, 0x4, -1, -1};
  Quests().QueryOngoingQuestInfo(7, record);
  EXPECT_EQ(Quests().GetSavedStateSize(), 116u);
  const std::vector<uint8_t> block = Quests().SaveState();
  ASSERT_EQ(block.size(), 116u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data()) + 4 + 24 + 44 + 20, 24),
            std::string(23, 'n') + '\0');

  Quests().ClearOngoingQuests();
  Quests().LoadState(block);
  const QuestInfoRecord& loaded = Quests().FindQuest(7);
  EXPECT_EQ(loaded.title, "Seven");
  EXPECT_EQ(loaded.descriptions.size(), 2u);
  EXPECT_EQ(loaded.active, 0);
  EXPECT_EQ(loaded.endYear, 2026);
  EXPECT_EQ(loaded.endMinute, 30);
  ASSERT_EQ(loaded.objectiveCount, 2);
  EXPECT_EQ(loaded.objectives[0].targetId, 1002u);
  EXPECT_EQ(loaded.objectives[0].currentCount, 4);
  EXPECT_EQ(loaded.objectives[0].name, "Poring");
  EXPECT_EQ(loaded.objectives[0].targetCount, 10);
  EXPECT_EQ(loaded.objectives[0].key, -77);
  EXPECT_EQ(loaded.objectives[0].conditionFlags, 0x21u);
  EXPECT_EQ(loaded.objectives[0].lowestLevel, 5);
  EXPECT_EQ(loaded.objectives[0].highestLevel, 40);
  EXPECT_EQ(loaded.objectives[1].name, std::string(23, 'n'));
  EXPECT_EQ(loaded.objectives[1].lowestLevel, -1);
  EXPECT_EQ(Quests().SaveState(), block);
}

TEST_F(QuestMgrTest, NamesAreCutOnACharacterBoundary) {
  QuestInfoRecord& quest = Quests().QuestFor(3);
  quest.objectiveCount = 1;
  quest.objectives[0].name = "a" + std::string(24, '\xB0');  // one byte, then twelve two-byte characters
  const std::vector<uint8_t> block = Quests().SaveState();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data()) + 4 + 24 + 20, 24),
            "a" + std::string(22, '\xB0') + std::string(1, '\0'));
}

TEST_F(QuestMgrTest, ShortOrOverlongBlocksStopCleanly) {
  struct Row {
    const char* what;
    std::vector<uint8_t> block;
    size_t quests;
    int objectives;
  } rows[] = {
      {"count promises two quests", QuestBlock(2, 5, 1, 1), 1, 1},
      {"head cut short",
       [] {
         std::vector<uint8_t> b = QuestBlock(1, 5, 0, 0);
         b.resize(b.size() - 3);
         return b;
       }(),
       0, 0},
      {"objective cut short",
       [] {
         std::vector<uint8_t> b = QuestBlock(1, 5, 2, 2);
         b.resize(b.size() - 1);
         return b;
       }(),
       0, 0},
      {"five objectives keep three", QuestBlock(1, 5, 5, 5), 1, 3},
      {"127 objectives promised, one given", QuestBlock(1, 5, 127, 1), 0, 0},
      {"negative count", QuestBlock(1, 5, -2, 0), 1, 0},
      {"empty", {}, 0, 0},
  };
  for (const Row& row : rows) {
    Quests().ClearOngoingQuests();
    Quests().LoadState(row.block);
    ASSERT_EQ(Quests().GetQuests().size(), row.quests) << row.what;
    if (row.quests) {
      EXPECT_EQ(Quests().FindQuest(5).objectiveCount, row.objectives) << row.what;
    }
  }
  // After a long quest the next one is read from its own place.
  std::vector<uint8_t> two = QuestBlock(2, 5, 5, 5);
  std::vector<uint8_t> second = QuestBlock(1, 6, 1, 1);
  two.insert(two.end(), second.begin() + 4, second.end());
  Quests().ClearOngoingQuests();
  Quests().LoadState(two);
  ASSERT_NE(Quests().FindQuestOrNull(6), nullptr);
  EXPECT_EQ(Quests().FindQuest(6).objectives[0].name, "objective0");
  EXPECT_EQ(Quests().FindQuest(5).objectives[2].name, "objective2");
}

TEST_F(QuestMgrTest, AKnownQuestTakesOnlyItsActiveFlag) {
  QuestInfoRecord& known = Quests().QuestFor(5);
  known.active = 0;
  known.title = "known";
  known.objectiveCount = 0;
  int refreshed = 0;
  GetDataHooks().refreshQuestWindows = [&] { ++refreshed; };
  Quests().LoadState(QuestBlock(1, 5, 2, 2));
  EXPECT_EQ(Quests().FindQuest(5).active, 1);
  EXPECT_EQ(Quests().FindQuest(5).title, "known");
  EXPECT_EQ(Quests().FindQuest(5).objectiveCount, 0);
  EXPECT_EQ(refreshed, 1);
}

}  // namespace
