// Time stamps, the scheduler and its three kinds of schedule, on the fake clock.
#include <gtest/gtest.h>

#include <algorithm>

#include <ctime>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/wiring.h"
#include "context/clientcontext.h"
#include "context/levelcaps.h"
#include "core/lebytes.h"
#include "core/schedule/timescheduler.h"
#include "core/schedule/timestamp.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "core/text/formatcheck.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "modes/game/gamemode.h"
#include "modes/game/schedules.h"
#include "platform/clock.h"
#include "ui/shutdownschedule.h"
#include "ui/uiwindowmgr.h"

namespace {

TEST(CTimeStamp, PastNowAndCalendar) {
  plat::FakeClock clock;
  plat::SetClock(&clock);
  clock.SetUnixTime(1700000000);
  EXPECT_FALSE(CTimeStamp(1700000000).IsPast());
  EXPECT_TRUE(CTimeStamp(1699999999).IsPast());

  CTimeStamp stamp;
  int32_t value = stamp.SetDate(2023, 13, 5, 7);  // month 13 is January of the next year
  EXPECT_EQ(stamp.GetTime(), value);
  EXPECT_EQ(stamp.GetYear(), 2024);
  EXPECT_EQ(stamp.GetMonth(), 1);
  EXPECT_EQ(stamp.GetDay(), 5);
  EXPECT_EQ(stamp.GetMinute(), 0);

  CTimeStamp before(-1);
  TimeStampFields fields;
  before.ToLocalTime(fields);
  EXPECT_EQ(before.GetTime(), 0);
  std::time_t epoch = 0;
  std::tm local{};
  localtime_r(&epoch, &local);
  EXPECT_EQ(fields.year, local.tm_year + 1900);
  EXPECT_EQ(fields.hour, local.tm_hour);
  EXPECT_EQ(fields.reserved[0], 0);
  plat::SetClock(nullptr);
}

TEST(FormatIntegers, OnlyIntegerConversionsWithinTheValues) {
  const struct {
    const char* format;
    int values;
    bool ok;
  } cases[] = {{"%d hours %d minutes", 2, true}, {"%02d:%-3i %x %X %o %u %c %%", 7, true}, {"%hd %hhd", 2, true},
               {"%d %d %d", 2, false},          {"%s", 1, false},                     {"%n", 1, false},
               {"%ld", 1, false},               {"%*d", 2, false},                    {"%1$d", 1, false},
               {"100%", 0, false},              {"plain", 0, true}};
  for (const auto& c : cases) EXPECT_EQ(IsIntegerFormat(c.format, c.values), c.ok) << c.format;
  EXPECT_EQ(FormatIntegers("%d h %02d m", {3, 7}), "3 h 07 m");
  EXPECT_EQ(FormatIntegers("%s %n", {3, 7}), "%s %n");  // refused formats are shown as they stand
}

// The fake clock, a packet recorder and a fresh scheduler.
class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetClock(&clock);
    clock.SetUnixTime(1700000000);
    ASSERT_TRUE(CTimeScheduler::CreateInstance());
    scheduler = InstanceCTimeScheduler();
    CTimeScheduler::SetPacketSender([this](int length, uint8_t* packet) {
      packets.emplace_back(packet, packet + length);
      return true;
    });
    windows = InstanceUIWindowMgr();
    firstLine = windows->ChatLines().size();
  }
  void TearDown() override {
    CTimeScheduler::SetPacketSender(nullptr);
    CTimeScheduler::DestroyInstance();
    plat::SetClock(nullptr);
  }
  std::vector<std::string> Lines() const {
    return {windows->ChatLines().begin() + static_cast<std::ptrdiff_t>(firstLine), windows->ChatLines().end()};
  }
  std::vector<uint32_t> Colors() const {
    return {windows->ChatLineColors().begin() + static_cast<std::ptrdiff_t>(firstLine), windows->ChatLineColors().end()};
  }

  plat::FakeClock clock;
  CTimeScheduler* scheduler = nullptr;
  UIWindowMgr* windows = nullptr;
  size_t firstLine = 0;
  std::vector<std::vector<uint8_t>> packets;
};

