// The projectile builders: the rocket punches' frames, fades and camera-relative actions, the
// fire-ball volleys' turns, colours and fades, their flight to the target point, and the cloak.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "effects/scripted/builders/builder_fixture.h"

namespace {

using kestest::Args;

class ProjectileBuilderTest : public kestest::BuilderTest {
 protected:
  // An effect at the origin aiming at the target point.
  CKesEffect& Aimed(int32_t id, CVec3 target) {
    CKesEffect& effect = Launch(id);
    effect.m_pos = {};
    effect.m_offset = target;
    return effect;
  }
  // The primitives the builder launched on that frame.
  std::vector<CEffectPrim*> RunFrame(CKesEffect& effect, const char* name, int32_t frame) {
    const size_t before = Prims(effect).size();
    Run(effect, name, Args({}), frame);
    const std::vector<CEffectPrim*> all = Prims(effect);
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }
};

TEST_F(ProjectileBuilderTest, EveryIdOfTheTableRunsItsBuilder) {
  const auto ids = {806, 809, 891, 913, 935};
  RunIds(ids);
  EXPECT_EQ(UnbuiltAmong(ids), "");
}

TEST_F(ProjectileBuilderTest, PunchesLaunchOnEvenFramesUpToSixAndFade) {
  struct Case {
    const char* name;
    int32_t frame;
    float alpha;
    int32_t renderFlags, red, green;
    bool ownColours;
  };
  const Case cases[] = {
      {"ScriptForId806", 0, 254.0f, 1, 255, 255, true}, {"ScriptForId806", 2, 60.0f, 1, 255, 255, false},
      {"ScriptForId806", 4, 40.0f, 1, 255, 255, false}, {"ScriptForId806", 6, 20.0f, 1, 255, 255, false},
      {"ScriptForId935", 0, 200.0f, 5, 105, 255, true}, {"ScriptForId935", 2, 120.0f, 5, 105, 255, false},
      {"ScriptForId935", 4, 40.0f, 5, 105, 255, false}, {"ScriptForId935", 6, 20.0f, 5, 105, 255, false},
  };
  for (const Case& c : cases) {
    CKesEffect& effect = Aimed(806, {100, 0, 0});
    const auto launched = RunFrame(effect, c.name, c.frame);
    ASSERT_EQ(launched.size(), 1u) << c.name << " " << c.frame;
    const CEffectPrim& prim = *launched[0];
    EXPECT_EQ(prim.m_type, 5);
    EXPECT_EQ(prim.m_duration, 20);
    EXPECT_FLOAT_EQ(prim.m_alpha, c.alpha) << c.name << " " << c.frame;
    EXPECT_EQ(prim.m_renderFlags, c.renderFlags);
    EXPECT_EQ(prim.m_red, c.red);
    EXPECT_EQ(prim.m_green, c.green);
    EXPECT_EQ((prim.m_flags & 0x100) != 0, true);
    EXPECT_EQ((prim.m_flags & 0x200) != 0, c.ownColours) << c.name << " " << c.frame;
    EXPECT_FLOAT_EQ(prim.m_relPos.y, -15.0f);
    EXPECT_FLOAT_EQ(prim.m_speed, -5.0f) << "100 units in 20 frames";
    EXPECT_FLOAT_EQ(prim.m_angle, -prim.m_direction);
    EXPECT_GE(prim.m_direction, 0.0f);
  }
  for (const char* name : {"ScriptForId806", "ScriptForId935"}) {
    CKesEffect& effect = Aimed(806, {100, 0, 0});
    for (int32_t frame : {1, 3, 5, 7, 8, 20}) EXPECT_TRUE(RunFrame(effect, name, frame).empty()) << name << frame;
  }
}

TEST_F(ProjectileBuilderTest, PunchActionFollowsTheViewDirection) {
  // The direction from the target to the effect and the camera's turn; their sum picks the quarter.
  struct Case {
    int32_t degrees;
    float camera;
    int32_t action;
  };
  const Case cases[] = {{180, 100, 2}, {0, 0, 0},   {0, 90, 6},  {90, 0, 6},
                        {225, 0, 4},   {315, 0, 2}, {0, 270, 2}, {180, -90, 6}};
  for (const char* name : {"ScriptForId806", "ScriptForId935"}) {
    for (const Case& c : cases) {
      view.m_longitude = c.camera;
      const double radians = c.degrees * 3.14159265358979 / 180.0;
      const float dx = static_cast<float>(std::cos(radians)), dz = static_cast<float>(std::sin(radians));
      CKesEffect& effect = Aimed(806, {-16 * dx, 0, -16 * dz});
      const auto launched = RunFrame(effect, name, 0);
      ASSERT_EQ(launched.size(), 1u);
      EXPECT_EQ(launched[0]->m_curAction, c.action) << name << " d " << c.degrees << " camera " << c.camera;
    }
  }
}

TEST_F(ProjectileBuilderTest, VolleysTurnColourAndFadeByFrame) {
  struct Case {
    int32_t frame;
    float turn;  // against the first volley's m_angle
    int32_t pale, blue;
    float alpha;
  };
  const Case cases[] = {{0, 0, 155, 55, 200},  {3, 0, 155, 55, 80},   {6, 5, 130, 30, 200},  {9, 5, 130, 30, 80},
                        {12, -5, 105, 5, 200}, {13, -5, 105, 5, 160}, {14, -5, 105, 5, 120}, {15, -5, 105, 5, 80}};
  for (const char* name : {"ScriptForId891", "ScriptForId913"}) {
    const bool pale = name[12] == '1';
    CKesEffect& straight = Aimed(891, {30, 0, 40});
    const float base = RunFrame(straight, name, 0).at(0)->m_angle;
    for (const Case& c : cases) {
      CKesEffect& effect = Aimed(891, {30, 0, 40});
      const auto launched = RunFrame(effect, name, c.frame);
      ASSERT_EQ(launched.size(), 1u) << name << " " << c.frame;
      const CEffectPrim& prim = *launched[0];
      EXPECT_EQ(prim.m_renderFlags, 5);
      EXPECT_EQ(prim.m_flags & 0x120u, 0x120u);
      EXPECT_EQ(prim.m_red, pale ? c.pale : c.blue);
      EXPECT_EQ(prim.m_green, pale ? c.pale : c.blue);
      EXPECT_EQ(prim.m_blue, 255);
      EXPECT_FLOAT_EQ(prim.m_alpha, c.alpha) << name << " " << c.frame;
      EXPECT_FLOAT_EQ(prim.m_speed, -50.0f / 20.0f);
      EXPECT_NEAR(std::remainder(prim.m_angle - base - c.turn, 360.0f), 0.0f, 1e-3f) << name << " " << c.frame;
      EXPECT_NEAR(std::remainder(prim.m_direction - 180.0f - prim.m_angle, 360.0f), 0.0f, 1e-3f);
      EXPECT_GE(prim.m_direction, 0.0f);
      EXPECT_LT(prim.m_direction, 360.0f);
    }
    CKesEffect& effect = Aimed(891, {30, 0, 40});
    for (int32_t frame : {4, 5, 10, 11, 16, 19}) EXPECT_TRUE(RunFrame(effect, name, frame).empty()) << frame;
  }
}

TEST_F(ProjectileBuilderTest, AFlightStartsWhereItsSpriteIsMadeAndANoNumberTargetStays) {
  CKesEffect& effect = Aimed(806, {0, 0, 60});
  effect.m_pos = {0, 0, -20};
  EXPECT_FLOAT_EQ(RunFrame(effect, "ScriptForId806", 0).at(0)->m_speed, -4.0f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const char* name : {"ScriptForId806", "ScriptForId891"}) {
    CKesEffect& lost = Aimed(806, {nan, 0, nan});
    const CEffectPrim& prim = *RunFrame(lost, name, 0).at(0);
    EXPECT_EQ(prim.m_speed, 0.0f) << name;
    const CMatrix& m = prim.m_matrix;
    for (float v : {m.m00, m.m02, m.m20, m.m22}) EXPECT_TRUE(std::isfinite(v)) << name;
  }
}

TEST_F(ProjectileBuilderTest, CloakDarkensTheMasterEveryCall) {
  CKesEffect& effect = Launch(809);
  effect.m_hasShadow = 1;
  for (int32_t frame : {0, 1, 57}) {
    master->SetArgb(255, 200, 100, 50);
    Run(effect, "ScriptForId809", Args({}), frame);
    EXPECT_EQ(master->GetArgb(), 0x32000000u) << frame;
    EXPECT_EQ(effect.m_hasShadow, 0);
  }
  EXPECT_TRUE(Prims(effect).empty());
}

}  // namespace
