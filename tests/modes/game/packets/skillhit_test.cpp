// Skills used on actors and on cells: the records the caster takes, the mode's call-out or a
// monster's silence, and the rows of the skill tables: the facing quarters, the simplified
// effects, the psychic wave's passes (at most 20), the scattered effects and the ring on a seeded
// draw.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "effects/classes/dummyeffectlauncher.h"
#include "effects/classes/effect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/packets/skillhitsteps.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/effect_class_scope.h"
#include "support/game_packet_fixture.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

constexpr int32_t kHitCasterId = 110001;
constexpr int32_t kHitTargetId = 110002;

// A class effect that keeps the value it was handed.
class NotedEffect : public CEffect {
 public:
  using CEffect::CEffect;
  void SetStartDelay(int value) override { param = value; }
  int32_t param = kSkillStepNoValue;
};

Bytes SkillHit(uint16_t skill, uint32_t caster, uint32_t target, int32_t damage, int16_t level, int16_t count) {
  Bytes p;
  Put16(p, kPacketSkillHit);
  Put16(p, skill);
  Put32(p, caster);
  Put32(p, target);
  Put32(p, 1000);
  Put32(p, 300);
  Put32(p, 200);
  Put32(p, static_cast<uint32_t>(damage));
  Put16(p, static_cast<uint16_t>(level));
  Put16(p, static_cast<uint16_t>(count));
  Put8(p, 6);
  return p;
}

Bytes SkillHitAtCell(uint16_t skill, uint32_t caster, uint32_t target, int16_t x, int16_t y) {
  Bytes p;
  Put16(p, kPacketSkillHitAtCell);
  Put16(p, skill);
  Put32(p, caster);
  Put32(p, target);
  Put32(p, 1000);
  Put32(p, 300);
  Put32(p, 200);
  Put16(p, static_cast<uint16_t>(x));
  Put16(p, static_cast<uint16_t>(y));
  Put16(p, static_cast<uint16_t>(-4));
  Put16(p, 3);
  Put16(p, 2);
  Put8(p, 8);
  return p;
}

Bytes GroundSkill(uint16_t skill, uint32_t caster, int16_t level, int16_t x, int16_t y) {
  Bytes p;
  Put16(p, kPacketGroundSkillUsed);
  Put16(p, skill);
  Put32(p, caster);
  Put16(p, static_cast<uint16_t>(level));
  Put16(p, static_cast<uint16_t>(x));
  Put16(p, static_cast<uint16_t>(y));
  Put32(p, 4321);
  return p;
}

class SkillHitPackets : public kestest::GamePacketTest {
 protected:
  static constexpr int32_t kFirstKind = 1280, kLastKind = 1560;

  void SetUp() override {
    GamePacketTest::SetUp();
    if (!InstanceCEffectMgr()) madeEffects = CEffectMgr::CreateInstance();
    for (int32_t kind = kFirstKind; kind <= kLastKind; ++kind) {
      probes.push_back(std::make_unique<kestest::ScopedEffectClass>(kind, [this, kind]() -> CEffect* {
        auto* effect = new NotedEffect(kind);
        made.push_back(effect);
        return effect;
      }));
    }
    context->m_isMinEffect = 0;
  }
  void TearDown() override {
    probes.clear();
    InstanceCEffectMgr()->ClearAll();
    if (madeEffects) CEffectMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  std::vector<int32_t> MadeKinds() const {
    std::vector<int32_t> kinds;
    for (const NotedEffect* e : made) kinds.push_back(e->GetKind());
    return kinds;
  }
  static std::vector<int32_t> LaunchedIds(const CGameActor& actor) {
    std::vector<int32_t> ids;
    for (const CKesEffect* e : actor.m_effectList) ids.push_back(e->GetEffectId());
    return ids;
  }

  std::vector<std::unique_ptr<kestest::ScopedEffectClass>> probes;
  std::vector<NotedEffect*> made;
  bool madeEffects = false;
};

TEST_F(SkillHitPackets, TheRecordCarriesTheHitAndTheCellOfItsForm) {
  AddTracedActor(kHitCasterId);
  Feed(SkillHitAtCell(28, kHitCasterId, kHitTargetId, 40, 41));
  ASSERT_EQ(MessagesTo(kHitCasterId), std::vector<int>{kActorMsgSkillOnActor});
  const SkillRecord& r = trace.front().skill;
  EXPECT_EQ(r.skill, 28);
  EXPECT_EQ(r.damage, -4);
  EXPECT_EQ(r.actionType, 8);
  EXPECT_EQ(r.targetId, kHitTargetId);
  EXPECT_EQ(r.startTime, 1000);
  EXPECT_EQ(r.level, 3);
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.cellX, 40);
  EXPECT_EQ(r.cellY, 41);
  EXPECT_EQ(r.attackMotion, 300);
  EXPECT_EQ(r.attackedMotion, 200);
  // A player's skill is called out by the mode with its level.
  ASSERT_EQ(MessagesTo(-1), std::vector<int>{kReqSkillShout});
  EXPECT_EQ(trace.back().a1, 28);
  EXPECT_EQ(trace.back().a3, 3);
  trace.clear();
  Feed(SkillHit(28, kHitCasterId, kHitTargetId, 70000, 5, 1));
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front().skill.damage, 70000);
  EXPECT_EQ(trace.front().skill.cellX, -1);
  EXPECT_EQ(trace.front().skill.cellY, -1);
}

