// The player's achievement progress: the packets' entries, the two latest completions, the
// tracker's pins and lines, and the earned titles.
#include "context/achievementprogress.h"

#include <gtest/gtest.h>

#include <ctime>

#include "context/achievementtitles.h"
#include "context/clientcontext.h"
#include "data/achievementmgr.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"
#include "support/temp_dir.h"

namespace {

class AchievementProgressTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_NE(InstanceCAchievementMgr(), nullptr);
    table = InstanceCAchievementMgr();
  }
  AchievementStateEntry Entry(uint32_t id, uint8_t completed, uint32_t at, uint32_t firstCount = 0) {
    AchievementStateEntry entry;
    entry.id = id;
    entry.completed = completed;
    entry.completedAt = at;
    entry.counts[0] = firstCount;
    return entry;
  }
  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy notices;
  CAchievementMgr* table = nullptr;
};

// Sets TZ for the scope (the C library reads it again).
class ScopedZone {
 public:
  explicit ScopedZone(const char* zone) : m_env("TZ", zone) { tzset(); }
  ~ScopedZone() { tzset(); }

 private:
  kestest::ScopedEnv m_env;
};

TEST(AchievementStateEntryRead, FiftyBytesLittleEndian) {
  std::vector<uint8_t> bytes(50, 0);
  bytes[0] = 0xE9, bytes[1] = 0x03;  // 1001
  bytes[4] = 1;
  bytes[5] = 7;                                                            // count 0
  bytes[41] = 0xFF, bytes[42] = 0xFF, bytes[43] = 0xFF, bytes[44] = 0xFF;  // count 9 = 0xFFFFFFFF
  bytes[45] = 0x10, bytes[46] = 0x27;                                      // completed at 10000
  bytes[49] = 1;
  AchievementStateEntry entry;
  ASSERT_TRUE(entry.Read(bytes));
  EXPECT_EQ(entry.id, 1001u);
  EXPECT_EQ(entry.completed, 1);
  EXPECT_EQ(entry.counts[0], 7u);
  EXPECT_EQ(entry.counts[9], 0xFFFFFFFFu);
  EXPECT_EQ(entry.completedAt, 10000u);
  EXPECT_EQ(entry.rewardTaken, 1);
  AchievementStateEntry shortOne;
  EXPECT_FALSE(shortOne.Read(std::span<const uint8_t>(bytes).first(49)));
  EXPECT_EQ(shortOne.id, 0u);
}

TEST(AchievementLocalDate, ANegativeTimeIsTheEpochInTheLocalZone) {
  struct Case {
    const char* zone;
    int32_t time;
    int16_t year, month, day;
  } cases[] = {
      {"UTC0", -5, 1970, 1, 1},
      {"UTC0", 31532400, 1970, 12, 31},  // 1970-12-31 23:00 UTC
      {"KST-9", 31532400, 1971, 1, 1},
      {"EST5", -5, 1969, 12, 31},
  };
  for (const Case& c : cases) {
    ScopedZone zone(c.zone);
    int16_t year = 0, month = 0, day = 0;
    CClientContext::TimeToLocalDate(c.time, year, month, day);
    EXPECT_EQ(year, c.year) << c.zone << " " << c.time;
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(day, c.day);
  }
}

TEST_F(AchievementProgressTest, EntriesAreStoredAndOverwritten) {
  ScopedZone zone("UTC0");
  EXPECT_EQ(context->m_achievements.GetAchievementState(5).stored, 0);
  EXPECT_TRUE(context->m_achievements.m_achievementStates.empty()) << "asking adds nothing";
  context->m_achievements.UpdateAchievementState(Entry(5, 1, 86400, 3));
  AchievementState state = context->m_achievements.GetAchievementState(5);
  EXPECT_EQ(state.stored, 1);
  EXPECT_EQ(state.counts[0], 3);
  EXPECT_EQ(state.completedYear, 1970);
  EXPECT_EQ(state.completedDay, 2);
  context->m_achievements.UpdateAchievementState(Entry(5, 0, 0xFFFFFFFFu, 4));
  state = context->m_achievements.GetAchievementState(5);
  EXPECT_EQ(state.completed, 0);
  EXPECT_EQ(state.counts[0], 4);
  EXPECT_EQ(state.completedAt, -1);
  EXPECT_EQ(state.completedDay, 1) << "a negative time counts as the epoch";
}

