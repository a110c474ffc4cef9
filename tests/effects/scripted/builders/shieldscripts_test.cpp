// The guarding shield ids: one chime and one shield dome on frame 0, their colour codes, and the
// dome's heading on the master's facing side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/texturecache.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "support/skill_effect_fakes.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kGuardMasterId = 4201;

class GuardShieldTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    BuilderCalls().Reset();
    master = &AddWorldActor<kestest::TestActor>(kGuardMasterId);
    master->m_pos = {20, -3, 80};
    master->m_direction = 45;
    WorldState.g_logicTickCount = 1;
  }
  void TearDown() override {
    BuilderCalls().Reset();
    ActorTest::TearDown();
  }
  std::vector<CEffectPrim*> Domes(const CKesEffect& effect) const {
    std::vector<CEffectPrim*> out;
    for (CEffectPrim* prim : effect.GetPrimList()) {
      if (prim->m_type == 61) out.push_back(prim);
    }
    return out;
  }

  kestest::TestActor* master = nullptr;
};

TEST_F(GuardShieldTest, Frame0ChimesAndRaisesOneDomeOnTheFacingSide) {
  struct Case {
    int32_t id;
    uint8_t colourCode;
  };
  CTextureCache* cache = InstanceCTextureCache();
  ASSERT_NE(cache, nullptr);
  CTexture* inner = cache->GetTexture("effect\\guardK.tga", 0, 0);
  CTexture* outer = cache->GetTexture("effect\\guardK2.tga", 0, 0);
  for (const Case& c : {Case{336, 0}, Case{675, 2}, Case{1032, 3}, Case{1149, 4}}) {
    kestest::WaveRecorder recorder;
    CKesEffect* effect = master->LaunchEffect(c.id, {}, 0);
    ASSERT_NE(effect, nullptr) << c.id;
    for (int32_t tick = 0; tick < 4; ++tick) world->Update();
    EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\kyrie_guard.wav"}) << c.id;
    const std::vector<CEffectPrim*> domes = Domes(*effect);
    ASSERT_EQ(domes.size(), 1u) << c.id << ": frame 0 only";
    const CEffectPrim& dome = *domes[0];
    EXPECT_EQ(dome.m_texCount, 2);
    ASSERT_EQ(dome.m_texList.size(), 2u);
    EXPECT_EQ(dome.m_texList[0], inner);
    EXPECT_EQ(dome.m_texList[1], outer);
    EXPECT_NE(inner, outer);
    EXPECT_EQ(dome.m_scale, 11.0f);
    EXPECT_EQ(dome.m_duration, effect->GetDuration());
    const PrimLayer& layer = dome.m_layers[0];
    EXPECT_EQ(layer.active, 1);
    EXPECT_FLOAT_EQ(layer.size, 7.8f);
    EXPECT_EQ(layer.scale, 1.0f);
    EXPECT_EQ(layer.bytes[0], c.colourCode) << c.id;
    EXPECT_EQ(layer.code, 315) << c.id << ": the master's facing plus 270";
    EXPECT_EQ(dome.m_pos.x, master->m_pos.x);
    EXPECT_EQ(dome.m_layers[1].active, 0);
  }
  for (const BuilderCallLog::Call& call : BuilderCalls().calls) EXPECT_NE(call.name, "ScriptForId336") << call.id;
}

}  // namespace
