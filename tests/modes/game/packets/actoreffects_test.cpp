// Effects on actors: the recovery number of another actor leaves the player's HP, the player's own
// HP saturates, the numbered effects skip the player, an effect that a stop does not end still lets
// the removal end, and the text over an actor is cut with its NUL.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;

class ActorEffectPackets : public kestest::GamePacketTest {
 protected:
  static constexpr int32_t kOtherId = 2000099;
  static Bytes IdAndValue(uint16_t id, uint32_t actor, int32_t value) {
    Bytes p;
    Put16(p, id);
    Put32(p, actor);
    Put32(p, static_cast<uint32_t>(value));
    return p;
  }
  static Bytes Recovery(uint32_t actor, int32_t effect, int32_t amount) {
    Bytes p = IdAndValue(kPacketRecoveryEffect, actor, effect);
    Put32(p, static_cast<uint32_t>(amount));
    return p;
  }
  std::vector<kestest::TracedMessage> Numbers(int32_t receiver) const {
    std::vector<kestest::TracedMessage> out;
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == receiver && m.message == kActorMsgShowNumber) out.push_back(m);
    }
    return out;
  }
};

TEST_F(ActorEffectPackets, ARecoveryOfAnotherActorShowsItsNumberOnly) {
  AddTracedActor(kOtherId);
  context->m_hp = 40;
  Feed(Recovery(kOtherId, 331, 25));
  ASSERT_EQ(Numbers(kOtherId).size(), 1u);
  EXPECT_EQ(Numbers(kOtherId)[0].a1, 25);
  EXPECT_EQ(static_cast<uint32_t>(Numbers(kOtherId)[0].a2), 0xFF00FF00u);
  EXPECT_EQ(context->m_hp, 40);
}

// The player's HP by amount: added, and held at the ends of 32 bits.
struct RecoveryCase {
  int32_t hp, amount, after;
};

TEST_F(ActorEffectPackets, ThePlayersRecoverySaturates) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const RecoveryCase cases[] = {{40, 25, 65}, {kMax - 1, 5, kMax}, {kMin + 1, -5, kMin}};
  for (const RecoveryCase& c : cases) {
    SCOPED_TRACE(c.amount);
    context->m_hp = c.hp;
    Feed(Recovery(kPlayerId, 331, c.amount));
    EXPECT_EQ(context->m_hp, c.after);
  }
  trace.clear();
  Feed(Recovery(kPlayerId, 400, 5));
  EXPECT_TRUE(Numbers(static_cast<int32_t>(kPlayerId)).empty()) << "an effect without a colour shows nothing";
}

TEST_F(ActorEffectPackets, NumberedEffectsSkipThePlayer) {
  AddTracedActor(kOtherId);
  Feed(IdAndValue(kPacketNumberedActorEffect, kPlayerId, 0));
  EXPECT_TRUE(MessagesTo(static_cast<int32_t>(kPlayerId)).empty());
  EXPECT_TRUE(tracedPlayer->m_effectList.empty());
}

TEST_F(ActorEffectPackets, ARemovalThatTakesNothingAwayEnds) {
  kestest::TracedActor* actor = AddTracedActor(kOtherId);
  ASSERT_NE(actor->LaunchEffect(5, CVec3{}, 0.0f), nullptr);
  trace.clear();
  // The traced actor takes the stop message and keeps its effect: the loop must still end.
  Feed(IdAndValue(kPacketRemoveEffect, kOtherId, 5));
  EXPECT_EQ(MessagesTo(kOtherId), std::vector<int>{kEffectMsgStop});
  EXPECT_TRUE(actor->HasEffect(5));
}

// The text over an actor: its bytes up to the first NUL, at most 255 of them.
struct TextCase {
  std::string bytes;
  std::string shown;
};

