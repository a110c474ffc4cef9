// The attendance window: the server's status read into days checked and today's chance, the
// slots' hit areas and their gaps, the check request only while today is open, the blink of
// today's slot, and the days left counted in whole days whatever the time zone.
#include "windows/content/checkattendancewnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/checkattendancemgr.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"

namespace {

constexpr int kAttendanceRewardDays = 5;

class CheckAttendanceWndTest : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    // A context made earlier in the process may hold the manager with its own tables: they come
    // back after the test.
    if (CCheckAttendanceMgr* kept = InstanceCCheckAttendanceMgr()) {
      saved = std::make_unique<CCheckAttendanceMgr>(*kept);
      *kept = CCheckAttendanceMgr();
    } else {
      ASSERT_TRUE(CSingleton<CCheckAttendanceMgr>::CreateInstance());
    }
    CCheckAttendanceMgr& mgr = *InstanceCCheckAttendanceMgr();
    mgr.SetStartDate(20261201);
    mgr.SetEndDate(20261231);
    for (int day = 1; day <= kAttendanceRewardDays; ++day) mgr.AddReward(day, 500 + day, day);
    plat::SetClock(&clock);
  }
  void TearDown() override {
    plat::SetClock(nullptr);
    if (saved) *InstanceCCheckAttendanceMgr() = *saved;
    else CSingleton<CCheckAttendanceMgr>::DestroyInstance();
    DialogWindowTest::TearDown();
  }
  UICheckAttendanceWnd* Open(intptr_t status) {
    auto* w = dynamic_cast<UICheckAttendanceWnd*>(Manager().CreateWindowById(kWindowIdAttendance));
    if (w) w->HandleMessage(nullptr, kWndMsgSetUp, status, 0, 0, 0);
    return w;
  }
  // The middle of a slot in the window's coordinates.
  static int SlotMiddleX(int slot) { return 26 + (slot % 5) * 62 + 29; }
  static int SlotMiddleY(int slot) { return 95 + (slot / 5) * 64 + 30; }

  plat::FakeClock clock;
  std::unique_ptr<CCheckAttendanceMgr> saved;
};

TEST_F(CheckAttendanceWndTest, TheStatusGivesTheDaysCheckedAndWhetherTodayIsOpen) {
  const struct {
    intptr_t status;
    int checked;
    bool today;
  } cases[] = {
      {0, 0, true},    {30, 3, true},   {31, 3, false},
      {40, 4, true},   {50, 5, false},   // every reward day checked: never open again
      {999, 5, false},                   // more days than the table holds
      {-20, 0, true},  {-21, 0, false},  // a negative count is none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    UICheckAttendanceWnd* w = Open(c.status);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetRewardDayCount(), kAttendanceRewardDays);
    EXPECT_EQ(w->GetCheckedDays(), c.checked);
    EXPECT_EQ(w->CanCheck(), c.today);
  }
}

TEST_F(CheckAttendanceWndTest, SlotsAreHitInsideTheirBoxesAndNeverInTheGaps) {
  const struct {
    int x, y, slot;
  } cases[] = {
      {26, 95, 0},        {26 + 58, 95 + 60, 0}, {26 + 59, 95, -1},  // the 3-pixel gap to the right
      {26 + 62, 95, 1},   {26, 95 + 61, -1},     {26, 95 + 64, 5},  {26 + 306, 95 + 252, 19},
      {26 + 307, 95, -1}, {25, 95, -1},          {26, 94, -1},      {26, 95 + 253, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UICheckAttendanceWnd::HitTestSlot(c.x, c.y), c.slot) << c.x << ", " << c.y;
  }
}

