// 200 live scripted effects of the builder scripts (the yellow columns 8, the lock-on marks 60, a
// status board of 60 icons, afterimage trails 166 with a tinted master, and the mid and high
// tables' tints and blinks 1207 and 1209), stepped through the world's update and drawn through
// its drawing for 600 ticks, against the floor of that work done plainly: in each tick as many
// plain particles stepped as primitives lived, and as many triangles as the effects filed, their
// corners projected (ProjectVertex) and filed (AddVertexBatch). Target: at most 1.5 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/pc.h"
#include "bench_target.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/interfacestate.h"
#include "core/syslib/random.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/driftsprites.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/groundrings.h"
#include "effects/primitives/orientedquadstore.h"
#include "effects/primitives/spiralsprites.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "recording_setup.h"
#include "world/view.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr int kTicks = 600;
constexpr double kMostOverBare = 1.5;
constexpr int32_t kBoard = 164;
constexpr int32_t kMixedIds[] = {8, 60, 166, 1207, 1209};
constexpr int kEachMixed = 40;  // 199 with the board: the last kind gives one up
constexpr int kBoardIcons = 60;
// The columns, marks and tints start over every so many frames, so that every tick draws.
constexpr int32_t kCycleFrames = 100;
constexpr intptr_t kColourByValue = 0xFFFF;
constexpr intptr_t kTrailColour = 128;
constexpr int32_t kMasterGid = 110001;

using Clock = std::chrono::steady_clock;

// The status ids the board lays out: the first that have an icon name.
std::vector<int32_t> NamedStatuses(CClientContext& context, int count) {
  constexpr int32_t kPasses = 5, kLastStatus = 5000, kSharedStatus = 42;
  std::vector<int32_t> ids;
  for (int32_t id = 0; id < kLastStatus && static_cast<int>(ids.size()) < count; ++id) {
    if (id == kSharedStatus) continue;
    for (int32_t pass = 0; pass < kPasses; ++pass) {
      if (context.GetEFSTImgFileName(id, pass)) {
        ids.push_back(id);
        break;
      }
    }
  }
  return ids;
}

// What a tick of the effects drew and stepped: the polygons filed and the primitives alive.
struct TickWork {
  size_t filed = 0;
  size_t live = 0;
  bool operator==(const TickWork&) const = default;
};

// The primitives alive: the world's and the records of the ground ring, spiral sprite, oriented
// quad and drift sprite stores, which stand for them.
size_t LivePrimitives(const CWorld& world) {
  size_t live = GroundRings.Records().size() + SpiralSprites.Records().size() + OrientedQuads.Records().size() +
                DriftSprites.Records().size();
  for (CGameObject* object : world.m_objectList) live += dynamic_cast<CEffectPrim*>(object) != nullptr;
  return live;
}

// One run of the effects: launched on a tinted character, stepped and drawn tick by tick, the
// filed count of each tick noted (and, when asked, the primitives alive, outside the clock's
// concern); the world emptied after.
double RunEffects(CWorld& world, CFrameRenderer& r, const CView& camera, std::vector<TickWork>& work, bool countLive) {
  SRand(7);
  auto* owner = new CPc();
  owner->m_gid = kMasterGid;
  owner->m_pos = {0, 0, 60};
  owner->m_isCharacter = 1;
  world.m_objectList.push_back(owner);
  owner->HandleMessage(nullptr, kActorMsgTintOn, 100, 100, 100, 0);
  std::vector<CKesEffect*> cycled;
  if (CKesEffect* board = owner->LaunchEffect(kBoard, {}, 0)) board->SetDuration(1 << 30);
  int made = 1;
  for (int i = 0; i < kEachMixed && made < 200; ++i) {
    for (const int32_t id : kMixedIds) {
      if (made >= 200) break;
      CKesEffect* effect = owner->LaunchEffect(id, {}, 0);
      if (!effect) continue;
      ++made;
      effect->SetDuration(1 << 30);
      effect->m_frame = (i * 7) % kCycleFrames;
      effect->HandleMessage(nullptr, kObjectMsgDisplayValues, kColourByValue, kTrailColour, 0, 0);
      cycled.push_back(effect);
    }
  }
  work.clear();
  const auto t0 = Clock::now();
  for (int tick = 0; tick < kTicks; ++tick) {
    world.Update();
    for (CKesEffect* effect : cycled) {
      if (effect->m_frame >= kCycleFrames) effect->m_frame = 0;
    }
    world.RenderObjects(camera.m_viewMatrix);
    work.push_back({r.QueuedCount(), countLive ? LivePrimitives(world) : 0});
    r.ResetLists();
  }
  const double seconds = Seconds(Clock::now() - t0);
  world.ClearObjects();
  return seconds;
}

// The floor: each tick as many plain particles stepped as primitives lived (place, speed, alpha,
// size and turn), and as many triangles filed as the effects filed polygons, each of three corners
// projected about a particle.
struct PlainParticle {
  CVec3 at, speed;
  float alpha, scale, angle;
};

