// 300 four-layer ring bands (types 23 and 30), 100 glow stacks (type 68) and 100 trailing facing
// quads (type 42), each stepped one tick and drawn once through their registered families,
// against the floor of that work done plainly from arrays: the same arc walks and whole-degree
// table look-ups, the same squares turned toward the camera, every quad's six corners projected
// (ProjectVertex) into triangle records and filed (AddVertexBatch).
// Target: at most 1.5 times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/renderobject.h"
#include "bench_target.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "recording_setup.h"
#include "world/view.h"
#include "world/worldstate.h"

namespace {

constexpr int kRingPrims = 300;
constexpr int kGlowPrims = 100;
constexpr int kFacingPrims = 100;
constexpr int kLayers = 4;
constexpr int kRingQuads = 20;
constexpr int kGlowSquares = 10;
constexpr double kMostOverBare = 1.5;
constexpr int32_t kEffectId = 1580;  // no script and no animation of its own

using Clock = std::chrono::steady_clock;

void SetUpRing(CEffectPrim& prim, int i) {
  prim.m_scale = 5;
  for (int k = 0; k < kLayers; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.spin = 360;
    layer.code = static_cast<int16_t>(90 * k + i % 90);
    layer.size = 20.0f - static_cast<float>(k);
    layer.scale = 4.1f;
    layer.phase = 80;
    layer.alpha = 100;
  }
}

void SetUpGlow(CEffectPrim& prim) {
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.counter = -(1 << 30);  // held: the stack stays as set
  layer.scale = 6;
  layer.bytes[4] = 1;
  for (int j = 1; j <= kGlowSquares; ++j) layer.values[j] = 60.0f + 10.0f * static_cast<float>(j);
}

void SetUpFacing(CEffectPrim& prim, const CVec3& at) {
  for (int k = 0; k < kLayers; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = static_cast<int16_t>(250 - 50 * k);
    layer.scale = 3;
    layer.points[0] = at.x;
    layer.points[1] = at.y;
    layer.points[2] = at.z;
  }
  PrimLayer& lead = prim.m_layers[0];
  lead.bytes[2] = 3;
  lead.size = 1e30f;  // it keeps flying
  lead.values[1] = 0.001f;
}

// The floor's record filing: a quad's two triangles projected and handed over.
struct BareFiler {
  CFrameRenderer* renderer;
  const CMatrix& view;
  std::vector<VertexBatchTriangle>& records;
  size_t next = 0;
  void Quad(const CVec3 (&c)[4], uint32_t argb) {
    constexpr int kCorners[2][3] = {{0, 1, 2}, {3, 2, 0}};
    for (const auto& tri : kCorners) {
      VertexBatchTriangle& t = records[next++];
      for (int k = 0; k < 3; ++k) {
        t.vertices[k] = ScreenVertex{0, 0, 0, 0, argb, 0xFF000000u, 0, 0};
        renderer->ProjectVertex(c[tri[k]], view, t.vertices[k]);
        t.vertices[k].diffuse = argb;
      }
      t.srcBlend = 5;
      t.destBlend = 2;
      renderer->AddVertexBatch(&t, 5);
    }
  }
};

// Four corners of a square of half diagonal d at the angles, turned by pitch then yaw, moved to at.
void TurnedSquare(const int (&angles)[4], float d, int yaw, int pitch, const CVec3& at, CVec3 (&c)[4]) {
  const float cx = GetCosByDegree(pitch), sx = GetSinByDegree(pitch);
  const float cy = GetCosByDegree(yaw), sy = GetSinByDegree(yaw);
  for (int i = 0; i < 4; ++i) {
    const float x = d * GetCosByDegree(angles[i]), z = d * GetSinByDegree(angles[i]);
    const float z1 = cx * z, y1 = sx * z;
    c[i] = {cy * x - sy * z1 + at.x, y1 + at.y, cy * z1 + sy * x + at.z};
  }
}

void BM_PrimFamiliesTickAndDraw(benchmark::State& state) {
  BuildTrigTables();
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  CView camera;
  const auto savedView = ActorHooks.view;
  ActorHooks.view = [&camera] { return &camera; };
  WorldState.g_logicTickCount = 1;
  {
    CRenderObject master;
    master.m_pos = {0, 0, 60};
    const int total = kRingPrims + kGlowPrims + kFacingPrims;
    std::vector<std::unique_ptr<CKesEffect>> effects;
    std::vector<std::unique_ptr<CEffectPrim>> prims;
    for (int i = 0; i < total; ++i) {
      auto effect = std::make_unique<CKesEffect>();
      effect->Init(&master, kEffectId, {});
      effect->SetDuration(1 << 30);
      effect->m_pos = {static_cast<float>(i % 20) - 10, 0, 40.0f + static_cast<float>(i % 15)};
      effect->m_forceRender = true;
      const int32_t type = i < kRingPrims ? (i % 2 ? 30 : 23) : i < kRingPrims + kGlowPrims ? 68 : 42;
      auto prim = std::make_unique<CEffectPrim>();
      prim->Init(effect.get(), type, 0, 0, 0);
      prim->m_duration = 1 << 30;
      prim->m_renderFlags = 5;
      if (type == 68) {
        SetUpGlow(*prim);
      } else if (type == 42) {
        SetUpFacing(*prim, effect->m_pos);
      } else {
        SetUpRing(*prim, i);
      }
      effects.push_back(std::move(effect));
      prims.push_back(std::move(prim));
    }
    const auto tickAndDraw = [&] {
      for (auto& p : prims) p->Update();
      for (auto& p : prims) p->Render(camera.m_viewMatrix);
    };
    const size_t expected =
        2u * (static_cast<size_t>(kRingPrims) * kLayers * kRingQuads + static_cast<size_t>(kGlowPrims) * kGlowSquares +
              static_cast<size_t>(kFacingPrims) * kLayers);
    std::vector<VertexBatchTriangle> records(expected);
    // The floor's own state: per ring layer its start angle, counter and 21 heights.
    struct BareRing {
      int code[kLayers];
      int counter[kLayers];
      float heights[kLayers][21];
    };
    std::vector<BareRing> rings(static_cast<size_t>(kRingPrims));
    for (int i = 0; i < kRingPrims; ++i) {
      for (int k = 0; k < kLayers; ++k) rings[static_cast<size_t>(i)].code[k] = 90 * k + i % 90;
    }
    const auto bareTickAndDraw = [&] {
      BareFiler filer{r, camera.m_viewMatrix, records};
      const int yaw = 360 - static_cast<int>(camera.m_longitude);
      const int pitch = (450 - static_cast<int>(camera.m_pitch)) % 360;
      for (int i = 0; i < kRingPrims; ++i) {
        BareRing& ring = rings[static_cast<size_t>(i)];
        const CVec3 at = effects[static_cast<size_t>(i)]->m_pos;
        for (int k = 0; k < kLayers; ++k) {
          const int n = ++ring.counter[k];
          ring.code[k] = (ring.code[k] + k + 3) % 360;
          const float h = 20.0f - static_cast<float>(k);
          for (int j = 0; j <= 20; ++j) {
            ring.heights[k][j] = h * GetSinByDegree(9 * j) * GetSinByDegree(n < 90 ? n : 90);
          }
          CVec3 previousInner{}, previousOuter{};
          for (int j = 0; j <= kRingQuads; ++j) {
            const int a = j == kRingQuads ? ring.code[k] : (ring.code[k] + 18 * j) % 360;
            const float ca = GetCosByDegree(a), sa = GetSinByDegree(a), t = ring.heights[k][j];
            const CVec3 inner{4.1f * ca + at.x, at.y, 4.1f * sa + at.z};
            const float reach = t * GetCosByDegree(80);
            const CVec3 outer{inner.x + reach * ca, at.y - t * GetSinByDegree(80), inner.z + reach * sa};
            if (j > 0) {
              const CVec3 quad[4] = {previousInner, inner, outer, previousOuter};
              filer.Quad(quad, 0x80FFFFFFu);
            }
            previousInner = inner;
            previousOuter = outer;
          }
        }
      }
      constexpr int kSquare[4] = {45, 135, 225, 315};
      for (int i = kRingPrims; i < kRingPrims + kGlowPrims; ++i) {
        const CVec3 at = effects[static_cast<size_t>(i)]->m_pos + CVec3{0, -30, 0};
        for (int j = kGlowSquares; j >= 1; --j) {
          CVec3 c[4];
          TurnedSquare(kSquare, 6.0f + static_cast<float>(kGlowSquares - j) * 3.0f, yaw, pitch, at, c);
          filer.Quad(c, 0x80FFFFFFu);
        }
      }
      constexpr int kFacing[4] = {0, 90, 180, 270};
      for (int i = kRingPrims + kGlowPrims; i < total; ++i) {
        const CVec3 at = effects[static_cast<size_t>(i)]->m_pos;
        for (int k = 0; k < kLayers; ++k) {
          CVec3 c[4];
          TurnedSquare(kFacing, 3.0f, yaw, pitch, at, c);
          filer.Quad(c, 0x80FFFFFFu);
        }
      }
    };
    tickAndDraw();
    r->ResetLists();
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
BENCHMARK(BM_PrimFamiliesTickAndDraw)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
