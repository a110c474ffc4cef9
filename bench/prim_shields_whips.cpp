// 100 shield domes (type 61), 100 sets of four bouncing whips (type 70) and 200 facing sprites
// (type 82, six tinted copies each), each stepped one tick and drawn once through their registered
// families, against the floor of that work done plainly from arrays: the same tiles, tube sides
// and turned squares from the same whole-degree tables, every quad's corners projected
// (ProjectVertex) into triangle records and filed (AddVertexBatch).
// Target: at most 1.5 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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

constexpr int kShieldPrims = 100;
constexpr int kWhipPrims = 100;
constexpr int kSpritePrims = 200;
constexpr int kLayers = 4;
constexpr int kShieldQuads = 45;
constexpr int kWhipPoints = 20;
constexpr int kTubeSides = 3;
constexpr int kSpriteCopies = 6;
constexpr double kMostOverBare = 1.5;
constexpr int32_t kEffectId = 1580;  // no script and no animation of its own
constexpr float kShieldRadius = 7.8f;
constexpr float kWhipLength = 6, kWhipRadius = 0.1f;
constexpr int16_t kWhipAlpha = 30000;  // fades 5 a tick, and draws at most 255
constexpr float kSpriteScale = 4, kSpriteHeight = -10;

using Clock = std::chrono::steady_clock;

int Deg(int a) { return ((a % 360) + 360) % 360; }
float Cos(int a) { return GetCosByDegree(Deg(a)); }
float Sin(int a) { return GetSinByDegree(Deg(a)); }

void SetUpShield(CEffectPrim& prim) {
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.size = kShieldRadius;
  layer.scale = 1;
  layer.alpha = 100;
  layer.counter = -(1 << 30);  // held before its fades
}

void SetUpWhips(CEffectPrim& prim, const CVec3& at) {
  for (int k = 0; k < kLayers; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = kWhipAlpha;
    layer.counter = 1;
    layer.size = kWhipRadius;
    layer.scale = kWhipLength;
    layer.phase = static_cast<int16_t>(90 * k);
    layer.points[0] = at.x;
    layer.points[1] = at.y;
    layer.points[2] = at.z;
  }
}

void SetUpSprite(CEffectPrim& prim) {
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.alpha = 255;
  layer.scale = kSpriteScale;
  layer.bytes[2] = 2;  // six tinted copies
  layer.points[7] = kSpriteHeight;
}

// The floor's record filing: a quad's two triangles projected and handed over.
struct BareFiler {
  CFrameRenderer* renderer;
  const CMatrix& view;
  std::vector<VertexBatchTriangle>& records;
  size_t next = 0;
  void Quad(const CVec3& c0, const CVec3& c1, const CVec3& c2, const CVec3& c3, uint32_t argb) {
    const CVec3* c[4] = {&c0, &c1, &c2, &c3};
    constexpr int kCorners[2][3] = {{0, 1, 2}, {3, 2, 0}};
    for (const auto& tri : kCorners) {
      VertexBatchTriangle& t = records[next++];
      for (int k = 0; k < 3; ++k) {
        t.vertices[k] = ScreenVertex{0, 0, 0, 0, argb, 0xFF000000u, 0, 0};
        renderer->ProjectVertex(*c[tri[k]], view, t.vertices[k]);
        t.vertices[k].diffuse = argb;
      }
      t.srcBlend = 5;
      t.destBlend = 2;
      renderer->AddVertexBatch(&t, 5);
    }
  }
};

uint32_t Argb(int alpha, int r, int g, int b) {
  return static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
         static_cast<uint32_t>(b);
}

// The shield's three shells, as plain constants: radius beyond the sphere's, lift, colour.
struct BareShell {
  float radius, lift;
  uint32_t rgb;
};