TEST_F(AchievementProgressTest, TheTwoLatestCompletions) {
  int32_t second = -7, latest = -8;
  context->m_achievements.GetTwoLatestAchievements(second, latest);
  EXPECT_EQ(second, -7) << "unset outputs keep the caller's values";
  EXPECT_EQ(latest, -8);
  context->m_achievements.UpdateAchievementState(Entry(1, 1, 300));
  context->m_achievements.UpdateAchievementState(Entry(2, 1, 500));
  context->m_achievements.UpdateAchievementState(Entry(3, 0, 900));
  context->m_achievements.UpdateAchievementState(Entry(4, 1, 400));
  context->m_achievements.UpdateAchievementState(Entry(5, 1, 500));
  context->m_achievements.GetTwoLatestAchievements(second, latest);
  EXPECT_EQ(latest, 2) << "an equal time does not replace the latest: the lower id stays";
  EXPECT_EQ(second, 5) << "but it beats the earlier second";
}

struct TrackerLineCase {
  int32_t uiType;
  size_t textBytes;
  int32_t target, count;
  const char* expectedTail;  // what follows the kept text
  size_t keptBytes;
  uint8_t done;
};

class TrackerLines : public testing::TestWithParam<TrackerLineCase> {};

TEST_P(TrackerLines, KeepFortyBytesOfTextAndProgress) {
  const TrackerLineCase& c = GetParam();
  const std::string text(c.textBytes, 'a');
  const TrackerLine line = MakeTrackerLine(c.uiType, text, c.target, c.count);
  if (c.uiType != 0 && c.uiType != 1) {
    EXPECT_EQ(line.text, "");
  } else {
    EXPECT_EQ(line.text, "- " + std::string(c.keptBytes, 'a') + c.expectedTail);
  }
  EXPECT_EQ(line.done, c.done);
}

INSTANTIATE_TEST_SUITE_P(
    Objectives, TrackerLines,
    testing::Values(TrackerLineCase{0, 40, 1, 0, "", 40, 0}, TrackerLineCase{0, 41, 1, 2, "...", 40, 1},
                    TrackerLineCase{1, 34, 10, 3, " (3/10)", 34, 0}, TrackerLineCase{1, 35, 10, 3, "...(3/10)", 34, 0},
                    TrackerLineCase{1, 5, 10, 10, " (10/10)", 5, 1}, TrackerLineCase{2, 5, 1, 1, "", 0, 0}));

TEST_F(AchievementProgressTest, AtMostThreePinsAndTheLastUnpinClosesTheTracker) {
  SetMsgStringForTest(kMsgTrackerFull, "Three at most");
  table->InsertInfo(10, "Ten", "", "", 1);
  table->InsertResource(10, "Walk", 5, 0);
  table->InsertResource(10, "Run", 2, 0);
  table->SetUIType(10, 1, "");
  context->m_achievements.UpdateAchievementState([&] {
    AchievementStateEntry e = Entry(10, 0, 0, 5);
    e.counts[1] = 1;
    return e;
  }());
  EXPECT_TRUE(context->m_achievements.ToggleTrackedAchievement(10));
  ASSERT_EQ(context->m_achievements.m_trackedAchievements.size(), 1u);
  const TrackedAchievement& pinned = context->m_achievements.m_trackedAchievements[0];
  EXPECT_EQ(pinned.name, "Ten");
  ASSERT_EQ(pinned.lines.size(), 2u);
  EXPECT_EQ(pinned.lines[0].text, "- Walk (5/5)");
  EXPECT_EQ(pinned.lines[0].done, 1);
  EXPECT_EQ(pinned.lines[1].text, "- Run (1/2)");
  EXPECT_EQ(pinned.lines[1].done, 0);

  EXPECT_TRUE(context->m_achievements.ToggleTrackedAchievement(11));
  EXPECT_EQ(context->m_achievements.GetAchievementState(11).stored, 1) << "pinning makes a state";
  EXPECT_TRUE(context->m_achievements.ToggleTrackedAchievement(12));
  EXPECT_FALSE(context->m_achievements.ToggleTrackedAchievement(13));
  EXPECT_FALSE(context->m_achievements.IsAchievementTracked(13));
  ASSERT_EQ(notices.managerMessages.size(), 1u);
  EXPECT_EQ(notices.managerMessages[0].text, "Three at most");
  EXPECT_EQ(notices.managerMessages[0].a2, 0x64FFFF);

  EXPECT_TRUE(context->m_achievements.ToggleTrackedAchievement(11));
  EXPECT_TRUE(context->m_achievements.ToggleTrackedAchievement(10));
  EXPECT_TRUE(notices.closedWindows.empty());
  EXPECT_FALSE(context->m_achievements.ToggleTrackedAchievement(12));
  EXPECT_FALSE(context->m_achievements.HasTrackedAchievements());
  EXPECT_EQ(notices.closedWindows, std::vector<int>{271});
}

