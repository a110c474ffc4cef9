// The class effects take their numbers from the server and the maps: every kind of the table below,
// made from input values (its place, parameter, colour variant, tint, destination blend, counts,
// unit range, emitter settings, its source: none, one naming nothing, or one on its own place),
// seeded, stepped 400 ticks and drawn every tick while the rest of the input drives what their
// creators do to them (coin and soul counts, balls of any slot and value, warning squares and end
// times, the angel's jumps, the master moving or gone), must neither read outside what it holds
// nor file a vertex that is no number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "actors/actorhooks.h"
#include "actors/item.h"
#include "actors/player.h"
#include "core/lebytes.h"
#include "core/syslib/random.h"
#include "effects/classes/effect.h"
#include "effects/classes/emittereffect.h"
#include "effects/classes/fallenangeleffect.h"
#include "effects/classes/richscoineffect.h"
#include "effects/classes/skill.h"
#include "effects/classes/soulcollecteffect.h"
#include "effects/classes/tetraballeffect.h"
#include "effects/classes/triangleshotarrow.h"
#include "effects/classes/warningplaneeffect.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/manager/effectmgr.h"
#include "fuzz/fuzz_frame.h"
#include "platform/clock.h"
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
    1110,  // root twist
    1096,  // soul marble
    1097,  // tuna party
    1100,  // stem spears (flying from the source)
    1128,  // spirit (flying from the source)
    1140,  // fallen angel
    1201,  // halvorn control
    1114,  // warning planes
    1088,  // rising rectangles
    1186,  // item pillars, first ring
    1191,  // item pillars, last ring
    1104,  // powder smoke
    1135,  // coins
    1200,  // plasma hit
    1276,  // rain storm
    1225,  // soul collection
    1222,  // soul unity
    1214,  // sun stance, first
    1217,  // sun stance, last
    1202,  // star emperor
    1203,  // star burst
    1324,  // triangle shot (flying from the source)
    1262,  // tetra balls, fire
    1265,  // tetra balls, earth
};
constexpr int32_t kFuzzCannonKind = 1357;
constexpr int32_t kFuzzCellRangeKind = 1007;
constexpr uint32_t kFuzzUnitId = 900001;
// The kinds from the root twist on follow a master: an actor, or for the item pillars a dropped
// item.
constexpr int32_t kFuzzFirstFollowerKind = 1110;
constexpr size_t FuzzFollowersFrom() {
  for (size_t i = 0; i < std::size(kFuzzEffectKinds); ++i) {
    if (kFuzzEffectKinds[i] == kFuzzFirstFollowerKind) return i;
  }
  return std::size(kFuzzEffectKinds);
}
constexpr int32_t kFuzzMasterId = 900002;
constexpr int32_t kFuzzItemId = 900003;
constexpr int32_t kFuzzNobodyId = 900004;
constexpr int32_t kFuzzFirstPillarKind = 1186, kFuzzLastPillarKind = 1191;
// What the rest of the input does, one step a tick.
enum FuzzEffectOp : uint8_t {
  kFuzzOpCoinCount,
  kFuzzOpSoulCount,
  kFuzzOpSetBall,
  kFuzzOpFreeBall,
  kFuzzOpMoveFirstBall,
  kFuzzOpAddPlane,
  kFuzzOpEndTime,
  kFuzzOpJump,
  kFuzzOpMoveMaster,
  kFuzzOpStartDelay,
  kFuzzOpMasterGone,
  kFuzzOpCount
};
// The source: none, an id naming nothing, the master on the effect's own place, the master beside.
enum FuzzSourceMode : uint8_t { kFuzzNoSource, kFuzzLostSource, kFuzzSourceOnPlace, kFuzzSourceBeside, kFuzzSources };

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
  uint8_t sourceMode = kFuzzSourceBeside;
};

struct FuzzEffectStep {
  uint8_t op = 0;
  int32_t a = 0, b = 0;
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
  in.U8(v.sourceMode);
  return v;
}

// The master the later classes follow, standing beside the effect or on its place.
CPlayer* AddFuzzMaster(CWorld& world, const CVec3& at, bool onPlace) {
  auto* master = new CPlayer();
  master->m_gid = kFuzzMasterId;
  master->m_pos = onPlace ? at : CVec3{at.x + 25.0f, at.y, at.z - 10.0f};
  world.m_objectList.push_back(master);
  world.m_actorList.push_back(master);
  return master;
}

