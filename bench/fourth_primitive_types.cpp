// 400 effect primitives of the fourth families, 100 each of the rainbow arc (93, 147 strip quads),
// the tornado tower (103, ten levels), the lobbed tube trail (100, 20 samples of three sides) and
// the firefly swarm (130, four layers of four wisps), each stepped one tick and drawn once,
// against the floor of that work done plainly in the same iterations: the same sums and random
// draws, the same points from the same degree tables projected (ProjectVertex) into triangle
// records and filed (AddVertexBatch). Target: at most 1.5 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/renderobject.h"
#include "bench_target.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "recording_setup.h"
#include "world/view.h"
#include "world/worldstate.h"

namespace {

constexpr int kEach = 100;
constexpr int32_t kRainbow = 93, kTornado = 103, kLob = 100, kFireflies = 130;
constexpr int32_t kTypes[] = {kRainbow, kTornado, kLob, kFireflies};
constexpr int32_t kEffectId = 1580;  // no script and no animation of its own
constexpr double kMostOverBare = 1.5;
constexpr int kLevels = 10, kSamples = 20, kWisps = 4;

using Clock = std::chrono::steady_clock;

float Sin(int64_t d) { return GetSinByDegree(static_cast<int>(((d % 360) + 360) % 360)); }
float Cos(int64_t d) { return GetCosByDegree(static_cast<int>(((d % 360) + 360) % 360)); }

void Dress(CEffectPrim& prim, int i) {
  prim.m_duration = 1 << 30;
  prim.m_pos = {static_cast<float>(i % 10) * 4 - 20, 0, 80.0f + static_cast<float>(i / 10)};
  for (int k = 0; k < (prim.m_type == kFireflies ? 4 : 1); ++k) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = 100;
    switch (prim.m_type) {
      case kRainbow:
        layer.scale = 50;
        layer.spin = 180;
        layer.code = 180;
        break;
      case kTornado:
        layer.size = 40;
        layer.scale = 2;
        layer.values[0] = 50;
        layer.values[1] = 5;
        layer.bytes[0] = kLevels;
        layer.bytes[5] = 10;
        break;
      case kLob:
        layer.size = 0.1f;
        layer.scale = 20;
        layer.points[3] = 1;
        layer.points[4] = kSamples;
        for (int s = 0; s <= kSamples; ++s) layer.values[s] = static_cast<float>(180 - 9 * s);
        layer.counter = 1;
        break;
      default:
        layer.scale = 2.4f;
        layer.bytes[5] = 8;
        for (int a = 0; a < 16; ++a) layer.values[a] = static_cast<float>((a * 47 + i) % 360);
        break;
    }
  }
}

struct BareWork {
  CFrameRenderer* r;
  const CMatrix& view;
  std::vector<VertexBatchTriangle>& records;
  size_t used = 0;

  void Quad(const CVec3& c1, const CVec3& c2, const CVec3& c3, const CVec3& c4, uint32_t argb) {
    const CVec3* corners[2][3] = {{&c1, &c2, &c3}, {&c4, &c3, &c1}};
    for (const auto& tri : corners) {
      VertexBatchTriangle& t = records[used++ % records.size()];
      t.srcBlend = 5;
      t.destBlend = 2;
      for (int k = 0; k < 3; ++k) {
        t.vertices[k] = ScreenVertex{0, 0, 0, 0, 0, 0xFF000000u, 0, 0};
        r->ProjectVertex(*tri[k], view, t.vertices[k]);
        t.vertices[k].diffuse = argb;
      }
      r->AddVertexBatch(&t, 1);
    }
  }
};

void BareRainbow(CEffectPrim& p, BareWork& w) {
  PrimLayer& l = p.m_layers[0];
  ++l.counter;
  l.alpha = static_cast<int16_t>(std::min(250, l.alpha + 1));
  l.code = static_cast<int16_t>((l.code + 1) % 360);
  const int32_t step = l.spin / 20;
  for (int k = 0; k < 7; ++k) {
    const float f0 = 1 - 0.05f * static_cast<float>(k), f1 = 1 - 0.05f * static_cast<float>(k + 1);
    const auto at = [&](float f, int64_t b) {
      return CVec3{f * l.scale * Cos(b) * Cos(l.phase), 2 * f * l.scale * Sin(b), f * l.scale * Cos(b) * Sin(l.phase)} +
             p.m_pos;
    };
    for (int32_t d = 0; d <= l.spin; d += step) {
      const int64_t a = l.code + d, b = a + step;
      w.Quad(at(f0, b), at(f1, b), at(f1, a), at(f0, a), PackPrimArgb(l.alpha, 255, 0, 0));
    }
  }
}

void BareTornado(CEffectPrim& p, BareWork& w) {
  PrimLayer& l = p.m_layers[0];
  ++l.counter;
  l.code = static_cast<int16_t>((l.code + 3 + Rand() % 3) % 360);
  if (l.counter <= 40) ++l.alpha;
  float y = -l.values[0], width = l.size;
  for (int k = 0; k < kLevels; ++k) {
    if (k >= 1) {
      y += l.values[1];
      width -= (2.2f - 0.2f * static_cast<float>(k)) * l.scale;
    }
    CVec3 c[4];
    for (int i = 0; i < 4; ++i) {
      const int64_t b = int64_t{45} * k + l.code + 90 * i;
      c[i] = CVec3{width * Cos(b), i < 2 ? y - 1 : y, width * Sin(b)} + p.m_pos;
    }
    w.Quad(c[0], c[1], c[2], c[3], PackPrimArgb(l.alpha, 50, 50, 255));
  }
}

