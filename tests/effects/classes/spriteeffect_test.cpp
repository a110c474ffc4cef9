// The sprite effects: each kind's settings, where the sprite stands over its master, and what ends
// each kind (its duration, its master, its dropped item, one play of its animation).
#include "effects/classes/spriteeffect.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "actors/item.h"
#include "effects/classes/effectkinds.h"
#include "effects/particles/spriteparticle.h"
#include "support/pooled_effects.h"

namespace {

class SpriteEffectTest : public kestest::PooledEffectTest {
 protected:
  void Make(CSpriteEffect& effect, int32_t kind, int32_t master = 0) {
    effect.SetKind(kind);
    effect.SetMaster(master);
    effect.SetPosition(CVec3{10, -2, 20});
    effect.OnCreate();
    ASSERT_EQ(effect.Particles().size(), 1u);
  }
};

TEST_F(SpriteEffectTest, EachKindTakesItsOwnTimingAndLook) {
  struct Case {
    int32_t kind;
    float delay;
    int32_t playMode;
    float bias;
    int32_t flags;
    int32_t action;
    float scale;
  };
  const Case cases[] = {
      {990, 4.0f, 0, 0.0f, 512, 0, 1.5f},     {1130, 8.0f, 0, 0.0003f, 257, 0, 1.0f},
      {1147, 8.0f, 1, 0.0003f, 512, 0, 1.0f}, {1160, 2.0f, 0, 0.0003f, 512, 0, 1.0f},
      {1184, 2.0f, 0, 0.0f, 512, 0, 1.0f},    {1211, 8.0f, 0, 0.0003f, 257, 2, 1.0f},
      {1212, 8.0f, 0, 0.0003f, 257, 0, 1.0f}, {1213, 8.0f, 0, 0.0003f, 257, 1, 1.0f},
      {1234, 4.0f, 1, 0.0f, 257, 0, 1.0f},    {1242, 4.0f, 1, 0.0003f, 257, 0, 1.0f},
      {1419, 6.0f, 0, 0.0001f, 1, 0, 1.0f},
  };
  for (const Case& c : cases) {
    CSpriteEffect effect;
    Make(effect, c.kind);
    const CSpriteParticle& p = *effect.Particles()[0];
    EXPECT_EQ(p.m_frameDelay, c.delay) << c.kind;
    EXPECT_EQ(p.m_playMode, c.playMode) << c.kind;
    EXPECT_FLOAT_EQ(p.m_depthBias, c.bias) << c.kind;
    EXPECT_EQ(p.m_renderFlags, c.flags) << c.kind;
    EXPECT_EQ(p.m_actionIndex, c.action) << c.kind;
    EXPECT_EQ(p.m_scale, c.scale) << c.kind;
    EXPECT_EQ(p.m_alpha, 255);
    EXPECT_NE(p.m_flags & CParticle::kFlagOwnLayerColour, 0u);
    EXPECT_EQ(effect.GetDuration(), CSpriteEffect::kDuration);
    effect.Release();
  }
}

TEST_F(SpriteEffectTest, EveryRowIsAKindOfTheClassAndEveryKindHasARow) {
  std::set<int32_t> served;
  for (const EffectKindRow& row : kEffectKindRows) {
    if (std::string(row.className) != "CSpriteEffect") continue;
    for (int32_t kind = row.first; kind <= row.last; ++kind) served.insert(kind);
  }
  std::set<int32_t> listed;
  for (const SpriteEffectRow& row : kSpriteEffectRows) listed.insert(row.kind);
  EXPECT_EQ(served, listed);
  EXPECT_EQ(listed.size(), 27u);
}

TEST_F(SpriteEffectTest, TheSpriteStandsOverItsMastersShadow) {
  auto& master = AddWorldActor<kestest::TestActor>(500);
  master.m_job = 13;  // a shadow scale of 6
  ASSERT_EQ(master.GetShadowScale(), 6);
  struct Case {
    int32_t kind;
    int32_t master;
    float above;  // how far above the effect position
  };
  const Case cases[] = {{1151, 500, 31.0f}, {1151, 0, 25.0f},   {1130, 500, 14.0f}, {1130, 0, 8.0f},
                        {1147, 500, 10.0f}, {1211, 500, 14.0f}, {990, 500, 0.0f}};
  for (const Case& c : cases) {
    CSpriteEffect effect;
    Make(effect, c.kind, c.master);
    effect.Update();
    const CSpriteParticle& p = *effect.Particles()[0];
    EXPECT_FLOAT_EQ(p.m_position.y, -2.0f - c.above) << c.kind << " master " << c.master;
    EXPECT_FLOAT_EQ(p.m_position.x, 10.0f);
    EXPECT_EQ(p.m_age, 1);
    effect.Release();
  }
  // Without its master a subject aura keeps its particle where it was.
  CSpriteEffect aura;
  Make(aura, 1212, 501);
  aura.SetPosition(CVec3{0, -50, 0});
  aura.Update();
  EXPECT_FLOAT_EQ(aura.Particles()[0]->m_position.y, -2.0f);
  aura.Release();
}

TEST_F(SpriteEffectTest, EachKindEndsByItsOwnTest) {
  auto* item = new CItem();
  item->m_itemGid = 70;
  world->m_objectList.push_back(item);
  world->m_itemList.push_back(item);
  CSpriteEffect onItem;
  Make(onItem, 1192, 70);
  EXPECT_TRUE(onItem.IsAlive());
  world->m_itemList.remove(item);  // picked up
  EXPECT_FALSE(onItem.IsAlive()) << "gone with its item, long before its duration";
  onItem.Release();

  CSpriteEffect onMaster;
  Make(onMaster, 1155, 71);
  EXPECT_FALSE(onMaster.IsAlive()) << "no such master";
  onMaster.Release();

  CSpriteEffect popcorn;
  Make(popcorn, 1147);
  EXPECT_TRUE(popcorn.IsAlive());
  popcorn.Particles()[0]->m_life = CParticle::kEndedLife;  // one play of the animation is over
  EXPECT_FALSE(popcorn.IsAlive());
  popcorn.Release();
  EXPECT_FALSE(popcorn.IsAlive()) << "no particle: nothing to play";

  CSpriteEffect spriteless;
  Make(spriteless, 1184);
  for (int i = 0; i < 500; ++i) spriteless.Step(0);
  EXPECT_TRUE(spriteless.IsAlive()) << "without a sprite it ends only when deleted";
  spriteless.Release();

  CSpriteEffect timed;
  Make(timed, 990);
  timed.SetPosition(CVec3{});
  for (int i = 0; i < CSpriteEffect::kDuration - 1; ++i) timed.Step(0);
  EXPECT_TRUE(timed.IsAlive());
  timed.Step(0);
  EXPECT_FALSE(timed.IsAlive());
  timed.Release();
}

}  // namespace
