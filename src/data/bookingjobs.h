#pragma once
// The party booking's job keys (1 to 63, -1 an empty slot) in their eight groups, the message of a
// key's and a group's name, the place id of a region's map and the level range a recruitment's
// level stands for. The booking windows, the job update window and the recruitment store read them.
#include <algorithm>
#include <array>
#include <cstdint>

struct BookingJobGroup {
  int16_t firstKey;
  int16_t keyCount;
  int32_t nameMessage;
};

inline constexpr int kBookingJobGroupCount = 8;
inline constexpr std::array<BookingJobGroup, kBookingJobGroupCount> kBookingJobGroups = {{
    {1, 4, 1755},
    {5, 6, 1756},
    {11, 13, 1757},
    {24, 6, 1758},
    {30, 7, 1759},
    {37, 6, 1760},
    {43, 13, 1761},
    {56, 8, 1762},
}};
inline constexpr int16_t kBookingFirstJobKey = 1;
inline constexpr int16_t kBookingLastJobKey = 63;
inline constexpr int16_t kBookingNoJob = -1;
// The any-job row of the search window's choosers.
inline constexpr int kMsgBookingAnyJob = 1766;
// A recruitment's level L stands for L to L + 15, capped at the highest base level.
inline constexpr int32_t kBookingLevelSpan = 15;

// Keys below 5 (the first jobs) are named from 1711, the others from 1624.
inline constexpr int32_t kMsgBookingFirstJobBase = 1711;
inline constexpr int32_t kMsgBookingJobBase = 1624;
inline constexpr int16_t kBookingFirstGroupEnd = 5;
constexpr int32_t BookingJobNameMessage(int32_t key) {
  return key < kBookingFirstGroupEnd ? kMsgBookingFirstJobBase + key : kMsgBookingJobBase + key;
}

// The group of a key, or -1 for a key outside 1..63.
constexpr int32_t BookingJobGroupOf(int32_t key) {
  for (int32_t group = 0; group < kBookingJobGroupCount; ++group) {
    const BookingJobGroup& g = kBookingJobGroups[static_cast<size_t>(group)];
    if (key >= g.firstKey && key < g.firstKey + g.keyCount) return group;
  }
  return -1;
}

// The high byte is the region number less one, the low byte the map's 0-based index in the
// region's list; place 0 in a search is any place.
constexpr uint16_t BookingPlaceId(int32_t region, int32_t mapIndex) {
  return static_cast<uint16_t>(((region - 1) & 0xFF) << 8 | (mapIndex & 0xFF));
}

// The top of the range a recruitment's level stands for.
constexpr int32_t BookingLevelTop(int32_t level, int32_t maxLevel) {
  return std::min(level + kBookingLevelSpan, maxLevel);
}
