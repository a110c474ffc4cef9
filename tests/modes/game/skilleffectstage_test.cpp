// The game's stage of the skill-effect playback over a real effect owner and the effect manager:
// launches attach to the actor and take the aim and value messages, class effects are found again
// by their master, and a skill's hit row plays through the context onto the actor.
#include "modes/game/skilleffectstage.h"
#include "context/skillpresentation.h"

#include <gtest/gtest.h>

#include "3dlib/mathtables.h"
#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "effects/classes/effect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/effectidtable.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "support/effect_class_scope.h"

namespace {

constexpr int32_t kStageTestKind = 59046;

class SkillEffectStageTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    CEffectMgr::CreateInstance();
    m_probe = std::make_unique<kestest::ScopedEffectClass>(kStageTestKind, [] { return new CEffect(kStageTestKind); });
    GetContextHooks().skillEffectStage = [] { return GameSkillEffectStage(); };
  }
  void TearDown() override {
    ResetContextHooks();
    m_probe.reset();
    CEffectMgr::DestroyInstance();
    ActorTest::TearDown();
  }
  CAbleToMakeEffect& Owner(int32_t gid, const CVec3& at) {
    auto* owner = new CAbleToMakeEffect();
    owner->m_gid = gid;
    owner->m_pos = at;
    world->m_objectList.push_back(owner);
    return *owner;
  }
  std::unique_ptr<kestest::ScopedEffectClass> m_probe;
};

TEST_F(SkillEffectStageTest, LaunchesAttachAndTakeTheirMessages) {
  CAbleToMakeEffect& a = Owner(11, CVec3{1, 2, 3});
  CAbleToMakeEffect& b = Owner(12, CVec3{4, 5, 6});
  ActorEffectView viewA(a);
  ActorEffectView viewB(b);
  kestest::ScopedClientContext context;
  PlaySkillHitEffects(*context, 56, 4, &viewA, &viewB);  // A:148+L>A
  ASSERT_TRUE(a.HasEffect(148));
  const CKesEffect* effect = a.m_effectList.back();
  EXPECT_EQ(effect->m_level, 4);  // the value, message 44
  EXPECT_TRUE(viewA.Carries(148));
  EXPECT_FALSE(viewB.Carries(148));
}

TEST_F(SkillEffectStageTest, ClassEffectsAreFoundByTheirMaster) {
  SkillEffectStage& stage = *GameSkillEffectStage();
  EXPECT_TRUE(stage.IsClassKind(kStageTestKind));
  EXPECT_FALSE(stage.IsClassKind(kStageTestKind + 1));
  ClassEffect made = stage.CreateClassEffect(11, kStageTestKind, {1, 2, 3}, 12, 7);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(stage.HasClassEffect(11, kStageTestKind));
  EXPECT_FALSE(stage.HasClassEffect(12, kStageTestKind));
  stage.SetClassParameter(made, 600);
  EXPECT_EQ(static_cast<CEffect*>(made)->GetParameter(), 600);
  EXPECT_EQ(stage.EffectDuration(1599), GetEffectDuration(1599));
}

}  // namespace
