// The class effects take their numbers from the server and the maps: every kind of the table below,
// made from input values (its place, parameter, colour variant, tint, destination blend, counts,
// unit range, emitter settings), seeded, stepped 400 ticks and drawn every tick, must neither read
// outside what it holds nor file a vertex that is no number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "actors/actorhooks.h"
#include "actors/player.h"
#include "core/lebytes.h"
#include "core/syslib/random.h"
#include "effects/classes/effect.h"
#include "effects/classes/emittereffect.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/manager/effectmgr.h"
#include "fuzz/fuzz_frame.h"
#include "world/view.h"
#include "world/world.h"

namespace {

constexpr int kFuzzEffectTicks = 400;

// One kind per line: a kind added here is fuzzed with every input.
constexpr int32_t kFuzzEffectKinds[] = {
    253,   // heal: drain rings
    312,   // heal
    313,   // heal: walls, cones and sparks
    320,   // heal: white walls
    325,   // heal: four rings a list
    1113,  // heal: purple
    1143,  // heal: cyan
    1144,  // heal: yellow
    974,   // particle emitter
    1007,  // cell markers of a ground skill unit
    991,   // square on the ground
    1024,  // map chain
    1025,  // magic floor
    978,   // level aura, blue
    1022,  // level aura, yellow
    1226,  // level aura, red
    979,   // level aura rings, blue
    1023,  // level aura rings, yellow
    1227,  // level aura rings, red
    1013,  // cherry petals
    200,   // level 99: sparkles and rings
    976,   // level 99: light orbs
    977,   // level 99: frost circles
    1197,  // light sphere, red
    1198,  // light sphere, yellow
    1199,  // light sphere, blue
    1555,  // evil land: a patch of two-texture ground cells
    1080,  // poison cloud of a ground unit
    1069,  // trap mark, small
    1070,  // trap mark
    1071,  // trap mark, large
    1125,  // grass field
    1056,  // floor circles
    1059,  // song ring
    1357,  // cannonball (the input's count as its start delay)
    1099,  // meteor rain
    1106,  // meteor
    1111,  // meteor rain, bright
    1112,  // meteor, bright
    1073,  // animated emitter
    1039,  // evil's paw
    1146,  // drifting cloud
    1196,  // lasting poison cloud
};
constexpr int32_t kFuzzCannonKind = 1357;
constexpr int32_t kFuzzCellRangeKind = 1007;
constexpr uint32_t kFuzzUnitId = 900001;

// The input's values, read in this order; what runs short keeps its default.
struct FuzzEffectInput {
  uint32_t seed = 1;
  uint8_t kindIndex = 0;
  uint16_t x = 0, z = 0;  // hundredths of a unit, as signed
  int32_t parameter = CEffect::kNoParam;
  int32_t colour = 1;
  int32_t tint[3] = {-1, -1, -1};
  int32_t destBlend = 2;
  int32_t count = 40;
  int32_t unitRange = 0;
  float settings[12] = {};
  bool hasSettings = false;
};

FuzzEffectInput ReadFuzzEffectInput(LEReader& in) {
  FuzzEffectInput v;
  in.U32(v.seed);
  in.U8(v.kindIndex);
  in.U16(v.x);
  in.U16(v.z);
  in.I32(v.parameter);
  in.I32(v.colour);
  for (int32_t& c : v.tint) in.I32(c);
  in.I32(v.destBlend);
  in.I32(v.count);
  in.I32(v.unitRange);
  v.hasSettings = true;
  for (float& f : v.settings) v.hasSettings = in.F32(f) && v.hasSettings;
  return v;
}

void ConfigureFuzzEmitter(CEmitterEffect& e, const FuzzEffectInput& v) {
  e.SetParticleCount(v.count);
  if (!v.hasSettings) return;
  const float* s = v.settings;
  e.m_rateMin = s[0];
  e.m_rateMax = s[1];
  e.m_lifeMin = s[2];
  e.m_lifeMax = s[3];
  e.m_sizeMin = s[4];
  e.m_sizeMax = s[5];
  e.m_speedMin = CVec3{s[6], s[7], s[6]};
  e.m_speedMax = CVec3{s[7], s[6], s[7]};
  e.m_acceleration = CVec3{s[8], s[9], s[8]};
  e.m_spread = CVec3{s[10], s[10], s[10]};
  e.m_timeStep = s[11];
  e.SetSpeedScale(s[9]);
  e.ReinitParticles();
}

void CheckFuzzVertices(const gfx::RecordingDevice& device) {
  for (const gfx::RecordedCall& call : device.calls) {
    for (const ScreenVertex2& vertex : device.Vertices(call)) {
      if (std::isnan(vertex.x) || std::isnan(vertex.y) || std::isnan(vertex.z) || std::isnan(vertex.rhw)) {
        __builtin_trap();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CFrameRenderer* renderer = FuzzFrameRenderer();
  CGraphicsDevice* graphics = InstanceCGraphicsDevice();
  auto* device = graphics ? dynamic_cast<gfx::RecordingDevice*>(graphics->GetDevice()) : nullptr;
  if (device) device->keepVertices = true;
  CWorld world;
  CView view;
  view.m_viewMatrix = FuzzCameraView();
  auto* player = new CPlayer();
  world.m_objectList.push_back(player);
  world.m_player = player;
  ActorHooks.world = [&world] { return &world; };
  ActorHooks.view = [&view] { return &view; };
  if (!InstanceCEffectMemoryMgr()) CEffectMemoryMgr::CreateInstance();
  if (!InstanceCEffectMgr()) CEffectMgr::CreateInstance();
  CEffectMgr* effects = InstanceCEffectMgr();
  LEReader in(data, size);
  const FuzzEffectInput v = ReadFuzzEffectInput(in);
  SRand(v.seed);
  const int32_t kind = kFuzzEffectKinds[v.kindIndex % std::size(kFuzzEffectKinds)];
  const CVec3 at{static_cast<float>(static_cast<int16_t>(v.x)) * 0.01f, 0.0f,
                 static_cast<float>(static_cast<int16_t>(v.z)) * 0.01f};
  // The cell markers belong to a ground skill unit of the input's range.
  int32_t master = 0;
  if (kind == kFuzzCellRangeKind) {
    auto* unit = new CSkill(kFuzzUnitId);
    unit->m_range = v.unitRange;
    unit->m_pos = at;
    world.m_objectList.push_back(unit);
    world.m_skillList.push_back(unit);
    master = static_cast<int32_t>(kFuzzUnitId);
  }
  CEffect* effect = effects ? effects->CreateEffect(master, kind, at, 0, v.parameter, false) : nullptr;
  if (effect) {
    effect->SetColor(v.colour);
    effect->SetTint(v.tint[0], v.tint[1], v.tint[2]);
    effect->SetDestBlend(v.destBlend);
    if (auto* emitter = dynamic_cast<CEmitterEffect*>(effect)) ConfigureFuzzEmitter(*emitter, v);
    if (kind == kFuzzCannonKind) effect->SetStartDelay(v.count);
    for (int tick = 0; tick < kFuzzEffectTicks; ++tick) {
      if (device) device->ClearTrace();
      effects->Process();
      effects->Render();
      FuzzDrawFrame(renderer);
      if (device) CheckFuzzVertices(*device);
    }
  }
  if (effects) effects->ClearAll();
  ActorHooks.world = []() -> CWorld* { return nullptr; };
  ActorHooks.view = []() -> CView* { return nullptr; };
  return 0;
}
