// The screen overlays: the colours' wrap and clamp, the pending values and their marker, the end of
// a non-looping animation, the orbit, the rectangle's and the diamond's corners, and the status
// icon's seconds and pie through the game mode's hooks.
#include <gtest/gtest.h>

#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/statusicon.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kQuadMasterId = 4401;
constexpr int32_t kQuadLongEffect = 1580;
constexpr int16_t kIconStatus = 252;

class ScreenQuadTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kQuadMasterId);
    effect = master->LaunchEffect(kQuadLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    effect->m_screenPos = {320, 240, 0};
    WorldState.g_logicTickCount = 1;
  }
  void TearDown() override {
    ActorHooks.statusTimerEnd = kept.statusTimerEnd;
    ActorHooks.drawStatusPie = kept.drawStatusPie;
    ActorTest::TearDown();
  }
  CEffectPrim* Launch(int32_t type) {
    CEffectPrim* prim = effect->LaunchEffectPrim(type, 0, 0, 0);
    prim->m_duration = 100;
    return prim;
  }
  size_t Drawn(CEffectPrim& prim) {
    const size_t before = graphics->renderer->QueuedCount();
    RegisteredPrimTypes().Find(prim.m_type)->draw(prim, identity);
    return graphics->renderer->QueuedCount() - before;
  }
  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
  CMatrix identity;
  ActorHooksData kept = ActorHooks;
};

TEST_F(ScreenQuadTest, RedWrapsWhileGreenAndBlueClamp) {
  CEffectPrim* quad = Launch(0);
  quad->m_red = 250;
  quad->m_green = 250;
  quad->m_blue = 5;
  quad->m_colorSpeed[0] = 10;
  quad->m_colorSpeed[1] = 10;
  quad->m_colorSpeed[2] = -10;
  quad->Update();
  EXPECT_EQ(quad->m_red, 0);
  EXPECT_EQ(quad->m_green, 255);
  EXPECT_EQ(quad->m_blue, 0);
  quad->m_colorSpeed[0] = -1;
  quad->Update();
  EXPECT_EQ(quad->m_red, 255);
}

TEST_F(ScreenQuadTest, APendingValueOfTheMarkerIsNotTaken) {
  for (int32_t type : {0, 2}) {
    CEffectPrim* quad = Launch(type);
    quad->m_changeFrame = 0;
    quad->m_widthSpeed = 3;
    quad->m_pendingWidthSpeed = 0.0001f;
    quad->m_pendingHeightSpeed = 2;
    quad->Update();
    EXPECT_FLOAT_EQ(quad->m_width, 3.0f) << type;
    EXPECT_FLOAT_EQ(quad->m_height, 2.0f) << type;
  }
}

TEST_F(ScreenQuadTest, TheQuadDriftsFromTheAnchorOrFromTheScreenWithFlag4) {
  CEffectPrim* quad = Launch(0);
  quad->m_relPos = {10, 5, 0};
  quad->m_angle = 90;  // to the right
  quad->m_speed = 2;
  quad->Update();
  quad->Update();
  EXPECT_NEAR(quad->m_pos.x, 320 + 10 + 4, 1e-3f) << "the drift adds up each tick";
  EXPECT_NEAR(quad->m_pos.y, 245, 1e-3f);
  CEffectPrim* fixed = Launch(0);
  fixed->m_flags = 0x4;
  fixed->m_relPos = {10, 5, 0};
  fixed->Update();
  EXPECT_FLOAT_EQ(fixed->m_pos.x, 10.0f);
  CEffectPrim* stopping = Launch(0);
  stopping->m_flags = 0x2;
  stopping->m_period = 2;
  stopping->m_widthSpeed = 1;
  while (stopping->m_frame < 5) stopping->Update();
  EXPECT_FLOAT_EQ(stopping->m_width, 2.0f) << "the size stops at the period";
  CEffectPrim* jitter = Launch(0);
  jitter->m_flags = 0x8;
  jitter->m_period = 0;  // counts as 1
  jitter->Update();
  EXPECT_GE(jitter->m_period, 10);
  EXPECT_LE(jitter->m_period, 19);
}

TEST_F(ScreenQuadTest, ANonLoopingAnimationEndsTheQuadAtItsLastTexture) {
  for (int32_t type : {0, 1, 2}) {
    CEffectPrim* quad = Launch(type);
    quad->m_loop = 0;
    quad->m_texCount = 3;
    quad->m_frameDelay = 1;
    EXPECT_TRUE(quad->Update()) << type;
    EXPECT_TRUE(quad->Update()) << type;
    EXPECT_FALSE(quad->Update()) << type;
    CEffectPrim* stalled = Launch(type);
    stalled->m_loop = 0;
    stalled->m_frameDelay = 0;  // counts as 1
    EXPECT_FALSE(stalled->Update()) << type;
  }
}

