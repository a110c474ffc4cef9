#include "network/packetidkeygen.h"

#include <gtest/gtest.h>

#include "network/connection.h"
#include "network/reassemblypacketmgr.h"

namespace {

class KeyGen : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(CReassemblyPacketMgr::CreateInstance()); }
  void TearDown() override { CReassemblyPacketMgr::DestroyInstance(); }
};

TEST_F(KeyGen, ManagerOwnsTheGenerator) {
  EXPECT_FALSE(CReassemblyPacketMgr::CreateInstance());
  ASSERT_NE(InstanceCPacketIdKeyGen(), nullptr);
  EXPECT_TRUE(InstanceCReassemblyPacketMgr()->Succeeded());
  CReassemblyPacketMgr::DestroyInstance();
  EXPECT_EQ(InstanceCPacketIdKeyGen(), nullptr);
  EXPECT_EQ(InstanceCReassemblyPacketMgr(), nullptr);
  CReassemblyPacketMgr::DestroyInstance();  // harmless when gone
  ASSERT_TRUE(CReassemblyPacketMgr::CreateInstance());
}

TEST_F(KeyGen, ZeroWordsGiveZeroKeys) {
  CPacketIdKeyGen* keys = InstanceCPacketIdKeyGen();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(keys->Next(0), 0);
}

TEST_F(KeyGen, SequenceWrapsAndResets) {
  CPacketIdKeyGen* keys = InstanceCPacketIdKeyGen();
  keys->SetWords(0xFFFFFFFF, 0x343FD, 0x269EC3);
  uint32_t state = 0xFFFFFFFF;
  for (int i = 0; i < 100; ++i) {
    state = state * 0x343FDu + 0x269EC3u;
    uint16_t key = keys->Next(0);
    EXPECT_EQ(key, (state >> 16) & 0x7FFF);
    EXPECT_LE(key, 0x7FFF);
  }
  EXPECT_EQ(keys->Next(2), 0);
  EXPECT_EQ(keys->Next(0), 0);  // the state stays 0
}

TEST_F(KeyGen, SendingTakesOneKeyPerPacketEvenWhenDropped) {
  InstanceCPacketIdKeyGen()->SetWords(1, 0x343FD, 0x269EC3);
  uint32_t state = 1 * 0x343FDu + 0x269EC3u;
  uint16_t expectedKey = (state >> 16) & 0x7FFF;
  CKesConnection connection;
  uint8_t packet[4] = {0x11, 0x8B, 0xF4, 0x07};  // 0x8B11: the XOR never reaches the top bit
  EXPECT_FALSE(connection.SendPacket(4, packet));  // no connection: dropped, but the id is scrambled
  EXPECT_EQ(GetPacketId(packet), 0x8B11 ^ expectedKey);
  EXPECT_EQ(packet[1] & 0x80, 0x80);

  connection.SetDisabled(true);
  uint8_t other[2] = {0x21, 0x08};
  uint32_t before = state;
  EXPECT_FALSE(connection.SendPacket(2, other));
  EXPECT_EQ(GetPacketId(other), 0x821);  // unchanged, and no key taken:
  before = before * 0x343FDu + 0x269EC3u;
  EXPECT_EQ(InstanceCPacketIdKeyGen()->Next(0), (before >> 16) & 0x7FFF);
}

}  // namespace
