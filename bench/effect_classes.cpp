// 40 heals of kind 325 with all their rings and sparks built, 10 smoke emitters emitting, 20 level
// auras and 2 map chains (about 15,500 quads), one tick and one draw of each, against the floor of
// that work: a bare loop moving as many plain particles and filing each with CParticle::Render, in
// the same iterations. Target: at most 2 times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "actors/actorhooks.h"
#include "bench_target.h"
#include "core/syslib/random.h"
#include "effects/classes/animatedemittereffect.h"
#include "effects/classes/auraeffects.h"
#include "effects/classes/cloudkilleffect.h"
#include "effects/classes/emittereffect.h"
#include "effects/classes/evillandeffect.h"
#include "effects/classes/groundfigures.h"
#include "effects/classes/healeffect.h"
#include "effects/classes/newcloudkilleffect.h"
#include "effects/classes/randomopteffect.h"
#include "effects/classes/rectupeffect.h"
#include "effects/classes/richscoineffect.h"
#include "effects/classes/soulcollecteffect.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "recording_setup.h"
#include "world/ground.h"
#include "world/view.h"

namespace {

constexpr int kHeals = 40;
constexpr int kEmitters = 10;
constexpr int kAuras = 20;
constexpr int kChains = 2;
constexpr int32_t kAuraKind = 978;
constexpr size_t kMostQuads = 20000;
constexpr int kHealKind = 325;
// A heal is stepped this far before it is timed (every ring and spark built) and made anew before
// its end.
constexpr int kHealWarmTicks = 50;
constexpr int kHealLastTimedTick = 95;
constexpr int kEmitterWarmTicks = 120;
constexpr double kMostOverBare = 2.0;

using Clock = std::chrono::steady_clock;

CVec3 BenchPlace(int i) { return CVec3{static_cast<float>(i % 8) * 6.0f - 24.0f, 0.0f, 30.0f + (i / 8) * 6.0f}; }

std::unique_ptr<CHealEffect> WarmHeal(int i) {
  auto heal = std::make_unique<CHealEffect>();
  heal->SetKind(kHealKind);
  heal->SetPosition(BenchPlace(i));
  heal->OnCreate();
  for (int tick = 0; tick < kHealWarmTicks; ++tick) heal->Step(0);
  return heal;
}

// Every iteration: `prepare` (untimed), then in turns `frame` (one tick and one draw, timed) and the
// floor for as many quads as the frame queued on all the renderer's lists (the two-texture ones
// too): a bare loop moving that many plain particles and filing each with CParticle::Render.
// Reports the ratio.
template <class Prepare, class Frame>
void RunAgainstBareFloor(benchmark::State& state, CFrameRenderer* r, Prepare prepare, Frame frame) {
  std::vector<std::unique_ptr<CParticle>> bare;
  for (size_t i = 0; i < kMostQuads; ++i) {
    auto p = std::make_unique<CParticle>(BenchPlace(static_cast<int>(i % kHeals)), CParticle::kEffectRenderFlags);
    p->m_velocity = CVec3{0.0f, -0.01f, 0.0f};
    p->m_alpha = 100;
    bare.push_back(std::move(p));
  }
  double drawTotal = 0, bareTotal = 0;
  size_t quads = 0;
  size_t turn = 0;
  for (auto _ : state) {
    prepare();
    const auto [drawn, floorTime] = TimedInTurns(
        turn,
        [&] {
          const auto t0 = Clock::now();
          frame();
          const double seconds = Seconds(Clock::now() - t0);
          quads = r->QueuedCount();
          r->ResetLists();
          return seconds;
        },
        [&] {
          // As many quads as the frame queued last (the first turn runs the frame first).
          const auto t0 = Clock::now();
          for (size_t i = 0; i < quads && i < bare.size(); ++i) {
            CParticle& p = *bare[i];
            p.m_position = p.m_position + p.m_velocity;
            ++p.m_age;
            p.Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
          }
          const double seconds = Seconds(Clock::now() - t0);
          r->ResetLists();
          return seconds;
        });
    drawTotal += drawn;
    bareTotal += floorTime;
    state.SetIterationTime(drawn);
  }
  if (quads > bare.size()) state.SkipWithError("more quads than the floor holds");
  TargetReport report(state);
  report.Figure("quads", static_cast<double>(quads));
  report.Figure("frame_us", drawTotal / static_cast<double>(state.iterations()) * 1e6);
  report.AtMost("x_bare", bareTotal > 0 ? drawTotal / bareTotal : 0, kMostOverBare);
}

// What every case draws on: a recording renderer, the particle pools and a camera the actors'
// hook answers with; the hook and the pools are given back when the case ends.
struct EffectBenchScene {
  EffectBenchScene() : setup(800, 600), savedView(ActorHooks.view) {
    CEffectMemoryMgr::CreateInstance();
    CView* camera = view.get();
    ActorHooks.view = [camera] { return camera; };
  }
  ~EffectBenchScene() {
    ActorHooks.view = savedView;
    CEffectMemoryMgr::DestroyInstance();
  }
  EffectBenchScene(const EffectBenchScene&) = delete;
  EffectBenchScene& operator=(const EffectBenchScene&) = delete;
  RecordingSetup setup;
  std::unique_ptr<CView> view = std::make_unique<CView>();
  decltype(ActorHooks.view) savedView;
};

void BM_EffectClassesTickAndDraw(benchmark::State& state) {
  EffectBenchScene scene;
  CFrameRenderer* r = scene.setup.renderer;
  SRand(3);
  {
    std::vector<std::unique_ptr<CHealEffect>> heals;
    for (int i = 0; i < kHeals; ++i) heals.push_back(WarmHeal(i));
    std::vector<std::unique_ptr<CEmitterEffect>> emitters;
    for (int i = 0; i < kEmitters; ++i) {
      auto e = std::make_unique<CEmitterEffect>();
      e->SetPosition(BenchPlace(i));
      e->OnCreate();
      for (int tick = 0; tick < kEmitterWarmTicks; ++tick) e->Step(0);
      emitters.push_back(std::move(e));
    }
    // The rest stay as they are made: they have no end.
    std::vector<std::unique_ptr<CEffect>> lasting;
    for (int i = 0; i < kAuras + kChains; ++i) {
      std::unique_ptr<CEffect> e;
      if (i < kAuras) e = std::make_unique<CLevel150Effect>();
      else e = std::make_unique<CMapChainEffect>();
      if (i < kAuras) e->SetKind(kAuraKind);
      e->SetPosition(BenchPlace(i));
      e->OnCreate();
      lasting.push_back(std::move(e));
    }
    RunAgainstBareFloor(
        state, r,
        [&] {
          for (auto& heal : heals) {
            if (heal->GetFrameCounter() >= kHealLastTimedTick) heal = WarmHeal(static_cast<int>(&heal - heals.data()));
          }
        },
        [&] {
          for (auto& heal : heals) {
            heal->Step(0);
            heal->Render();
          }
          for (auto& e : emitters) {
            e->Step(0);
            e->Render();
          }
          for (auto& e : lasting) {
            e->Step(0);
            e->Render();
          }
        });
    for (auto& heal : heals) heal->Release();
    for (auto& e : emitters) e->Release();
    for (auto& e : lasting) e->Release();
  }
}
BENCHMARK(BM_EffectClassesTickAndDraw)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

// The ground and map effects: 20 lasting poison clouds, 20 ground-unit poison clouds at their
// steady state, 10 evil lands of side 10 on a flat ground (1,000 two-texture cells) and 10
// animated emitters, one tick and one draw each, against the same bare floor for as many quads.
constexpr int kPoisonClouds = 20;
constexpr int kCloudKills = 20;
constexpr int kEvilLands = 10;
constexpr int32_t kEvilLandSide = 10;
constexpr int kAnimatedEmitters = 10;
constexpr int kCloudKillWarmTicks = 60;
constexpr float kBenchGroundCell = 5.0f;

// A flat ground of 5-unit attribute cells without bounds.
class BenchFlatGround final : public C3dGround {
 public:
  bool GetSubCellCorners(CVec3 out[4], int32_t x, int32_t y) const override {
    for (int k = 0; k < 4; ++k) {
      out[k] = {static_cast<float>(x + k % 2) * kBenchGroundCell, 0.0f,
                static_cast<float>(y + k / 2) * kBenchGroundCell};
    }
    return true;
  }
};

class BenchEvilLand final : public CEvilLandEffect {
 public:
  explicit BenchEvilLand(const C3dGround* ground) : m_ground(ground) {}

