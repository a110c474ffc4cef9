#include "modes/game/packets/packedmoves.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "data/basejobs.h"

PackedMove DecodePackedMove(std::span<const uint8_t> bytes) {
  PackedMove m;
  if (bytes.size() < 6) return m;
  const uint32_t b0 = bytes[0], b1 = bytes[1], b2 = bytes[2], b3 = bytes[3], b4 = bytes[4], b5 = bytes[5];
  m.startX = static_cast<int32_t>(b0 << 2 | b1 >> 6);
  m.startY = static_cast<int32_t>((b1 & 0x3F) << 4 | b2 >> 4);
  m.goalX = static_cast<int32_t>((b2 & 0x0F) << 6 | b3 >> 2);
  m.goalY = static_cast<int32_t>((b3 & 0x03) << 8 | b4);
  m.subX = static_cast<int32_t>(b5 >> 4);
  m.subY = static_cast<int32_t>(b5 & 0x0F);
  return m;
}

void DecodePackedMove(std::span<const uint8_t> bytes, int32_t& startX, int32_t& startY, int32_t& goalX, int32_t& goalY,
                      int32_t& subX, int32_t& subY) {
  const PackedMove m = DecodePackedMove(bytes);
  startX = m.startX;
  startY = m.startY;
  goalX = m.goalX;
  goalY = m.goalY;
  subX = m.subX;
  subY = m.subY;
}

PackedPosition DecodePackedPosition(std::span<const uint8_t> bytes) {
  PackedPosition p;
  if (bytes.size() < 3) return p;
  const uint32_t b0 = bytes[0], b1 = bytes[1], b2 = bytes[2];
  p.x = static_cast<int32_t>(b0 << 2 | b1 >> 6);
  p.y = static_cast<int32_t>((b1 & 0x3F) << 4 | b2 >> 4);
  p.dir = static_cast<int32_t>(b2 & 0x0F);
  return p;
}

std::array<uint8_t, 3> EncodePackedCell(int32_t x, int32_t y, int32_t dir) {
  const auto ux = static_cast<uint32_t>(x) & 0x3FF;
  const auto uy = static_cast<uint32_t>(y) & 0x3FF;
  return {static_cast<uint8_t>(ux >> 2), static_cast<uint8_t>((ux << 6) | (uy >> 4)),
          static_cast<uint8_t>((uy << 4) | (static_cast<uint32_t>(dir) & 0x0F))};
}

const std::map<int32_t, int32_t>& GetClassStatusTable() {
  static const std::map<int32_t, int32_t> table = {{0, 0}, {1, 875}, {2, 876}, {3, 877}, {4, 878},
                                                   {5, 0}, {6, 880}, {7, 881}, {8, 882}};
  return table;
}

const std::map<int32_t, int32_t>& GetBitStatusTable() {
  static const std::map<int32_t, int32_t> table = {{1, 883},  {2, 884},  {4, 885},   {8, 886},  {16, 887},
                                                   {32, 888}, {64, 889}, {128, 890}, {256, 891}};
  return table;
}

namespace {

constexpr int32_t kMaleOnlyJobs[] = {19, 4020, 4042, 4068, 4075, 4104};
constexpr int32_t kFemaleOnlyJobs[] = {20, 4021, 4043, 4069, 4076, 4105};

}  // namespace

int32_t GetBaseJobId(int32_t job) { return BaseJobOf(job); }

int32_t GetJobFixedSex(int32_t job, int32_t sex) {
  if (std::find(std::begin(kMaleOnlyJobs), std::end(kMaleOnlyJobs), job) != std::end(kMaleOnlyJobs)) return 1;
  if (std::find(std::begin(kFemaleOnlyJobs), std::end(kFemaleOnlyJobs), job) != std::end(kFemaleOnlyJobs)) return 0;
  return sex;
}

const std::map<int32_t, RankListTitle>& GetRankListTitles() {
  static const std::map<int32_t, RankListTitle> titles = {
      {0, {"========== BLACKSMITH RANK ============", 0x9B9B9B, 0xCDCDCD}},
      {1, {"=========== ALCHEMIST RANK =============", 0x9BCD9B, 0xCDFFCD}},
      {2, {"============ TAEKWON RANK =============", 0xCD9B9B, 0xFFCDCD}},
      {3, {"=========== KILLER RANK ==============", 0x9B9B9B, 0xCDCDCD}},
  };
  return titles;
}
