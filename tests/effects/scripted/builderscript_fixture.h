#pragma once
// What the tests of the builder-script families share: a master actor in a test world, effects of
// an id launched on it and their updates, and the frames on which an effect launched primitives.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/texturecache.h"
#include "actors/actorhooks.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "resources/resourcecache.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "world/worldstate.h"

namespace kestest {

class BuilderScriptTest : public ActorTest {
 protected:
  static constexpr int32_t kMasterId = 4201;

  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<TestActor>(kMasterId);
    WorldState.g_logicTickCount = 1;
    BuilderCalls().Reset();
    SRand(7);
  }
  void TearDown() override {
    ActorHooks.gameMessage = keptGameMessage;
    BuilderCalls().Reset();
    for (auto& effect : effects) effect->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    effects.clear();
    world.reset();
    InstanceCResourceCache()->UnloadAll();
    ActorTest::TearDown();
  }
  // A new effect of the id on the master (or the given one), kept until the test ends.
  CKesEffect& Launch(int32_t id, CRenderObject* on = nullptr, const CVec3& offset = {}) {
    effects.emplace_back(std::make_unique<CKesEffect>());
    effects.back()->Init(on ? on : master, id, offset);
    return *effects.back();
  }
  // The primitives of the id's first update, of those types.
  std::vector<const CEffectPrim*> Burst(int32_t id, std::vector<int32_t> types = {}) {
    CKesEffect& effect = Launch(id);
    effect.Update();
    return Prims(effect, types);
  }
  static std::vector<const CEffectPrim*> Prims(const CKesEffect& effect, const std::vector<int32_t>& types = {}) {
    std::vector<const CEffectPrim*> prims;
    for (const CEffectPrim* prim : effect.GetPrimList()) {
      if (types.empty() || std::find(types.begin(), types.end(), prim->m_type) != types.end()) prims.push_back(prim);
    }
    return prims;
  }
  // The frames of the effect's next updates (at most that many) on which it launched a primitive.
  static std::vector<int32_t> EmittingFrames(CKesEffect& effect, int updates) {
    std::vector<int32_t> frames;
    for (int i = 0; i < updates; ++i) {
      const size_t before = effect.GetPrimList().size();
      const int32_t frame = effect.m_frame;
      const bool alive = effect.Update();
      if (effect.GetPrimList().size() > before) frames.push_back(frame);
      if (!alive) break;
    }
    return frames;
  }
  // Updates until the effect ends or the count runs out: the number of updates that answered true.
  static int Run(CKesEffect& effect, int updates) {
    int alive = 0;
    while (alive < updates && effect.Update()) ++alive;
    return alive;
  }
  static CTexture* TextureNamed(const char* name) { return InstanceCTextureCache()->GetTexture(name, 0, 0); }

  ScopedClientContext context;
  TestActor* master = nullptr;
  std::vector<std::unique_ptr<CKesEffect>> effects;
  decltype(ActorHooks.gameMessage) keptGameMessage = ActorHooks.gameMessage;
};

}  // namespace kestest
