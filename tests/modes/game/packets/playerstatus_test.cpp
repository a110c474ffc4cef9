// The player's status values: where each is kept, the weight's warnings as it crosses its limits,
// the light of a level gained by display job, and the pet's comment on low hit points at most once
// in five seconds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/loginvalues.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "network/packetids.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "serverpackets/packetbytes.h"
#include "support/item_packet_fixture.h"
#include "support/temp_dir.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;

Bytes PlayerstatusStatus(uint16_t id, int32_t value) {
  Bytes p = kestest::Fixed(kPacketStatusValue00B0);
  serverpackets::Put16(p, id);
  serverpackets::Put32(p, static_cast<uint32_t>(value));
  return p;
}

class PlayerStatus : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    static constexpr std::pair<int, const char*> kTexts[] = {
        {3311, "over %d"}, {307, "over 90"}, {308, "under the limit"}, {309, "under 90"}, {858, "chat banned"},
        {664, "bad %d"},   {665, "good"},
    };
    UseTexts(kTexts);
    chat = OpenAs<kestest::ChatNotingWindow>(kWindowIdNewChat);
    plat::SetClock(&clock);
    m_threshold = ContextLogin()->overweightPercent;
  }
  void TearDown() override {
    ContextLogin()->overweightPercent = m_threshold;
    plat::SetClock(nullptr);
    ItemPacketTest::TearDown();
  }
  // The lines the handler added since `from`.
  std::vector<std::string> LinesSince(size_t from) const {
    return {chat->lines.begin() + static_cast<std::ptrdiff_t>(from), chat->lines.end()};
  }
  size_t Lines() const { return chat->lines.size(); }
  size_t PetComments() const {
    size_t n = 0;
    for (const kestest::TracedMessage& m : trace) n += m.receiver == -1 && m.message == kReqPetEmotion ? 1 : 0;
    return n;
  }

  kestest::ChatNotingWindow* chat = nullptr;
  plat::FakeClock clock{100000};
  int32_t m_threshold = 0;
};

TEST_F(PlayerStatus, ValuesAreKeptWhereTheContextHoldsThem) {
  const struct {
    uint16_t id;
    int32_t value;
    int32_t (*kept)(CClientContext&);
  } cases[] = {
      {0, 41, [](CClientContext& c) { return c.m_snap.PlayerValue(1052); }},
      {3, 42, [](CClientContext& c) { return c.m_snap.PlayerValue(1056); }},
      {9, 43, [](CClientContext& c) { return c.m_snap.PlayerValue(1017); }},
      {12, 44, [](CClientContext& c) { return c.m_snap.PlayerValue(1020); }},
      {13, 45, [](CClientContext& c) { return c.m_snap.PlayerValue(1024); }},
      {18, 46, [](CClientContext& c) { return c.m_snap.PlayerValue(1029); }},
      {41, 47, [](CClientContext& c) { return c.m_snap.PlayerValue(1037); }},
      {53, 48, [](CClientContext& c) { return c.m_snap.PlayerValue(1036); }},
      {54, 49, [](CClientContext& c) { return c.m_snap.PlayerValue(1039); }},
      {5, 300, [](CClientContext& c) { return c.m_hp; }},
      {6, 400, [](CClientContext& c) { return c.m_maxHp; }},
      {7, 50, [](CClientContext& c) { return c.m_snap.m_sp; }},
      {8, 60, [](CClientContext& c) { return c.m_snap.m_maxSp; }},
      {55, 12, [](CClientContext& c) { return c.m_statusVar55; }},
      {4, -3, [](CClientContext& c) { return c.m_statusVar4; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Feed(PlayerstatusStatus(c.id, c.value));
    EXPECT_EQ(c.kept(*context), c.value);
  }
  // An id of no row changes nothing it could be taken for.
  Feed(PlayerstatusStatus(19, 77));
  EXPECT_EQ(context->m_snap.PlayerValue(1030), 0);
}

TEST_F(PlayerStatus, TheWeightIsKeptInTenthsAndWarnsAsItCrossesItsLimits) {
  ContextLogin()->overweightPercent = 50;
  Feed(PlayerstatusStatus(25, 10000));
  EXPECT_EQ(mode->m_weight.m_maxWeight, 1000);
  Feed(PlayerstatusStatus(24, 12345));
  EXPECT_EQ(mode->m_weight.m_weight, 1234);
  const struct {
    int32_t weight;  // as sent: ten times the kept value
    std::vector<std::string> lines;
  } steps[] = {
      {4500, {"under the limit", "under 90"}},  // from 123 %
      {4000, {}},
      {9500, {"over 50", "over 90"}},
      {9000, {}},
      {4500, {"under the limit", "under 90"}},
      {5000, {"over 50"}},
      {9000, {"over 90"}},
      {8990, {"under 90"}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.weight);
    const size_t before = Lines();
    Feed(PlayerstatusStatus(24, s.weight));
    EXPECT_EQ(LinesSince(before), s.lines);
  }
}

TEST_F(PlayerStatus, NoWeightLineWithoutAMaximumAndOnlyFallingOnesWhenItGrows) {
  ContextLogin()->overweightPercent = 50;
  size_t before = Lines();
  Feed(PlayerstatusStatus(24, 9500));
  Feed(PlayerstatusStatus(24, 100));
  EXPECT_TRUE(LinesSince(before).empty());
  Feed(PlayerstatusStatus(25, 1000));  // from no maximum: nothing to compare
  Feed(PlayerstatusStatus(24, 950));
  before = Lines();
  Feed(PlayerstatusStatus(25, 1500));  // 95 % to 63 %
  EXPECT_EQ(LinesSince(before), (std::vector<std::string>{"under 90"}));
  before = Lines();
  Feed(PlayerstatusStatus(25, 4000));  // 63 % to 23 %
  Feed(PlayerstatusStatus(25, 2000));  // a smaller maximum says nothing
  EXPECT_EQ(LinesSince(before), (std::vector<std::string>{"under the limit"}));
}

TEST_F(PlayerStatus, ALevelGainedLightsTheEffectOfTheDisplayJob) {
  plat::LogCapture log;
  const bool traced = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  const struct {
    int32_t job;
    int32_t effect;
  } cases[] = {{4046, 582}, {4049, 582}, {4226, 582}, {4244, 582}, {4050, 338},
               {4052, 338}, {4053, 371}, {1, 371},    {4190, 338}, {7, 371}};
  int32_t level = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.job);
    context->m_job = c.job;
    Feed(PlayerstatusStatus(11, ++level));
    EXPECT_EQ(context->m_baseLevel, level);
    EXPECT_EQ(tracedPlayer->m_level, level);
    EXPECT_TRUE(log.Contains("game: level " + std::to_string(level) + ", effect " + std::to_string(c.effect)));
  }
  plat::SetTraceEnabled(traced);
}

