// The blur trail, the second image and the image of an NPC: how their messages fade them, how long
// they last, and that a copy outliving its source never reads it again.
#include <gtest/gtest.h>

#include "actors/blurpc.h"
#include "actors/hallunpc.h"
#include "actors/npc.h"
#include "support/actor_fixture.h"
#include "world/world.h"

namespace {

class PcCopiesTest : public kestest::ActorTest {
 protected:
  // Updates until the copy ends (that update counted); -1 past the limit.
  static int UpdatesUntilGone(CGameObject& copy, int limit) {
    for (int tick = 1; tick <= limit; ++tick) {
      if (!copy.Update()) return tick;
    }
    return -1;
  }
};

TEST_F(PcCopiesTest, MessageOneHalvesTheTrailsAlphaAndFadesIt32ATick) {
  CPc source;
  CBlurPC trail(source);
  trail.HandleMessage(nullptr, 1, 0x80, 0x20, 0, 0);
  EXPECT_EQ(trail.GetArgb() >> 24, 0x80u);
  EXPECT_TRUE(trail.Update());
  EXPECT_EQ(trail.GetArgb() >> 24, 0x60u);
  EXPECT_TRUE(trail.Update());
  EXPECT_EQ(trail.GetArgb() >> 24, 0x40u);
  // Two more steps (to 0x20, then 0); the colour is then below a step and the next update ends it.
  EXPECT_EQ(UpdatesUntilGone(trail, 10), 3);
}

TEST_F(PcCopiesTest, AnUntouchedTrailAndSecondImageLastSixteenTicks) {
  CPc source;
  CBlurPC trail(source);
  CHalluPC2 image(source);
  // Fifteen steps of 16 leave 15 of alpha, less than a step: the 16th update ends them.
  EXPECT_EQ(UpdatesUntilGone(trail, 100), 16);
  EXPECT_EQ(UpdatesUntilGone(image, 100), 16);
  EXPECT_EQ(image.m_tickCount, 16);
}

TEST_F(PcCopiesTest, TheSecondImageIsAlwaysTintedRed) {
  CPc source;
  CHalluPC2 image(source);
  image.HandleMessage(nullptr, 0, 1, 2, 3, 0);
  EXPECT_EQ(image.GetArgb(), 0xB4FF3737u);
  EXPECT_EQ(image.m_fadeStep, 0x08000000u);
  CBlurPC trail(source);
  trail.HandleMessage(nullptr, 0, 1, 2, 3, 0);
  EXPECT_EQ(trail.GetArgb(), 0xB4010203u);
}

TEST_F(PcCopiesTest, ACopyOutlivingItsSourceFadesOnWithoutReadingIt) {
  auto* source = new CPc();
  source->m_gid = 77;
  world->m_actorList.push_back(source);
  world->m_objectList.push_back(source);
  CBlurPC trail(*source);
  CHalluPC2 image(*source);
  EXPECT_EQ(trail.m_gid, 77);
  source->m_renderFlags = 0x10;
  EXPECT_TRUE(trail.Update());
  EXPECT_EQ(trail.m_renderFlags, 0x10u);
  EXPECT_EQ(trail.m_sizeClass, 45);
  // The source goes; a new character of the same server id is not the source.
  ASSERT_TRUE(world->RemoveActor(77));
  auto* other = new CPc();
  other->m_gid = 77;
  other->m_renderFlags = 0x10;
  world->m_actorList.push_back(other);
  world->m_objectList.push_back(other);
  EXPECT_EQ(trail.LiveSource(), nullptr);
  trail.m_renderFlags = 0;
  image.m_renderFlags = 0;
  EXPECT_TRUE(trail.Update());
  EXPECT_TRUE(image.Update());
  EXPECT_EQ(trail.m_renderFlags, 0u);
  EXPECT_EQ(image.m_renderFlags, 0u);
  EXPECT_GT(UpdatesUntilGone(trail, 100), 0);
}

TEST_F(PcCopiesTest, TheImageOfAnNpcHoldsLaunchesItsEffectAtTick110AndFades) {
  CNpc source;
  source.m_gid = 5;
  source.SetJob(1002);
  source.m_pos = {3, 4, 5};
  source.m_curMotion = 2;
  source.SetGuildId(8);
  CHalluNPC image(source);
  EXPECT_EQ(image.m_gid, 0);
  EXPECT_EQ(image.m_isUnpickable, 1);
  EXPECT_EQ(image.m_hasShadow, 0);
  EXPECT_EQ(image.GetSpriteJob(), source.GetSpriteJob());
  EXPECT_EQ(image.m_pos.z, 5);
  EXPECT_EQ(image.m_curMotion, 2);
  EXPECT_EQ(image.GetGuildId(), 8);
  int effectTick = -1;
  int gone = -1;
  for (int tick = 1; tick <= 1000 && gone < 0; ++tick) {
    const bool had = image.HasEffect(CHalluNPC::kVanishEffect);
    if (!image.Update()) gone = tick;
    if (!had && image.HasEffect(CHalluNPC::kVanishEffect)) effectTick = tick;
  }
  EXPECT_EQ(effectTick, CHalluNPC::kVanishTick);
  // Steps every fourth tick from 108: the fifteenth (at 164) leaves less than a step.
  EXPECT_EQ(gone, 108 + 14 * 4 + 1);
  // Its messages are the copies' own.
  CHalluNPC tinted(source);
  tinted.HandleMessage(nullptr, 0, 10, 20, 30, 0);
  EXPECT_EQ(tinted.GetArgb(), 0xB40A141Eu);
  tinted.HandleMessage(nullptr, 2, 9, 0, 0, 0);
  EXPECT_EQ(tinted.m_extraValue, 9);
  tinted.HandleMessage(nullptr, 3, 0, 0, 0, 0);
  EXPECT_EQ(tinted.m_isMotionFrozen, 1);
}

}  // namespace
