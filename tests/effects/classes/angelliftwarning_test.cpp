// The fallen angel's life, lift over the zoom and drift back to its anchor; the telekinesis lift
// and its set-down; the warning squares' idle start, pulse and end by the clock, across its wrap.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "actors/actorhooks.h"
#include "effects/classes/fallenangeleffect.h"
#include "effects/classes/halvorncontroleffect.h"
#include "effects/classes/warningplaneeffect.h"
#include "effects/particles/particle.h"
#include "effects/particles/strparticle.h"
#include "platform/clock.h"
#include "support/gfx_fixture.h"
#include "support/pooled_effects.h"

namespace {

using AngelLiftWarningTest = kestest::PooledEffectTest;

TEST_F(AngelLiftWarningTest, TheAngelLivesWhileItsAnimationsLifeCoversItsAge) {
  struct Case {
    float life;
    int32_t age;
    bool alive;
  };
  const Case cases[] = {{0.0f, 5000, true}, {0.5f, 29, true}, {0.5f, 30, false}, {-1.0f, 0, false}, {2.0f, 119, true}};
  CFallenAngelEffect angel;
  angel.OnCreate();
  ASSERT_NE(angel.Animation(), nullptr);
  for (const Case& c : cases) {
    angel.Animation()->m_life = c.life;
    angel.Animation()->m_age = c.age;
    EXPECT_EQ(angel.IsAlive(), c.alive) << c.life << " " << c.age;
  }
  angel.Release();
  EXPECT_FALSE(angel.IsAlive()) << "no animation: nothing to wait for";
}

TEST_F(AngelLiftWarningTest, TheAngelRisesTenAndAUnitPerSixteenOfZoomPastTheNearest) {
  struct Case {
    float distance, nearest, y;
  };
  const Case cases[] = {{230, 230, 12}, {390, 230, 22}, {300, 300, 12}};
  for (const Case& c : cases) {
    ActorHooks.cameraZoom = [c] { return CameraZoom{c.distance, c.nearest}; };
    CFallenAngelEffect angel;
    angel.OnCreate();
    angel.SetPosition(1, 2, 3);
    EXPECT_FLOAT_EQ(angel.GetPosition().y, c.y) << c.distance;
    ASSERT_NE(angel.Animation(), nullptr);
    EXPECT_FLOAT_EQ(angel.Animation()->m_position.y, c.y) << c.distance;
    EXPECT_FLOAT_EQ(angel.Animation()->m_position.x, 1.0f);
    angel.Release();
  }
  ActorHooks.cameraZoom = [] { return CameraZoom{}; };
}

TEST_F(AngelLiftWarningTest, TheAngelDriftsBackToItsAnchorAndStandsStillOnIt) {
  CFallenAngelEffect angel;
  angel.SetPosition(CVec3{5, 0, 5});
  angel.OnCreate();
  const CEZ2STRParticle* first = angel.Animation();
  ASSERT_NE(first, nullptr);
  angel.Update();
  EXPECT_FALSE(std::isnan(first->m_position.x)) << "standing on the anchor: no direction, no NaN";
  EXPECT_FLOAT_EQ(first->m_position.x, 5.0f);
  angel.SetPosition(CVec3{15, 0, 5});  // the actor moved; the animation stays where it was
  angel.Update();
  EXPECT_NEAR(first->m_position.x, 5.0f - 0.09f, 1e-5f);
  EXPECT_FLOAT_EQ(first->m_position.z, 5.0f);
  angel.OnCreate();
  EXPECT_EQ(angel.Animation(), first) << "a replay keeps its particle";
  EXPECT_FLOAT_EQ(angel.Anchor().x, 15.0f);
  angel.Release();
}

class HalvornLiftTest : public kestest::PooledEffectTest {
 protected:
  void SetUp() override {
    PooledEffectTest::SetUp();
    attr = kestest::FlatAttr(20, 20, 7.0f);
    world->m_attr = attr.get();
  }
  void TearDown() override {
    world->m_attr = nullptr;
    PooledEffectTest::TearDown();
  }
  std::unique_ptr<C3dAttr> attr;
};

TEST_F(HalvornLiftTest, TheActorRisesTwentyInFortyUpdatesAndIsSetDownOnceWithItsSound) {
  kestest::TestActor& actor = AddWorldActor<kestest::TestActor>(5151);
  actor.m_pos = CVec3{20, 7, 20};
  auto lift = std::make_unique<CHalvornControlEffect>();
  lift->SetMaster(5151);
  lift->OnCreate();
  ASSERT_NE(lift->Animation(), nullptr);
  EXPECT_TRUE(lift->Animation()->m_loop);
  struct Case {
    int updates;
    float y;
  };
  const Case cases[] = {{1, 6.5f}, {20, -3.0f}, {40, -13.0f}, {41, -13.0f}, {100, -13.0f}};
  int done = 0;
  for (const Case& c : cases) {
    for (; done < c.updates; ++done) lift->Step(5151);
    EXPECT_FLOAT_EQ(actor.m_pos.y, c.y) << c.updates;
  }
  TakeSounds();
  lift->Release();
  lift.reset();
  EXPECT_FLOAT_EQ(actor.m_pos.y, 7.0f);
  const std::vector<std::string> played = TakeSounds();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0], "effect\\t_\xB0\xF8\xB0\xDD\xB7\xC2.wav");
}