TEST_F(PlayerStatus, ALevelGainedShowsItsNoticeAndTheMenuIconsHearOfIt) {
  const struct {
    uint16_t statusId;
    int notice;
    intptr_t level;
  } cases[] = {{11, kWindowIdNotifyLevelUp, 175}, {55, kWindowIdNotifyJobLevelUp, 179}};
  auto* icons = OpenAs<kestest::MessageNotingWindow>(kWindowIdMenuIcon);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statusId);
    auto* notice = OpenAs<kestest::MessageNotingWindow>(c.notice);
    notice->SetShow(0);
    icons->messages.clear();
    Feed(PlayerstatusStatus(c.statusId, 12));
    EXPECT_EQ(notice->GetShow(), 1);
    EXPECT_EQ(icons->Count(kWndMsgCommand), 1);
  }
}

// A recording played back keeps the level it reached without showing the notice of a level
// gained; the live game shows it.
TEST_F(PlayerStatus, APlaybackShowsNoLevelNotice) {
  kestest::TempDir files;
  kestest::ScopedCwd cwd(files.Path());
  {
    CReplayMgr rec;
    rec.ClearHeader();
    ASSERT_TRUE(rec.OpenFile("level.rrf", CReplayMgr::kFileWrite));
    ASSERT_EQ(rec.WriteHeader(CReplayMgr::kHeaderStart), 1);
    rec.CloseFile();
  }
  auto* notice = OpenAs<kestest::MessageNotingWindow>(kWindowIdNotifyLevelUp);
  notice->SetShow(0);
  CReplayMgr* replay = InstanceCReplayMgr();
  ASSERT_TRUE(replay->OpenFile("level.rrf", CReplayMgr::kFileRead));
  Feed(PlayerstatusStatus(11, 12));
  replay->CloseFile();
  EXPECT_EQ(context->m_baseLevel, 12);
  EXPECT_EQ(notice->GetShow(), 0) << "no notice in a playback";
  Feed(PlayerstatusStatus(11, 13));
  EXPECT_EQ(notice->GetShow(), 1);
}

TEST_F(PlayerStatus, ThePetCommentsOnLowHitPointsAtMostOnceInFiveSeconds) {
  context->m_petId = 5001;
  AddTracedActor(5001);
  Feed(PlayerstatusStatus(6, 1000));
  const auto feedLowUntilComment = [&] {
    for (int i = 0; i < 200 && PetComments() == 0; ++i) Feed(PlayerstatusStatus(5, 200 + i % 2));
  };
  feedLowUntilComment();
  ASSERT_EQ(PetComments(), 2u);  // two values, one comment
  for (int i = 0; i < 50; ++i) Feed(PlayerstatusStatus(5, 200 + i % 2));
  EXPECT_EQ(PetComments(), 2u);
  // A quarter or more says nothing, whenever.
  clock.Sleep(6000);
  for (int i = 0; i < 50; ++i) Feed(PlayerstatusStatus(5, 250 + i % 2));
  EXPECT_EQ(PetComments(), 2u);
  trace.clear();
  feedLowUntilComment();
  EXPECT_EQ(PetComments(), 2u);
}

TEST_F(PlayerStatus, ConductAndTheChatBanLines) {
  const struct {
    uint16_t id;
    int32_t value;
    std::vector<std::string> lines;
  } cases[] = {
      {4, -7, {"bad 7"}},
      {4, 3, {"good"}},
      {60, -60, {}},
      {60, -61, {"chat banned"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const size_t before = Lines();
    Feed(PlayerstatusStatus(c.id, c.value));
    EXPECT_EQ(LinesSince(before), c.lines);
  }
}

}  // namespace
