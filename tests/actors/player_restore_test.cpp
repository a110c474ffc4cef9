// The local player puts back the visuals of the game mode's statuses once: the rows
// of the restore table, the statuses of its own code, and the client context's restored flag that
// the login and every map entry clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "effects/classes/effect.h"
#include "effects/classes/tetraballeffect.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/manager/effectmgr.h"
#include "effects/particles/strparticle.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "support/effect_class_scope.h"
#include "world/weathermgr.h"

namespace {

using kestest::ScopedClassKinds;

class PlayerRestoreTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    if (!InstanceCEffectMgr()) madeEffects = CEffectMgr::CreateInstance();
    if (!InstanceCEffectMemoryMgr()) madePools = CEffectMemoryMgr::CreateInstance();
    context = InstanceCClientContext();
    context->m_accountId = 1;
    ActorHooks.playerStatuses = [this] {
      ++listReads;
      return statuses;
    };
  }
  void TearDown() override {
    world.reset();
    if (madeEffects) CEffectMgr::DestroyInstance();
    if (madePools) CEffectMemoryMgr::DestroyInstance();
    ActorTest::TearDown();
  }
  // A new local player on the world's list; it restores while it is built unless the flag is set.
  CPlayer& NewPlayer() {
    auto* player = new CPlayer();
    world->m_objectList.push_back(player);
    world->m_player = player;
    return *player;
  }
  static int Count(const CGameActor& actor, int32_t effectId) {
    return static_cast<int>(std::count_if(actor.m_effectList.begin(), actor.m_effectList.end(),
                                          [&](const CKesEffect* e) { return e && e->GetEffectId() == effectId; }));
  }
  bool HasClass(int32_t kind) const { return InstanceCEffectMgr()->HasEffect(1, kind); }
  uint8_t& Flag() { return context->m_mapServices.m_isStatusRestored; }

  CClientContext* context = nullptr;
  std::vector<PlayerStatus> statuses;
  int listReads = 0;
  bool madeEffects = false;
  bool madePools = false;
};

TEST_F(PlayerRestoreTest, WithTheFlagSetANewPlayerShowsNothing) {
  Flag() = 1;
  statuses = {{110, 0}, {153, 0}};
  CPlayer& player = NewPlayer();
  EXPECT_EQ(listReads, 0);
  EXPECT_EQ(Count(player, 375), 0);
  // Nor does its next status change after the map entry cleared the flag: it counts as restored.
  Flag() = 0;
  player.SetStatus(0, 0, 0, false);
  EXPECT_EQ(listReads, 0);
}

TEST_F(PlayerRestoreTest, APlayerRestoresOnceEvenAfterTheMapEntryClearsTheFlag) {
  statuses = {{110, 0}, {87, 0}};
  CPlayer& player = NewPlayer();
  EXPECT_EQ(listReads, 1);
  EXPECT_EQ(Flag(), 1);
  EXPECT_EQ(Count(player, 375), 1);
  EXPECT_EQ(Count(player, 254), 1);
  EXPECT_EQ(Count(player, 1132), 1);
  Flag() = 0;  // the end of the map entry
  player.SetStatus(0, 0, 0, false);
  player.SetStatus(0, 0, 0, false);
  EXPECT_EQ(listReads, 1);
  EXPECT_EQ(Count(player, 375), 1) << "nothing launched twice";
  EXPECT_EQ(Count(player, 254), 1);
  // The next player (the next map) restores anew.
  CPlayer& next = NewPlayer();
  EXPECT_EQ(listReads, 2);
  EXPECT_EQ(Count(next, 375), 1);
}

TEST_F(PlayerRestoreTest, AnEmptyListStopsTheDarkeningChecksTheMarkerAndSetsTheFlag) {
  CWeatherMgr* weather = InstanceCWeatherMgr();
  ASSERT_NE(weather, nullptr);
  weather->StartDarkening();
  context->m_baseLevel = 99;
  context->m_actorView.m_generalMarkerNumber = 99;
  context->m_login.charId = 0;
  CPlayer& player = NewPlayer();
  EXPECT_EQ(weather->m_isDarkening, 0);
  EXPECT_EQ(player.m_level, 99);
  EXPECT_EQ(player.m_markerCheck, 1) << "the level matched: its aura was asked for";
  EXPECT_EQ(Flag(), 1);
}

TEST_F(PlayerRestoreTest, WeatherStatusesDarkenTheMap) {
  statuses = {{149, 0}};
  CPlayer& player = NewPlayer();
  EXPECT_EQ(InstanceCWeatherMgr()->m_isDarkening, 1);
  EXPECT_EQ(Count(player, 424), 1);
}