void BareShield(BareFiler& filer, const CVec3& at, int code, const BareShell (&shells)[3]) {
  for (int t = -1; t <= 1; ++t) {
    const float w = static_cast<float>(3 - std::abs(t));
    const int a1 = 45 * t, a3 = a1 + 90;
    for (int j = 0; j < 5; ++j) {
      const int a2 = code - 90 + 45 * j, a4 = a2 - 90;
      const CVec3 u = CVec3{Cos(a4), 0, Sin(a4)} * w;
      const CVec3 v = CVec3{-Cos(a3) * Sin(a4), Sin(a3), Cos(a3) * Cos(a4)} * w;
      for (const BareShell& shell : shells) {
        const float big = kShieldRadius + shell.radius;
        const CVec3 b =
            at + CVec3{big * Cos(a1) * Cos(a2), big * Sin(a1) - (kShieldRadius + shell.lift), big * Cos(a1) * Sin(a2)};
        filer.Quad(b + u + v, b - u + v, b - u - v, b + u - v, Argb(100, 0, 0, 0) | shell.rgb);
      }
    }
  }
}

// One whip's history: the arc angle and the bounces made of each point.
struct BareWhip {
  float angle[kWhipPoints + 1] = {};
  int bounces[kWhipPoints + 1] = {};
  int heading = 0;
  int alpha = kWhipAlpha;
};

void BareWhipTick(BareWhip& whip) {
  whip.alpha -= 5;
  whip.angle[0] += 8;
  if (whip.angle[0] > 180) {
    whip.angle[0] -= 180;
    ++whip.bounces[0];
  }
  for (int i = kWhipPoints; i >= 1; --i) {
    whip.angle[i] = whip.angle[i - 1];
    whip.bounces[i] = whip.bounces[i - 1];
  }
}

CVec3 BareWhipPoint(const BareWhip& whip, const CVec3& at, int i) {
  float d = 0, q = 1;
  for (int k = 0; k < whip.bounces[i]; ++k) {
    d += 2 * kWhipLength * q;
    q *= 0.7f;
  }
  const float a = whip.angle[i];
  if (a > 0) d += kWhipLength * q * a / 90;
  return {at.x + Cos(whip.heading) * d, at.y - 1.5f * kWhipLength * q * Sin(static_cast<int>(a)),
          at.z + Sin(whip.heading) * d};
}

void BareWhipDraw(BareFiler& filer, const BareWhip& whip, const CVec3& at) {
  CVec3 next = BareWhipPoint(whip, at, 0);
  for (int i = 0; i < kWhipPoints; ++i) {
    const CVec3 here = next;
    next = BareWhipPoint(whip, at, i + 1);
    const uint32_t argb = Argb(std::min(whip.alpha, 255) - 5 * i, 255, 200, std::min(10 + 7 * i, 255));
    int16_t theta = 0;
    CEffectPrim::GetAngleIndex(here.x - next.x, here.z - next.z, theta);
    const int heading = theta + 90;
    const auto ring = [&](const CVec3& end, int angle) {
      const float across = Cos(angle) * kWhipRadius;
      return CVec3{end.x + across * Cos(heading), end.y + Sin(angle) * kWhipRadius, end.z + across * Sin(heading)};
    };
    for (int side = 0; side < kTubeSides; ++side) {
      const int from = 120 * side, to = 120 * (side + 1);
      filer.Quad(ring(here, from), ring(here, to), ring(next, to), ring(next, from), argb);
    }
  }
}

void BareSprite(BareFiler& filer, const CVec3& at, int wobble, int yaw, int pitch) {
  static constexpr uint32_t kRows[kSpriteCopies] = {0x8282FA, 0xFFFFFF, 0x7DFF7D, 0x969696, 0x323232, 0x339999};
  const float r = kSpriteScale * (1.0f + 0.05f * Sin(wobble));
  const float cx = Cos(pitch), sx = Sin(pitch), cy = Cos(yaw), sy = Sin(yaw);
  CVec3 c[4];
  for (int i = 0; i < 4; ++i) {
    const float x = r * Cos(-90 * i), z = r * Sin(-90 * i);
    const float z1 = cx * z, y1 = sx * z;
    c[i] = CVec3{cy * x - sy * z1, y1, cy * z1 + sy * x} + at;
  }
  for (const uint32_t rgb : kRows) filer.Quad(c[1], c[0], c[3], c[2], Argb(255, 0, 0, 0) | rgb);
}

