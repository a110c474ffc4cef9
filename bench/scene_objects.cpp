// A busy field's scene objects: 200 ground units of a renewing kind (126, which makes its effect
// again before the last one ends), 150 emotions over their actors and 150 carts following theirs,
// one update and one draw of each, against the floor of that work: a bare loop stepping as many
// plain sprites as the scene files quads (one a quad) on the same look a motion and filing each
// with CRenderObject::Render, in the same iterations. Target: at most 2 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "actor_look.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "bench_target.h"
#include "core/syslib/random.h"
#include "effects/classes/msgeffect.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "recording_setup.h"
#include "world/view.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr int kSceneUnits = 200;
constexpr int kSceneEmotions = 150;
constexpr int kSceneCarts = 150;
constexpr int32_t kRenewingKind = 126;
constexpr int32_t kEmotionType = 1;
constexpr int32_t kCartType = 3;
constexpr uint32_t kFirstUnitId = 900000;
constexpr int32_t kFirstOwnerId = 110000;
constexpr int32_t kUnitCreatorId = 801;
constexpr float kSceneCellSize = 5.0f;
// Six motions of 40 frames: an emotion is still playing when the timed iterations end.
constexpr int kSceneMotions = 6;
constexpr float kSceneMotionDelay = 40.0f;
constexpr uint32_t kSceneFrameMs = 24;
constexpr double kMostSceneOverBare = 2.0;

using SceneClock = std::chrono::steady_clock;

// The owner an emotion or a cart follows: it stands.
class SceneOwner : public CGameActor {
 public:
  bool Update() override { return true; }
};

// One solid image in six motions of one layer: the emotions', carts' and bare sprites' look.
struct SceneLook {
  CSprRes spr;
  CActRes act;
  SceneLook() {
    AddSolidImage(spr, 24, 24, 3);
    FillBenchPalette(spr);
    CSpriteLayer layer;
    layer.m_sprIndex = 0;
    layer.m_x = -12;
    layer.m_y = -40;
    CActFrame motion;
    motion.m_layers.push_back(layer);
    act.SetActions(std::vector<std::vector<CActFrame>>(1, std::vector<CActFrame>(kSceneMotions, motion)));
    act.m_delays = {kSceneMotionDelay};
  }
};

// Far enough from the camera that an emotion over its owner's head stays on the screen.
CVec3 ScenePlace(int i) {
  return CVec3{static_cast<float>(i % 20) * 6.0f - 60.0f, 0.0f, 300.0f + static_cast<float>(i / 20) * 12.0f};
}