TEST_F(ScreenQuadTest, TheOrbitingQuadStandsAtItsAngleFromTheCentre) {
  CEffectPrim* quad = Launch(1);
  quad->m_angle = 90;
  quad->m_radius = 10;
  quad->m_relPos = {0, -40, 0};
  quad->Update();
  EXPECT_NEAR(quad->m_pos.x, 330.0f, 1e-3f);
  EXPECT_NEAR(quad->m_pos.y, 200.0f, 1e-3f);
  quad->m_angle = 0;
  quad->Update();
  EXPECT_NEAR(quad->m_pos.y, 190.0f, 1e-3f) << "0 points up the screen";
}

TEST_F(ScreenQuadTest, TheRectangleIsCentredOrStandsOnItsPosition) {
  CEffectPrim* quad = Launch(0);
  quad->m_pos = {100, 100, 0};
  quad->m_width = 8;
  quad->m_height = 5;
  ASSERT_EQ(Drawn(*quad), 2u);
  const PrimTriangle& first = quad->m_tris[0];
  EXPECT_FLOAT_EQ(first.vertices[0].x, 91.5f);  // bottom-left, half a pixel up and left
  EXPECT_FLOAT_EQ(first.vertices[0].y, 104.5f);
  EXPECT_FLOAT_EQ(first.vertices[1].y, 94.5f);
  EXPECT_EQ(first.vertices[0].z, 1e-6f);
  EXPECT_EQ(first.vertices[0].rhw, 0.999999f);
  quad->m_flags = 0x1;
  Drawn(*quad);
  EXPECT_FLOAT_EQ(quad->m_tris[0].vertices[0].y, 99.5f) << "the bottom edge passes through m_pos";
  EXPECT_FLOAT_EQ(quad->m_tris[0].vertices[1].y, 89.5f);
  quad->m_flags = 0;
  quad->m_angle3 = 90;
  Drawn(*quad);
  EXPECT_NEAR(quad->m_tris[0].vertices[0].x, 100 - 5 - 0.5f, 1e-3f) << "turned clockwise";
}

TEST_F(ScreenQuadTest, TheDiamondHasWhiteTipsBelow) {
  CEffectPrim* diamond = Launch(2);
  diamond->m_pos = {50, 50, 0};
  diamond->m_width = 20;
  diamond->m_height = 24;
  diamond->m_argb = 0x80102030;
  ASSERT_EQ(Drawn(*diamond), 2u);
  EXPECT_FLOAT_EQ(diamond->m_tris[0].vertices[0].x, 40.0f);
  EXPECT_FLOAT_EQ(diamond->m_tris[0].vertices[0].y, 50.0f + 10.0f - 12.0f);
  EXPECT_EQ(diamond->m_tris[0].vertices[1].diffuse, 0xFFFFFFFFu);
  EXPECT_EQ(diamond->m_tris[1].vertices[2].diffuse, 0x80102030u);
}

TEST_F(ScreenQuadTest, TheStatusIconsSecondsComeFromItsTimer) {
  struct Case {
    const char* name;
    StatusTimerLook look;
    int32_t seconds;
    bool pie;
  };
  const Case cases[] = {
      {"no timer", {false, 0, 10000, false, 0}, 999, false},
      {"no end", {true, 999999, 10000, false, 0}, 999, false},
      {"end 0", {true, 0, 10000, false, 0}, 999, false},
      {"running", {true, 15500, 10000, false, 0}, 5, true},
      {"run out", {true, 9000, 10000, false, 0}, 999, false},
      {"replay", {true, 15500, 90000, true, 3000}, 12, true},
      {"replay past the end", {true, 15500, 1000, true, 20000}, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatusIconSeconds(c.look), c.seconds) << c.name;
    EXPECT_EQ(StatusTimerRunning(c.look), c.pie) << c.name;
  }
}

TEST_F(ScreenQuadTest, TheStatusIconAsksTheGameModeForItsTimerAndPie) {
  uint32_t end = 999999;
  std::vector<int32_t> pies;
  ActorHooks.statusTimerEnd = [&end](int32_t status, uint32_t& out) {
    out = end;
    return status == kIconStatus;
  };
  ActorHooks.drawStatusPie = [&pies](int32_t status, int32_t x, int32_t) { pies.push_back(status * 1000 + x); };
  CEffectPrim* icon = Launch(0);
  icon->m_layers[0].active = 98;
  icon->m_layers[0].code = kIconStatus;
  icon->m_curMotion = 2;
  icon->Update();
  EXPECT_EQ(icon->m_layers[0].counter, 999);
  icon->m_pos = {40.7f, 30, 0};
  Drawn(*icon);
  EXPECT_EQ(icon->m_curMotion, 0) << "an icon shows its first texture";
  EXPECT_TRUE(pies.empty()) << "a timer without an end has no pie";
  end = 0xFFFFFFF0u;
  Drawn(*icon);
  EXPECT_EQ(pies, std::vector<int32_t>{kIconStatus * 1000 + 40});
  icon->m_layers[0].code = 1;
  icon->Update();
  EXPECT_EQ(icon->m_layers[0].counter, 999) << "another status has no timer";
}

}  // namespace
