// The quest packets: the lists at entry (known quests skipped by their hunts' size, hostile counts
// and lengths end the walk), the quests received with the target-name rule and the expiry date,
// the achievements, the rankings, and the memorial dungeon with the quest updates.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "app/wiring.h"
#include "context/achievementprogress.h"
#include "context/achievementsummary.h"
#include "context/appearancequeries.h"
#include "context/contexthooks.h"
#include "context/interfacestate.h"
#include "context/memorialstate.h"
#include "core/schedule/timescheduler.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/playernamedictionary.h"
#include "data/renewquestmgr.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::SetLength;

struct QuestHunt {
  uint32_t target;
  std::string name;
  uint16_t goal;
};

void PutQuestName(Bytes& p, const std::string& name) {
  std::string field = name;
  field.resize(24, '\0');
  p.insert(p.end(), field.begin(), field.end());
}

// One hunt entry in the layout of the packet id.
void PutQuestHunt(Bytes& p, uint16_t id, const QuestHunt& h) {
  const bool wide = id == kPacketQuestListEx || id == kPacketQuestAddedEx;
  Put32(p, 77);  // hunt id
  if (wide) Put32(p, 1);
  Put32(p, 0);  // kind
  Put32(p, h.target);
  Put16(p, 0xFFFF);
  Put16(p, 0xFFFF);
  if (id == kPacketQuestList || id == kPacketQuestListEx) Put16(p, 1);  // current
  Put16(p, h.goal);
  PutQuestName(p, h.name);
}

size_t HuntBytes(uint16_t id) {
  switch (id) {
    case kPacketQuestList: return 44;
    case kPacketQuestListEx: return 48;
    case kPacketQuestAdded: return 42;
    default: return 46;
  }
}

void PutQuestEntry(Bytes& p, uint16_t id, uint32_t quest, int32_t end, int16_t huntCount,
                   const std::vector<QuestHunt>& hunts) {
  Put32(p, quest);
  Put8(p, 1);
  Put32(p, 0);
  Put32(p, static_cast<uint32_t>(end));
  Put16(p, static_cast<uint16_t>(huntCount));
  for (const QuestHunt& h : hunts) PutQuestHunt(p, id, h);
}

Bytes QuestAdded(uint16_t id, uint32_t quest, int32_t end, int16_t huntCount, std::vector<QuestHunt> hunts) {
  Bytes p = kestest::Fixed(id);
  PutQuestEntry(p, id, quest, end, huntCount, hunts);
  // The packet always has room for three hunts.
  p.resize(17 + 3 * HuntBytes(id), 0);
  return p;
}

