// 300 effect primitives of 64 quads each, drawn through the quad emitter, and 300 scripted effects
// of 12 shown .str layers, each stepped one tick and drawn once, against the floor of that work
// done plainly in the same iterations: every quad's six corners projected (ProjectVertex) into
// triangle records and filed (AddVertexBatch), every primitive's alpha stepped, and every effect's
// layers stepped (StepStrLayers) and drawn (RenderStrLayers) at its projected master.
// Target: at most 1.5 times.
// Beside it, 5,000 scripted effects of mixed ids (sound-cue rows, plain .str rows, builders not yet
// built), each stepped one tick through the id's dispatch (the tick gate, the table's script, the
// frame count), against a bare switch over the same ids calling the same scripts. Target: at most
// 1.3 times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/renderobject.h"
#include "bench_target.h"
#include "drifting_str.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/effectidtable.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "recording_setup.h"
#include "support/effect_writers.h"
#include "world/view.h"
#include "world/worldstate.h"

namespace {

constexpr int kPrims = 300;
constexpr int kQuadsPerPrim = 64;
constexpr int kEffects = 300;
constexpr int kShownLayers = 12;
constexpr double kMostOverBare = 1.5;
constexpr int32_t kBenchType = 3;         // a type that draws and may not end early
constexpr int32_t kBenchEffectId = 1580;  // no script and no animation of its own

using Clock = std::chrono::steady_clock;

// The corners of quad q of a primitive: a ring of small quads about its place.
void QuadCorners(int q, CVec3 (&c)[4]) {
  const float x = static_cast<float>(q % 8) * 3.0f - 12.0f, y = static_cast<float>(q / 8) * -3.0f;
  c[0] = {x, y, 0};
  c[1] = {x + 2, y, 0};
  c[2] = {x + 2, y + 2, 0};
  c[3] = {x, y + 2, 0};
}

bool BenchStep(CEffectPrim& prim) {
  prim.UpdateAlpha();
  return true;
}

void BenchDraw(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  CVec3 c[4];
  for (int q = 0; q < kQuadsPerPrim; ++q) {
    QuadCorners(q, c);
    prim.EmitQuad(count, ClampToInt32(prim.m_alpha), c[0], c[1], c[2], c[3], view, 0, 0, false, 255, 200, 100, 1, 0, 0,
                  1, 0);
  }
}

void BM_EffectPrimitivesTickAndDraw(benchmark::State& state) {
  BuildTrigTables();
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  CView camera;
  const auto savedView = ActorHooks.view;
  ActorHooks.view = [&camera] { return &camera; };
  PrimTypeRegistry types;
  types.Register(kBenchType, BenchStep, BenchDraw, kPrimTypeInfo[kBenchType].flags, __FILE__, __LINE__);
  ScopedPrimTypes active(types);
  WorldState.g_logicTickCount = 1;
  kestest::ParsedStr animation(DriftingStr(kShownLayers));
  {
    CRenderObject master;
    master.m_pos = {0, 0, 60};
    std::vector<std::unique_ptr<CKesEffect>> effects;
    std::vector<std::unique_ptr<CEffectPrim>> prims;
    for (int i = 0; i < kEffects; ++i) {
      auto effect = std::make_unique<CKesEffect>();
      effect->Init(&master, kBenchEffectId, {});
      effect->SetDuration(1 << 30);
      effect->m_pos = {static_cast<float>(i % 20) - 10, 0, 40.0f + static_cast<float>(i % 15)};
      effect->UseStrAnimation(&animation.res, 0);
      effect->m_forceRender = true;
      effects.push_back(std::move(effect));
    }
    for (int i = 0; i < kPrims; ++i) {
      auto prim = std::make_unique<CEffectPrim>();
      prim->Init(effects[static_cast<size_t>(i)].get(), kBenchType, 0, 0, 0);
      prim->m_duration = 1 << 30;
      prims.push_back(std::move(prim));
    }
    const auto tickAndDraw = [&] {
      for (auto& p : prims) p->Update();
      for (auto& e : effects) {
        CKesEffect::ScriptPlayStr(*e);
        ++e->m_frame;
      }
      for (auto& p : prims) p->Render(camera.m_viewMatrix);
      for (auto& e : effects) e->Render(camera.m_viewMatrix);
    };
    // The floor: the same corners projected and filed, the same layers stepped and drawn.
    std::vector<VertexBatchTriangle> records(static_cast<size_t>(kPrims) * kQuadsPerPrim * 2);
    std::vector<StrLayerState> layers(static_cast<size_t>(kEffects));
    for (StrLayerState& l : layers) RestartStrLayers(l, animation.res);
    std::vector<float> alphas(static_cast<size_t>(kPrims), 254.0f);
    int32_t frame = 0;
    const auto bareTickAndDraw = [&] {
      size_t record = 0;
      CVec3 c[4];
      for (int i = 0; i < kPrims; ++i) {
        float& alpha = alphas[static_cast<size_t>(i)];
        alpha = std::min(254.0f, std::max(0.0f, alpha));
        const CVec3& at = prims[static_cast<size_t>(i)]->m_pos;
        const uint32_t argb = PackPrimArgb(ClampToInt32(alpha), 255, 200, 100);
        for (int q = 0; q < kQuadsPerPrim; ++q) {
          QuadCorners(q, c);
          const int corners[2][3] = {{0, 1, 2}, {3, 2, 0}};
          for (const auto& tri : corners) {
            VertexBatchTriangle& t = records[record++];
            for (int k = 0; k < 3; ++k) {
              t.vertices[k] = ScreenVertex{0, 0, 0, 0, argb, 0xFF000000u, 0, 0};
              r->ProjectVertex(c[tri[k]] + at, camera.m_viewMatrix, t.vertices[k]);
              t.vertices[k].diffuse = argb;
            }
            t.srcBlend = 5;
            t.destBlend = 2;
            r->AddVertexBatch(&t, 1);
          }
        }
      }
      for (size_t e = 0; e < layers.size(); ++e) {
        StepStrLayers(layers[e], animation.res, frame);
        StrCanvas canvas;
        r->ProjectPoint(master.m_pos, camera.m_viewMatrix, canvas.pointX, canvas.pointY, canvas.rhw);
        canvas.anchorX = canvas.pointX;
        canvas.anchorY = canvas.pointY - 80.0f;
        canvas.scale = r->ScaleByScreen(canvas.rhw);
        RenderStrLayers(layers[e], animation.res, canvas, "",
                        [r](RenderPolyQuad* q) { r->AddRenderQuad(q, kRenderTranslucent | kRenderPerPolyBlend); });
      }
      ++frame;
    };
    tickAndDraw();
    r->ResetLists();
    const size_t expected =
        static_cast<size_t>(kPrims) * kQuadsPerPrim * 2 + static_cast<size_t>(kEffects) * kShownLayers;
    // Each run is timed alone; what it filed is counted after the clock stopped.
    const auto timed = [&](auto&& run) {
      const auto t0 = Clock::now();
      run();
      const double seconds = Seconds(Clock::now() - t0);
      if (r->QueuedCount() != expected) state.SkipWithError("not everything was drawn");
      r->ResetLists();
      return seconds;
    };
    TimeAgainstFloor(
        state, [&] { return timed(tickAndDraw); }, [&] { return timed(bareTickAndDraw); }, kMostOverBare);
    for (auto& p : prims) p->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    for (auto& e : effects) e->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
  WorldState.g_logicTickCount = 0;
  ActorHooks.view = savedView;
}
BENCHMARK(BM_EffectPrimitivesTickAndDraw)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

constexpr int kDispatchedEffects = 5000;
constexpr double kDispatchMostOverBare = 1.3;
// Cue rows (inline, the cue table's script), plain .str rows (the builder ScriptPlayStr or
// inline), a builder not built yet, and an id that only counts its frames.
constexpr int32_t kCueId = 67;
constexpr int32_t kRecorderId = 228;
constexpr int32_t kCountingId = 105;
constexpr int32_t kMixedIds[] = {67, 84, 90, 204, 25, 52, 64, 157, kRecorderId, kCountingId};

void BM_EffectIdDispatch(benchmark::State& state) {
  BuildTrigTables();
  WorldState.g_logicTickCount = 1;
  kestest::ParsedStr animation(DriftingStr(2));
  const FrameScript cueScript = FindFrameScript(kCueId);
  const BuilderArgs& recorderArgs = FindEffectIdRow(kRecorderId)->args;
  if (!cueScript) {
    state.SkipWithError("no cue script");
    return;
  }
  {
    CRenderObject master;
    // Two like sets, one for each way, so that each steps its own frames.
    const auto makeSet = [&] {
      std::vector<std::unique_ptr<CKesEffect>> set;
      for (int i = 0; i < kDispatchedEffects; ++i) {
        auto effect = std::make_unique<CKesEffect>();
        effect->Init(&master, kMixedIds[static_cast<size_t>(i) % std::size(kMixedIds)], {});
        effect->SetDuration(1 << 30);
        effect->UseStrAnimation(&animation.res, 0);
        set.push_back(std::move(effect));
      }
      return set;
    };
    std::vector<std::unique_ptr<CKesEffect>> dispatched = makeSet(), switched = makeSet();
    const auto dispatch = [&] {
      const auto t0 = Clock::now();
      bool all = true;
      for (auto& e : dispatched) all = e->Update() && all;
      const double seconds = Seconds(Clock::now() - t0);
      if (!all) state.SkipWithError("an effect ended");
      return seconds;
    };
    // The floor: the same scripts reached through a switch over the ids, and the frame counted.
    const auto bareSwitch = [&] {
      const auto t0 = Clock::now();
      bool all = true;
      for (auto& e : switched) {
        CKesEffect& effect = *e;
        bool alive = true;
        switch (effect.GetEffectId()) {
          case 67:
          case 84:
          case 90:
          case 204: alive = cueScript(effect); break;
          case 25:
          case 52:
          case 64:
          case 157: alive = CKesEffect::ScriptPlayStr(effect); break;
          case kRecorderId: alive = LaterBuilder(kRecorderId, "ScriptForId228", recorderArgs); break;
          default: break;
        }
        ++effect.m_frame;
        all = alive && effect.m_frame < effect.GetDuration() && all;
      }
      const double seconds = Seconds(Clock::now() - t0);
      if (!all) state.SkipWithError("an effect ended");
      return seconds;
    };
    BuilderCalls().Reset();
    TimeAgainstFloor(state, dispatch, bareSwitch, kDispatchMostOverBare);
    BuilderCalls().Reset();
    for (auto* set : {&dispatched, &switched}) {
      for (auto& e : *set) e->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    }
  }
  WorldState.g_logicTickCount = 0;
}
BENCHMARK(BM_EffectIdDispatch)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
