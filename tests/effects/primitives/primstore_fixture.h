#pragma once
// What the tests of the primitive stores share: a master actor with a long effect on it, in a world
// with the effects on and a logic tick; a sprite of one action of a few motions; and the check that
// a store draws what the primitive it stands for drew, to the bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primstores.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "support/gfx_fixture.h"
#include "world/worldstate.h"

namespace kestest {

class PrimStoreTest : public ActorTest {
 protected:
  // An effect that outlives every record the tests launch.
  static constexpr int32_t kLongEffect = 1580;

  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    primstores::Clear();
    context->m_isEffectOn = 1;
    WorldState.g_logicTickCount = 1;
  }
  void TearDown() override {
    primstores::Clear();
    WorldState.g_logicTickCount = 0;
    ActorTest::TearDown();
  }

  // The master of that id at that place, with the long effect on it where it stands.
  void LaunchOnMaster(int32_t masterId, const CVec3& at) {
    master = &AddWorldActor<TestActor>(masterId);
    master->m_pos = at;
    effect = master->LaunchEffect(kLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    effect->m_pos = master->m_pos;
  }
  // A sprite of 8 by 8 and an act of one action of that many motions, each one clip of image 0 at
  // its own place.
  void MakeMotionSprite(int motions) {
    spr = MakeSpr(8, 8);
    ActFileDesc desc;
    desc.actions.resize(1);
    for (int m = 0; m < motions; ++m) {
      ActMotionDesc motion;
      motion.layers.push_back({-4 + m, -4 - m, 0, 0});
      desc.actions[0].push_back(motion);
    }
    act = MakeAct(desc);
    ASSERT_NE(act, nullptr);
  }

  // What the device draws of the drawing: every vertex, in order, and the texture of each draw.
  template <class Draw>
  std::vector<gfx::ScreenVertex2> DrawnVertices(Draw&& draw, std::vector<const gfx::Surface*>& textures) {
    // Bound anew for each drawing, so that both traces name their textures.
    graphics->renderer->ForgetBindings();
    graphics->device.ClearTrace();
    draw();
    graphics->renderer->DrawScene();
    std::vector<gfx::ScreenVertex2> vertices;
    textures.clear();
    for (const DrawState& state : ReplayDraws(graphics->device)) {
      vertices.insert(vertices.end(), state.vertices.begin(), state.vertices.end());
      textures.push_back(state.texture0);
    }
    return vertices;
  }
  // The primitives' and the store's drawings through the view, the same to the bit: the count of
  // vertices drawn.
  template <class Store>
  size_t ExpectDrawnAlike(const std::vector<CEffectPrim*>& prims, Store& store, const std::string& where) {
    std::vector<const gfx::Surface*> primTextures, storeTextures;
    const std::vector<gfx::ScreenVertex2> want = DrawnVertices(
        [&] {
          for (CEffectPrim* prim : prims) prim->Render(view);
        },
        primTextures);
    const std::vector<gfx::ScreenVertex2> got = DrawnVertices([&] { store.Render(view); }, storeTextures);
    EXPECT_EQ(got.size(), want.size()) << where;
    EXPECT_EQ(storeTextures, primTextures) << where;
    if (got.size() == want.size() && !got.empty()) {
      EXPECT_EQ(std::memcmp(got.data(), want.data(), got.size() * sizeof(gfx::ScreenVertex2)), 0) << where;
    }
    return want.size();
  }
  template <class Store>
  size_t ExpectDrawnAlike(CEffectPrim& prim, Store& store, const std::string& where) {
    return ExpectDrawnAlike({&prim}, store, where);
  }

  ScopedClientContext context;
  TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
  CSprRes* spr = nullptr;
  CActRes* act = nullptr;
  CTexture texture;
  CMatrix view;
};

}  // namespace kestest
