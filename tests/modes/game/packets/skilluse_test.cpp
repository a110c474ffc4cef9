// Skill uses: the level bands and numbers of the rows, the clamped level, a failed use, a source or
// target out of view, the announcement's third value, rows that show nothing, rows that depend on
// what the actor already carries, and the ring's random angles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "actors/actormessages.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "effects/classes/effect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "network/packetids.h"
#include "resources/attrres.h"
#include "serverpackets/mappackets.h"
#include "support/effect_class_scope.h"
#include "support/game_packet_fixture.h"
#include "support/map_writers.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

constexpr uint32_t kSkilluseSourceId = 120001;
constexpr uint32_t kUseTargetId = 130001;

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
    kestest::TracedActor* target = AddTracedActor(static_cast<int32_t>(kUseTargetId + c.level));
    Feed(SkillUse32(28, c.level, kUseTargetId + c.level, kSkilluseSourceId, 1));
    EXPECT_EQ(LaunchedIds(*target), std::vector<int32_t>{c.effect}) << c.level;
    const kestest::TracedMessage* number = Last(target->m_gid, kActorMsgShowNumber);
    ASSERT_NE(number, nullptr) << c.level;
    EXPECT_EQ(number->a1, c.level);
    EXPECT_EQ(static_cast<uint32_t>(number->a2), 0xFF00FF00u);
  }
}

TEST_F(SkillUsePackets, TheClampedLevelKeepsLargeValuesOnlyForItsOwnSkill) {
  kestest::TracedActor* target = AddTracedActor(static_cast<int32_t>(kUseTargetId));
  for (const auto& [level, shown] : {std::pair{0, 1}, std::pair{-1, 1}, std::pair{37, 37}}) {
    Feed(SkillUse16(9, static_cast<int16_t>(level), kUseTargetId, kSkilluseSourceId, 1));
    const kestest::TracedMessage* number = Last(target->m_gid, kActorMsgShowNumber);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->a1, shown) << level;
  }
}

TEST_F(SkillUsePackets, AFailedUseAnnouncesAndTurnsButShowsNothing) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  kestest::TracedActor* target = AddTracedActor(static_cast<int32_t>(kUseTargetId));
  target->m_pos = CVec3{50, 0, 0};
  Feed(SkillUse32(28, 500, kUseTargetId, kSkilluseSourceId, 0));
  EXPECT_TRUE(LaunchedIds(*target).empty());
  EXPECT_EQ(Last(target->m_gid, kActorMsgShowNumber), nullptr);
  ASSERT_NE(Last(-1, kReqSkillShout), nullptr);
  EXPECT_EQ(Last(-1, kReqSkillShout)->a1, 28);
  EXPECT_NE(source->m_direction, 0.0f);
}

TEST_F(SkillUsePackets, ASourceOutOfViewIsNotAnnouncedAndTargetRowsStillRun) {
  kestest::TracedActor* target = AddTracedActor(static_cast<int32_t>(kUseTargetId));
  Feed(SkillUse32(28, 250, kUseTargetId, kSkilluseSourceId, 1));
  EXPECT_EQ(Last(-1, kReqSkillShout), nullptr);
  EXPECT_EQ(LaunchedIds(*target), std::vector<int32_t>{312});
}

TEST_F(SkillUsePackets, TheAnnouncementOfTheTwoNumberSkillsCarriesTheTarget) {
  AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  Feed(SkillUse32(334, 250, kUseTargetId, kSkilluseSourceId, 1));
  ASSERT_NE(Last(-1, kReqSkillShout), nullptr);
  EXPECT_EQ(Last(-1, kReqSkillShout)->a3, static_cast<intptr_t>(kUseTargetId));
  Feed(SkillUse32(28, 250, kUseTargetId, kSkilluseSourceId, 1));
  EXPECT_EQ(Last(-1, kReqSkillShout)->a3, 250);
}

TEST_F(SkillUsePackets, EmptyRowsShowNothingAndOwnIdsAreThePlayer) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  Feed(SkillUse32(2304, 5, kPlayerId, kSkilluseSourceId, 1));
  EXPECT_TRUE(LaunchedIds(*source).empty());
  EXPECT_TRUE(LaunchedIds(*tracedPlayer).empty());
  // The player as target of a target row.
  Feed(SkillUse32(6, 1, kPlayerId, kSkilluseSourceId, 1));
  EXPECT_EQ(LaunchedIds(*tracedPlayer), std::vector<int32_t>{67});
}