class QuestPackets : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    if (!InstanceCRenewQuestMgr()) {
      ASSERT_TRUE(CRenewQuestMgr::CreateInstance());
      madeQuests = true;
    }
    const char* tz = std::getenv("TZ");
    savedTz = tz ? tz : "";
    hadTz = tz != nullptr;
    setenv("TZ", "UTC", 1);
    tzset();
    const std::pair<int, const char*> texts[] = {{3558, "Death"}, {3559, "PvP"}, {1374, "new quest"}};
    UseTexts(texts);
    Memorial.Reset();
  }
  void TearDown() override {
    InstanceCRenewQuestMgr()->ClearOngoingQuests();
    if (madeQuests) CRenewQuestMgr::DestroyInstance();
    if (hadTz) {
      setenv("TZ", savedTz.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    Memorial.Reset();
    ItemPacketTest::TearDown();
  }
  CRenewQuestMgr& Quests() { return *InstanceCRenewQuestMgr(); }
  bool Holds(uint32_t quest) { return Quests().GetQuests().contains(quest); }
  std::vector<uint32_t> QuestModeColours(const kestest::WindowNoticeSpy& windows) const {
    std::vector<uint32_t> out;
    for (const auto& m : windows.managerMessages) {
      if (m.message == kMgrMsgChatLine) out.push_back(static_cast<uint32_t>(m.a2));
    }
    return out;
  }
  bool madeQuests = false;
  bool hadTz = false;
  std::string savedTz;
};

TEST_F(QuestPackets, AKnownQuestIsSkippedByItsHuntsSoTheNextParses) {
  for (uint16_t id : {kPacketQuestList, kPacketQuestListEx}) {
    SCOPED_TRACE(id);
    Quests().ClearOngoingQuests();
    Quests().QuestFor(500).title = "Known";
    Quests().QuestFor(500).active = 0;
    Bytes p = kestest::Fixed(id);
    Put16(p, 0);
    Put32(p, 2);
    PutQuestEntry(p, id, 500, 0, 2, {{1002, "Bloblet", 3}, {1003, "Other", 4}});
    PutQuestEntry(p, id, 600, 0, 1, {{1004, "Crate", 5}});
    Feed(SetLength(p));
    EXPECT_EQ(Quests().FindQuest(500).active, 1);
    EXPECT_EQ(Quests().FindQuest(500).objectiveCount, 0) << "a known quest keeps its hunts";
    ASSERT_TRUE(Holds(600));
    const QuestInfoRecord& added = Quests().GetQuests().at(600);
    EXPECT_EQ(added.objectiveCount, 1);
    EXPECT_EQ(added.objectives[0].targetId, 1004u);
    EXPECT_EQ(added.objectives[0].name, "Crate");
    EXPECT_EQ(added.objectives[0].targetCount, 5);
    EXPECT_EQ(added.objectives[0].currentCount, 1);
  }
}

TEST_F(QuestPackets, HostileQuestListsEndTheWalkAndKeepWhatCameBefore) {
  struct Case {
    const char* what;
    int32_t count;
    int16_t secondHunts;
  };
  const Case cases[] = {
      {"a negative hunt count", 2, -1},
      {"hunts past the packet", 2, 30000},
      {"a count above what arrived", 90000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Quests().ClearOngoingQuests();
    Bytes p = kestest::Fixed(kPacketQuestList);
    Put16(p, 0);
    Put32(p, static_cast<uint32_t>(c.count));
    PutQuestEntry(p, kPacketQuestList, 700, 0, 1, {{1002, "Bloblet", 3}});
    PutQuestEntry(p, kPacketQuestList, 701, 0, c.secondHunts, {});
    Feed(SetLength(p));
    EXPECT_TRUE(Holds(700));
    EXPECT_EQ(Holds(701), c.secondHunts == 0);
  }
}

TEST_F(QuestPackets, FourHuntsFillThreeSlotsAndTheFourthIsReadOver) {
  Bytes p = kestest::Fixed(kPacketQuestList);
  Put16(p, 0);
  Put32(p, 2);
  PutQuestEntry(p, kPacketQuestList, 800, 0, 4, {{1002, "a", 1}, {1003, "b", 2}, {1004, "c", 3}, {1005, "d", 4}});
  PutQuestEntry(p, kPacketQuestList, 801, 0, 0, {});
  Feed(SetLength(p));
  ASSERT_TRUE(Holds(800));
  EXPECT_EQ(Quests().GetQuests().at(800).objectiveCount, 3);
  EXPECT_EQ(Quests().GetQuests().at(800).objectives[2].name, "c");
  EXPECT_TRUE(Holds(801));
}

TEST_F(QuestPackets, TargetNamesFollowTheTargetRule) {
  struct Case {
    uint32_t target;
    std::string name;
  };
  const std::string jobName = ContextGetJobName(3999, 99);
  const Case cases[] = {
      {1001, "Bloblet"}, {31999, "Bloblet"}, {4249, "Death"}, {4250, "PvP"}, {3999, jobName},
  };
  for (uint16_t id : {kPacketQuestAddedEx, kPacketQuestAdded}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << id << " target " << c.target);
      Quests().ClearOngoingQuests();
      Feed(QuestAdded(id, 1001, 0, 1, {{c.target, "Bloblet", 3}}));
      ASSERT_TRUE(Holds(1001));
      EXPECT_EQ(Quests().GetQuests().at(1001).objectives[0].name, c.name);
    }
  }
}