class WarningPlaneTest : public kestest::PooledEffectTest {
 protected:
  void SetUp() override {
    PooledEffectTest::SetUp();
    plat::SetClock(&clock);
  }
  void TearDown() override {
    plat::SetClock(nullptr);
    PooledEffectTest::TearDown();
  }
  plat::FakeClock clock{100000};
};

TEST_F(WarningPlaneTest, WithoutAnEndTheSquaresIdleUndrawnWhileTheMasterLives) {
  CWarningPlaneEffect warning;
  warning.AddPlane(1, 2, 3);
  ASSERT_EQ(warning.Planes().size(), 1u);
  const CParticle& plane = *warning.Planes()[0];
  EXPECT_EQ(plane.m_alpha, 150);
  EXPECT_EQ(plane.m_red, 255);
  EXPECT_EQ(plane.m_green, 0);
  kestest::RecordingGraphics graphics;
  view.m_viewMatrix.MakeTranslation(0.0f, 0.0f, 200.0f);
  for (int i = 0; i < 10; ++i) {
    warning.Update();
    warning.Render();
  }
  EXPECT_EQ(plane.m_polygon.quad[0].rhw, 0.0f) << "undrawn before the end is set";
  EXPECT_EQ(plane.m_alpha, 150) << "no pulse before the end is set";
  EXPECT_EQ(plane.m_age, 10);
  warning.SetEndTimeMs(clock.Milliseconds() + 1);
  warning.Update();
  warning.Render();
  EXPECT_GT(plane.m_polygon.quad[0].rhw, 0.0f) << "drawn once the end is set";
  warning.SetEndTimeMs(0);
  clock.Advance(1000000);
  EXPECT_TRUE(warning.IsAlive());
  warning.SetMaster(9999);
  EXPECT_FALSE(warning.IsAlive()) << "gone with its master";
  warning.Release();
}

TEST_F(WarningPlaneTest, AnEndAheadLivesEvenAcrossTheClocksWrapAndAPastEndEndsAtOnce) {
  struct Case {
    uint32_t now, end;
    bool alive;
  };
  const Case cases[] = {{100000, 99999, false},      {100000, 100000, true},       {100000, 100500, true},
                        {0xFFFFFF00u, 0x100u, true}, {0x100u, 0xFFFFFF00u, false}, {200, 100, false}};
  for (const Case& c : cases) {
    clock.Set(c.now);
    CWarningPlaneEffect warning;
    warning.SetEndTimeMs(c.end);
    EXPECT_EQ(warning.IsAlive(), c.alive) << c.now << " " << c.end;
  }
}

TEST_F(WarningPlaneTest, OneSquarePulsesDownToFiftyThenUpToTwoHundredFifty) {
  CWarningPlaneEffect warning;
  warning.SetEndTimeMs(clock.Milliseconds() + 60000);
  warning.AddPlane(0, 0, 40);
  const CParticle& plane = *warning.Planes()[0];

  struct Case {
    int updates;
    int32_t alpha;
  };
  const Case cases[] = {{1, 148}, {50, 50}, {51, 52}, {150, 250}, {151, 248}, {250, 50}};
  int done = 0;
  for (const Case& c : cases) {
    for (; done < c.updates; ++done) warning.Update();
    EXPECT_EQ(plane.m_alpha, c.alpha) << c.updates;
  }
  warning.Release();
}

TEST_F(WarningPlaneTest, TheAreaHoldsAtMost4096Squares) {
  CWarningPlaneEffect warning;
  for (size_t i = 0; i < CWarningPlaneEffect::kMostPlanes + 10; ++i) warning.AddPlane(0, 0, 0);
  EXPECT_EQ(warning.Planes().size(), CWarningPlaneEffect::kMostPlanes);
  warning.Release();
}

}  // namespace