TEST_F(SkillUsePackets, RowsThatLookAtWhatTheActorCarries) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  // 411: the first use launches 442; while 442 is carried without 443, nothing more.
  Feed(SkillUse32(411, 1, 0, kSkilluseSourceId, 1));
  Feed(SkillUse32(411, 1, 0, kSkilluseSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), std::vector<int32_t>{442});
  source->LaunchEffect(443, CVec3(), 0.0f);
  Feed(SkillUse32(411, 1, 0, kSkilluseSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), (std::vector<int32_t>{442, 443, 444}));

  // 395: once only.
  kestest::TracedActor* other = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId + 1));
  Feed(SkillUse32(395, 1, 0, kSkilluseSourceId + 1, 1));
  Feed(SkillUse32(395, 1, 0, kSkilluseSourceId + 1, 1));
  EXPECT_EQ(LaunchedIds(*other), std::vector<int32_t>{394});
}

TEST_F(SkillUsePackets, AStopThatRemovesNothingEndsTheRemoval) {
  // The traced actor keeps its effects through message 109: the removal asks once and goes on.
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  source->LaunchEffect(1072, CVec3(), 0.0f);
  Feed(SkillUse32(2564, 1, 0, kSkilluseSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), (std::vector<int32_t>{1072, 446}));
  size_t stops = 0;
  for (const kestest::TracedMessage& m : trace) stops += m.receiver == source->m_gid && m.message == kEffectMsgStop;
  EXPECT_EQ(stops, 1u);
}

TEST_F(SkillUsePackets, TheShadowFormAimsOnlyWithBothIds) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  Feed(SkillUse32(2287, 1, 0, kSkilluseSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), std::vector<int32_t>{826});
  Feed(SkillUse32(2287, 1, kUseTargetId, kSkilluseSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), (std::vector<int32_t>{826, 826, 819}));
}

TEST_F(SkillUsePackets, TheLevelPicksTheWindEffect) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  Feed(SkillUse32(425, 3, 0, kSkilluseSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), (std::vector<int32_t>{461, 469}));
}

TEST_F(SkillUsePackets, TheRingLaunchesTenAimedEffects) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  AddTracedActor(static_cast<int32_t>(kUseTargetId));
  SRand(7);
  Feed(SkillUse32(720, 1, kUseTargetId, kSkilluseSourceId, 1));
  EXPECT_EQ(LaunchedIds(*source), std::vector<int32_t>(10, 801));
}

// A class effect that notes where it stands and the value it was handed.
class PlacedEffect : public CEffect {
 public:
  PlacedEffect(int32_t kind, std::function<void(PlacedEffect&)> created)
      : CEffect(kind), m_created(std::move(created)) {}
  // The manager has placed the effect and named its master by now.
  void OnCreate() override {
    if (m_created) m_created(*this);
  }
  void SetStartDelay(int value) override { param = value; }
  int32_t param = -1;

 private:
  std::function<void(PlacedEffect&)> m_created;
};

// Class effects of the kinds the rows make are noted; the map has a grid of 20 x 20 cells.
class SkillUseEffects : public SkillUsePackets {
 protected:
  static constexpr int32_t kKinds[] = {1059, 1266, 1270, 1278, 1287, 1299, 1357, 1432, 1436, 1453, 1466};

  void SetUp() override {
    SkillUsePackets::SetUp();
    if (!InstanceCEffectMgr()) madeEffects = CEffectMgr::CreateInstance();
    for (int32_t kind : kKinds) {
      scopes.push_back(std::make_unique<kestest::ScopedEffectClass>(kind, [this, kind] {
        return new PlacedEffect(kind, [this, kind](PlacedEffect& effect) {
          made.push_back({kind, effect.GetPosition(), effect.GetMasterId(), effect.GetSourceId(), &effect});
        });
      }));
    }
    kestest::GatFile gat;
    gat.width = gat.height = 20;
    gat.cells.assign(400, {{0, 0, 0, 0}, 0});
    const kestest::Bytes bytes = kestest::MakeGat(gat);
    attr = std::make_unique<C3dAttr>();
    attr->Parse(bytes.data(), bytes.size());
    mode->GetWorld()->m_attr = attr.get();
    context->m_isMinEffect = 0;
  }
  void TearDown() override {
    scopes.clear();
    InstanceCEffectMgr()->ClearAll();
    if (madeEffects) CEffectMgr::DestroyInstance();
    mode->GetWorld()->m_attr = nullptr;
    SkillUsePackets::TearDown();
  }
  std::vector<int32_t> MadeKinds() const {
    std::vector<int32_t> kinds;
    for (const Made& m : made) kinds.push_back(m.kind);
    return kinds;
  }