TEST_F(CheckAttendanceWndTest, OnlyTodaysOpenSlotSendsTheCheck) {
  const std::vector<uint8_t> check = {static_cast<uint8_t>(kPacketAttendanceCheck & 0xFF),
                                      static_cast<uint8_t>(kPacketAttendanceCheck >> 8)};
  const struct {
    intptr_t status;
    int slot;
    size_t sent;
  } cases[] = {
      {20, 2, 1},  // today is day 3
      {20, 1, 0},  // a day already checked
      {20, 3, 0},  // a day still to come
      {21, 2, 0},  // today is done
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.status << " slot " << c.slot);
    sent.clear();
    UICheckAttendanceWnd* w = Open(c.status);
    ASSERT_NE(w, nullptr);
    w->OnLButtonDown(SlotMiddleX(c.slot), SlotMiddleY(c.slot));
    EXPECT_EQ(w->GetSlotLook() == UICheckAttendanceWnd::kLookPressed, c.sent == 1);
    w->OnLButtonUp(SlotMiddleX(c.slot), SlotMiddleY(c.slot));
    ASSERT_EQ(sent.size(), c.sent);
    if (c.sent) {
      EXPECT_EQ(sent[0], check);
    }
    EXPECT_NE(w->GetSlotLook(), UICheckAttendanceWnd::kLookPressed);
  }
  // The button's own command is refused the same way once today is done.
  sent.clear();
  Open(21)->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 2, 0, 0);
  EXPECT_TRUE(sent.empty());
}

TEST_F(CheckAttendanceWndTest, TodaysSlotBlinksEveryHundredMillisecondsUnlessPressed) {
  clock.Set(1000);
  UICheckAttendanceWnd* w = Open(20);
  ASSERT_NE(w, nullptr);
  w->OnProcess();
  EXPECT_EQ(w->GetSlotLook(), UICheckAttendanceWnd::kLookBlinkA);
  clock.Set(1150);
  w->OnProcess();
  EXPECT_EQ(w->GetSlotLook(), UICheckAttendanceWnd::kLookBlinkB);
  w->OnLButtonDown(SlotMiddleX(2), SlotMiddleY(2));
  clock.Set(1200);
  w->OnProcess();
  EXPECT_EQ(w->GetSlotLook(), UICheckAttendanceWnd::kLookPressed);
  // Checked today: nothing blinks.
  w->HandleMessage(nullptr, kWndMsgSetUp, 31, 0, 0, 0);
  clock.Set(1300);
  w->OnProcess();
  EXPECT_EQ(w->GetSlotLook(), UICheckAttendanceWnd::kLookBlinkA);
}

// Sets TZ for the test's life and puts the former one back.
class ScopedAttendanceTimeZone {
 public:
  explicit ScopedAttendanceTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) m_old = old, m_had = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedAttendanceTimeZone() {
    if (m_had) setenv("TZ", m_old.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::string m_old;
  bool m_had = false;
};

std::time_t AttendanceLocalTime(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

TEST(CheckAttendanceDaysLeft, WholeDaysToTheEndsMidnightInEveryTimeZone) {
  for (const char* zone : {"Asia/Seoul", "UTC", "America/New_York"}) {
    SCOPED_TRACE(zone);
    ScopedAttendanceTimeZone tz(zone);
    EXPECT_EQ(UICheckAttendanceWnd::DaysLeftUntil(20261220, AttendanceLocalTime(2026, 12, 18, 23, 30)), 1);
    EXPECT_EQ(UICheckAttendanceWnd::DaysLeftUntil(20261220, AttendanceLocalTime(2026, 12, 19, 23, 0)), 0);
    EXPECT_EQ(UICheckAttendanceWnd::DaysLeftUntil(20271231, AttendanceLocalTime(2026, 11, 26, 0, 0)), 400);
    EXPECT_EQ(UICheckAttendanceWnd::DaysLeftUntil(20261220, AttendanceLocalTime(2026, 12, 21, 8, 0)), 0);
    EXPECT_EQ(UICheckAttendanceWnd::DaysLeftUntil(20261220, AttendanceLocalTime(2026, 12, 20, 0, 0)), 0);
  }
}

}  // namespace
