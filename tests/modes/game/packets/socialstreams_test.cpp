// The fuzz seeds of the social and companion packets played through the packet pass: a stream of
// every id with names that fill their fields and partial entries leaves lists of whole entries,
// and lists that claim no length or more than 32,767 bytes apply nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/requestvalues.h"
#include "context/socialextras.h"
#include "network/connection.h"
#include "support/game_packet_fixture.h"

namespace {

std::vector<uint8_t> ReadSocialSeed(const std::string& name) {
  std::ifstream in(std::string(KES_SOURCE_DIR) + "/tests/fuzz/seeds/gamepackets/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SocialStreams : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    RequestValues.Reset();
    SocialExtras.Reset();
    for (int32_t id = 110001; id <= 110004; ++id) AddTracedActor(id);
  }
  void TearDown() override {
    RequestValues.Reset();
    SocialExtras.Reset();
    GamePacketTest::TearDown();
  }
  void Play(const std::string& name) {
    const std::vector<uint8_t> bytes = ReadSocialSeed(name);
    ASSERT_GT(bytes.size(), 1u) << name;
    // The first byte is the fuzz target's flags; the rest arrives from the server.
    InstanceCKesConnection()->PrependReceived(static_cast<int>(bytes.size() - 1), bytes.data() + 1);
    for (int frame = 0; frame < 3; ++frame) mode->DispatchPackets();
  }
};

TEST_F(SocialStreams, EveryIdOfTheStreamKeepsWholeEntriesAndNamesWithinTheirFields) {
  Play("social_and_companion_lists");
  // The older party list came last of the party lists: its two whole entries.
  ASSERT_EQ(context->m_party.m_partyList.size(), 2u);
  EXPECT_EQ(context->m_party.m_partyList[0].m_name, std::string(24, 'W'));
  EXPECT_EQ(context->m_party.m_partyList[1].m_name, "%s%n");
  EXPECT_LE(context->m_party.m_partyName.size(), 24u);
  for (const CPartyMemberRecord& f : context->m_friendList) EXPECT_LE(f.m_name.size(), 24u);
  EXPECT_EQ(context->m_mercName, std::string(24, '5'));
  EXPECT_EQ(context->m_homunName, std::string(24, 'W'));
  EXPECT_EQ(context->m_homun.fullness, 5);
}

TEST_F(SocialStreams, ListsThatClaimNoLengthOrTooMuchApplyNothing) {
  for (const char* name : {"social_lists_of_no_length", "social_list_0ae5_of_32768", "social_list_00fb_of_32768",
                           "social_list_0201_of_32768", "social_list_00db_of_32768", "social_list_0162_of_32768",
                           "social_list_01a6_of_32768", "social_list_0abe_of_32768"}) {
    SCOPED_TRACE(name);
    context->m_party.m_partyName = "kept";
    Play(name);
    InstanceCKesConnection()->ResetQueues();
    EXPECT_TRUE(context->m_party.m_partyList.empty());
    EXPECT_EQ(context->m_party.m_partyName, "kept");
    EXPECT_TRUE(context->m_friendList.empty());
  }
}

}  // namespace
