// 300 str animations of 12 layers that show in every frame (the particles of as many str effects),
// each stepped one tick and drawn once, against the floor of that work done plainly in the same
// iterations: every particle's place projected, every layer's look stepped by its delta key frame
// (each value plus its delta, the texture index by its step) and its quad made and filed.
// Target: at most 2 times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/texturecache.h"
#include "actors/actorhooks.h"
#include "bench_target.h"
#include "drifting_str.h"
#include "effects/particles/strlayers.h"
#include "effects/particles/strparticle.h"
#include "recording_setup.h"
#include "resources/resourcecache.h"
#include "support/effect_writers.h"
#include "support/temp_dir.h"
#include "world/view.h"

namespace {

constexpr int kEffects = 300;
constexpr int kShownLayers = 12;
constexpr double kMostOverBare = 2.0;

using Clock = std::chrono::steady_clock;

void BM_StrEffectsTickAndDraw(benchmark::State& state) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  kestest::WriteDataFile(dir.Path(), "texture\\effect\\bench.str", kestest::MakeStr(DriftingStr(kShownLayers)));
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  auto view = std::make_unique<CView>();
  const auto savedView = ActorHooks.view;
  CView* camera = view.get();
  ActorHooks.view = [camera] { return camera; };
  {
    std::vector<std::unique_ptr<CEZ2STRParticle>> particles;
    for (int i = 0; i < kEffects; ++i) {
      auto p = std::make_unique<CEZ2STRParticle>(CVec3{static_cast<float>(i % 20) - 10, 0, 40.0f + i % 15}, 5);
      p->LoadStr("bench.str");
      p->m_loop = true;
      particles.push_back(std::move(p));
    }
    const auto tickAndDraw = [&] {
      for (auto& p : particles) {
        p->Update(0.0f, -80.0f, 0.0f);
        p->RenderLayers(camera->m_viewMatrix);
      }
    };
    tickAndDraw();
    r->ResetLists();
    // The floor: each particle's looks as it has them now, and the delta every layer steps by.
    std::vector<StrLayerValues> looks;
    std::vector<CVec3> places;
    for (auto& p : particles) {
      places.push_back(p->m_position);
      for (int layer = 1; layer <= kShownLayers; ++layer) looks.push_back(p->GetLayers().values[layer]);
    }
    const CEZKeyFrame delta = DriftingStr(kShownLayers).layers[1].keyFrames[1];
    CTexture* texture = InstanceCTextureCache()->GetTexture("bench.bmp", 0, 0);
    const auto bareStepAndDraw = [&] {
      for (size_t e = 0; e < places.size(); ++e) {
        StrCanvas canvas;
        r->ProjectPoint(places[e], camera->m_viewMatrix, canvas.pointX, canvas.pointY, canvas.rhw);
        canvas.anchorX = canvas.pointX;
        canvas.anchorY = canvas.pointY - 80.0f;
        canvas.scale = r->ScaleByScreen(canvas.rhw);
        for (size_t layer = 0; layer < static_cast<size_t>(kShownLayers); ++layer) {
          StrLayerValues& look = looks[e * static_cast<size_t>(kShownLayers) + layer];
          for (int i = 0; i < 2; ++i) look.pos[i] += delta.pos[i];
          for (int i = 0; i < 8; ++i) look.uv[i] += delta.uv[i];
          for (int i = 0; i < 4; ++i) {
            look.cornerX[i] += delta.cornerX[i];
            look.cornerY[i] += delta.cornerY[i];
            look.color[i] += delta.color[i];
          }
          look.angle += delta.angle;
          look.texFrame += delta.texAnimStep;
          RenderPolyQuad* q = r->AllocQuad();
          MakeStrLayerQuad(look, canvas, 1.0f, 1.0f, q->quad);
          q->texture = texture;
          r->AddRenderPoly(q, 5);
        }
      }
    };
    double drawTotal = 0, bareTotal = 0;
    size_t turn = 0;
    for (auto _ : state) {
      size_t quads = 0;
      const auto [draw, bare] = TimedInTurns(
          turn,
          [&] {
            const auto t0 = Clock::now();
            tickAndDraw();
            const double seconds = Seconds(Clock::now() - t0);
            quads = r->QueuedCount();
            r->ResetLists();
            return seconds;
          },
          [&] {
            const auto t0 = Clock::now();
            bareStepAndDraw();
            const double seconds = Seconds(Clock::now() - t0);
            r->ResetLists();
            return seconds;
          });
      if (quads != static_cast<size_t>(kEffects * kShownLayers)) state.SkipWithError("not every layer was drawn");
      drawTotal += draw;
      bareTotal += bare;
      state.SetIterationTime(draw);
    }
    TargetReport report(state);
    report.Figure("frame_us", drawTotal / static_cast<double>(state.iterations()) * 1e6);
    report.AtMost("x_bare", bareTotal > 0 ? drawTotal / bareTotal : 0, kMostOverBare);
    for (auto& p : particles) p->ReleaseAnimation();
  }
  ActorHooks.view = savedView;
  InstanceCTextureCache()->Clear();
  InstanceCResourceCache()->UnloadAll();
}
BENCHMARK(BM_StrEffectsTickAndDraw)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