void RemoveFuzzMaster(CWorld& world, CPlayer*& master) {
  if (!master) return;
  world.m_actorList.remove(master);
  world.m_objectList.remove(master);
  delete master;
  master = nullptr;
}

// A value of the input as a place: hundredths of a unit.
float FuzzPlace(int32_t v) { return static_cast<float>(static_cast<int16_t>(v)) * 0.01f; }

void ApplyFuzzStep(CEffect& effect, const FuzzEffectStep& step, CWorld& world, CPlayer*& master) {
  auto* coins = dynamic_cast<CRichsCoinEffect*>(&effect);
  auto* balls = dynamic_cast<CTetraBallEffect*>(&effect);
  auto* planes = dynamic_cast<CWarningPlaneEffect*>(&effect);
  switch (step.op % kFuzzOpCount) {
    case kFuzzOpCoinCount:
      // The status packet's count, then the creator's second creation.
      if (coins) {
        coins->SetCount(step.a);
        coins->OnCreate();
      }
      break;
    case kFuzzOpSoulCount:
      if (dynamic_cast<CSoulCollectEffect*>(&effect)) {
        effect.SetParameter(step.a);
        effect.OnCreate();
      }
      break;
    case kFuzzOpSetBall:
      if (balls) balls->SetBall(step.a, step.b);
      break;
    case kFuzzOpFreeBall:
      if (balls) balls->FreeBall(step.a);
      break;
    case kFuzzOpMoveFirstBall:
      if (balls) balls->MoveFirstBall(step.a);
      break;
    case kFuzzOpAddPlane:
      if (planes) planes->AddPlane(FuzzPlace(step.a), FuzzPlace(step.b >> 16), FuzzPlace(step.b));
      break;
    case kFuzzOpEndTime:
      if (planes) planes->SetEndTimeMs(timeGetTime() + static_cast<uint32_t>(step.a));
      break;
    case kFuzzOpJump:
      if (auto* angel = dynamic_cast<CFallenAngelEffect*>(&effect))
        angel->SetPosition(FuzzPlace(step.a), FuzzPlace(step.b >> 16), FuzzPlace(step.b));
      break;
    case kFuzzOpMoveMaster:
      if (master) master->m_pos = CVec3{FuzzPlace(step.a), FuzzPlace(step.b >> 16), FuzzPlace(step.b)};
      break;
    case kFuzzOpStartDelay:
      if (dynamic_cast<CTriangleShotArrow*>(&effect)) effect.SetStartDelay(step.a);
      break;
    case kFuzzOpMasterGone: RemoveFuzzMaster(world, master); break;
    default: break;
  }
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
  const size_t kindAt = v.kindIndex % std::size(kFuzzEffectKinds);
  const int32_t kind = kFuzzEffectKinds[kindAt];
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
  CPlayer* follower = nullptr;
  int32_t source = 0;
  if (kindAt >= FuzzFollowersFrom()) {
    const uint8_t mode = v.sourceMode % kFuzzSources;
    follower = AddFuzzMaster(world, at, mode == kFuzzSourceOnPlace);
    master = kFuzzMasterId;
    if (mode == kFuzzLostSource) source = kFuzzNobodyId;
    if (mode == kFuzzSourceOnPlace || mode == kFuzzSourceBeside) source = kFuzzMasterId;
  }
  if (kind >= kFuzzFirstPillarKind && kind <= kFuzzLastPillarKind) {
    auto* item = new CItem();
    item->m_itemGid = kFuzzItemId;
    item->m_pos = at;
    world.m_objectList.push_back(item);
    world.m_itemList.push_back(item);
    master = kFuzzItemId;
  }
  CEffect* effect = effects ? effects->CreateEffect(master, kind, at, source, v.parameter, false) : nullptr;
  if (effect) {
    effect->SetColor(v.colour);
    effect->SetTint(v.tint[0], v.tint[1], v.tint[2]);
    effect->SetDestBlend(v.destBlend);
    if (auto* emitter = dynamic_cast<CEmitterEffect*>(effect)) ConfigureFuzzEmitter(*emitter, v);
    if (kind == kFuzzCannonKind) effect->SetStartDelay(v.count);
    for (int tick = 0; tick < kFuzzEffectTicks; ++tick) {
      FuzzEffectStep step;
      // One step a tick while the input lasts; the effect may have ended and gone before it.
      if (in.U8(step.op) && in.I32(step.a) && in.I32(step.b) && effects->FindEffect(master, kind) == effect)
        ApplyFuzzStep(*effect, step, world, follower);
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