TEST_F(ActorEffectPackets, TheTextOverAnActorIsCutWithItsNul) {
  AddTracedActor(kOtherId);
  const TextCase cases[] = {
      {"hi", "hi"}, {std::string("a\0b", 3), "a"}, {std::string(300, 'x'), std::string(255, 'x')}};
  for (const TextCase& c : cases) {
    trace.clear();
    Bytes p;
    Put16(p, kPacketActorText);
    Put16(p, static_cast<uint16_t>(8 + c.bytes.size()));
    Put32(p, kOtherId);
    p.insert(p.end(), c.bytes.begin(), c.bytes.end());
    Feed(p);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].text, c.shown);
  }
}

TEST_F(ActorEffectPackets, ActorValuesReachAnActorOfTheWorldAndThePlayer) {
  AddTracedActor(kOtherId);
  for (uint32_t id : {static_cast<uint32_t>(kOtherId), kPlayerId}) {
    trace.clear();
    Bytes p;
    Put16(p, kPacketActorValues);
    Put32(p, id);
    Put16(p, 7);
    Put16(p, static_cast<uint16_t>(-3));
    Feed(p);
    ASSERT_EQ(trace.size(), 1u) << id;
    EXPECT_EQ(trace[0].receiver, static_cast<int32_t>(id));
    EXPECT_EQ(trace[0].message, kActorMsgJumpToCell);
    EXPECT_EQ(trace[0].a1, 7);
    EXPECT_EQ(trace[0].a2, -3);
  }
}

// A link: made only between two actors there, let go of whichever is there.
TEST_F(ActorEffectPackets, ALinkDarkensAndHoldsBothActorsAndLetsGo) {
  auto link = [](uint32_t first, uint32_t second, uint32_t on) {
    Bytes p = IdAndValue(kPacketActorLink, first, static_cast<int32_t>(second));
    Put32(p, on);
    return p;
  };
  kestest::TracedActor* first = AddTracedActor(kOtherId);
  Feed(link(kOtherId, kOtherId + 1, 1));
  EXPECT_EQ(first->m_keyedValues.Get(3), 0) << "the second actor is missing";
  EXPECT_EQ(first->m_shadeFlags[1], 0);
  EXPECT_EQ(first->m_scriptPairActive, 0);

  Feed(link(kOtherId, kPlayerId, 1));
  for (CGameActor* actor : {static_cast<CGameActor*>(first), static_cast<CGameActor*>(tracedPlayer)}) {
    EXPECT_EQ(actor->m_keyedValues.Get(3), 1);
    EXPECT_EQ(actor->m_shadeFlags[1], 1);
    EXPECT_EQ(actor->GetArgb(), 0xFF404040u) << "darkened, the alpha kept";
  }
  EXPECT_EQ(first->m_scriptPairActive, 1) << "the first holds its pose";
  EXPECT_EQ(first->m_scriptAction, 96);
  const uint32_t heldUntil = first->m_scriptEndTime;
  EXPECT_EQ(first->m_shadeFlags[0], 0);
  EXPECT_EQ(tracedPlayer->m_shadeFlags[0], 1) << "the second holds its frame";
  EXPECT_EQ(tracedPlayer->m_scriptPairActive, 0);

  Feed(link(kOtherId, kOtherId + 1, 0));
  EXPECT_EQ(first->m_keyedValues.Get(3), 0);
  EXPECT_EQ(first->m_shadeFlags[1], 0);
  EXPECT_EQ(first->GetArgb(), 0xFFFFFFFFu);
  EXPECT_LT(first->m_scriptEndTime, heldUntil - 1000000u) << "the pose ends at once";
  EXPECT_EQ(tracedPlayer->m_keyedValues.Get(3), 1) << "not named by the release";

  Feed(link(kOtherId + 5, kPlayerId, 0));
  EXPECT_EQ(tracedPlayer->m_keyedValues.Get(3), 0);
  EXPECT_EQ(tracedPlayer->m_shadeFlags[0], 0);
  EXPECT_EQ(tracedPlayer->GetArgb(), 0xFFFFFFFFu);
}

}  // namespace
