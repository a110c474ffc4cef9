// The sprite, shard and afterimage builders: the sprite table's start frames, rows and facing
// actions, the drifting particles, the quake's shards and shake, and the afterimages that tint
// the master and leave blurred copies while the effect keeps to the master.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/blurpc.h"
#include "actors/pc.h"
#include "core/shell/gamerequestids.h"
#include "effects/primitives/driftsprites.h"
#include "effects/scripted/builders/builder_fixture.h"
#include "effects/scripted/builders/restart.h"
#include "effects/scripted/builders/spritescripts.h"
#include "support/skill_effect_fakes.h"

namespace {

using kestest::Args;
using kestest::IntArg;

class SpriteShardBuilderTest : public kestest::BuilderTest {
 protected:
  void SetUp() override {
    BuilderTest::SetUp();
    ActorHooks.gameMessage = [this](int request, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t {
      requests.push_back(request);
      return 0;
    };
  }
  std::vector<int> requests;
};

TEST_F(SpriteShardBuilderTest, EveryIdOfTheTableRunsItsBuilder) {
  const auto ids = {570,  571,  576,  583,  647, 682, 707, 743, 739, 912, 919, 947, 958, 961,
                    1026, 1053, 1120, 1531, 358, 359, 360, 522, 333, 453, 604, 617, 752};
  RunIds(ids);
  EXPECT_EQ(UnbuiltAmong(ids), "");
}

TEST_F(SpriteShardBuilderTest, Index30WaitsForFrame30) {
  CKesEffect& effect = Launch(648);
  for (int32_t frame = 0; frame < 30; ++frame) Run(effect, "ScriptForId570", Args({IntArg(30)}), frame);
  EXPECT_TRUE(Prims(effect).empty());
  Run(effect, "ScriptForId570", Args({IntArg(30)}), 30);
  ASSERT_EQ(Prims(effect, 5).size(), 1u);
  EXPECT_EQ(effect.m_prim->m_renderFlags, 1 | 0x200);
  EXPECT_EQ(effect.m_prim->m_frameDelay, 2);
  EXPECT_EQ(effect.m_prim->m_curAction, 0);
}

TEST_F(SpriteShardBuilderTest, IndexEightFacesByTheCameraRelativeQuarter) {
  // The direction from the target to the effect, as (dx, dz); the quarters change at 90, 180, 270.
  struct Case {
    int32_t degrees;
    float dx, dz;
    int32_t action;
  };
  const auto along = [](int32_t degrees) {
    const double radians = degrees * 3.14159265358979 / 180.0;
    return std::pair<float, float>{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
  };
  const Case cases[] = {{269, along(269).first, along(269).second, 2}, {270, 0, -1, 1}, {0, 1, 0, 0},
                        {89, along(89).first, along(89).second, 0},    {90, 0, 1, 3},   {180, -1, 0, 2}};
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(584);
    const CVec3 at = master->m_pos;
    effect.m_offset = {at.x - 16 * c.dx, at.y, at.z - 16 * c.dz};
    Run(effect, "ScriptForId570", Args({IntArg(8)}), 0);
    ASSERT_NE(effect.m_prim, nullptr);
    EXPECT_EQ(effect.m_prim->m_curAction, c.action) << c.degrees;
    EXPECT_EQ(effect.m_prim->m_frameDelay, 4);
  }
  view.m_longitude = 90;
  CKesEffect& turned = Launch(584);
  turned.m_offset = {master->m_pos.x - 16, master->m_pos.y, master->m_pos.z};
  Run(turned, "ScriptForId570", Args({IntArg(8)}), 0);
  ASSERT_NE(turned.m_prim, nullptr);
  EXPECT_EQ(turned.m_prim->m_curAction, 3) << "0 seen from a camera turned by 90 is 90";
}

TEST_F(SpriteShardBuilderTest, AnIndexWithoutARowLaunchesItsPrimitiveWithoutASprite) {
  CKesEffect& effect = Launch(570);
  Run(effect, "ScriptForId570", Args({IntArg(45)}), 0);
  ASSERT_EQ(Prims(effect, 5).size(), 1u);
  EXPECT_EQ(effect.m_prim->GetActRes(), nullptr);
  EXPECT_EQ(FindSpriteScript(45), nullptr);
  ASSERT_NE(FindSpriteScript(62), nullptr) << "the row no id passes is kept";
  EXPECT_EQ(FindSpriteScript(62)->actions[0], 32);
}

TEST_F(SpriteShardBuilderTest, TheBreezeRowsDifferInIntervalAndAction) {
  CKesEffect& effect = Launch(921);
  Run(effect, "ScriptForId570", Args({IntArg(64)}), 0);
  Run(effect, "ScriptForId570", Args({IntArg(65)}), 0);
  const auto breezes = Prims(effect, 5);
  ASSERT_EQ(breezes.size(), 2u);
  EXPECT_EQ(breezes[0]->m_frameDelay, 3);
  EXPECT_EQ(breezes[0]->m_curAction, 0);
  EXPECT_EQ(breezes[1]->m_frameDelay, 2);
  EXPECT_EQ(breezes[1]->m_curAction, 4);
  for (const CEffectPrim* breeze : breezes) {
    EXPECT_EQ(breeze->m_renderFlags, 5);
    EXPECT_EQ(breeze->m_flags, 0u);
    EXPECT_EQ(breeze->m_alpha, 205.0f);
    EXPECT_EQ(breeze->m_scale, 2.5f);
    EXPECT_EQ(breeze->m_relPos.y, -1.0f);
    EXPECT_EQ(breeze->m_red, 155);
  }
}

TEST_F(SpriteShardBuilderTest, FifteenDriftersOverFramesZeroToFour) {
  CKesEffect& effect = Launch(383);
  for (int32_t frame = 0; frame < 8; ++frame) Run(effect, "ScriptForId383", Args({IntArg(0)}), frame);
  EXPECT_TRUE(Prims(effect, 8).empty()) << "the drifters are records of the drift sprite store";
  const auto drifters = DriftSprites.RecordsOf(effect);
  ASSERT_EQ(drifters.size(), 15u);
  for (const DriftSprite* drifter : drifters) {
    EXPECT_EQ(drifter->duration, 60);
    EXPECT_EQ(drifter->speed, 0.0f) << "the radius to the effect's own place is 0";
    EXPECT_EQ(drifter->green, 255);
    EXPECT_EQ(drifter->relPos.y, -10.0f);
    EXPECT_EQ(drifter->vAccel, -4.0f / 60.0f);
    EXPECT_EQ(drifter->trail[6].pos.x, effect.m_pos.x) << "the whole trail stands at the launch";
  }
  EXPECT_EQ(drifters[0]->side, -90.0f);
  EXPECT_EQ(drifters[2]->side, 90.0f);
  EXPECT_EQ(effect.m_prim, nullptr);
}

TEST_F(SpriteShardBuilderTest, TheDriftersTowardTheTargetMeetHalfway) {
  CKesEffect& effect = Launch(378);
  effect.m_pos = {0, 0, 0};
  effect.m_offset = {40, 0, 0};
  Run(effect, "ScriptForId378", Args({}), 0);
  const auto drifters = DriftSprites.RecordsOf(effect);
  ASSERT_EQ(drifters.size(), 3u);
  EXPECT_FLOAT_EQ(drifters[0]->speed, 40.0f / 60.0f) << "twice the radius of 20 over the life";
  EXPECT_EQ(drifters[0]->relPos.x, 40.0f);
  EXPECT_EQ(drifters[0]->blue, 255);
  // It faces the point opposite the target (-40, 0): its heading's yaw is the facing's negative.
  EXPECT_EQ(drifters[0]->angle, -CRenderObject::GetDirectionAngle(0, 0, -40, 0));
}

TEST_F(SpriteShardBuilderTest, TheQuakeShakesOnceAndThrowsAHundredShards) {
  CKesEffect& effect = Launch(522);
  Run(effect, "ScriptForId522", Args({}), 0);
  Run(effect, "ScriptForId522", Args({}), 1);
  EXPECT_EQ(requests, (std::vector<int>{kReqCameraShake}));
  const auto shards = Prims(effect, 117);
  ASSERT_EQ(shards.size(), 100u);
  int32_t stones = 0;
  for (const CEffectPrim* shard : shards) {
    EXPECT_EQ(shard->m_duration, 250);
    EXPECT_EQ(shard->m_fadeOutFrame, 240);
    EXPECT_EQ(shard->m_changeFrame, 12);
    EXPECT_GE(shard->m_angle2, 60.0f);
    EXPECT_LT(shard->m_angle2, 100.0f);
    stones += shard->TextureAt(0) == TextureNamed("effect\\stone.bmp");
  }
  EXPECT_EQ(stones, 50);
  EXPECT_EQ(shards.front()->m_relPos.x, -10.0f);
  EXPECT_EQ(shards.back()->m_relPos.z, 10.0f);
}

class AfterimageBuilderTest : public SpriteShardBuilderTest {
 protected:
  std::vector<CBlurPC*> Blurs() const {
    std::vector<CBlurPC*> out;
    for (CGameObject* object : world->m_objectList) {
      if (auto* blur = dynamic_cast<CBlurPC*>(object)) out.push_back(blur);
    }
    return out;
  }
};

TEST_F(AfterimageBuilderTest, CopiesComeEachPeriodTintedAndTheEffectKeepsToTheMaster) {
  struct Case {
    int32_t id;
    const char* builder;
    int32_t period;
    CVec3 tint;
  };
  for (const Case& c :
       {Case{617, "ScriptForId617", 20, {155, 155, 255}}, Case{752, "ScriptForId752", 10, {225, 225, 255}}}) {
    CPc& pc = AddWorldActor<CPc>(kMasterId + c.id);
    pc.m_pos = {12, -2, 34};
    CKesEffect* effect = pc.LaunchEffect(c.id, {}, 0);
    ASSERT_NE(effect, nullptr);
    const size_t before = Blurs().size();
    std::vector<int32_t> made;
    for (int32_t frame = 0; frame <= 40; ++frame) {
      const size_t had = Blurs().size();
      Run(*effect, c.builder, Args({}), frame);
      if (Blurs().size() > had) made.push_back(frame);
      EXPECT_EQ(effect->m_pos.x, pc.m_pos.x) << c.id << " frame " << frame;
      EXPECT_EQ(effect->m_pos.z, pc.m_pos.z);
    }
    std::vector<int32_t> expected;
    for (int32_t frame = 0; frame <= 40; frame += c.period) expected.push_back(frame);
    EXPECT_EQ(made, expected) << c.id;
    EXPECT_EQ(effect->m_tint.x, c.tint.x);
    EXPECT_EQ(effect->m_tint.z, c.tint.z);
    EXPECT_EQ((pc.m_color >> 16) & 0xFFu, static_cast<uint32_t>(c.tint.x)) << "the master is tinted";
    EXPECT_GT(Blurs().size(), before);
    Run(*effect, c.builder, Args({}), kShortWrapFrame);
    EXPECT_EQ(effect->m_frame, 0);
  }
}

}  // namespace