TEST_F(QuestPackets, AReceivedQuestIsAnnouncedOnceAndBoundsItsHunts) {
  kestest::WindowNoticeSpy windows;
  struct Case {
    int16_t count;
    int8_t kept;
  };
  for (const Case& c : {Case{5, 3}, Case{-2, 0}, Case{2, 2}}) {
    SCOPED_TRACE(c.count);
    Quests().ClearOngoingQuests();
    windows.Reset();
    Feed(QuestAdded(kPacketQuestAddedEx, 1001, 0, c.count, {{1002, "a", 1}, {1003, "b", 2}, {1004, "c", 3}}));
    ASSERT_TRUE(Holds(1001));
    EXPECT_EQ(Quests().GetQuests().at(1001).objectiveCount, c.kept);
    EXPECT_EQ(windows.ChatLineTexts(), std::vector<std::string>{"new quest"});
  }
  // Known already: the active flag only, no line.
  windows.Reset();
  Feed(QuestAdded(kPacketQuestAddedEx, 1001, 0, 1, {{1002, "a", 1}}));
  EXPECT_TRUE(windows.ChatLineTexts().empty());
}

TEST_F(QuestPackets, TheEndTimeIsTheLocalDateWithHoursOnlyWhenSet) {
  struct Case {
    int32_t end;
    int16_t year, month, day, hour, minute;
  };
  for (const Case& c :
       {Case{0, 1970, 1, 1, 0, 0}, Case{-50, 1970, 1, 1, 0, 0}, Case{86400 + 3600 * 5 + 60 * 7, 1970, 1, 2, 5, 7}}) {
    SCOPED_TRACE(c.end);
    Quests().ClearOngoingQuests();
    Feed(QuestAdded(kPacketQuestAdded, 1001, c.end, 0, {}));
    const QuestInfoRecord& q = Quests().GetQuests().at(1001);
    EXPECT_EQ(q.endYear, c.year);
    EXPECT_EQ(q.endMonth, c.month);
    EXPECT_EQ(q.endDay, c.day);
    EXPECT_EQ(q.endHour, c.hour);
    EXPECT_EQ(q.endMinute, c.minute);
  }
}

TEST_F(QuestPackets, TheRankingTablesChooseTitlesAndPointLines) {
  kestest::WindowNoticeSpy windows;
  const std::pair<int, const char*> texts[] = {{901, "smith +%d = %d"}};
  UseTexts(texts);
  Bytes list = kestest::Fixed(kPacketRankingList);
  Put16(list, 7);
  list.resize(288, 0);
  Feed(list);
  const auto lines = windows.ChatLineTexts();
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines.front(), "===========================================");
  EXPECT_EQ(QuestModeColours(windows).front(), 0u);
  EXPECT_EQ(lines[1], "[  1 ]                     :     0 POINT");
  struct Case {
    int16_t kind;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{0, {"smith +5 = 40"}}, Case{4, {}}}) {
    windows.Reset();
    Bytes points = kestest::Fixed(kPacketRankingPoints);
    Put16(points, static_cast<uint16_t>(c.kind));
    Put32(points, 5);
    Put32(points, 40);
    Feed(points);
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
  }
}

// The display goes through the game's own board operation: a second packet while the first board
// is still listed starts no second schedule.
TEST_F(QuestPackets, ARankingDisplayIsScheduledOnce) {
  const bool madeScheduler = !InstanceCTimeScheduler() && CTimeScheduler::CreateInstance();
  const bool madeNames = !InstanceCPlayerNameDictionary() && CPlayerNameDictionary::CreateInstance();
  ASSERT_NE(InstanceCTimeScheduler(), nullptr);
  const ContextHooks saved = GetContextHooks();
  InstallLayerHooks();
  const auto board = GetContextHooks().showRankingBoard;
  GetContextHooks() = saved;
  GetContextHooks().showRankingBoard = board;
  const size_t before = InstanceCTimeScheduler()->Count();
  Bytes p = kestest::Fixed(kPacketShowRanking);
  Put16(p, 1);
  p.resize(88, 0);
  Feed(p);
  Feed(p);
  EXPECT_EQ(InstanceCTimeScheduler()->Count(), before + 1);
  // A scheduler that outlives the test loses the board at its next pass.
  board(false, {});
  if (!madeScheduler) InstanceCTimeScheduler()->Process();
  GetContextHooks() = saved;
  if (madeNames) CPlayerNameDictionary::DestroyInstance();
  if (madeScheduler) CTimeScheduler::DestroyInstance();
}

