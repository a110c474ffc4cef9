#pragma once
// Small fixed pieces of the map protocol that the packet handlers share: the packed move and
// position fields, the status tables of the class and bit packets, the base job of a job id, the
// jobs whose sex is fixed, and the ranking lists' titles. Free functions without state.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>

// The 6-byte move field: start cell, goal cell (10 bits each) and the start's sub-cell (4 bits
// each), one big-endian bit string. Fewer than 6 bytes decode as zeros.
struct PackedMove {
  int32_t startX = 0, startY = 0, goalX = 0, goalY = 0, subX = 0, subY = 0;
};
PackedMove DecodePackedMove(std::span<const uint8_t> bytes);
void DecodePackedMove(std::span<const uint8_t> bytes, int32_t& startX, int32_t& startY, int32_t& goalX, int32_t& goalY,
                      int32_t& subX, int32_t& subY);

// The 3-byte position field: cell x, cell y (10 bits each) and the direction (4 bits).
struct PackedPosition {
  int32_t x = 0, y = 0, dir = 0;
};
PackedPosition DecodePackedPosition(std::span<const uint8_t> bytes);
// The same field from a cell and a direction, as the walk request, the companions' move orders and
// the replay's records send it. Only the low 10 bits of x and y and the low 4 of dir fit: the
// callers keep their cells within 0..1023.
std::array<uint8_t, 3> EncodePackedCell(int32_t x, int32_t y, int32_t dir = 0);

// Status id of a class index and of each bit value; an absent key has no status.
const std::map<int32_t, int32_t>& GetClassStatusTable();
const std::map<int32_t, int32_t>& GetBitStatusTable();

// The base job of a job id; an id outside the table comes back unchanged.
int32_t GetBaseJobId(int32_t job);
// 1 or 0 for the jobs of one sex only, else the given sex.
int32_t GetJobFixedSex(int32_t job, int32_t sex);

struct RankListTitle {
  std::string title;
  uint32_t titleColour = 0;
  uint32_t lineColour = 0;
};
// The four ranking lists by kind.
const std::map<int32_t, RankListTitle>& GetRankListTitles();
