#include "network/packetlengthtable.h"

#include <gtest/gtest.h>

#include <ostream>

#include "network/connection.h"

namespace {

TEST(PacketLengthTable, HoldsEveryIdOnce) {
  const CPacketLengthTable* table = InstanceCPacketLengthTable();
  int fixed = 0, variable = 0, flagged = 0, lowest = 0x10000, highest = -1;
  for (int id = 0; id <= 0xFFFF; ++id) {
    auto [kind, value] = table->Lookup(id);
    if (kind == CPacketLengthTable::kUnknown) {
      EXPECT_EQ(value, 4) << id;
      EXPECT_EQ(table->GetReplayFlag(id), 0) << id;
      continue;
    }
    (kind == CPacketLengthTable::kFixed ? fixed : variable)++;
    if (table->GetReplayFlag(id) != 0) ++flagged;
    lowest = std::min(lowest, id);
    highest = std::max(highest, id);
  }
  EXPECT_EQ(table->Count(), 1509u);
  EXPECT_EQ(fixed, 1217);
  EXPECT_EQ(variable, 292);
  EXPECT_EQ(flagged, 685);
  EXPECT_EQ(lowest, 0x64);
  EXPECT_EQ(highest, 0xB5D);
}

struct Row {
  int id;
  int kind;
  int value;
  int flag;
};

void PrintTo(const Row& row, std::ostream* os) { *os << "id 0x" << std::hex << row.id; }

class PacketLengthRows : public testing::TestWithParam<Row> {};

TEST_P(PacketLengthRows, LookUp) {
  const Row& row = GetParam();
  auto [kind, value] = InstanceCPacketLengthTable()->Lookup(row.id);
  EXPECT_EQ(kind, row.kind);
  EXPECT_EQ(value, row.value);
  EXPECT_EQ(InstanceCPacketLengthTable()->GetReplayFlag(row.id), row.flag);
}

INSTANTIATE_TEST_SUITE_P(Spots, PacketLengthRows,
                         testing::Values(Row{0x821, 1, 2, 0}, Row{0x9C5, 1, 1042, 0}, Row{0x6B, 0, 24, 0},
                                         Row{0xB36, 0, 14, 1}, Row{0xB12, 1, 2, -1}, Row{0x64, 1, 55, 0},
                                         Row{0xB5D, 1, 2, 1}, Row{0x85A, 1, 2, 0}, Row{0x8AD, 1, 2, 0},
                                         Row{0x242, 0, 109, 1}, Row{0x2BF, -1, 4, 0}, Row{0x2C0, -1, 4, 0},
                                         Row{0x63, -1, 4, 0}, Row{0xB5E, -1, 4, 0}, Row{0x8AE, -1, 4, 0},
                                         Row{-1, -1, 4, 0}, Row{0x10000, -1, 4, 0}));

TEST(PacketLengthTable, AddKeepsTheFirstEntry) {
  CPacketLengthTable table;
  table.Add(0x64, 99, 99, 1);
  EXPECT_EQ(table.Lookup(0x64), std::make_pair(1, 55));
  table.Add(0xC000, -1, 8, 1);
  EXPECT_EQ(table.Lookup(0xC000), std::make_pair(0, 8));
  EXPECT_EQ(table.GetReplayFlag(0xC000), 1);
  table.Add(0xC001, -5, 8, 1);  // a negative length other than -1 reads as unknown
  EXPECT_EQ(table.Lookup(0xC001), std::make_pair(-1, 4));
}

TEST(PacketLengthTable, SendLengths) {
  EXPECT_EQ(CConnection::GetPacketLength(0x2BF), 12);
  EXPECT_EQ(CConnection::GetPacketLength(0x2C0), 4);
  EXPECT_EQ(CConnection::GetPacketLength(0x9C5), 1042);
  EXPECT_EQ(CConnection::GetPacketLength(0x6B), 24);   // the minimum of a variable-length id
  EXPECT_EQ(CConnection::GetPacketLength(0x7777), 4);  // unknown
  EXPECT_EQ(CConnection::GetPacketLength(0xB12), 2);
}

// FramePacket on the bytes that have arrived: {bytes, expected result}.
struct FrameCase {
  std::vector<uint8_t> bytes;
  int expected;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << c.bytes.size() << " bytes:";
  for (size_t i = 0; i < c.bytes.size() && i < 4; ++i) *os << ' ' << std::hex << int(c.bytes[i]);
}

class Framing : public testing::TestWithParam<FrameCase> {};

TEST_P(Framing, Cuts) {
  const FrameCase& c = GetParam();
  EXPECT_EQ(FramePacket(c.bytes.data(), static_cast<int>(c.bytes.size())), c.expected);
}

std::vector<uint8_t> Filled(std::vector<uint8_t> head, size_t size) {
  head.resize(size, 0xAB);
  return head;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Framing,
    testing::Values(FrameCase{{0x21}, 0},                                  // not even an id
                    FrameCase{{0x21, 0x08}, 2},                             // 0x821: fixed, 2 bytes
                    FrameCase{Filled({0x64, 0x00}, 54), 0},                 // fixed 55, one short
                    FrameCase{Filled({0x64, 0x00}, 60), 55},                // more than one packet there
                    FrameCase{{0x6B, 0x00, 0x28}, 0},                       // variable: length field incomplete
                    FrameCase{Filled({0x6B, 0x00, 0x28, 0x00}, 39), 0},     // variable 40, one short
                    FrameCase{Filled({0x6B, 0x00, 0x28, 0x00}, 40), 40},    //
                    FrameCase{Filled({0x6B, 0x00, 0x04, 0x00}, 8), 4},      // below the minimum: taken as it stands
                    FrameCase{Filled({0xBF, 0x02, 0x0C, 0x00}, 12), 12},    // 0x2BF is framed by its field
                    FrameCase{Filled({0x34, 0x12, 0x07, 0x00}, 7), 7},      // unknown id
                    FrameCase{{0x6B, 0x00, 0x00, 0x00}, -1},                // length 0 never advances
                    FrameCase{{0x6B, 0x00, 0x03, 0x00, 0x00}, -1},          // shorter than the header
                    FrameCase{Filled({0x6B, 0x00, 0xFF, 0xFF}, 65535), 65535}));

}  // namespace