void BM_PrimShieldsWhipsSpritesTickAndDraw(benchmark::State& state) {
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
    master.m_direction = 30;
    const int total = kShieldPrims + kWhipPrims + kSpritePrims;
    std::vector<std::unique_ptr<CKesEffect>> effects;
    std::vector<std::unique_ptr<CEffectPrim>> prims;
    for (int i = 0; i < total; ++i) {
      auto effect = std::make_unique<CKesEffect>();
      effect->Init(&master, kEffectId, {});
      effect->SetDuration(1 << 30);
      effect->m_pos = {static_cast<float>(i % 20) - 10, 0, 40.0f + static_cast<float>(i % 15)};
      effect->m_forceRender = true;
      const int32_t type = i < kShieldPrims ? 61 : i < kShieldPrims + kWhipPrims ? 70 : 82;
      auto prim = std::make_unique<CEffectPrim>();
      prim->Init(effect.get(), type, 0, 0, 0);
      prim->m_duration = 1 << 30;
      prim->m_renderFlags = 5;
      if (type == 61) {
        SetUpShield(*prim);
      } else if (type == 70) {
        SetUpWhips(*prim, effect->m_pos);
      } else {
        SetUpSprite(*prim);
      }
      effects.push_back(std::move(effect));
      prims.push_back(std::move(prim));
    }
    const auto tickAndDraw = [&] {
      for (auto& p : prims) p->Update();
      for (auto& p : prims) p->Render(camera.m_viewMatrix);
    };
    const size_t expected = 2u * (static_cast<size_t>(kShieldPrims) * kShieldQuads +
                                  static_cast<size_t>(kWhipPrims) * kLayers * kWhipPoints * kTubeSides +
                                  static_cast<size_t>(kSpritePrims) * kSpriteCopies);
    std::vector<VertexBatchTriangle> records(expected);
    const BareShell shells[3] = {{0, 0, 0xC8DCFF}, {0.5f, 0.2f, 0xA0B4FF}, {1, 0.4f, 0xFFFFFF}};
    std::vector<BareWhip> whips(static_cast<size_t>(kWhipPrims) * kLayers);
    for (size_t w = 0; w < whips.size(); ++w) whips[w].heading = 90 * static_cast<int>(w % kLayers);
    std::vector<int> wobbles(static_cast<size_t>(kSpritePrims));
    const auto bareTickAndDraw = [&] {
      BareFiler filer{r, camera.m_viewMatrix, records};
      const int code = Deg(static_cast<int>(master.m_direction) + 270);
      for (int i = 0; i < kShieldPrims; ++i) BareShield(filer, effects[static_cast<size_t>(i)]->m_pos, code, shells);
      for (int i = 0; i < kWhipPrims; ++i) {
        const CVec3 at = effects[static_cast<size_t>(kShieldPrims + i)]->m_pos;
        for (int k = 0; k < kLayers; ++k) {
          BareWhip& whip = whips[static_cast<size_t>(i * kLayers + k)];
          BareWhipTick(whip);
          BareWhipDraw(filer, whip, at);
        }
      }
      const int yaw = Deg(360 - static_cast<int>(camera.m_longitude));
      const int pitch = Deg(450 - static_cast<int>(camera.m_pitch));
      for (int i = 0; i < kSpritePrims; ++i) {
        int& wobble = wobbles[static_cast<size_t>(i)];
        wobble = (wobble + 2) % 360;
        const CVec3 base = effects[static_cast<size_t>(kShieldPrims + kWhipPrims + i)]->m_pos;
        BareSprite(filer, {base.x, kSpriteHeight, base.z}, wobble, yaw, pitch);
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
BENCHMARK(BM_PrimShieldsWhipsSpritesTickAndDraw)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
