// The server-time answer: the first of a map sets the clock, later ones adjust it four readings at
// a time, and each answer's round trip joins the recent values.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "modes/game/keepalivestate.h"
#include "network/packetids.h"
#include "support/game_packet_fixture.h"

namespace {

std::vector<uint8_t> ServerTime(uint32_t tick) {
  std::vector<uint8_t> p{static_cast<uint8_t>(kPacketServerTime), static_cast<uint8_t>(kPacketServerTime >> 8)};
  for (int i = 0; i < 4; ++i) p.push_back(static_cast<uint8_t>(tick >> (8 * i)));
  return p;
}

class ServerTimeAnswer : public kestest::GamePacketTest {};

TEST_F(ServerTimeAnswer, TheFirstAnswerSetsTheClockLaterOnesAdjustIt) {
  const uint32_t now = clock.Milliseconds();
  GameModeKeepAlive(*mode).m_keepAliveTime = now - 40;
  context->m_serverTimeOffset = 0;
  // The first answer is taken even though it runs 5 s behind the estimate.
  ASSERT_EQ(Feed(ServerTime(now - 5000)), GamePacketResult::kHandled);
  EXPECT_EQ(context->m_serverTimeOffset, 5000u);
  EXPECT_EQ(GameModeKeepAlive(*mode).m_keepAliveFlag, 1);
  EXPECT_EQ(context->m_recentAverage, 40u);
  // Later answers 150 ms behind the estimate move it back by 144 ms on the fourth.
  for (int i = 0; i < 3; ++i) Feed(ServerTime(now - 5150));
  EXPECT_EQ(context->m_serverTimeOffset, 5000u);
  Feed(ServerTime(now - 5150));
  EXPECT_EQ(context->m_serverTimeOffset, 5144u);
  // An answer ahead of the estimate is taken at once.
  Feed(ServerTime(now - 100));
  EXPECT_EQ(context->m_serverTimeOffset, 100u);
}

}  // namespace