TEST_F(AchievementProgressTest, RefreshRebuildsThePinnedLines) {
  table->InsertInfo(10, "Ten", "", "", 1);
  table->InsertResource(10, "Walk", 5, 0);
  table->SetUIType(10, 1, "");
  ASSERT_TRUE(context->m_achievements.ToggleTrackedAchievement(10));
  EXPECT_EQ(context->m_achievements.m_trackedAchievements[0].lines[0].text, "- Walk (0/5)");
  context->m_achievements.UpdateAchievementState(Entry(10, 1, 100, 5));
  context->m_achievements.RefreshTrackedAchievement(10);
  context->m_achievements.RefreshTrackedAchievement(99);
  const TrackedAchievement& pinned = context->m_achievements.m_trackedAchievements[0];
  EXPECT_EQ(pinned.completed, 1);
  EXPECT_EQ(pinned.lines[0].text, "- Walk (5/5)");
  EXPECT_EQ(pinned.lines[0].done, 1);
  EXPECT_EQ(context->m_achievements.GetAchievementState(99).stored, 0) << "refreshing an unpinned id adds nothing";
}

TEST_F(AchievementProgressTest, TitlesAreKeptOnceInTheOrderOfTheirTexts) {
  ASSERT_TRUE(kestest::UseContextScript(*context, R"(
    local texts = { [1] = "Zed", [2] = "Ab", [3] = "Abc", [4] = "\200" }
    function GetTitleString(id) return texts[id] or "" end)"));
  for (int32_t id : {1, 2, 3, 4}) {
    table->InsertInfo(100 + id, "a", "", "", 0);
    table->SetRewardTitle(100 + id, id);
  }
  table->InsertInfo(200, "none", "", "", 0);
  EXPECT_EQ(AddTitleFromAchievement(*context, 104), 4);
  EXPECT_EQ(AddTitleFromAchievement(*context, 101), 1);
  EXPECT_EQ(AddTitleFromAchievement(*context, 103), 3);
  EXPECT_EQ(AddTitleFromAchievement(*context, 102), 2);
  EXPECT_EQ(AddTitleFromAchievement(*context, 102), -1) << "a title earned twice";
  EXPECT_EQ(AddTitleFromAchievement(*context, 200), -1) << "no reward title";
  EXPECT_EQ(context->m_achievements.m_titleIds, (std::vector<int32_t>{2, 3, 1, 4})) << "bytes compare unsigned";
  EXPECT_EQ(notices.told.size(), 4u);
  EXPECT_EQ(notices.told[0], (kestest::WindowNoticeSpy::Told{10, 60, 0}));
  context->m_achievements.AddNewTitle(3);
  context->m_achievements.AddNewTitle(3);
  EXPECT_EQ(context->m_achievements.m_newTitleIds, std::vector<int32_t>{3});
}

}  // namespace
