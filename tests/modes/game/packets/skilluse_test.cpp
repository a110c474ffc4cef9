// Skill uses: the level bands and numbers of the rows, the clamped level, a failed use, a source or
// target out of view, the announcement's third value, rows that show nothing, rows that depend on
// what the actor already carries, and the ring's random angles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actors/actormessages.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "effects/scripted/keseffect.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

constexpr uint32_t kSourceId = 120001;
constexpr uint32_t kTargetId = 130001;

Bytes SkillUse32(uint16_t skill, int32_t level, uint32_t target, uint32_t source, uint8_t result) {
  Bytes p;
  Put16(p, kPacket09CB);
  Put16(p, skill);
  Put32(p, static_cast<uint32_t>(level));
  Put32(p, target);
  Put32(p, source);
  Put8(p, result);
  return p;
}
Bytes SkillUse16(uint16_t skill, int16_t level, uint32_t target, uint32_t source, uint8_t result) {
  Bytes p;
  Put16(p, kPacket011A);
  Put16(p, skill);
  Put16(p, static_cast<uint16_t>(level));
  Put32(p, target);
  Put32(p, source);
  Put8(p, result);
  return p;
}

class SkillUsePackets : public kestest::GamePacketTest {
 protected:
  static std::vector<int32_t> LaunchedIds(const CGameActor& actor) {
    std::vector<int32_t> ids;
    for (const CKesEffect* e : actor.m_effectList) ids.push_back(e->GetEffectId());
    return ids;
  }
  const kestest::TracedMessage* Last(int32_t receiver, int message) const {
    const kestest::TracedMessage* found = nullptr;
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == receiver && m.message == message) found = &m;
    }
    return found;
  }
};

TEST_F(SkillUsePackets, HealingBandsFollowTheLevelAndShowItInGreen) {
  struct Case {
    int32_t level, effect;
  };
  for (const Case c : {Case{199, 7}, Case{200, 312}, Case{2000, 313}, Case{4000, 325}}) {
    kestest::TracedActor* target = AddTracedActor(static_cast<int32_t>(kTargetId + c.level));
    Feed(SkillUse32(28, c.level, kTargetId + c.level, kSourceId, 1));
    EXPECT_EQ(LaunchedIds(*target), std::vector<int32_t>{c.effect}) << c.level;
    const kestest::TracedMessage* number = Last(target->m_gid, kActorMsgShowNumber);
    ASSERT_NE(number, nullptr) << c.level;
    EXPECT_EQ(number->a1, c.level);
    EXPECT_EQ(static_cast<uint32_t>(number->a2), 0xFF00FF00u);
  }
}

TEST_F(SkillUsePackets, TheClampedLevelKeepsLargeValuesOnlyForItsOwnSkill) {
  kestest::TracedActor* target = AddTracedActor(static_cast<int32_t>(kTargetId));
  for (const auto& [level, shown] : {std::pair{0, 1}, std::pair{-1, 1}, std::pair{37, 37}}) {
    Feed(SkillUse16(9, static_cast<int16_t>(level), kTargetId, kSourceId, 1));
    const kestest::TracedMessage* number = Last(target->m_gid, kActorMsgShowNumber);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->a1, shown) << level;
  }
}

TEST_F(SkillUsePackets, AFailedUseAnnouncesAndTurnsButShowsNothing) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSourceId));
  kestest::TracedActor* target = AddTracedActor(static_cast<int32_t>(kTargetId));
  target->m_pos = CVec3{50, 0, 0};
  Feed(SkillUse32(28, 500, kTargetId, kSourceId, 0));
  EXPECT_TRUE(LaunchedIds(*target).empty());
  EXPECT_EQ(Last(target->m_gid, kActorMsgShowNumber), nullptr);
  ASSERT_NE(Last(-1, kReqSkillShout), nullptr);
  EXPECT_EQ(Last(-1, kReqSkillShout)->a1, 28);
  EXPECT_NE(source->m_direction, 0.0f);
}

TEST_F(SkillUsePackets, ASourceOutOfViewIsNotAnnouncedAndTargetRowsStillRun) {
  kestest::TracedActor* target = AddTracedActor(static_cast<int32_t>(kTargetId));
  Feed(SkillUse32(28, 250, kTargetId, kSourceId, 1));
  EXPECT_EQ(Last(-1, kReqSkillShout), nullptr);
  EXPECT_EQ(LaunchedIds(*target), std::vector<int32_t>{312});
}

TEST_F(SkillUsePackets, TheAnnouncementOfTheTwoNumberSkillsCarriesTheTarget) {
  AddTracedActor(static_cast<int32_t>(kSourceId));
  Feed(SkillUse32(334, 250, kTargetId, kSourceId, 1));
  ASSERT_NE(Last(-1, kReqSkillShout), nullptr);
  EXPECT_EQ(Last(-1, kReqSkillShout)->a3, static_cast<intptr_t>(kTargetId));
  Feed(SkillUse32(28, 250, kTargetId, kSourceId, 1));
  EXPECT_EQ(Last(-1, kReqSkillShout)->a3, 250);
}

TEST_F(SkillUsePackets, EmptyRowsShowNothingAndOwnIdsAreThePlayer) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSourceId));
  Feed(SkillUse32(2304, 5, kPlayerId, kSourceId, 1));
  EXPECT_TRUE(LaunchedIds(*source).empty());
  EXPECT_TRUE(LaunchedIds(*tracedPlayer).empty());
  // The player as target of a target row.
  Feed(SkillUse32(6, 1, kPlayerId, kSourceId, 1));
  EXPECT_EQ(LaunchedIds(*tracedPlayer), std::vector<int32_t>{67});
}

TEST_F(SkillUsePackets, RowsThatLookAtWhatTheActorCarries) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSourceId));
  // 411: the first use launches 442; while 442 is carried without 443, nothing more.
  Feed(SkillUse32(411, 1, 0, kSourceId, 1));
  Feed(SkillUse32(411, 1, 0, kSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), std::vector<int32_t>{442});
  source->LaunchEffect(443, CVec3(), 0.0f);
  Feed(SkillUse32(411, 1, 0, kSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), (std::vector<int32_t>{442, 443, 444}));

  // 395: once only.
  kestest::TracedActor* other = AddTracedActor(static_cast<int32_t>(kSourceId + 1));
  Feed(SkillUse32(395, 1, 0, kSourceId + 1, 1));
  Feed(SkillUse32(395, 1, 0, kSourceId + 1, 1));
  EXPECT_EQ(LaunchedIds(*other), std::vector<int32_t>{394});
}

TEST_F(SkillUsePackets, TheShadowFormAimsOnlyWithBothIds) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSourceId));
  Feed(SkillUse32(2287, 1, 0, kSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), std::vector<int32_t>{826});
  Feed(SkillUse32(2287, 1, kTargetId, kSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), (std::vector<int32_t>{826, 826, 819}));
}

TEST_F(SkillUsePackets, TheLevelPicksTheWindEffect) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSourceId));
  Feed(SkillUse32(425, 3, 0, kSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), (std::vector<int32_t>{461, 469}));
}

TEST_F(SkillUsePackets, TheRingLaunchesTenAimedEffects) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSourceId));
  AddTracedActor(static_cast<int32_t>(kTargetId));
  SRand(7);
  Feed(SkillUse32(720, 1, kTargetId, kSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), std::vector<int32_t>(10, 801));
}

}  // namespace
