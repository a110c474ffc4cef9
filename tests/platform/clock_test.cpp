// The calendar side of the clock: UTC fields of a time, and the fake clock's calendar.
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

struct CalendarCase {
  int64_t unixMs;
  plat::SystemTime want;
};
void PrintTo(const CalendarCase& c, std::ostream* os) { *os << c.unixMs << " ms"; }

class CalendarFields : public testing::TestWithParam<CalendarCase> {};

TEST_P(CalendarFields, OfAMillisecondTime) {
  const plat::SystemTime got = plat::SystemTimeOf(GetParam().unixMs);
  const plat::SystemTime& want = GetParam().want;
  EXPECT_EQ(got.year, want.year);
  EXPECT_EQ(got.month, want.month);
  EXPECT_EQ(got.dayOfWeek, want.dayOfWeek);
  EXPECT_EQ(got.day, want.day);
  EXPECT_EQ(got.hour, want.hour);
  EXPECT_EQ(got.minute, want.minute);
  EXPECT_EQ(got.second, want.second);
  EXPECT_EQ(got.milliseconds, want.milliseconds);
}

INSTANTIATE_TEST_SUITE_P(
    Times, CalendarFields,
    testing::Values(CalendarCase{0, {1970, 1, 4, 1, 0, 0, 0, 0}},
                    // 2024-02-29 23:59:59.999, a Thursday of a leap year
                    CalendarCase{1709251199999, {2024, 2, 4, 29, 23, 59, 59, 999}},
                    // one millisecond before 1970: the fields of the last millisecond of 1969
                    CalendarCase{-1, {1969, 12, 3, 31, 23, 59, 59, 999}}));

TEST(FakeClockCalendar, SetsTheMillisecondAndRunsWithTheTimer) {
  plat::FakeClock clock(123456);
  clock.SetUnixTimeMs(1700000000789);
  EXPECT_EQ(clock.UnixTimeMs(), 1700000000789);
  EXPECT_EQ(clock.UnixTime(), 1700000000);
  EXPECT_EQ(clock.Milliseconds(), 123456u);
  clock.Advance(211);
  EXPECT_EQ(clock.UnixTimeMs(), 1700000001000);
  EXPECT_EQ(clock.UnixTime(), 1700000001);
  clock.SetUnixTime(50);
  EXPECT_EQ(clock.UnixTimeMs() % 1000, clock.Milliseconds() % 1000);
}

TEST(FakeClockCalendar, GetSystemTimeReadsTheInstalledClock) {
  plat::FakeClock clock(0);
  clock.SetUnixTimeMs(1709251199999);
  plat::SetClock(&clock);
  const plat::SystemTime now = plat::GetSystemTime();
  plat::SetClock(nullptr);
  EXPECT_EQ(now.day, 29);
  EXPECT_EQ(now.milliseconds, 999);
}

}  // namespace