  struct Made {
    int32_t kind;
    CVec3 at;
    int32_t master;
    int32_t source;
    PlacedEffect* effect;
  };
  std::vector<std::unique_ptr<kestest::ScopedEffectClass>> scopes;
  std::vector<Made> made;
  bool madeEffects = false;
  std::unique_ptr<C3dAttr> attr;
};

TEST_F(SkillUseEffects, GroundSkillsFaceTheirCellAndCellsOffTheGridTurnNothing) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  source->m_direction = 45.0f;
  Feed(SkillUse32(12, 1, (30u << 16) | 4u, kSkilluseSourceId, 1));
  EXPECT_EQ(source->m_direction, 45.0f) << "a cell off the grid";
  float x = 0, z = 0;
  ASSERT_TRUE(mode->CellToWorld(15, 4, x, z));
  Feed(SkillUse32(12, 1, (15u << 16) | 4u, kSkilluseSourceId, 1));
  CRenderObject facing;
  facing.m_pos = source->m_pos;
  facing.FaceToward(x, z);
  EXPECT_EQ(source->m_direction, facing.m_direction);
  EXPECT_TRUE(LaunchedIds(*source).empty()) << "an empty row";
}

TEST_F(SkillUseEffects, ABandOfAClassKindMakesTheClassEffectAndOthersStayScripted) {
  constexpr int32_t kHealRing = 312;
  kestest::ScopedEffectClass heal(kHealRing, [this] {
    return new PlacedEffect(kHealRing, [this](PlacedEffect& effect) {
      made.push_back({kHealRing, effect.GetPosition(), effect.GetMasterId(), effect.GetSourceId(), &effect});
    });
  });
  kestest::TracedActor* target = AddTracedActor(static_cast<int32_t>(kUseTargetId));
  target->m_pos = CVec3{30, 0, 40};
  Feed(SkillUse32(28, 250, kUseTargetId, kSkilluseSourceId, 1));
  ASSERT_EQ(MadeKinds(), std::vector<int32_t>{kHealRing});
  EXPECT_EQ(made[0].master, static_cast<int32_t>(kUseTargetId));
  EXPECT_EQ(made[0].at.z, 40.0f);
  EXPECT_TRUE(LaunchedIds(*target).empty());
  Feed(SkillUse32(28, 199, kUseTargetId, kSkilluseSourceId, 1));
  EXPECT_EQ(LaunchedIds(*target), std::vector<int32_t>{7}) << "a kind of no class";
}

TEST_F(SkillUseEffects, TheGridSpacesNineEffectsByTheCellSizeAndLevel) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  source->m_pos = CVec3{100, 7, 200};
  attr->SetCellSize(10);
  Feed(SkillUse32(5007, 3, 0, kSkilluseSourceId, 1));
  ASSERT_EQ(made.size(), 9u);
  size_t i = 0;
  for (int r = 1; r >= -1; --r) {
    for (int c = -1; c <= 1; ++c, ++i) {
      EXPECT_EQ(made[i].at.x, 100.0f + c * 50.0f) << i;
      EXPECT_EQ(made[i].at.y, 7.0f) << i;
      EXPECT_EQ(made[i].at.z, 200.0f + r * 50.0f) << i;
      EXPECT_EQ(made[i].master, 0) << i;
    }
  }
  // A level that would carry the spacing past any map stays a finite spacing.
  made.clear();
  Feed(SkillUse32(5007, INT32_MAX, 0, kSkilluseSourceId, 1));
  ASSERT_EQ(made.size(), 9u);
  for (const Made& m : made) EXPECT_TRUE(std::isfinite(m.at.x) && std::isfinite(m.at.z));
}

TEST_F(SkillUseEffects, TheMeteorScattersOneEffectInEachQuadrant) {
  kestest::TracedActor* target = AddTracedActor(static_cast<int32_t>(kUseTargetId));
  target->m_pos = CVec3{100, 0, 100};
  SRand(7);
  Feed(SkillUse32(2218, 1, kUseTargetId, kSkilluseSourceId, 1));
  EXPECT_EQ(MadeKinds(), (std::vector<int32_t>{1270, 1266, 1278, 1278, 1278, 1278}));
  ASSERT_EQ(made.size(), 6u);
  const int xSign[] = {1, 1, -1, -1}, zSign[] = {1, -1, -1, 1};
  for (size_t i = 0; i < 4; ++i) {
    const float dx = made[2 + i].at.x - 100.0f;
    const float dz = made[2 + i].at.z - (100.0f - 5.0f);
    EXPECT_GE(dx * xSign[i], 10.0f) << i;
    EXPECT_LE(dx * xSign[i], 34.0f) << i;
    EXPECT_GE(dz * zSign[i], 10.0f) << i;
    EXPECT_LE(dz * zSign[i], 34.0f) << i;
  }
  made.clear();
  context->m_isMinEffect = 1;
  Feed(SkillUse32(2218, 1, kUseTargetId, kSkilluseSourceId, 1));
  EXPECT_EQ(MadeKinds(), (std::vector<int32_t>{1436, 1432, 1278, 1278, 1278, 1278}));
}

