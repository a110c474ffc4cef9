// A party member's two values: stored on the member and shown by the party windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "context/windownotices.h"
#include "network/packetids.h"
#include "support/context_fakes.h"
#include "support/game_packet_fixture.h"
#include "ui/windowids.h"

namespace {

std::vector<uint8_t> MemberValues(uint32_t accountId, uint16_t a, uint16_t b) {
  std::vector<uint8_t> p;
  auto put = [&p](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) p.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  put(kPacketPartyMemberValues, 2);
  put(accountId, 4);
  put(a, 2);
  put(b, 2);
  return p;
}

class PartyValues : public kestest::GamePacketTest {
 protected:
  bool PartyWindowTold() const {
    const kestest::WindowNoticeSpy::Told told{kWindowIdMessenger, contextwnd::kRefreshMessage, 0};
    return std::find(spy.told.begin(), spy.told.end(), told) != spy.told.end();
  }
  kestest::WindowNoticeSpy spy;
};

TEST_F(PartyValues, AMemberTakesBothValuesAndThePartyWindowsRefresh) {
  CPartyMemberRecord member;
  member.m_accountId = 5001;
  member.m_name = "Rika";
  context->m_party.UpdatePartyMemberRecord(member);
  ASSERT_EQ(Feed(MemberValues(5001, 0xFFFF, 12)), GamePacketResult::kHandled);
  CPartyMemberRecord found;
  context->m_party.FindPartyMemberById(found, 5001);
  EXPECT_EQ(found.m_pairA, 0xFFFF);
  EXPECT_EQ(found.m_pairB, 12);
  EXPECT_TRUE(PartyWindowTold());
}

TEST_F(PartyValues, AnUnknownMemberChangesNoOne) {
  CPartyMemberRecord member;
  member.m_accountId = 5001;
  member.m_name = "Rika";
  context->m_party.UpdatePartyMemberRecord(member);
  Feed(MemberValues(5002, 3, 4));
  CPartyMemberRecord found;
  context->m_party.FindPartyMemberById(found, 5001);
  EXPECT_EQ(found.m_pairA, 0);
  EXPECT_EQ(found.m_pairB, 0);
}

}  // namespace
