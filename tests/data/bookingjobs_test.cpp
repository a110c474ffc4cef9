// The booking's job keys: the groups cover 1..63 without a gap, each key's name message, the place
// id of a region's map and the level range a recruitment stands for.
#include "data/bookingjobs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "context/partybookedjobs.h"

namespace {

TEST(BookingJobs, TheGroupsCoverEveryKeyOnceInOrder) {
  int32_t next = kBookingFirstJobKey;
  for (int32_t group = 0; group < kBookingJobGroupCount; ++group) {
    const BookingJobGroup& g = kBookingJobGroups[static_cast<size_t>(group)];
    EXPECT_EQ(g.firstKey, next) << "group " << group;
    EXPECT_EQ(g.nameMessage, kBookingJobGroups[0].nameMessage + group);
    for (int32_t key = g.firstKey; key < g.firstKey + g.keyCount; ++key) EXPECT_EQ(BookingJobGroupOf(key), group);
    next = g.firstKey + g.keyCount;
  }
  EXPECT_EQ(next, kBookingLastJobKey + 1);
  EXPECT_EQ(BookingJobGroupOf(0), -1);
  EXPECT_EQ(BookingJobGroupOf(kBookingLastJobKey + 1), -1);
  EXPECT_EQ(BookingJobGroupOf(kBookingNoJob), -1);
}

struct BookingNameCase {
  int32_t key;
  int32_t message;
};

class BookingJobNames : public testing::TestWithParam<BookingNameCase> {};

TEST_P(BookingJobNames, KeysBelowFiveHaveTheirOwnRun) {
  EXPECT_EQ(BookingJobNameMessage(GetParam().key), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Keys, BookingJobNames,
                         testing::Values(BookingNameCase{1, 1712}, BookingNameCase{4, 1715}, BookingNameCase{5, 1629},
                                         BookingNameCase{63, 1687}));

struct BookingPlaceCase {
  int32_t region;
  int32_t mapIndex;
  uint16_t place;
};

class BookingPlaces : public testing::TestWithParam<BookingPlaceCase> {};

TEST_P(BookingPlaces, RegionLessOneHighMapIndexLow) {
  EXPECT_EQ(BookingPlaceId(GetParam().region, GetParam().mapIndex), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Places, BookingPlaces,
                         testing::Values(BookingPlaceCase{3, 4, 0x0204}, BookingPlaceCase{1, 0, 0x0000},
                                         BookingPlaceCase{2, 0, 0x0100}, BookingPlaceCase{256, 255, 0xFFFF}));

TEST(BookingLevels, TheRangeIsCappedAtTheHighestLevel) {
  EXPECT_EQ(BookingLevelTop(10, 99), 25);
  EXPECT_EQ(BookingLevelTop(90, 99), 99);
  EXPECT_EQ(BookingLevelTop(84, 99), 99);
  EXPECT_EQ(BookingLevelTop(83, 99), 98);
}

struct BookedJobsCase {
  const char* name;
  std::array<int16_t, 6> slots;
  std::vector<int32_t> keys;
};

class BookedJobs : public testing::TestWithParam<BookedJobsCase> {};

TEST_P(BookedJobs, TheSetTakesKeysUpToTheFirstEmptySlot) {
  PartyBookedJobs party;
  party.m_bookedJobs[40] = 0;  // an earlier booking's key goes
  party.SetBookedJobs(GetParam().slots);
  std::vector<int32_t> keys;
  for (const auto& entry : party.m_bookedJobs) {
    keys.push_back(entry.first);
    EXPECT_EQ(entry.second, 1) << "key " << entry.first;
  }
  EXPECT_EQ(keys, GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(Slots, BookedJobs,
                         testing::Values(BookedJobsCase{"TwoKeys", {11, 12, -1, -1, -1, -1}, {11, 12}},
                                         BookedJobsCase{"StopsAtTheFirstGap", {7, -1, 9, -1, -1, -1}, {7}},
                                         BookedJobsCase{
                                             "SixKeysAscending", {30, 2, 63, 5, 11, 24}, {2, 5, 11, 24, 30, 63}},
                                         BookedJobsCase{"NoneAtAll", {-1, 3, 4, 5, 6, 7}, {}}),
                         [](const testing::TestParamInfo<BookedJobsCase>& info) { return info.param.name; });

TEST(BookedJobs, ResetEmptiesTheSetAndTheLevel) {
  PartyBookedJobs party;
  party.SetBookedJobs(std::array<int16_t, 6>{3, -1, -1, -1, -1, -1});
  party.m_bookedLevel = 50;
  party.Reset();
  EXPECT_TRUE(party.m_bookedJobs.empty());
  EXPECT_EQ(party.m_bookedLevel, 0);
}

}  // namespace
