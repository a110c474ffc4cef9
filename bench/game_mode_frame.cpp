// The game mode's frame against the work it wraps: 300 actors of three layers around the camera's
// target (200 walking their paths, 100 standing), 50 timed sounds at actors and a name card asked
// for every actor, on the recording device. Each iteration runs one frame of the mode (messages,
// packets, the per-frame services, input twice, follow, timed sounds, keep-alive, one logic tick,
// the drawing in its order and the present) and, in the same iteration, a bare loop of the same
// world update, camera step, scene draw and present. Counter "x_bare" is the ratio (target: at most
// 1.3): what the frame adds around the world and the scene stays small.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "actor_look.h"
#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "actors/renderobject.h"
#include "bench_target.h"
#include "core/file/filesystem.h"
#include "modes/game/gamemode.h"
#include "platform/clock.h"
#include "recording_setup.h"
#include "resources/resourcecache.h"
#include "ui/uiwindowmgr.h"
#include "world/actorpicknode.h"
#include "world/view.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr int kActors = 300;
constexpr int kWalking = 200;
constexpr int kTimedSounds = 50;
constexpr double kLimit = 1.3;

using Clock = std::chrono::steady_clock;

class FrameActor final : public CGameActor {
 public:
  bool Update() override { return ProcessState(); }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The map's actors, each asked a name for; the walkers on long paths of two cells.
void PopulateWorld(CWorld& world, CGameMode& mode, ActorLook& look) {
  const uint32_t now = timeGetTime();
  for (int i = 0; i < kActors; ++i) {
    auto* actor = new FrameActor();
    actor->UseResources(&look.spr, &look.act);
    actor->m_gid = 1000 + i;
    actor->m_direction = static_cast<float>(i * 45 % 360);
    const int32_t x = i % 30, y = (i / 30) * 3;
    actor->m_cellX = x;
    actor->m_cellY = y;
    ActorHooks.cellToWorld(static_cast<float>(x), static_cast<float>(y), actor->m_pos.x, actor->m_pos.z);
    if (i < kWalking) {
      actor->ChangeState(1, 0);
      for (int k = 0; k < 12; ++k) {
        actor->m_path.m_steps.push_back({x + (k % 2), y, 2, now + static_cast<uint32_t>(k) * 1000000u});
      }
    }
    world.m_objectList.push_back(actor);
    world.m_actorList.push_back(actor);
    mode.m_nameCards.GetCard(static_cast<uint32_t>(actor->m_gid));
  }
  for (int i = 0; i < kTimedSounds; ++i) {
    mode.m_timedSounds.push_back({"bench.wav", 1000 + i * 6, 1000u + static_cast<uint32_t>(i) * 20u, now});
  }
}

void BM_GameModeFrame(benchmark::State& state) {
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  BuildTrigTables();
  InstanceUIWindowMgr()->SetScreenSize(800, 600);
  // One logic tick every frame, so that the frame and the bare loop step the world alike.
  WorldState.g_frameSkipEnabled = 0;
  // The demo data gives the cursor its sprites, as the client's data does.
  const bool demo = InstanceCFileSystem()->AddPack(KES_DEMO_DIR "/data.hvf");
  ActorLook look;
  ActorLook shadow;
  UseShadowLook(&shadow.spr, &shadow.act);
  {
    CGameMode mode;
    mode.SetWorld(std::make_unique<CWorld>());
    mode.SetView(std::make_unique<CView>(mode.GetWorld()));
    CWorld& world = *mode.GetWorld();
    CView& view = *mode.GetView();
    ActorHooks.world = [&world] { return &world; };
    ActorHooks.view = [&view] { return &view; };
    ActorHooks.cellToWorld = [](float cx, float cy, float& x, float& z) {
      x = (cx - 15.0f) * 5.0f;
      z = (cy - 15.0f) * 5.0f;
      return true;
    };
    view.Reset();
    PopulateWorld(world, mode, look);
    // The first frames fill the sprite pages, as a map's first frames do.
    for (int i = 0; i < 5; ++i) mode.UpdateFrame();
    view.Render();
    const double drawn = static_cast<double>(r->QueuedCount());
    r->ResetLists();
    double frameTotal = 0, bareTotal = 0;
    const auto bare = [&] {
      world.Update();
      view.Update();
      r->Clear();
      ActorPickRoot().Clear();
      view.Render();
      if (r->DrawScene()) {
        r->DrawOverlays();
        r->Flip(false);
      }
    };
    bool frameFirst = true;
    for (auto _ : state) {
      // The two alternate in going first, so that neither finds the caches the other warmed.
      double frameSeconds = 0, bareSeconds = 0;
      for (int turn = 0; turn < 2; ++turn) {
        const bool frameTurn = (turn == 0) == frameFirst;
        const auto t0 = Clock::now();
        if (frameTurn) {
          mode.UpdateFrame();
        } else {
          bare();
        }
        (frameTurn ? frameSeconds : bareSeconds) = Seconds(Clock::now() - t0);
        setup.device.ClearTrace();  // the recorder's own list would grow without end
      }
      frameFirst = !frameFirst;
      frameTotal += frameSeconds;
      bareTotal += bareSeconds;
      state.SetIterationTime(frameSeconds);
    }
    state.counters["queued_per_scene"] = drawn;
    state.counters["demo_data"] = demo ? 1 : 0;
    TargetReport(state).AtMost("x_bare", bareTotal > 0 ? frameTotal / bareTotal : 0, kLimit);
    mode.SetView(nullptr);
    mode.SetWorld(nullptr);
  }
  UseShadowLook(nullptr, nullptr);
  ActorHooks.Reset();
  WorldState.g_frameSkipEnabled = 1;
  InstanceUIWindowMgr()->Reset();
  InstanceCResourceCache()->UnloadAll();
}
BENCHMARK(BM_GameModeFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