struct PlainTriangles {
  std::vector<PlainParticle> particles;
  std::vector<VertexBatchTriangle> records;
  PlainTriangles(size_t live, size_t filed) : particles(std::max<size_t>(live, 1)), records(filed) {
    for (size_t i = 0; i < particles.size(); ++i) {
      particles[i] = {
          {static_cast<float>(i % 40) - 20.0f, -static_cast<float>(i % 13), 40.0f + static_cast<float>(i % 30)},
          {0.0f, -0.01f, 0.0f},
          254.0f,
          1.0f,
          0.0f};
    }
  }
  void Tick(CFrameRenderer& r, const CMatrix& view, const TickWork& work) {
    for (size_t i = 0; i < work.live && i < particles.size(); ++i) {
      PlainParticle& p = particles[i];
      p.at = p.at + p.speed;
      p.alpha = p.alpha > 1.0f ? p.alpha - 1.0f : 254.0f;
      p.scale += 0.001f;
      p.angle = p.angle >= 359.0f ? 0.0f : p.angle + 1.0f;
    }
    constexpr float kHalf = 1.5f;
    for (size_t i = 0; i < work.filed && i < records.size(); ++i) {
      const PlainParticle& p = particles[i % particles.size()];
      const uint32_t argb = PackPrimArgb(ClampToInt32(p.alpha), 255, 200, 100);
      const float h = kHalf * p.scale;
      const CVec3 corners[3] = {
          {p.at.x - h, p.at.y - h, p.at.z}, {p.at.x + h, p.at.y - h, p.at.z}, {p.at.x, p.at.y + h, p.at.z}};
      VertexBatchTriangle& t = records[i];
      for (int k = 0; k < 3; ++k) {
        t.vertices[k] = ScreenVertex{0, 0, 0, 0, argb, 0xFF000000u, 0, 0};
        r.ProjectVertex(corners[k], view, t.vertices[k]);
        t.vertices[k].diffuse = argb;
      }
      t.srcBlend = 5;
      t.destBlend = 2;
      r.AddVertexBatch(&t, kRenderTranslucent);
    }
  }
};

void BM_BuilderScriptsTickAndDraw(benchmark::State& state) {
  BuildTrigTables();
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  const bool madeContext = InstanceCClientContext() == nullptr;
  if (madeContext) CClientContext::CreateInstance();
  InterfaceState* options = ContextInterface();
  const int32_t effectsWere = options ? options->m_isEffectOn : 0;
  if (options) options->m_isEffectOn = 1;
  CView camera;
  CWorld world;
  const auto savedView = ActorHooks.view;
  const auto savedWorld = ActorHooks.world;
  const auto savedIcons = GetContextHooks().statusIconIds;
  ActorHooks.view = [&camera] { return &camera; };
  ActorHooks.world = [&world] { return &world; };
  const std::vector<int32_t> icons = NamedStatuses(*InstanceCClientContext(), kBoardIcons);
  GetContextHooks().statusIconIds = [&icons] { return icons; };
  WorldState.g_logicTickCount = 1;
  {
    std::vector<TickWork> expected, done;
    RunEffects(world, *r, camera, expected, true);
    size_t mostLive = 0, mostFiled = 0, filed = 0, live = 0;
    for (const TickWork& w : expected) {
      mostLive = std::max(mostLive, w.live);
      mostFiled = std::max(mostFiled, w.filed);
      filed += w.filed;
      live += w.live;
    }
    PlainTriangles plain(mostLive, mostFiled);
    const auto work = [&] {
      const double seconds = RunEffects(world, *r, camera, done, false);
      for (size_t i = 0; i < done.size() && i < expected.size(); ++i) {
        if (done[i].filed != expected[i].filed) state.SkipWithError("a run filed other polygons than the first");
      }
      return seconds;
    };
    const auto floor = [&] {
      const auto t0 = Clock::now();
      for (const TickWork& w : expected) {
        plain.Tick(*r, camera.m_viewMatrix, w);
        r->ResetLists();
      }
      return Seconds(Clock::now() - t0);
    };
    TimeAgainstFloor(state, work, floor, kMostOverBare);
    state.counters["filed_per_tick"] = static_cast<double>(filed) / kTicks;
    state.counters["live_per_tick"] = static_cast<double>(live) / kTicks;
    if (icons.size() != static_cast<size_t>(kBoardIcons)) state.SkipWithError("fewer named statuses than the board's");
  }
  BuilderCalls().Reset();
  WorldState.g_logicTickCount = 0;
  GetContextHooks().statusIconIds = savedIcons;
  ActorHooks.view = savedView;
  ActorHooks.world = savedWorld;
  if (options) options->m_isEffectOn = effectsWere;
  if (madeContext) CClientContext::DestroyInstance();
}
BENCHMARK(BM_BuilderScriptsTickAndDraw)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