TEST_F(SkillUseEffects, TheKeyedValuesKeepTheFirstFacingAndCountTheUses) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  source->m_direction = 90.5f;
  Feed(SkillUse32(2036, 1, 0, kSkilluseSourceId, 1));
  EXPECT_EQ(MadeKinds(), std::vector<int32_t>{1299});
  EXPECT_EQ(source->m_instantVar.GetValue(1), 1);
  EXPECT_EQ(source->m_instantVar.GetValue(0), 90500);
  source->m_direction = 10.0f;
  Feed(SkillUse32(2036, 1, 0, kSkilluseSourceId, 1));
  EXPECT_EQ(source->m_instantVar.GetValue(1), 2);
  EXPECT_EQ(source->m_instantVar.GetValue(0), 90500);
}

TEST_F(SkillUseEffects, TheHeldKindTakesTheTargetAsMasterAtTheSource) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  kestest::TracedActor* target = AddTracedActor(static_cast<int32_t>(kUseTargetId));
  source->m_pos = CVec3{3, 4, 5};
  Feed(SkillUse32(2477, 1, kUseTargetId, kSkilluseSourceId, 1));
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].master, target->m_gid);
  EXPECT_EQ(made[0].at.x, 3.0f);
  EXPECT_EQ(made[0].source, target->m_gid) << "the target is its position source";
  EXPECT_EQ(made[0].effect->param, 200);
}

TEST_F(SkillUseEffects, TheBlessingStandsOnItsTargetAsMasterAndPositionSource) {
  AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  kestest::TracedActor* target = AddTracedActor(static_cast<int32_t>(kUseTargetId));
  target->m_pos = CVec3{7, 0, 9};
  for (const auto& [minimal, kind] : {std::pair{0, 1287}, std::pair{1, 1453}}) {
    made.clear();
    context->m_isMinEffect = minimal;
    Feed(SkillUse32(2515, 3, kUseTargetId, kSkilluseSourceId, 1));
    ASSERT_EQ(made.size(), 1u) << kind;
    EXPECT_EQ(made[0].kind, kind);
    EXPECT_EQ(made[0].master, target->m_gid);
    EXPECT_EQ(made[0].source, target->m_gid);
    EXPECT_EQ(made[0].at.z, 9.0f);
    EXPECT_EQ(made[0].effect->GetParameter(), 3) << "the clamped level";
  }
}

TEST_F(SkillUsePackets, TheOwnHomunculusRestClearsItsCountersAndPresence) {
  AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  for (const auto& [source, cleared] : {std::pair{kSkilluseSourceId, false}, std::pair{kPlayerId, true}}) {
    context->m_homunActive = 1;
    context->m_homunCounters[2] = 5;
    Feed(SkillUse32(244, 1, 0, source, 1));
    EXPECT_EQ(context->m_homunActive, cleared ? 0 : 1) << source;
    EXPECT_EQ(context->m_homunCounters[2], cleared ? 0 : 5) << source;
  }
}

TEST_F(SkillUsePackets, TheGaugeShowsLevelTimesFourHundredAndStaysOnlyOverThePlayer) {
  kestest::TracedActor* source = AddTracedActor(static_cast<int32_t>(kSkilluseSourceId));
  Feed(SkillUse32(61, 5, 0, kSkilluseSourceId, 1));
  const kestest::TracedMessage* gauge = Last(source->m_gid, kActorMsgProgressBarOn);
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->a1, 2000);
  EXPECT_NE(Last(source->m_gid, kActorMsgProgressBarOff), nullptr);
  EXPECT_EQ(source->m_state, 13);
  Feed(SkillUse32(61, INT32_MAX, 0, kPlayerId, 1));
  ASSERT_NE(Last(static_cast<int32_t>(kPlayerId), kActorMsgProgressBarOn), nullptr);
  EXPECT_EQ(Last(static_cast<int32_t>(kPlayerId), kActorMsgProgressBarOn)->a1, INT32_MAX);
  EXPECT_EQ(Last(static_cast<int32_t>(kPlayerId), kActorMsgProgressBarOff), nullptr);
}

}  // namespace