TEST_F(SkillHitPackets, SkillOnThePlayerThatChangesNothing) {
  AddTracedActor(kHitCasterId);
  Feed(SkillHit(2242, kHitCasterId, kPlayerId, 10, 1, 1));
  EXPECT_TRUE(trace.empty());
  Feed(SkillHit(2242, kHitCasterId, kHitTargetId, 10, 1, 1));
  EXPECT_FALSE(trace.empty());
}

TEST_F(SkillHitPackets, Skill2203TurnsTheCasterWithoutATarget) {
  kestest::TracedActor* caster = AddTracedActor(kHitCasterId);
  Feed(SkillHit(2203, kHitCasterId, 999999, 10, 1, 1));
  EXPECT_EQ(caster->m_state, 7);
}

TEST_F(SkillHitPackets, TheFacingQuarterPicksTheCastersKind) {
  kestest::TracedActor* caster = AddTracedActor(kHitCasterId);
  AddTracedActor(kHitTargetId);
  struct Case {
    float facing;
    int32_t kind;
  } cases[] = {{90, 1380}, {0, 1382}, {45, 1381}, {200, 1383}, {270, 1382}, {450, 1380}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facing);
    made.clear();
    InstanceCEffectMgr()->ClearAll();
    caster->m_direction = c.facing;
    Feed(SkillHit(731, kHitCasterId, kHitTargetId, 10, 1, 1));
    ASSERT_EQ(MadeKinds(), (std::vector<int32_t>{c.kind, 1378, 1379}));
    EXPECT_EQ(made[0]->GetMasterId(), kHitCasterId);
    EXPECT_EQ(made[0]->param, 200);
    EXPECT_EQ(made[1]->GetMasterId(), kHitTargetId);
    EXPECT_EQ(made[1]->param, 350);
  }
  // The caster keeps the kind it has: only the target's are made again.
  made.clear();
  Feed(SkillHit(731, kHitCasterId, kHitTargetId, 10, 1, 1));
  EXPECT_EQ(MadeKinds(), (std::vector<int32_t>{1378, 1379}));
}

TEST_F(SkillHitPackets, SimplifiedEffectsMakeTheirOwnKinds) {
  AddTracedActor(kHitCasterId)->m_direction = 90;
  AddTracedActor(kHitTargetId);
  Feed(SkillHit(2477, kHitCasterId, kHitTargetId, 10, 1, 1));
  EXPECT_EQ(MadeKinds(), (std::vector<int32_t>{1360, 1361, 1358, 1359}));
  made.clear();
  context->m_isMinEffect = 1;
  Feed(SkillHit(2477, kHitCasterId, kHitTargetId, 10, 1, 1));
  EXPECT_EQ(MadeKinds(), (std::vector<int32_t>{1498, 1496, 1497}));
  made.clear();
  Feed(SkillHit(5004, kHitCasterId, kHitTargetId, 10, 1, 1));
  EXPECT_EQ(MadeKinds(), (std::vector<int32_t>{1388 + 139, 1526}));
}

