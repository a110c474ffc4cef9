#include "effects/scripted/rollingcutter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actoreffectview.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

class RollingCutterSpin : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    WorldState.g_logicTickCount = 1;
  }
  // The world's update of the spin, as the world runs it: false ends it and the world deletes it.
  static bool Step(CKesEffect*& spin) {
    if (!spin) return false;
    if (spin->Update()) return true;
    delete spin;
    spin = nullptr;
    return false;
  }
  // A cast on the actor: the spin it launched (the world's list holds it too; the test deletes it
  // itself and takes it off that list first).
  CKesEffect* Cast(CGameActor& actor) {
    ActorEffectView carrier(actor);
    StartRollingCutterSpin(carrier);
    CKesEffect* spin = actor.m_effectList.empty() ? nullptr : actor.m_effectList.back();
    world->m_objectList.remove(spin);
    return spin;
  }
};

TEST_F(RollingCutterSpin, OneCastTurnsTwiceAndComesBackToTheFacingItKept) {
  auto& actor = AddWorldActor<kestest::TestActor>(7);
  actor.m_direction = 123.4567f;
  CKesEffect* spin = Cast(actor);
  ASSERT_NE(dynamic_cast<CRollingCutterKesEffect*>(spin), nullptr);
  EXPECT_EQ(actor.m_instantVar.GetValue(1), 1);
  EXPECT_EQ(actor.m_instantVar.GetValue(0), 123456);
  int updates = 0;
  while (Step(spin)) ++updates;
  EXPECT_EQ(updates + 1, 60);
  EXPECT_EQ(actor.m_instantVar.GetValue(1), 0);
  EXPECT_FLOAT_EQ(actor.m_direction, 123.456f);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"effect\\EF_BeginSpell.wav"});
}

TEST_F(RollingCutterSpin, OverlappingCastsRestoreOnceTheFirstCastsFacing) {
  auto& actor = AddWorldActor<kestest::TestActor>(7);
  actor.m_direction = 40.0f;
  CKesEffect* first = Cast(actor);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(Step(first));
  CKesEffect* second = Cast(actor);
  EXPECT_EQ(actor.m_instantVar.GetValue(1), 2);
  EXPECT_EQ(actor.m_instantVar.GetValue(0), 40000) << "the second cast keeps nothing";
  while (Step(first)) Step(second);
  EXPECT_EQ(actor.m_instantVar.GetValue(1), 1);
  const float midway = actor.m_direction;
  EXPECT_NE(midway, 40.0f) << "the first spin to end does not turn back";
  while (Step(second)) {
  }
  EXPECT_EQ(actor.m_instantVar.GetValue(1), 0);
  EXPECT_FLOAT_EQ(actor.m_direction, 40.0f);
}

TEST_F(RollingCutterSpin, TurnsWrapPastAFullTurnAndOnlyTickedFramesClearTheDrawnFlags) {
  auto& actor = AddWorldActor<kestest::TestActor>(7);
  actor.m_direction = 350.0f;
  CKesEffect* spin = Cast(actor);
  actor.m_renderFlags = 0x10;
  actor.m_wasRendered = 1;
  WorldState.g_logicTickCount = 0;
  ASSERT_TRUE(Step(spin));
  EXPECT_FLOAT_EQ(actor.m_direction, 2.0f);
  EXPECT_EQ(actor.m_renderFlags, 0x10u) << "a frame without a due tick still turns, clears nothing";
  WorldState.g_logicTickCount = 1;
  ASSERT_TRUE(Step(spin));
  EXPECT_EQ(actor.m_renderFlags, 0u);
  EXPECT_EQ(actor.m_wasRendered, 0);
  delete spin;
}

TEST_F(RollingCutterSpin, AGoneMasterEndsTheSpinAndLeavesTheCountAlone) {
  auto& actor = AddWorldActor<kestest::TestActor>(7);
  CKesEffect* spin = Cast(actor);
  ASSERT_TRUE(Step(spin));
  spin->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  actor.m_effectList.remove(spin);
  EXPECT_FALSE(Step(spin));
  EXPECT_EQ(actor.m_instantVar.GetValue(1), 1);
}

}  // namespace
