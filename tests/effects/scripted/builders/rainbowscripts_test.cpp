// The rainbow flash: one arc on frame 0 only, its plane facing the camera, the upper half of its
// circle, and no call left for a later builder.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/texturecache.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kRainbowMasterId = 4701;

class RainbowFlashTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    BuilderCalls().Reset();
    master = &AddWorldActor<kestest::TestActor>(kRainbowMasterId);
    master->m_pos = {10, 0, 80};
    WorldState.g_logicTickCount = 1;
  }
  void TearDown() override {
    BuilderCalls().Reset();
    ActorTest::TearDown();
  }
  static std::vector<const CEffectPrim*> Arcs(const CKesEffect& effect) {
    std::vector<const CEffectPrim*> out;
    for (const CEffectPrim* prim : effect.GetPrimList()) out.push_back(prim);
    return out;
  }

  kestest::TestActor* master = nullptr;
};

TEST_F(RainbowFlashTest, Frame0RaisesOneUpperHalfArcFacingTheCamera) {
  for (const float yaw : {30.0f, 0.0f, 359.5f}) {
    view.m_longitude = yaw;
    CKesEffect* effect = master->LaunchEffect(410, {}, 0);
    ASSERT_NE(effect, nullptr);
    for (int32_t tick = 0; tick < 4; ++tick) world->Update();
    const std::vector<const CEffectPrim*> arcs = Arcs(*effect);
    ASSERT_EQ(arcs.size(), 1u) << "frame 0 only";
    const CEffectPrim& arc = *arcs[0];
    EXPECT_EQ(arc.m_type, 93);
    EXPECT_EQ(arc.m_duration, 300);
    EXPECT_EQ(arc.m_texCount, 1);
    ASSERT_EQ(arc.m_texList.size(), 1u);
    EXPECT_EQ(arc.m_texList[0], InstanceCTextureCache()->GetTexture("effect\\alpha_center.tga", 0, 0));
    const PrimLayer& layer = arc.m_layers[0];
    const int16_t facing = static_cast<int16_t>(360 - static_cast<int32_t>(yaw));
    EXPECT_EQ(layer.angle, facing) << yaw;
    EXPECT_EQ(layer.active, 1);
    EXPECT_EQ(layer.scale, 50.0f);
    EXPECT_EQ(layer.spin, 180);
    EXPECT_GE(layer.code, 180) << "the upper half, turning a degree a tick";
    EXPECT_LE(layer.code, 184);
    EXPECT_GE(layer.phase, 0);
    EXPECT_EQ(layer.phase % 360, facing % 360);
    for (int32_t k = 1; k < 4; ++k) EXPECT_EQ(arc.m_layers[k].active, 0);
  }
  for (const BuilderCallLog::Call& call : BuilderCalls().calls) EXPECT_NE(call.name, "ScriptForId410");
}

}  // namespace