 protected:
  const C3dGround* Ground() const override { return m_ground; }

 private:
  const C3dGround* m_ground;
};

void BM_GroundAndMapEffectsTickAndDraw(benchmark::State& state) {
  EffectBenchScene scene;
  CFrameRenderer* r = scene.setup.renderer;
  const auto savedCells = ActorHooks.worldToCellWithOffset;
  ActorHooks.worldToCellWithOffset = [](float x, float z, int32_t& cx, int32_t& cy, int32_t& sx, int32_t& sy) {
    cx = static_cast<int32_t>(x / kBenchGroundCell);
    cy = static_cast<int32_t>(z / kBenchGroundCell);
    sx = sy = 0;
    return true;
  };
  SRand(5);
  {
    BenchFlatGround ground;
    std::vector<std::unique_ptr<CEffect>> effects;
    for (int i = 0; i < kPoisonClouds + kCloudKills + kEvilLands + kAnimatedEmitters; ++i) {
      std::unique_ptr<CEffect> e;
      int warm = 0;
      if (i < kPoisonClouds) {
        e = std::make_unique<CNewCloudKillEffect>();
      } else if (i < kPoisonClouds + kCloudKills) {
        e = std::make_unique<CCloudKillEffect>();
        warm = kCloudKillWarmTicks;
      } else if (i < kPoisonClouds + kCloudKills + kEvilLands) {
        e = std::make_unique<BenchEvilLand>(&ground);
        e->SetParameter(kEvilLandSide);
      } else {
        e = std::make_unique<CAnimatedEmitterEffect>();
        warm = kEmitterWarmTicks;
      }
      e->SetPosition(BenchPlace(i));
      e->OnCreate();
      for (int tick = 0; tick < warm; ++tick) e->Step(0);
      effects.push_back(std::move(e));
    }
    RunAgainstBareFloor(
        state, r, [] {},
        [&] {
          for (auto& e : effects) {
            e->Step(0);
            e->Render();
          }
        });
    for (auto& e : effects) e->Release();
  }
  ActorHooks.worldToCellWithOffset = savedCells;
}
BENCHMARK(BM_GroundAndMapEffectsTickAndDraw)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

// The second classes: 200 item pillars (three rings of 22 columns), 50 light-wall grids, 100 coin
// rings of 8 (five coins and three glows) and 100 soul rings of 5 (two quads a soul), about 16,200
// quads, one tick and one draw each, against the same bare floor for as many quads.
constexpr int kPillars = 200;
constexpr int kWallGrids = 50;
constexpr int kCoinRings = 100;
constexpr int32_t kCoinsPerRing = 8;
constexpr int kSoulRings = 100;
constexpr int32_t kSoulsPerRing = 5;
constexpr int32_t kPillarKind = 1189;

void BM_SecondEffectClassesTickAndDraw(benchmark::State& state) {
  EffectBenchScene scene;
  CFrameRenderer* r = scene.setup.renderer;
  SRand(5);
  {
    std::vector<std::unique_ptr<CEffect>> effects;
    for (int i = 0; i < kPillars; ++i) {
      auto pillars = std::make_unique<CRandomOptEffect>();
      pillars->SetKind(kPillarKind);
      effects.push_back(std::move(pillars));
    }
    for (int i = 0; i < kWallGrids; ++i) effects.push_back(std::make_unique<CRectUpEffect>());
    for (int i = 0; i < kCoinRings; ++i) {
      auto coins = std::make_unique<CRichsCoinEffect>();
      coins->SetCount(kCoinsPerRing);
      effects.push_back(std::move(coins));
    }
    for (int i = 0; i < kSoulRings; ++i) {
      auto souls = std::make_unique<CSoulCollectEffect>();
      souls->SetParameter(kSoulsPerRing);
      effects.push_back(std::move(souls));
    }
    for (size_t i = 0; i < effects.size(); ++i) {
      effects[i]->SetPosition(BenchPlace(static_cast<int>(i % kHeals)));
      effects[i]->OnCreate();
    }
    RunAgainstBareFloor(
        state, r, [] {},
        [&] {
          for (auto& e : effects) {
            e->Step(0);
            e->Render();
          }
        });
    for (auto& e : effects) e->Release();
  }
}
BENCHMARK(BM_SecondEffectClassesTickAndDraw)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
