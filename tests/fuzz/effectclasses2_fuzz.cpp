// The orb, rotating, sprite, thrown-item and storm-kick effects take their master's and target's
// places, colour variants, orb and sphere counts from the server: any of these kinds made from
// any such values and stepped 400 ticks with a draw after each must neither read outside what it
// took nor place a particle at a point that is no number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/player.h"
#include "core/lebytes.h"
#include "core/syslib/random.h"
#include "effects/classes/energyorbeffect.h"
#include "effects/classes/rotateitemeffect.h"
#include "effects/classes/rotatelineeffect.h"
#include "effects/classes/scattereffect.h"
#include "effects/classes/smokeeffect.h"
#include "effects/classes/spriteeffect.h"
#include "effects/classes/stormkickeffect.h"
#include "effects/classes/throwitemeffect.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/manager/effectmgr.h"
#include "effects/particles/spriteparticle.h"
#include "fuzz/fuzz_frame.h"
#include "world/view.h"
#include "world/world.h"

namespace {

constexpr int32_t kFuzzOrbKinds[] = {228,  735,  736,  737,  738,  1005, 984,  986,  1000, 990,  1130, 1147, 1151, 1155,
                                     1160, 1184, 1192, 1211, 1213, 1231, 1242, 1419, 44,   1002, 298,  299,  308,  539,
                                     541,  600,  613,  616,  914,  980,  981,  982,  983,  989,  435,  1223};
constexpr int kFuzzTicks = 400;
constexpr float kFuzzFarthest = 2000.0f;
constexpr int32_t kFuzzMasterId = 500;
constexpr int32_t kFuzzTargetId = 501;

float FuzzPlace(float value) {
  return std::isfinite(value) ? std::fmax(-kFuzzFarthest, std::fmin(value, kFuzzFarthest)) : 0.0f;
}

CVec3 ReadPlace(LEReader& in) {
  float x = 0, y = 0, z = 0;
  in.F32(x);
  in.F32(y);
  in.F32(z);
  return CVec3{FuzzPlace(x), FuzzPlace(y), FuzzPlace(z)};
}

template <class P>
void RequireFinite(const std::vector<P*>& particles) {
  for (const CParticle* p : particles) {
    const CMatrix& m = p->m_localMatrix;
    for (float v : {m.m00, m.m01, m.m02, m.m10, m.m11, m.m12, m.m20, m.m21, m.m22, m.tx, m.ty, m.tz}) {
      if (!std::isfinite(v)) __builtin_trap();
    }
    for (const ScreenVertex& c : p->m_corners) {
      if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) __builtin_trap();
    }
  }
}

void RequireFiniteParticles(CEffect& effect) {
  if (auto* e = dynamic_cast<CEnergyOrbEffect*>(&effect)) RequireFinite(e->Particles());
  if (auto* e = dynamic_cast<CRotateItemEffect*>(&effect)) RequireFinite(e->Icons());
  if (auto* e = dynamic_cast<CRotateLineEffect*>(&effect)) RequireFinite(e->Columns());
  if (auto* e = dynamic_cast<CSpriteEffect*>(&effect)) RequireFinite(e->Particles());
  if (auto* e = dynamic_cast<CSmokeEffect*>(&effect)) RequireFinite(e->Puffs());
  if (auto* e = dynamic_cast<CScatterEffect*>(&effect)) RequireFinite(e->Petals());
  if (auto* e = dynamic_cast<CThrowItemEffect*>(&effect)) RequireFinite(e->Particles());
  if (auto* e = dynamic_cast<CStormKickEffect*>(&effect)) {
    RequireFinite(e->Blades());
    RequireFinite(e->Clouds());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzFrameRenderer();
  if (!InstanceCEffectMemoryMgr()) CEffectMemoryMgr::CreateInstance();
  if (!InstanceCEffectMgr()) CEffectMgr::CreateInstance();
  CEffectMgr* effects = InstanceCEffectMgr();
  if (!effects) return 0;
  auto world = std::make_unique<CWorld>();
  world->m_attr = nullptr;
  CView view;
  view.m_viewMatrix = FuzzCameraView();
  view.m_pitch = -45.0f;
  ActorHooks.world = [&world] { return world.get(); };
  ActorHooks.view = [&view] { return &view; };
  auto* master = new CPlayer();
  master->m_gid = kFuzzMasterId;
  auto* target = new CPlayer();
  target->m_gid = kFuzzTargetId;
  world->m_objectList.push_back(master);
  world->m_objectList.push_back(target);
  world->m_actorList.push_back(master);
  world->m_actorList.push_back(target);

  LEReader in(data, size);
  uint8_t which = 0, sphereKind = 0, withMaster = 0;
  uint32_t seed = 0;
  int32_t colour = 0, orbs = 0, spheres = 0, param = 0;
  if (in.U8(which) && in.U8(withMaster) && in.U32(seed)) {
    master->m_pos = ReadPlace(in);
    target->m_pos = ReadPlace(in);
    in.I32(colour);
    in.I32(orbs);
    in.I32(spheres);
    in.U8(sphereKind);
    in.I32(param);
    master->m_sphereCount = spheres;
    master->m_sphereKind = sphereKind;
    SRand(seed);
    const int32_t kind = kFuzzOrbKinds[which % std::size(kFuzzOrbKinds)];
    const int32_t masterId = (withMaster & 1) != 0 ? kFuzzMasterId : 0;
    const int32_t sourceId = (withMaster & 2) != 0 ? kFuzzTargetId : 0;
    CEffect* effect = effects->CreateEffect(masterId, kind, master->m_pos, sourceId, param, false);
    if (effect) {
      effect->SetColor(colour);
      if (auto* orbEffect = dynamic_cast<CEnergyOrbEffect*>(effect)) orbEffect->SetOrbCount(orbs);
      for (int tick = 0; tick < kFuzzTicks; ++tick) {
        effect->Step(masterId);
        effect->Render();
        RequireFiniteParticles(*effect);
      }
      FuzzDrawFrame(InstanceCFrameRenderer());
    }
  }
  effects->ClearAll();
  world.reset();
  ActorHooks.Reset();
  return 0;
}