TEST_F(PlayerRestoreTest, TwoTetraStatusesMakeOneClassEffectThenSetABall) {
  statuses = {{363, 0}, {365, 2}};
  NewPlayer();
  CTetraBallEffect* balls = nullptr;
  int made = 0;
  for (int32_t kind : {1262, 1263, 1264, 1265}) {
    if (auto* found = dynamic_cast<CTetraBallEffect*>(InstanceCEffectMgr()->FindEffect(1, kind))) {
      balls = found;
      ++made;
    }
  }
  ASSERT_EQ(made, 1);
  EXPECT_EQ(balls->GetKind(), CTetraBallEffect::kFire);
  ASSERT_NE(balls->Ball(0), nullptr);
  ASSERT_NE(balls->Ball(2), nullptr);
  EXPECT_EQ(balls->Ball(0)->GetFileName(), CTetraBallEffect::AnimationOf(CTetraBallEffect::kFire));
  EXPECT_EQ(balls->Ball(2)->GetFileName(), CTetraBallEffect::AnimationOf(CTetraBallEffect::kWater));
  EXPECT_EQ(InstanceCEffectMgr()->EffectCount(), 1u);
}

TEST_F(PlayerRestoreTest, BallsThePlayerHadAlreadyAreLeftAsTheyAre) {
  InstanceCEffectMgr()->CreateEffect(1, CTetraBallEffect::kEarth, {}, 0, CEffect::kNoParam, false);
  statuses = {{364, 0}};
  NewPlayer();
  auto* balls = dynamic_cast<CTetraBallEffect*>(InstanceCEffectMgr()->FindEffect(1, CTetraBallEffect::kEarth));
  ASSERT_NE(balls, nullptr);
  EXPECT_EQ(balls->Ball(1), nullptr);
  EXPECT_EQ(InstanceCEffectMgr()->EffectCount(), 1u);
}

TEST_F(PlayerRestoreTest, TheBlindnessLevelFollowsTheSkills) {
  struct Case {
    int32_t level441, level2589;
    int32_t effect;  // 0: none
  };
  for (const Case& c : {Case{3, 0, 477}, Case{3, 1, 479}, Case{0, 1, 0}}) {
    Flag() = 0;
    context->m_skills.m_charSkillList.clear();
    SkillInfoRecord blind;
    blind.id = 441;
    blind.level = c.level441;
    SkillInfoRecord full;
    full.id = 2589;
    full.level = c.level2589;
    context->m_skills.m_charSkillList = {blind, full};
    statuses = {{152, 0}};
    CPlayer& player = NewPlayer();
    if (c.effect == 0) {
      EXPECT_TRUE(std::none_of(player.m_effectList.begin(), player.m_effectList.end(),
                               [](const CKesEffect* e) { return e && e->GetEffectId() == 487; }));
      continue;
    }
    EXPECT_EQ(Count(player, c.effect), 1) << c.level441 << " " << c.level2589;
    EXPECT_EQ(Count(player, 487), 1);
  }
}

TEST_F(PlayerRestoreTest, ClassStatusesMakeTheirClassEffects) {
  ScopedClassKinds kinds({1151, 1160, 1309, 1466, 1299, 1013});
  statuses = {{1016, 0}, {1025, 0}, {339, 10}, {675, 0}};
  NewPlayer();
  EXPECT_TRUE(HasClass(1151));
  EXPECT_TRUE(HasClass(1160));
  EXPECT_TRUE(HasClass(1309));
  EXPECT_TRUE(HasClass(1013));
  InstanceCEffectMgr()->FlushDeleteList();
}

TEST_F(PlayerRestoreTest, Status339OfValueZeroMakesNothing) {
  ScopedClassKinds kinds({1299, 1466});
  statuses = {{339, 0}};
  NewPlayer();
  EXPECT_FALSE(HasClass(1299));
  EXPECT_FALSE(HasClass(1466));
  EXPECT_EQ(InstanceCEffectMgr()->EffectCount(), 0u);
}

TEST_F(PlayerRestoreTest, LaunchRowsGiveTheirPresetsAndVisualRowsTheirValue) {
  context->m_snap.m_noticeValue = 4;
  statuses = {{2, 0}, {673, 0}, {933, 0}, {613, 0}};
  CPlayer& player = NewPlayer();
  ASSERT_EQ(Count(player, 166), 1);
  const CKesEffect* preset = nullptr;
  for (const CKesEffect* e : player.m_effectList) {
    if (e && e->GetEffectId() == 166) preset = e;
  }
  ASSERT_NE(preset, nullptr);
  EXPECT_EQ(preset->m_pos.x, 200.0f) << "placement 130 of message 44";
  EXPECT_EQ(preset->m_pos.z, 0.0f);
  EXPECT_EQ(player.m_cartLook, 4) << "the cart status on with the context's cart value";
  EXPECT_EQ(player.m_isMotionFrozen, 1);
  EXPECT_EQ(player.m_isBaby, 1);
}

}  // namespace