// A renewing unit on its own cell, placed as the ground-unit packets place one.
CSkill* PlaceUnit(CWorld& world, int i) {
  const uint32_t id = kFirstUnitId + static_cast<uint32_t>(i);
  auto* unit = new CSkill(id);
  unit->m_creatorId = kUnitCreatorId;
  world.m_objectList.push_back(unit);
  world.m_skillList.push_back(unit);
  const GroundUnitRecord record{static_cast<int32_t>(id), kUnitCreatorId, kRenewingKind, i % 20, i / 20, 1, 0, 0};
  unit->HandleMessage(nullptr, kObjectMsgGroundUnit, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  return unit;
}

std::unique_ptr<CMsgEffect> FollowOwner(SceneLook& look, SceneOwner& owner, int32_t type) {
  auto object = std::make_unique<CMsgEffect>();
  object->UseResources(&look.spr, &look.act);
  object->HandleMessage(nullptr, CMsgEffect::kMsgBind, owner.m_gid, type, 0, 0);
  object->HandleMessage(nullptr, CMsgEffect::kMsgStart, reinterpret_cast<intptr_t>(&owner.m_pos), 0, 0, 0);
  object->HandleMessage(&owner, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
  return object;
}

// One update and one draw of every scene object.
void StepScene(const std::vector<CSkill*>& units, const std::vector<std::unique_ptr<CMsgEffect>>& followers,
               const CMatrix& view) {
  for (CSkill* unit : units) {
    unit->Update();
    unit->Render(view);
  }
  for (const auto& follower : followers) {
    follower->Update();
    follower->Render(view);
  }
}

void BM_SceneObjectsUpdateAndDraw(benchmark::State& state) {
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  BuildTrigTables();
  CEffectMgr::CreateInstance();
  auto world = std::make_unique<CWorld>();
  CView view;
  const ActorHooksData saved = ActorHooks;
  CWorld* field = world.get();
  ActorHooks.world = [field] { return field; };
  ActorHooks.view = [&view] { return &view; };
  ActorHooks.cellToWorld = [](float cx, float cy, float& x, float& z) {
    x = (cx + 0.5f) * kSceneCellSize;
    z = (cy + 0.5f) * kSceneCellSize;
    return true;
  };
  WorldState.StepTimeHeld = 1;
  WorldState.StepTime = 100000;
  WorldState.g_logicTickCount = 1;
  SRand(7);
  {
    SceneLook look;
    std::vector<CSkill*> units;
    for (int i = 0; i < kSceneUnits; ++i) units.push_back(PlaceUnit(*world, i));
    std::vector<std::unique_ptr<SceneOwner>> owners;
    std::vector<std::unique_ptr<CMsgEffect>> followers;
    for (int i = 0; i < kSceneEmotions + kSceneCarts; ++i) {
      auto owner = std::make_unique<SceneOwner>();
      owner->m_gid = kFirstOwnerId + i;
      owner->m_pos = ScenePlace(i);
      followers.push_back(FollowOwner(look, *owner, i < kSceneEmotions ? kEmotionType : kCartType));
      owners.push_back(std::move(owner));
    }
    const CMatrix identity;
    // One frame before the timing tells how many quads the scene files (a unit's own effect and
    // the followers' sprites; a unit itself files none).
    WorldState.StepTime += kSceneFrameMs;
    StepScene(units, followers, identity);
    const size_t sceneQuads = r->QueuedCount();
    r->ResetLists();
    // The floor: a plain sprite on the same look for every quad the scene files, a motion a step.
    std::vector<std::unique_ptr<CRenderObject>> bare;
    for (size_t i = 0; i < sceneQuads; ++i) {
      auto sprite = std::make_unique<CRenderObject>();
      sprite->UseResources(&look.spr, &look.act);
      sprite->m_pos = ScenePlace(static_cast<int>(i % (kSceneEmotions + kSceneCarts)));
      bare.push_back(std::move(sprite));
    }
    double sceneTotal = 0;
    size_t quads = 0, bareQuads = 0;
    // The two alternate in going first; the ratio is the median of the iterations' own, so that a
    // pause of the loaded machine in one of them does not tip it.
    size_t turn = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
      WorldState.StepTime += kSceneFrameMs;
      const auto [sceneTime, bareTime] = TimedInTurns(
          turn,
          [&] {
            const auto t0 = SceneClock::now();
            StepScene(units, followers, identity);
            const double seconds = Seconds(SceneClock::now() - t0);
            quads = r->QueuedCount();
            r->ResetLists();
            return seconds;
          },
          [&] {
            const auto t0 = SceneClock::now();
            for (auto& sprite : bare) {
              sprite->m_curMotion = (sprite->m_curMotion + 1) % kSceneMotions;
              sprite->Render(identity);
            }
            const double seconds = Seconds(SceneClock::now() - t0);
            bareQuads = r->QueuedCount();
            r->ResetLists();
            return seconds;
          });
      sceneTotal += sceneTime;
      if (bareTime > 0) ratios.push_back(sceneTime / bareTime);
      state.SetIterationTime(sceneTime);
    }
    std::sort(ratios.begin(), ratios.end());
    if (quads == 0 || bareQuads == 0) state.SkipWithError("nothing was filed");
    TargetReport report(state);
    report.Figure("quads", static_cast<double>(quads));
    report.Figure("bare_quads", static_cast<double>(bareQuads));
    report.Figure("frame_us", sceneTotal / static_cast<double>(state.iterations()) * 1e6);
    report.AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kMostSceneOverBare);
    // The followers go before their owners: they report their end to them.
    followers.clear();
    owners.clear();
  }
  world.reset();
  if (CEffectMgr* effects = InstanceCEffectMgr()) effects->ClearAll();
  CEffectMgr::DestroyInstance();
  WorldState.StepTimeHeld = 0;
  WorldState.g_logicTickCount = 0;
  ActorHooks = saved;
}
BENCHMARK(BM_SceneObjectsUpdateAndDraw)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