TEST_F(QuestPackets, TheAchievementCountIsBoundedByWhatArrived) {
  Bytes p = kestest::Fixed(kPacketAchievementList);
  Put16(p, 0);
  Put32(p, 200);  // promises 200 entries
  Put32(p, 999);
  Put16(p, 4);
  Put32(p, 10);
  Put32(p, 20);
  for (uint32_t id : {120001u, 120002u}) {
    Put32(p, id);
    Put8(p, 1);
    p.resize(p.size() + 44, 0);
    Put8(p, 0);
  }
  Feed(SetLength(p));
  const AchievementProgress& progress = *ContextAchievements();
  EXPECT_EQ(AchievementTotals.m_score, 999u);
  EXPECT_EQ(AchievementTotals.m_level, 4);
  EXPECT_EQ(AchievementTotals.m_gaugeMax, 20u);
  EXPECT_TRUE(progress.m_achievementStates.contains(120001));
  EXPECT_TRUE(progress.m_achievementStates.contains(120002));
  EXPECT_EQ(progress.m_achievementStates.size(), 2u);
}

TEST_F(QuestPackets, TheMemorialWindowFollowsTheDungeonsState) {
  kestest::WindowNoticeSpy windows;
  const std::pair<int, const char*> texts[] = {{1345, "cancelled"}, {1346, "kept too long"}};
  UseTexts(texts);
  // Window 137 opens only for a dungeon with a name.
  ContextInterface()->m_memorialDunName = "Crypt";
  auto* window = OpenAs<kestest::MessageNotingWindow>(kWindowIdMemorialDun);
  Bytes rank = kestest::Fixed(kPacketMemorialWaitRank);
  Put16(rank, 0xFFFF);
  Feed(rank);
  EXPECT_EQ(windows.closedWindows, std::vector<int>{kWindowIdMemorialDun});
  EXPECT_EQ(windows.ChatLineTexts(), std::vector<std::string>{"cancelled"});

  // Twice with entry time 0: in progress already the second time, so one refresh.
  window->messages.clear();
  Bytes info = kestest::Fixed(kPacketMemorialInfo);
  PutQuestName(info, "Crypt");
  info.resize(63, 0);
  Put32(info, 3600);
  Put32(info, 0);
  Feed(info);
  Feed(info);
  EXPECT_EQ(window->Count(kWndMsgRefresh), 1);
  EXPECT_EQ(Memorial.m_state, MemorialState::kInProgress);

  struct Case {
    int32_t result;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{4, {}}, Case{1, {"kept too long"}}}) {
    windows.Reset();
    Bytes state = kestest::Fixed(kPacketMemorialState);
    Put32(state, static_cast<uint32_t>(c.result));
    Put32(state, 0);
    Feed(state);
    EXPECT_EQ(windows.closedWindows, std::vector<int>{kWindowIdMemorialDun});
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
  }
  // A system error with the window closed does nothing: the mode is not sent back to the login.
  windows.Reset();
  Feed(kestest::Fixed(kPacketMemorialError));
  EXPECT_TRUE(windows.closedWindows.empty());
  for (const kestest::TracedMessage& m : trace) EXPECT_NE(m.message, kReqBackToLogin);
  ContextInterface()->m_memorialDunName.clear();
}

TEST_F(QuestPackets, HuntingCountsUpdateEveryQuestNamed) {
  for (uint32_t quest : {10u, 11u, 12u, 13u}) {
    QuestInfoRecord& q = Quests().QuestFor(quest);
    q.title = "Q";
    q.objectives[0].targetId = 1002;
  }
  Bytes p = kestest::Fixed(kPacketHuntingCounts);
  Put16(p, 0);
  for (uint32_t quest : {10u, 11u, 12u, 13u, 99u}) {
    Put32(p, quest);
    Put32(p, 1002);
    Put16(p, 10);
    Put16(p, static_cast<uint16_t>(quest));
  }
  Feed(SetLength(p));
  for (uint32_t quest : {10u, 11u, 12u, 13u}) {
    EXPECT_EQ(Quests().FindQuest(quest).objectives[0].currentCount, quest);
    EXPECT_EQ(Quests().FindQuest(quest).objectives[0].targetCount, 10);
  }
  EXPECT_FALSE(Holds(99)) << "a quest the manager does not hold is not made";
}

}  // namespace