// Without a recorder the schedules' packets go to the connection sender the network gave before
// main; a recorder takes them in its place.
std::vector<std::vector<uint8_t>>* g_throughConnection = nullptr;

TEST_F(SchedulerTest, WithoutARecorderPacketsGoToTheConnection) {
  std::vector<std::vector<uint8_t>> through;
  g_throughConnection = &through;
  const CTimeScheduler::ConnectionSend network = CTimeScheduler::SetConnectionSender([](int length, uint8_t* p) {
    g_throughConnection->emplace_back(p, p + length);
    return true;
  });
  EXPECT_NE(network, nullptr) << "the network gives its sender before main";
  uint8_t packet[2] = {1, 2};
  EXPECT_TRUE(CTimeScheduler::SendPacket(2, packet));
  CTimeScheduler::SetPacketSender(nullptr);
  EXPECT_TRUE(CTimeScheduler::SendPacket(2, packet));
  CTimeScheduler::SetConnectionSender(network);
  EXPECT_EQ(packets.size(), 1u);
  EXPECT_EQ(through, (std::vector<std::vector<uint8_t>>{{1, 2}}));
}

TEST_F(SchedulerTest, DueOnlyAfterIntervalPlusOneSecond) {
  CSchedule schedule(100, 1, CSchedule::kOnce);
  EXPECT_FALSE(schedule.IsDue(101));
  EXPECT_TRUE(schedule.IsDue(102));
  EXPECT_FALSE(CSchedule(100, 0, CSchedule::kOnce).IsDue(1000));
  EXPECT_GT(CSchedule(0, 1, 0).GetId(), schedule.GetId());

  CSchedule* once = scheduler->AddSchedule(new CSchedule(0, 1, CSchedule::kOnce));
  EXPECT_EQ(once->GetStart(), Time32());
  EXPECT_EQ(scheduler->FindSchedule(once->GetId()), once);
  EXPECT_EQ(scheduler->AddSchedule(nullptr), nullptr);
  clock.Advance(2000);
  scheduler->Process();  // due: a one-time schedule ends
  EXPECT_FALSE(once->IsActive());
  scheduler->Process();  // and goes
  EXPECT_EQ(scheduler->Count(), 0u);
}

struct CaptchaCase {
  int size;
  std::vector<size_t> lengths;
};
void PrintTo(const CaptchaCase& c, std::ostream* os) { *os << c.size << " bytes"; }

class CaptchaUpload : public SchedulerTest, public ::testing::WithParamInterface<CaptchaCase> {};

TEST_P(CaptchaUpload, GoesInChunksOnConsecutiveFrames) {
  std::vector<uint8_t> picture(static_cast<size_t>(GetParam().size));
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i * 7);
  const uint8_t key[4] = {0xDE, 0xAD, 0xBE, 0xEF};
  scheduler->AddSchedule(new CCaptchaUploadSchedule(0, key, GetParam().size, picture.data()));
  scheduler->Process();
  clock.Advance(1000);
  scheduler->Process();
  EXPECT_TRUE(packets.empty());  // due only two seconds after it was added
  clock.Advance(1000);
  for (size_t frame = 0; frame < GetParam().lengths.size(); ++frame) {
    scheduler->Process();
    EXPECT_EQ(packets.size(), frame + 1);  // one chunk per frame, without waiting a second
  }
  scheduler->Process();
  EXPECT_EQ(scheduler->Count(), 0u);

  std::vector<uint8_t> joined;
  ASSERT_EQ(packets.size(), GetParam().lengths.size());
  for (size_t i = 0; i < packets.size(); ++i) {
    const auto& p = packets[i];
    ASSERT_EQ(p.size(), GetParam().lengths[i]);
    EXPECT_EQ(p[0] | p[1] << 8, 0x0A54);
    EXPECT_EQ(static_cast<size_t>(p[2] | p[3] << 8), p.size());
    EXPECT_EQ(std::vector<uint8_t>(p.begin() + 4, p.begin() + 8), std::vector<uint8_t>(key, key + 4));
    joined.insert(joined.end(), p.begin() + 8, p.end());
  }
  EXPECT_EQ(joined, picture);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaptchaUpload,
                         ::testing::Values(CaptchaCase{2500, {1032, 1032, 460}}, CaptchaCase{1024, {1032}},
                                           CaptchaCase{1025, {1032, 9}}));

