// The attack shown at the target: its look by the attacker's job, the jobs that have one, and its
// one play at the target after its delay.
#include "effects/classes/mandraattackeffect.h"

#include <gtest/gtest.h>

#include <string>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "platform/codepage.h"
#include "support/pc_fixture.h"
#include "world/worldstate.h"

namespace {

TEST(MandraAttackEffect, TheAttackersJobPicksTheLook) {
  const std::string monster = plat::Utf8ToCp949("몬스터\\");
  struct Case {
    int32_t kind;
    const char* stem;
    bool attacksAtTarget;
  };
  for (const Case& c :
       {Case{1068, "hydra_atk", true}, Case{1709, "tha_odium_ef", true}, Case{1957, "ENTWEIHEN_BULLET", true},
        Case{1961, "ENTWEIHEN_BULLET", true}, Case{20491, "JP_ABYSS_BOSS_1_atk", true},
        Case{1020, "mandragora_atk", true}, Case{1962, "mandragora_atk", false}, Case{-1, "mandragora_atk", false}}) {
    EXPECT_EQ(CMandraAttackEffect::LookOf(c.kind), monster + c.stem) << c.kind;
    EXPECT_EQ(CMandraAttackEffect::IsAttackJob(c.kind), c.attacksAtTarget) << c.kind;
  }
}

class MandraAttackPlay : public kestest::PcTest {
 protected:
  void SetUp() override {
    PcTest::SetUp();
    WorldState.StepTimeHeld = 1;
    WorldState.StepTime = 50000;
    // Three motions of two ticks each.
    kestest::ActFileDesc desc;
    desc.actions.assign(1, std::vector<kestest::ActMotionDesc>(3, kestest::ActMotionDesc{}));
    desc.delays = {2.0f};
    const std::string stem = CMandraAttackEffect::LookOf(1020);
    WritePair(stem + ".act", stem + ".spr", kestest::WriteAct(desc));
    target = new kestest::TestActor();
    target->m_gid = 110200;
    target->m_pos = {7, 0, 9};
    world->m_objectList.push_back(target);
    world->m_actorList.push_back(target);
  }
  void At(uint32_t frames) { WorldState.StepTime = 50000 + frames * 24; }

  kestest::TestActor* target = nullptr;
};

TEST_F(MandraAttackPlay, ItWaitsUnseenThenPlaysOnceAtTheTarget) {
  CMandraAttackEffect attack;
  EXPECT_FALSE(attack.Update());  // never started
  const float delay = 4.0f;
  attack.HandleMessage(nullptr, kObjectMsgStart, target->m_gid, reinterpret_cast<intptr_t>(&delay), 1020, 0);
  EXPECT_FLOAT_EQ(attack.m_pos.x, 7.0f);
  EXPECT_FLOAT_EQ(attack.m_pos.z, 9.0f);
  At(3);
  EXPECT_TRUE(attack.Update());
  EXPECT_EQ(attack.m_isVisible, 0);
  struct Step {
    uint32_t frame;
    int32_t motion;
  };
  for (const Step& s : {Step{4, 0}, Step{6, 1}, Step{9, 2}}) {
    At(s.frame);
    EXPECT_TRUE(attack.Update()) << s.frame;
    EXPECT_EQ(attack.m_isVisible, 1);
    EXPECT_EQ(attack.m_curMotion, s.motion) << s.frame;
  }
  At(10);
  EXPECT_TRUE(attack.Update());  // the last motion is held for this update
  EXPECT_EQ(attack.m_curMotion, 2);
  EXPECT_FALSE(attack.Update());
}

TEST_F(MandraAttackPlay, AnAttackerAttacksAtTheTargetThroughTheGameMode) {
  struct Made {
    int32_t target, job;
    float delay;
  };
  std::vector<Made> made;
  ActorHooks.createMandraAttack = [&made](int32_t targetGid, int32_t job, float delay) {
    made.push_back({targetGid, job, delay});
  };
  int arrows = 0;
  ActorHooks.createArrow = [&arrows](const CVec3&, int32_t, float, int32_t) { ++arrows; };
  kestest::TestActor attacker;
  for (int32_t job : {1068, 1016, 1002}) {
    attacker.SetJob(job);
    attacker.LaunchSkillProjectile(target->m_gid, 12.0f);
  }
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].target, target->m_gid);
  EXPECT_EQ(made[0].job, 1068);
  EXPECT_FLOAT_EQ(made[0].delay, 0.0f);
  EXPECT_EQ(arrows, 1);
}

}  // namespace
