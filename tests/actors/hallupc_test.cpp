// The standing image of a player character: what it copies, how its messages tint and fade it,
// when it launches its vanishing effect and ends, and that it stops reading a source that went.
#include "actors/hallupc.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/gameactor.h"
#include "support/actor_fixture.h"
#include "world/world.h"

namespace {

class HalluPcTest : public kestest::ActorTest {
 protected:
  // The number of updates the image lives through (the last one, which returns false, counted).
  static int UpdatesUntilGone(CHalluPC& copy, int limit, int* effectTick) {
    for (int tick = 1; tick <= limit; ++tick) {
      const bool had = copy.HasEffect(CHalluPC::kVanishEffect);
      if (!copy.Update()) return tick;
      if (!had && copy.HasEffect(CHalluPC::kVanishEffect) && effectTick) *effectTick = tick;
    }
    return -1;
  }
  // Takes the image off the world's lists again (the test deletes it).
  void Detach(CHalluPC* copy) {
    world->m_actorList.remove(copy);
    world->m_objectList.remove(copy);
  }
};

TEST_F(HalluPcTest, AnIllusionHoldsLaunchesItsEffectAtTick110AndThenFades) {
  kestest::TestActor maker;
  const CVec3 place{12, 0, 34};
  CHalluPC* copy = maker.CreateIllusion(7, 1, 3, 2, 0, 0, 0, place, 255);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(std::count(world->m_actorList.begin(), world->m_actorList.end(), copy), 1);
  EXPECT_EQ(std::count(world->m_objectList.begin(), world->m_objectList.end(), copy), 1);
  EXPECT_EQ(copy->m_pos.x, 12);
  EXPECT_EQ(copy->m_pos.z, 34);
  EXPECT_EQ(copy->GetArgb(), 0xFFFFFFFFu);
  EXPECT_EQ(copy->m_sex, 1);
  EXPECT_EQ(copy->GetSpriteJob(), 7);
  EXPECT_EQ(copy->m_isUnpickable, 1);
  EXPECT_EQ(copy->m_hasShadow, 0);
  EXPECT_EQ(copy->m_source, nullptr);  // the character it was copied from is gone already
  int effectTick = 0;
  const int gone = UpdatesUntilGone(*copy, 1000, &effectTick);
  EXPECT_EQ(effectTick, CHalluPC::kVanishTick);
  // Steps of 16 alpha, one every fourth tick past tick 105: after 15 of them 15 is left, less than
  // a step, and the next tick ends it.
  const int firstFade = (CHalluPC::kFadeFromTick / 4 + 1) * 4;
  EXPECT_EQ(gone, firstFade + 14 * 4 + 1);
  Detach(copy);
  delete copy;
}

TEST_F(HalluPcTest, TheIllusionsAlphaIsGivenOrKept) {
  struct Case {
    int32_t alpha;
    uint32_t color;
  };
  kestest::TestActor maker;
  for (const Case& c : {Case{-1, 0xFFFFFFFF}, Case{255, 0xFFFFFFFF}, Case{128, 0x80FFFFFF}, Case{0, 0x00FFFFFF}}) {
    CHalluPC* copy = maker.CreateIllusion(1, 0, 1, 0, 0, 0, 0, {}, c.alpha);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetArgb(), c.color) << c.alpha;
    Detach(copy);
    delete copy;
  }
}

TEST_F(HalluPcTest, WithoutAWorldThereIsNoIllusion) {
  world.reset();
  kestest::TestActor maker;
  EXPECT_EQ(maker.CreateIllusion(1, 0, 1, 0, 0, 0, 0, {}, 255), nullptr);
}

TEST_F(HalluPcTest, TheCopysOwnMessagesTintFadeAndFreezeIt) {
  CPc source;
  CHalluPC copy(source);
  copy.HandleMessage(nullptr, 0, 200, 100, 50, 0);
  EXPECT_EQ(copy.GetArgb(), 0xB4C86432u);
  EXPECT_EQ(copy.m_fadeStep, 0x08000000u);
  copy.SetArgb(255, -1, -1, -1);
  copy.HandleMessage(nullptr, 1, 0x80, 0x20, 0, 0);
  EXPECT_EQ(copy.GetArgb() >> 24, 0x80u);
  EXPECT_EQ(copy.m_fadeStep, 0x20000000u);
  copy.HandleMessage(nullptr, 2, 42, 0, 0, 0);
  EXPECT_EQ(copy.m_extraValue, 42);
  EXPECT_EQ(copy.m_isMotionFrozen, 0);
  copy.HandleMessage(nullptr, 3, 0, 0, 0, 0);
  EXPECT_EQ(copy.m_isMotionFrozen, 1);
  // A step larger than what is left ends it on its next update.
  copy.HandleMessage(nullptr, 1, 0x10, 0x20, 0, 0);
  EXPECT_FALSE(copy.Update());
}

TEST_F(HalluPcTest, ACopyTakesTheSourcesPoseAndClearsItsHeadgears) {
  auto* source = new CPc();
  source->m_gid = 4711;
  source->SetSex(1);
  source->SetJob(12);
  source->SetGuildId(9);
  source->m_pos = {1, 2, 3};
  source->m_curAction = 17;
  source->m_curMotion = 4;
  source->m_scale = 0.5f;
  source->m_accessoryTop = 5;
  source->m_costume = 3;
  CHalluPC copy(*source);
  EXPECT_EQ(copy.m_gid, 4711);
  EXPECT_EQ(copy.m_sex, 1);
  EXPECT_EQ(copy.GetSpriteJob(), source->GetSpriteJob());
  EXPECT_EQ(copy.GetGuildId(), 9);
  EXPECT_EQ(copy.m_pos.y, 2);
  EXPECT_EQ(copy.m_curAction, 17);
  EXPECT_EQ(copy.m_curMotion, 4);
  EXPECT_EQ(copy.m_scale, 0.5f);
  EXPECT_EQ(copy.m_accessoryTop, 0);
  EXPECT_EQ(copy.m_robe, 0);
  EXPECT_EQ(copy.m_costume, 3);
  EXPECT_EQ(copy.m_fadeStep, CHalluPC::kFadeStep);
  EXPECT_EQ(copy.m_source, source);
  delete source;
}

TEST_F(HalluPcTest, TheCopyShrinksWithItsSourceOnlyWhileTheSourceIsInTheWorld) {
  auto* source = new CPc();
  source->m_gid = 55;
  world->m_actorList.push_back(source);
  world->m_objectList.push_back(source);
  CHalluPC copy(*source);
  copy.Update();
  EXPECT_EQ(copy.m_renderFlags, 0u);
  source->m_renderFlags = 0x10;
  copy.Update();
  EXPECT_EQ(copy.m_renderFlags, 0x10u);
  EXPECT_EQ(copy.m_sizeClass, 45);
  // The source leaves the map: the copy no longer reads it (AddressSanitizer watches).
  copy.m_renderFlags = 0;
  EXPECT_TRUE(world->RemoveActor(55));
  EXPECT_EQ(copy.LiveSource(), nullptr);
  EXPECT_TRUE(copy.Update());
  EXPECT_EQ(copy.m_renderFlags, 0u);
}

}  // namespace
