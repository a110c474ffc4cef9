#pragma once
// The fixture of the primitive families' tests: a master actor in front of the camera with a long
// effect, primitives launched from it, stepped and drawn through the registered types.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "3dlib/mathtables.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace kestest {

class PrimTypeTest : public ActorTest {
 protected:
  static constexpr int32_t kMasterId = 4401;
  static constexpr int32_t kLongEffect = 1580;

  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    SRand(7);
    master = &AddWorldActor<TestActor>(kMasterId);
    master->m_pos = {0, 0, 100};  // in front of the camera
    effect = master->LaunchEffect(kLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    WorldState.g_logicTickCount = 1;
  }
  CEffectPrim& Launch(int32_t type, int32_t duration = 1000) {
    CEffectPrim* prim = effect->LaunchEffectPrim(type, 0, 0, 0);
    prim->m_duration = duration;
    return *prim;
  }
  static void Step(CEffectPrim& prim, int32_t ticks = 1) {
    const PrimTypeEntry* entry = RegisteredPrimTypes().Find(prim.m_type);
    ASSERT_NE(entry, nullptr) << prim.m_type;
    for (int32_t i = 0; i < ticks; ++i) entry->step(prim);
  }
  // The records the primitive's drawing files.
  size_t Drawn(CEffectPrim& prim) {
    const size_t before = graphics->renderer->QueuedCount();
    RegisteredPrimTypes().Find(prim.m_type)->draw(prim, identity);
    return graphics->renderer->QueuedCount() - before;
  }
  // The world point behind a vertex that the identity view projected.
  CVec3 Unprojected(const PrimVertex& v) const {
    float cx = 0, cy = 0, rhw = 0;
    graphics->renderer->ProjectPoint({0, 0, 1}, identity, cx, cy, rhw);
    return {(v.x - cx) / (v.rhw * graphics->renderer->GetXScale()),
            (v.y - cy) / (v.rhw * graphics->renderer->GetYScale()), 1.0f / v.rhw};
  }
  // The longest corner distance of quad q (records 2q and 2q + 1), in world units.
  float QuadDiagonal(const CEffectPrim& prim, int32_t q) const {
    float most = 0;
    for (int32_t r = 2 * q; r < 2 * q + 2; ++r) {
      for (const PrimVertex& a : prim.m_tris[r].vertices) {
        for (const PrimVertex& b : prim.m_tris[r].vertices) {
          const CVec3 d = Unprojected(a) - Unprojected(b);
          most = std::max(most, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
        }
      }
    }
    return most;
  }
  static uint32_t Rgb(const PrimTriangle& record) { return record.vertices[0].diffuse & 0xFFFFFFu; }
  static uint32_t Alpha(const PrimTriangle& record) { return record.vertices[0].diffuse >> 24; }

  TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
  CMatrix identity;
};

}  // namespace kestest