TEST_F(SkillHitPackets, ThePsychicWaveMakesLevelPlusTwoPassesAtMostTwenty) {
  struct Case {
    int16_t level;
    size_t passes;
  } cases[] = {{0, 2}, {-1, 1}, {-2, 0}, {-32768, 0}, {18, 20}, {32767, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    made.clear();
    Feed(GroundSkill(736, kPlayerId, c.level, 5, 6));
    ASSERT_EQ(made.size(), 2 * c.passes);
    for (size_t k = 0; k < c.passes; ++k) {
      EXPECT_EQ(made[2 * k]->GetKind(), 1288);
      EXPECT_EQ(made[2 * k + 1]->GetKind(), 1289);
      EXPECT_EQ(made[2 * k]->param, static_cast<int32_t>(500 * k));
      EXPECT_EQ(made[2 * k + 1]->param, static_cast<int32_t>(500 * k));
    }
  }
}

TEST_F(SkillHitPackets, AMonsterOnTheGroundIsNoCasterOfTheTable) {
  kestest::TracedActor* monster = AddTracedActor(kHitCasterId);
  monster->m_job = 1002;
  Feed(GroundSkill(541, kHitCasterId, 1, 5, 6));
  EXPECT_EQ(LauncherCount(), 0u);
  EXPECT_TRUE(MessagesTo(-1).empty());
  ASSERT_EQ(MessagesTo(kHitCasterId), std::vector<int>{kActorMsgSkillOnCell});
  EXPECT_EQ(trace.front().ground.skill, 541);
  EXPECT_EQ(trace.front().ground.startTime, 4321);
  EXPECT_EQ(trace.front().ground.cellX, 5);
  EXPECT_EQ(trace.front().ground.cellY, 6);
  EXPECT_EQ(trace.front().ground.level, 1);
  // Its own ground skill 712 shows effect 409; the player's does not.
  Feed(GroundSkill(712, kHitCasterId, 1, 5, 6));
  EXPECT_EQ(LaunchedIds(*monster), std::vector<int32_t>{409});
  Feed(GroundSkill(712, kPlayerId, 1, 5, 6));
  EXPECT_TRUE(LaunchedIds(*tracedPlayer).empty());
  // The player's 541 makes its launcher and is called out.
  Feed(GroundSkill(541, kPlayerId, 1, 5, 6));
  EXPECT_EQ(LauncherCount(), 1u);
  EXPECT_EQ(MessagesTo(-1), (std::vector<int>{kReqSkillShout, kReqSkillShout}));
}

TEST_F(SkillHitPackets, ScatteredEffectsStandWhereTheDrawsPutThem) {
  AddTracedActor(kHitCasterId);
  AddTracedActor(kHitTargetId)->m_pos = CVec3{100, 2, 50};
  SRand(77);
  const float step = static_cast<float>(Rand() % 5 + 8) * 10.0f;
  struct Expected {
    int32_t kind;
    float x, z;
  };
  std::vector<Expected> expected;
  for (int i = 0; i < 3; ++i) {
    const float r = static_cast<float>(Rand() % 10) + 5.0f;
    const int32_t kind = 1443 + Rand() % 3;
    const float a = static_cast<float>(i) * step * std::numbers::pi_v<float> / 180.0f;
    expected.push_back({kind, 100 + r * std::cos(a), 50 - r * std::sin(a)});
  }
  SRand(77);
  Feed(SkillHit(2204, kHitCasterId, kHitTargetId, 10, 1, 1));
  ASSERT_EQ(made.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(made[i]->GetKind(), expected[i].kind);
    EXPECT_EQ(made[i]->GetMasterId(), 0);
    EXPECT_NEAR(made[i]->GetPosition().x, expected[i].x, 1e-3);
    EXPECT_FLOAT_EQ(made[i]->GetPosition().y, 2.0f);
    EXPECT_NEAR(made[i]->GetPosition().z, expected[i].z, 1e-3);
  }
}

TEST_F(SkillHitPackets, TheRingStandsAroundTheTargetThenOnIt) {
  AddTracedActor(kHitTargetId)->m_pos = CVec3{100, 2, 50};
  for (uint32_t seed : {3u, 19u, 2024u}) {
    SCOPED_TRACE(seed);
    made.clear();
    SRand(seed);
    std::vector<std::pair<int32_t, int32_t>> offsets;
    for (int v = 0; v < 4; ++v) {
      int32_t dx = Rand() % 3 * 5, dz = Rand() % 3 * 5;
      const int32_t q = Rand() % 4;
      if (dx == 10 && dz == 10) (Rand() % 2 == 0 ? dx : dz) = 5;
      if (q == 0 || q == 2) dx = -dx;
      if (q == 1 || q == 2) dz = -dz;
      offsets.emplace_back(dx, dz);
    }
    SRand(seed);
    // Without a caster the table still runs for the target.
    Feed(SkillHit(2261, 999999, kHitTargetId, 10, 1, 1));
    ASSERT_EQ(made.size(), 10u);
    for (size_t v = 0; v < 4; ++v) {
      for (size_t k = 0; k < 2; ++k) {
        const NotedEffect* e = made[2 * v + k];
        EXPECT_EQ(e->GetKind(), k == 0 ? 1355 : 1356);
        EXPECT_EQ(e->param, static_cast<int32_t>(90 * (v + 1)));
        EXPECT_FLOAT_EQ(e->GetPosition().x, 100.0f + static_cast<float>(offsets[v].first));
        EXPECT_FLOAT_EQ(e->GetPosition().z, 50.0f + static_cast<float>(offsets[v].second));
      }
    }
    EXPECT_EQ(made[8]->GetMasterId(), kHitTargetId);
    EXPECT_EQ(made[8]->param, kSkillStepNoValue);
    EXPECT_EQ(made[9]->GetKind(), 1356);
  }
}

}  // namespace