// Runs a test body inside the mode loop as the game mode (type 1) or the login mode (type 0).
void RunInMode(int type, const std::function<void()>& body) {
  struct BodyMode : CGameMode {
    explicit BodyMode(const std::function<void()>& b) : body(b) {}
    int RunLoop() override {
      body();
      CModeRunner::Quit();
      return 0;
    }
    const std::function<void()>& body;
  };
  CModeRunner::Reset();
  ShellState.QuitRequested = 0;
  CModeRunner::SetModeFactory([&](int) -> CMode* { return new BodyMode(body); });
  CModeRunner::Run(type, type == kModeGame ? "prontera.rsw" : "login.rsw");
  CModeRunner::SetModeFactory(nullptr);
  CModeRunner::Reset();
}

TEST_F(SchedulerTest, ShutdownNoticesAimAtTheNoticeTimes) {
  SetMsgStringForTest(kMsgShutdownAt, "ends %04d-%02d-%02d %02d:%02d:%02d");
  int32_t now = Time32();
  int32_t end = now + 2000;
  std::vector<int32_t> noticedAt;
  RunInMode(kModeGame, [&] {
    auto* countdown = new CPartialShutDownSchedule(now, 3600, CSchedule::kRepeat);
    countdown->SetEndTime(end, now);
    EXPECT_EQ(countdown->GetInterval(), 200);
    scheduler->AddSchedule(countdown);
    // Without the map's windows (the chat window among them) the notices stay in the manager's list.
    windows->RemoveAllWindows();
    size_t lines = windows->ChatLines().size();
    for (int second = 0; second < 2100 && scheduler->Count() > 0; ++second) {
      clock.Advance(1000);
      scheduler->Process();
      if (windows->ChatLines().size() != lines) {
        lines = windows->ChatLines().size();
        noticedAt.push_back(end - Time32());
      }
    }
  });
  SetMsgStringForTest(kMsgShutdownAt, nullptr);
  // A schedule is due one second after its interval, so each notice comes a second past its mark.
  EXPECT_EQ(noticedAt, (std::vector<int32_t>{1799, 899, 599, 299, 179, 59}));
  EXPECT_EQ(scheduler->Count(), 0u);  // ended itself after the sixth
  CTimeStamp stamp(end);
  char expected[64];
  std::snprintf(expected, sizeof(expected), "ends %04d-%02d-%02d %02d:%02d:%02d", stamp.GetYear(), stamp.GetMonth(),
                stamp.GetDay(), stamp.GetHour(), stamp.GetMinute(), stamp.GetSecond());
  ASSERT_FALSE(Lines().empty());
  EXPECT_EQ(Lines().back(), expected);
  EXPECT_EQ(Colors().back(), 0x00FFFFu);
}

