// One frame of 500 walking actors of three layers each: one logic tick (the walk along the timed
// path, the frame by distance, inside one step's time as the world runs it) and one draw (layer
// records, depth, colour, filing, the pick entry). "frame_us", the frame's time, is a figure;
// "x_filing", its ratio to a loop that moves 500 points and files four prepared quads for each in
// the same iterations, is held to at most 7. That loop is the floor of the moving and filing (the
// projection and the frame chosen come on top); the limit leaves a margin of a quarter over the
// ratio's median on the loaded machine (5.3 to 5.5), so a slower walk or draw fails it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "actor_look.h"
#include "actors/actorhooks.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "actors/renderobject.h"
#include "bench_target.h"
#include "platform/clock.h"
#include "recording_setup.h"
#include "world/actorpicknode.h"
#include "world/view.h"

namespace {

constexpr int kActors = 500;
constexpr double kFilingLimit = 7.0;

using Clock = std::chrono::steady_clock;

class WalkingActor : public CGameActor {
 public:
  bool Update() override { return ProcessState(); }
};

void BM_WalkingActors(benchmark::State& state) {
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  BuildTrigTables();
  CView view;
  ActorHooks.view = [&view] { return &view; };
  ActorHooks.cellToWorld = [](float cx, float cy, float& x, float& z) {
    x = cx - 40.0f;
    z = 300.0f + cy;
    return true;
  };
  ActorLook look;
  ActorLook shadow;  // its first layer stands in for the shadow
  UseShadowLook(&shadow.spr, &shadow.act);
  std::vector<std::unique_ptr<WalkingActor>> actors;
  const uint32_t now = timeGetTime();
  for (int i = 0; i < kActors; ++i) {
    auto actor = std::make_unique<WalkingActor>();
    actor->UseResources(&look.spr, &look.act);
    actor->m_direction = static_cast<float>(i * 45 % 360);
    actor->ChangeState(1, 0);
    const int32_t x = i % 80, y = i % 20;
    // Each stands on its first cell, as an actor that entered there does: on the screen, at the
    // size of the scene's actors, its shadow under it.
    ActorHooks.cellToWorld(static_cast<float>(x), static_cast<float>(y), actor->m_pos.x, actor->m_pos.z);
    for (int k = 0; k < 12; ++k) {
      actor->m_path.m_steps.push_back({x + (k % 2), y, 2, now + static_cast<uint32_t>(k) * 1000000u});
    }
    actors.push_back(std::move(actor));
  }
  // The bare loop's points and quads, made beforehand.
  std::vector<CVec3> points(kActors);
  std::vector<ScreenVertex> prepared(static_cast<size_t>(kActors) * 4 * 4);
  for (size_t i = 0; i < prepared.size(); ++i) {
    prepared[i] = ScreenVertex{
        static_cast<float>(i % 800), static_cast<float>(i % 600), 1e-6f, 0.999999f, 0xFFFFFFFF, 0xFF000000, 0.5f, 0.5f};
  }
  const CMatrix identity;
  for (auto& actor : actors) actor->Render(identity);  // the pages hold every image, as after a first frame
  r->ResetLists();
  ActorPickRoot().Build(0, 0, 0, 800, 600);
  double actorTotal = 0, bareTotal = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (CVec3& p : points) {
      p.x += 0.01f;
      p.z += 0.02f;
    }
    for (int i = 0; i < kActors * 4; ++i) {
      RenderPolyQuad* q = r->AllocQuad();
      std::copy(&prepared[static_cast<size_t>(i) * 4], &prepared[static_cast<size_t>(i) * 4] + 4, q->quad);
      r->AddRenderQuad(q, kRenderTranslucent | kRenderZWrite);
    }
    const auto t1 = Clock::now();
    r->ResetLists();
    const auto t2 = Clock::now();
    {
      const ActorStepClock step;  // as the world steps its objects: one time for the step
      for (auto& actor : actors) {
        actor->Update();
        actor->Render(identity);
      }
    }
    const auto t3 = Clock::now();
    if (r->QueuedCount() != static_cast<size_t>(kActors) * 4)
      state.SkipWithError("not every layer and shadow was drawn");
    r->ResetLists();
    ActorPickRoot().Clear();  // as every frame does before it draws
    bareTotal += Seconds(t1 - t0);
    actorTotal += Seconds(t3 - t2);
    state.SetIterationTime(Seconds(t3 - t2));
  }
  actors.clear();
  UseShadowLook(nullptr, nullptr);
  ActorHooks.Reset();
  TargetReport report(state);
  report.Figure("frame_us", actorTotal / static_cast<double>(state.iterations()) * 1e6);
  report.AtMost("x_filing", bareTotal > 0 ? actorTotal / bareTotal : 0, kFilingLimit);
}
BENCHMARK(BM_WalkingActors)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