void BareLob(CEffectPrim& p, BareWork& w) {
  PrimLayer& l = p.m_layers[0];
  ++l.counter;
  for (int s = kSamples; s >= 1; --s) {
    l.values[s] = l.values[s - 1];
    l.bytes[s] = l.bytes[s - 1];
  }
  l.values[0] = std::min(l.values[0] + 6, 180.0f);
  const auto centre = [&](int s) {
    const float a = l.values[s], d = a > 0 ? a / 90 * l.scale : 0;
    return CVec3{l.points[0] + Cos(l.phase) * d, l.points[1] - Sin(static_cast<int64_t>(a)) * l.scale * l.points[3],
                 l.points[2] + Sin(l.phase) * d};
  };
  for (int s = 0; s < kSamples; ++s) {
    const CVec3 here = centre(s), next = centre(s + 1);
    int16_t theta = 0;
    CEffectPrim::GetAngleIndex(here.x - next.x, here.z - next.z, theta);
    const int64_t across = theta + 90;
    const auto ring = [&](const CVec3& c, int64_t beta) {
      const float out = Cos(beta) * l.size;
      return CVec3{c.x + out * Cos(across), c.y + Sin(beta) * l.size - 5, c.z + out * Sin(across)};
    };
    const uint32_t argb = PackPrimArgb(l.alpha - 10 * s, 255, 200, 30 * s);
    for (int beta = 120; beta <= 360; beta += 120) {
      w.Quad(ring(here, beta - 120), ring(here, beta), ring(next, beta), ring(next, beta - 120), argb);
    }
  }
}

void BareFireflies(CEffectPrim& p, BareWork& w) {
  CVec3 q[4];
  for (int i = 0; i < 4; ++i) q[i] = {2.4f * Cos(45 + 90 * i), 0, 2.4f * Sin(45 + 90 * i)};
  CEffectPrim::RotateQuadPoints(q[0], q[1], q[2], q[3], 0, 90);
  for (PrimLayer& l : p.m_layers) {
    ++l.counter;
    for (int a = 0; a < 8; ++a) {
      float& v = l.values[2 * a];
      float& g = l.values[2 * a + 1];
      if (g > v) {
        v = std::min(v + 3, 359.0f);
        if (g < v) g = static_cast<float>(Rand() % std::max(1, static_cast<int>(v)));
      } else {
        v = std::max(v - 2, 0.0f);
        if (v <= g) g = 359.0f - static_cast<float>(Rand() % std::max(1, static_cast<int>(v)));
      }
    }
    constexpr int kAt[kWisps] = {6, 0, 9, 3};
    for (int s = 0; s < kWisps; ++s) {
      float* c = l.points + kAt[s];
      c[0] += Sin(static_cast<int64_t>(l.values[4 * s])) * 0.05f;
      c[2] += Sin(static_cast<int64_t>(l.values[4 * s + 2])) * 0.05f;
      (void)Rand();
      const CVec3 at = CVec3{c[0], c[1], c[2]} + p.m_pos;
      w.Quad(at + q[0], at + q[1], at + q[2], at + q[3], PackPrimArgb(2 * 100, 250, 250, 10));
    }
  }
}

void BM_FourthPrimitiveTypesTickAndDraw(benchmark::State& state) {
  BuildTrigTables();
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  CView camera;
  const auto savedView = ActorHooks.view;
  ActorHooks.view = [&camera] { return &camera; };
  WorldState.g_logicTickCount = 1;
  {
    CRenderObject master;
    master.m_pos = {0, 0, 80};
    CKesEffect effect;
    effect.Init(&master, kEffectId, {});
    effect.SetDuration(1 << 30);
    effect.m_forceRender = true;
    std::vector<std::unique_ptr<CEffectPrim>> prims;
    for (const int32_t type : kTypes) {
      for (int i = 0; i < kEach; ++i) {
        auto prim = std::make_unique<CEffectPrim>();
        prim->Init(&effect, type, 0, 0, 0);
        Dress(*prim, i);
        prims.push_back(std::move(prim));
      }
    }
    const auto tickAndDraw = [&] {
      for (auto& p : prims) p->Update();
      for (auto& p : prims) p->Render(camera.m_viewMatrix);
    };
    std::vector<VertexBatchTriangle> records(static_cast<size_t>(kEach) * 512);
    const auto bareTickAndDraw = [&] {
      BareWork work{r, camera.m_viewMatrix, records};
      for (auto& p : prims) {
        switch (p->m_type) {
          case kRainbow: BareRainbow(*p, work); break;
          case kTornado: BareTornado(*p, work); break;
          case kLob: BareLob(*p, work); break;
          default: BareFireflies(*p, work); break;
        }
      }
    };
    tickAndDraw();
    r->ResetLists();
    const auto timed = [&](auto&& run) {
      const auto t0 = Clock::now();
      run();
      const double seconds = Seconds(Clock::now() - t0);
      if (r->QueuedCount() == 0) state.SkipWithError("nothing was drawn");
      r->ResetLists();
      return seconds;
    };
    TimeAgainstFloor(
        state, [&] { return timed(tickAndDraw); }, [&] { return timed(bareTickAndDraw); }, kMostOverBare);
    for (auto& p : prims) p->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
  WorldState.g_logicTickCount = 0;
  ActorHooks.view = savedView;
}
BENCHMARK(BM_FourthPrimitiveTypesTickAndDraw)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
