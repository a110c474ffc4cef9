#pragma once
// The builder tables' tests: a world with a master actor and a local player, a seeded generator,
// effects launched by id on the master and builders run by name with the arguments of a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/texturecache.h"
#include "actors/player.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builderargs.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace kestest {

inline BuilderArg TexArg(const char* name) { return {BuilderArgKind::kTexture, 0, 0.0f, name}; }
inline BuilderArg IntArg(int32_t value) { return {BuilderArgKind::kInt, value, static_cast<float>(value), nullptr}; }
// Its integer view, as the id table's arguments carry one: 0 for no number, held within an int.
inline BuilderArg FloatArg(float value) {
  constexpr float kIntReach = 2147483520.0f;
  const int32_t whole = std::isfinite(value) ? static_cast<int32_t>(std::clamp(value, -kIntReach, kIntReach)) : 0;
  return {BuilderArgKind::kFloat, whole, value, nullptr};
}
inline BuilderArgs Args(std::initializer_list<BuilderArg> list) {
  BuilderArgs args;
  for (const BuilderArg& arg : list) {
    if (args.count < kMostBuilderArgs) args.arg[args.count++] = arg;
  }
  return args;
}

class BuilderTest : public ActorTest {
 protected:
  static constexpr int32_t kMasterId = 5101;
  static constexpr int32_t kPlayerId = 5102;
  static constexpr int32_t kLongEffect = 1580;

  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    BuilderCalls().Reset();
    SRand(7);
    player = &AddWorldPlayer<CPlayer>(kPlayerId);
    player->m_pos = {10, 0, 50};
    master = &AddWorldActor<TestActor>(kMasterId);
    master->m_pos = {30, -4, 70};
    WorldState.g_logicTickCount = 1;
  }
  void TearDown() override {
    BuilderCalls().Reset();
    ActorTest::TearDown();
  }

  // An effect of the id on the master, with the duration given (0: the id's own).
  CKesEffect& Launch(int32_t id, int32_t duration = 0) {
    CKesEffect* effect = master->LaunchEffect(id, {}, 0);
    EXPECT_NE(effect, nullptr) << id;
    if (!effect) effect = master->LaunchEffect(kLongEffect, {}, 0);
    if (duration > 0) effect->SetDuration(duration);
    return *effect;
  }
  // The builder run once on that frame.
  static bool Run(CKesEffect& effect, const char* name, const BuilderArgs& args, int32_t frame) {
    effect.m_frame = frame;
    return CallBuilder(effect, name, args);
  }
  static std::vector<CEffectPrim*> Prims(const CKesEffect& effect, int32_t type = -1) {
    std::vector<CEffectPrim*> out;
    for (CEffectPrim* prim : effect.GetPrimList()) {
      if (type < 0 || prim->m_type == type) out.push_back(prim);
    }
    return out;
  }
  static CTexture* TextureNamed(const char* name) {
    CTextureCache* cache = InstanceCTextureCache();
    return cache ? cache->GetTexture(name, 0, 0) : nullptr;
  }
  // The recorded calls of builders not built yet made by effects of these ids (the player's own
  // effects record theirs too), as "id name; " for a failure's message.
  static std::string UnbuiltAmong(std::initializer_list<int32_t> ids) {
    std::string out;
    for (const BuilderCallLog::Call& call : BuilderCalls().calls) {
      for (int32_t id : ids) {
        if (call.id == id) out += std::to_string(call.id) + " " + call.name + "; ";
      }
    }
    return out;
  }
  // The ids launched on the master and run for a few updates.
  void RunIds(std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) {
      Launch(id);
      for (int32_t tick = 0; tick < 3; ++tick) world->Update();
    }
  }

  CPlayer* player = nullptr;
  TestActor* master = nullptr;
};

}  // namespace kestest