TEST_F(SchedulerTest, ShutdownIntervalsAndHourlyNotices) {
  const struct {
    int32_t remaining;
    int32_t interval;
    int32_t index;
  } cases[] = {{1000, 100, 1}, {5000, 2000, 0}, {7300, 3600, 0}, {30, 3600, 6}, {0, 3600, 0}};
  for (const auto& c : cases) {
    CPartialShutDownSchedule countdown(0, 3600, CSchedule::kRepeat);
    countdown.SetEndTime(1000000 + c.remaining, 1000000);
    EXPECT_EQ(countdown.GetInterval(), c.interval) << c.remaining;
    EXPECT_EQ(countdown.GetNoticeIndex(), c.index) << c.remaining;
  }

  SetMsgStringForTest(kMsgShutdownHoursLeft, "%d hours %d minutes left");
  int32_t now = Time32();
  auto* countdown = new CPartialShutDownSchedule(now, 3600, CSchedule::kRepeat);
  countdown->SetEndTime(now + 11000, now);
  scheduler->AddSchedule(countdown);
  clock.Advance(3601 * 1000);
  scheduler->Process();  // hourly notices show in the login mode too
  SetMsgStringForTest(kMsgShutdownHoursLeft, "%s left");  // a conversion that does not fit the numbers is not used
  clock.Advance(3601 * 1000);
  scheduler->Process();
  clock.Advance(3601 * 1000);
  scheduler->Process();  // under an hour, but the login mode shows no end-date notice
  SetMsgStringForTest(kMsgShutdownHoursLeft, nullptr);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"2 hours 3 minutes left", "%s left"}));
  EXPECT_EQ(countdown->GetNoticeIndex(), 0);
  EXPECT_TRUE(countdown->IsActive());
}

std::vector<uint8_t> RankingPacket(int16_t kind, const std::vector<uint32_t>& ids, int32_t own) {
  std::vector<uint8_t> packet(88);
  StoreLE16(packet.data(), 0x0AF6);
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(kind));
  for (size_t i = 0; i < ids.size(); ++i) {
    StoreLE32(packet.data() + 4 + 4 * i, ids[i]);
    StoreLE32(packet.data() + 44 + 4 * i, static_cast<uint32_t>(1000 - 100 * static_cast<int>(i)));
  }
  StoreLE32(packet.data() + 84, static_cast<uint32_t>(own));
  return packet;
}

TEST_F(SchedulerTest, RankingBoardPrintsFourteenLinesAtOnce) {
  ASSERT_TRUE(CPlayerNameDictionary::CreateInstance());
  std::vector<uint32_t> ids;
  for (uint32_t i = 0; i < 9; ++i) {
    ids.push_back(150000 + i);
    InstanceCPlayerNameDictionary()->SetName(150000 + i, "Smith" + std::to_string(i));
  }
  InstanceCPlayerNameDictionary()->SetName(150001, "x<NAMELESS>");
  ids.push_back(0);  // an empty place
  ScheduleRankingBoard(RankingPacket(0, ids, 7));
  ScheduleRankingBoard(RankingPacket(1, ids, 7));  // the first board is still listed: ignored
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "========== BLACKSMITH RANK ============");
  EXPECT_EQ(lines[1], "[  1 ] Smith0  :  1000 POINT");
  EXPECT_EQ(lines[2], std::string("[  2 ] ") + GetMsgString(581) + "  :   900 POINT");
  EXPECT_EQ(lines[10], std::string("[ 10 ] ") + GetMsgString(581) + "  :   100 POINT");
  EXPECT_EQ(lines[11], "===========================================");
  EXPECT_EQ(lines[12], "MY POINT    :     7 POINT ");
  EXPECT_EQ(lines[13], "===========================================");
  std::vector<uint32_t> colors = Colors();
  EXPECT_EQ(colors[0], 0x9B9B9Bu);
  EXPECT_EQ(colors[1], 0xCDCDCDu);
  EXPECT_EQ(colors[11], 0x9B9B9Bu);
  EXPECT_EQ(colors[12], 0xCDCDCDu);

  scheduler->Process();  // the printed board goes; a new packet prints again
  ScheduleRankingBoard(RankingPacket(7, ids, 7));
  lines = Lines();
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[14], "===========================================");
  EXPECT_EQ(Colors()[15], 0u);
  CPlayerNameDictionary::DestroyInstance();
}

