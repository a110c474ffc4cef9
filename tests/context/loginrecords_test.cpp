#include "context/loginrecords.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/msgstringtable.h"
#include "serverpackets/loginpackets.h"

namespace {

using serverpackets::Bytes;

TEST(CharacterRecordTest, ReadsEveryFieldAtItsOffsetAndWritesTheSameBytes) {
  // A record whose every byte is its own offset: each field reads the bytes of its place.
  Bytes bytes(155);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i + 1);
  CharacterRecord r;
  ASSERT_TRUE(CharacterRecord::Read(bytes, r));
  EXPECT_EQ(r.charId, 0x04030201u);
  EXPECT_EQ(r.exp, 0x0C0B0A0908070605ull);
  EXPECT_EQ(r.money, 0x100F0E0Du);
  EXPECT_EQ(r.hp, 0x36353433u);  // offset 50
  EXPECT_EQ(r.sp, 0x3C3B);       // offset 58
  EXPECT_EQ(r.job, 0x4241);      // offset 64
  EXPECT_EQ(r.bodyPalette, 0x5857);
  EXPECT_EQ(std::string(r.name, 24), std::string(reinterpret_cast<const char*>(&bytes[88]), 24));
  EXPECT_EQ(r.name[24], 0) << "a name that fills its field is still terminated";
  EXPECT_EQ(r.stats[0], 113);
  EXPECT_EQ(r.slot, 119);
  EXPECT_EQ(r.deleteTime, 0x8E8D8C8B);  // offset 138
  EXPECT_EQ(r.renameAllowance, static_cast<int32_t>(0x9A999897u));
  EXPECT_EQ(r.sex, 155);
  Bytes written;
  r.Write(written);
  EXPECT_EQ(written, bytes);
}

TEST(CharacterRecordTest, ShortInputIsRefusedAndLeavesTheRecord) {
  Bytes bytes(154, 0xAA);
  CharacterRecord r;
  r.charId = 7;
  EXPECT_FALSE(CharacterRecord::Read(bytes, r));
  EXPECT_EQ(r.charId, 7u);
}

TEST(CharacterRecordTest, MapNameTakesTheRswExtensionOnlyWhenItHasOne) {
  CharacterRecord r;
  std::strcpy(r.mapName, "prontera.gat");
  r.MapNameToRsw();
  EXPECT_STREQ(r.mapName, "prontera.rsw");
  std::strcpy(r.mapName, "ab");
  r.MapNameToRsw();
  EXPECT_STREQ(r.mapName, "ab");
  std::strcpy(r.mapName, "abcd");
  r.MapNameToRsw();
  EXPECT_STREQ(r.mapName, "abcd");
  std::strcpy(r.mapName, "a.gat");
  r.MapNameToRsw();
  EXPECT_STREQ(r.mapName, "a.rsw");
}

TEST(ServerEntryTest, ReadsTheAddressInNetworkOrderAndTerminatesItsTexts) {
  serverpackets::ServerInfo info;
  info.ip[0] = 10, info.ip[1] = 0, info.ip[2] = 2, info.ip[3] = 15;
  info.port = 6121;
  info.name = std::string(20, 'N');  // fills the field: no terminator on the wire
  info.load = 2;
  info.kind = 4;
  info.isNew = 1;
  info.host = "chars.example:6121";
  const Bytes bytes = serverpackets::ServerEntryBytes(info);
  ASSERT_EQ(bytes.size(), 160u);
  ServerEntry e;
  ASSERT_TRUE(ServerEntry::Read(bytes, e));
  EXPECT_EQ(e.DottedAddress(), "10.0.2.15");
  EXPECT_EQ(e.port, 6121);
  EXPECT_EQ(std::string(e.name), std::string(20, 'N'));
  EXPECT_EQ(e.load, 2);
  EXPECT_EQ(e.kind, 4);
  EXPECT_EQ(e.isNew, 1);
  EXPECT_STREQ(e.host, "chars.example:6121");
  Bytes written;
  e.Write(written);
  EXPECT_EQ(written, bytes);
}

TEST(BillingBlockTest, NumbersAreBigEndianOnFourByteBoundaries) {
  const Bytes bytes = {7, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0x0E, 0x10, 0, 0, 0x1C, 0x20};
  BillingBlock b;
  ASSERT_TRUE(BillingBlock::Read(bytes, b));
  EXPECT_EQ(b.first, 7);
  EXPECT_EQ(b.code, 100u);
  EXPECT_EQ(b.time1, 3600u);
  EXPECT_EQ(b.time2, 7200u);
}

struct BillingCase {
  uint32_t code, time1, time2;
  const char* expected;
};

class BillingTextTest : public ::testing::TestWithParam<BillingCase> {
 protected:
  void SetUp() override {
    SetMsgStringForTest(533, "M%d");
    SetMsgStringForTest(534, "A%d:%d:%d");
    SetMsgStringForTest(536, "B%d:%d:%d");
    SetMsgStringForTest(537, "C%d:%d:%d");
    SetMsgStringForTest(538, "D%d");
    SetMsgStringForTest(541, "E");
    SetMsgStringForTest(100, "none");
  }
  void TearDown() override {
    for (int id : {533, 534, 536, 537, 538, 541, 100}) SetMsgStringForTest(id, nullptr);
  }
};

TEST_P(BillingTextTest, FormatsTheCodesTimes) {
  BillingBlock b;
  b.code = GetParam().code;
  b.time1 = GetParam().time1;
  b.time2 = GetParam().time2;
  EXPECT_EQ(FormatBillingText(b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, BillingTextTest,
                         ::testing::Values(BillingCase{100, 600, 0, "M10"}, BillingCase{200, 3661, 0, "A1:1:1"},
                                           BillingCase{400, 100, 3761, "B1:1:1"}, BillingCase{500, 61, 9, "C0:1:1"},
                                           BillingCase{500, 0, 9, "D9"}, BillingCase{800, 0, 0, "E"},
                                           BillingCase{900, 0, 0, "none"}));

}  // namespace