// An id that the dictionary has never heard of is asked for, and the board waits for its name.
TEST_F(SchedulerTest, RankingBoardWaitsForUnknownNamesAndPrintsThemOnceTheyCome) {
  ASSERT_TRUE(CPlayerNameDictionary::CreateInstance());
  CPlayerNameDictionary* names = InstanceCPlayerNameDictionary();
  names->SetName(150000, "Smith");
  SetMsgStringForTest(kMsgRankingNamesPending, "names are on their way");
  ScheduleRankingBoard(RankingPacket(1, {150000, 150001}, 3));
  EXPECT_EQ(Lines(), std::vector<std::string>{"names are on their way"});
  EXPECT_NE(std::find(names->GetPendingIds().begin(), names->GetPendingIds().end(), 150001u),
            names->GetPendingIds().end());
  names->SetName(150001, "Baker");  // the server's answer
  clock.Advance(2000);
  scheduler->Process();
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[2], "[  1 ] Smith  :  1000 POINT");
  EXPECT_EQ(lines[3], "[  2 ] Baker  :   900 POINT");
  SetMsgStringForTest(kMsgRankingNamesPending, nullptr);
  CPlayerNameDictionary::DestroyInstance();
}

TEST_F(SchedulerTest, RankingBoardWaitsForNamesThenPrintsAfterItsLimit) {
  ASSERT_TRUE(CPlayerNameDictionary::CreateInstance());
  InstanceCPlayerNameDictionary()->SetName(5, "");  // known, but not yet named
  SetMsgStringForTest(kMsgRankingNamesPending, "names are on their way");
  ScheduleRankingBoard(RankingPacket(2, {5}, 1));
  EXPECT_EQ(Lines(), std::vector<std::string>{"names are on their way"});
  clock.Advance(2000);
  scheduler->Process();  // due, still waiting
  EXPECT_EQ(Lines().size(), 2u);
  clock.Advance(2000);
  scheduler->Process();  // the wait limit has passed: printed as it is
  ASSERT_EQ(Lines().size(), 16u);
  EXPECT_EQ(Lines()[2], "============ TAEKWON RANK =============");
  scheduler->Process();
  EXPECT_EQ(scheduler->Count(), 0u);
  SetMsgStringForTest(kMsgRankingNamesPending, nullptr);
  CPlayerNameDictionary::DestroyInstance();
}

// The context's board operation through the game's hooks: 1 starts a board unless one is listed,
// any other flag stops the listed one, which the next pass removes.
TEST_F(SchedulerTest, TheContextStartsAndStopsTheRankingBoard) {
  ASSERT_TRUE(CPlayerNameDictionary::CreateInstance());
  InstallLayerHooks();
  CClientContext* context = InstanceCClientContext();
  ASSERT_NE(context, nullptr);
  ShowRankingBoard(*context, 0, RankingPacket(1, {150000}, 3));  // none listed: nothing
  EXPECT_EQ(scheduler->Count(), 0u);
  ShowRankingBoard(*context, 0x101, RankingPacket(1, {150000}, 3));  // the low byte counts: 1
  EXPECT_EQ(scheduler->Count(), 1u);
  const size_t lines = Lines().size();
  ShowRankingBoard(*context, 1, RankingPacket(2, {150000}, 3));  // the listed board keeps its data
  EXPECT_EQ(scheduler->Count(), 1u);
  EXPECT_EQ(Lines().size(), lines);
  ShowRankingBoard(*context, 1, std::vector<uint8_t>(87));  // short: refused
  ShowRankingBoard(*context, 2, {});
  scheduler->Process();
  EXPECT_EQ(scheduler->Count(), 0u);
  ShowRankingBoard(*context, 1, std::vector<uint8_t>(87));
  EXPECT_EQ(scheduler->Count(), 0u) << "a record shorter than 88 bytes starts no board";
  ResetLayerHooks();
  CPlayerNameDictionary::DestroyInstance();
}

}  // namespace
