// The game frame as the actors grow: the demo map through the game mode on the recording device,
// as the client runs a frame (messages, input, one logic tick of the world, the scene, the windows,
// the cursor, the flush and the present), with N actors of three layers and a shadow each, all
// walking, each asked a name for, one in ten with a timed sound, and the pointer passing over them
// so that the one under it is picked and named. Counter "cpu_us" is the processor time of one frame
// (median of the frames). At 500 actors a bare loop in the same iterations projects, files, sorts
// and draws as many quads as the frame's scene, laid out as the actors' are: "x_bare" is the ratio
// (at most 8). BM_GameFrameScaling runs the frame
// at 1,000, 2,000 and 4,000 actors in turns: "x_double" is the 2,000's median over the 1,000's and
// "x_double_4000" the 4,000's over the 2,000's (each at most 2.2: the frame grows linearly with its
// actors).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "actor_look.h"
#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "actors/renderobject.h"
#include "bench_target.h"
#include "context/clientcontext.h"
#include "core/file/filesystem.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/timedsounds.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "recording_setup.h"
#include "resources/attrres.h"
#include "resources/resourcecache.h"
#include "ui/uiwindowmgr.h"
#include "world/actorpicknode.h"
#include "world/view.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr uint32_t kWidth = 1024, kHeight = 768;
constexpr int kSpread = 8;  // the actors stand on a square of 2 * kSpread cells around the player
constexpr int kWarmFrames = 8;
constexpr int kSoundEvery = 10;
constexpr double kBareLimit = 8.0;
constexpr double kDoubleLimit = 2.2;

class WalkingActor final : public CGameActor {
 public:
  bool Update() override { return ProcessState(); }
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// The demo map in a game mode with its actors, for as long as it lives.
class MapScene {
 public:
  explicit MapScene(int actors) : m_setup(kWidth, kHeight) {
    plat::SetMessageBoxService(&m_boxes);
    BuildTrigTables();
    InstanceUIWindowMgr()->SetScreenSize(kWidth, kHeight);
    // One logic tick every frame, so that every frame steps every actor.
    WorldState.g_frameSkipEnabled = 0;
    m_demo = InstanceCFileSystem()->AddPack(KES_DEMO_DIR "/data.hvf");
    UseShadowLook(&m_shadow.spr, &m_shadow.act);
    m_mode.Initialize("demofield.rsw");
    ActorHooks.world = [this] { return m_mode.GetWorld(); };
    ActorHooks.view = [this] { return m_mode.GetView(); };
    ActorHooks.cellToWorld = [this](float cx, float cy, float& x, float& z) {
      return m_mode.CellToWorldF(cx, cy, x, z);
    };
    Populate(actors);
    for (int i = 0; i < kWarmFrames; ++i) Frame();  // the sprite pages fill, the fade-in ends
    CView* view = m_mode.GetView();
    if (view) view->Render();
    m_sceneQuads = m_setup.renderer->QueuedCount();
    m_setup.renderer->ResetLists();
  }
  ~MapScene() {
    m_mode.Shutdown();
    UseShadowLook(nullptr, nullptr);
    ActorHooks.Reset();
    WorldState.g_frameSkipEnabled = 1;
    InstanceUIWindowMgr()->Reset();
    InstanceCResourceCache()->UnloadAll();
    plat::SetMessageBoxService(nullptr);
  }
  MapScene(const MapScene&) = delete;
  MapScene& operator=(const MapScene&) = delete;

  // One frame of the mode, the pointer a little further along its sweep over the crowd.
  void Frame() {
    m_pointer = (m_pointer + 7) % (kWidth / 2);
    ShellState.Mouse.SetX(static_cast<int32_t>(kWidth / 4 + m_pointer));
    ShellState.Mouse.SetY(static_cast<int32_t>(kHeight / 2 + (m_pointer % 64)));
    m_mode.UpdateFrame();
    m_setup.device.ClearTrace();  // the recorder's own list would grow without end
  }
  // Whether the pointer is over an actor the frame filed for picking.
  bool PointerPicks() const {
    return ActorPickRoot().Pick(static_cast<float>(ShellState.Mouse.GetXPos()),
                                static_cast<float>(ShellState.Mouse.GetYPos())) != nullptr;
  }
  bool Ready() { return m_demo && m_placed > 0; }
  size_t SceneQuads() const { return m_sceneQuads; }
  int Placed() const { return m_placed; }
  RecordingSetup& Setup() { return m_setup; }
  std::vector<CVec3> ActorPlaces() {
    std::vector<CVec3> places;
    if (CWorld* world = m_mode.GetWorld()) {
      for (CGameActor* actor : world->m_actorList) places.push_back(actor->m_pos);
    }
    return places;
  }
  CMatrix ViewMatrix() {
    CView* view = m_mode.GetView();
    return view ? view->m_viewMatrix : CMatrix{};
  }

 private:
  // The actors on the cells around the player, each walking to and fro between two cells.
  void Populate(int actors) {
    CWorld* world = m_mode.GetWorld();
    if (!world || !world->m_attr) return;
    const int32_t cx = world->m_attr->GetGridWidth() / 2, cy = world->m_attr->GetGridHeight() / 2;
    if (CPlayer* player = world->m_player) {
      m_mode.CellToWorld(cx, cy, player->m_pos.x, player->m_pos.z);
      player->m_cellX = cx;
      player->m_cellY = cy;
      if (CView* view = m_mode.GetView()) view->m_lookAt = view->m_targetLookAt = player->m_pos;
    }
    const uint32_t now = timeGetTime();
    for (int i = 0; i < actors; ++i) {
      auto* actor = new WalkingActor();
      actor->UseResources(&m_look.spr, &m_look.act);
      actor->m_gid = 100000 + i;
      actor->m_direction = static_cast<float>(i * 45 % 360);
      const int32_t x = cx - kSpread + (i * 7) % (2 * kSpread), y = cy - kSpread + (i * 13 / 7) % (2 * kSpread);
      actor->m_cellX = x;
      actor->m_cellY = y;
      m_mode.CellToWorld(x, y, actor->m_pos.x, actor->m_pos.z);
      actor->ChangeState(1, 0);
      for (int k = 0; k < 12; ++k) {
        actor->m_path.m_steps.push_back({x + (k % 2), y, 2, now + static_cast<uint32_t>(k) * 1000000u});
      }
      world->m_objectList.push_back(actor);
      world->m_actorList.push_back(actor);
      m_mode.m_nameCards.GetCard(static_cast<uint32_t>(actor->m_gid));
      if (i % kSoundEvery == 0) {
        GameModeTimedSounds(m_mode).m_timedSounds.push_back(
            {"bench.wav", actor->m_gid, 1000u + static_cast<uint32_t>(i % 7) * 20u, now});
      }
      ++m_placed;
    }
  }

  RecordingSetup m_setup;
  plat::ScriptedMessageBox m_boxes;
  ActorLook m_look;
  ActorLook m_shadow;  // its first layer stands in for the shadow
  CGameMode m_mode;
  bool m_demo = false;
  int m_placed = 0;
  size_t m_sceneQuads = 0;
  uint32_t m_pointer = 0;
};

double FrameCpuMs(MapScene& scene) {
  const double start = plat::ThreadCpuMs();
  scene.Frame();
  return plat::ThreadCpuMs() - start;
}

// The floor of the frame's scene work in a plain loop: as many quads as its scene, laid out as its
// actors' are (a body of three layers and a shadow about each actor's place, projected through the
// view once per actor, the edges' depths from the anchor's), filed on the sprite layers' list with
// their fog, then sorted and drawn by the flush as the frame's are. The places are the actors' own
// from the scene; nothing of the quads is made beforehand.
class BareQuads {
 public:
  // A renderer of its own on the frame's device, fogged as the frame's: the frame's keeps its own
  // lists and last drawing order.
  BareQuads(RecordingSetup& setup, size_t quads, std::vector<CVec3> places, const CMatrix& view)
      : m_renderer(&setup.device), m_quads(quads), m_places(std::move(places)), m_view(view) {
    m_renderer.SetScreenSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
    m_renderer.SetFogEnable(true);
  }
  double CpuMs(RecordingSetup& setup) {
    CFrameRenderer* r = &m_renderer;
    if (m_places.empty()) return 0;
    const double start = plat::ThreadCpuMs();
    float ax = 0, ay = 0, w = 0, s = 0;
    for (size_t i = 0; i < m_quads; ++i) {
      const size_t layer = i % kBareLayers;
      if (layer == 0) {
        float rhw = 0;
        r->ProjectPoint(m_places[i / kBareLayers % m_places.size()], m_view, ax, ay, rhw);
        w = rhw > 0 ? 1.0f / rhw : 0.0f;
        s = rhw * 400.0f;
      }
      const float left = ax - 20.0f * s, right = ax + 20.0f * s;
      const float top = ay - static_cast<float>(20 + 10 * layer) * s, bottom = ay + 2.0f * s;
      const float k = static_cast<float>(3 + layer) * 1e-7f;
      const float topRhw = 1.0f / (w + (ay - top) * 0.16f) + k, bottomRhw = 1.0f / (w + (ay - bottom) * 0.16f) + k;
      RenderPolyQuad* q = r->AllocQuad();
      const float xs[4] = {left, right, left, right}, ys[4] = {top, top, bottom, bottom};
      for (int c = 0; c < 4; ++c) {
        const float rhw = c < 2 ? topRhw : bottomRhw;
        q->quad[c] = ScreenVertex{
            xs[c] + 0.5f,        ys[c] + 0.5f,       1.0067114f * (1.0f - 10.0f * rhw), rhw, 0xFFFFFFFF, 0xFF000000,
            c % 2 ? 1.0f : 0.0f, c < 2 ? 0.0f : 1.0f};
      }
      r->AddZWriteQuad(q, topRhw, topRhw);
    }
    r->DrawScene();
    const double spent = plat::ThreadCpuMs() - start;
    setup.device.ClearTrace();
    return spent;
  }

 private:
  static constexpr size_t kBareLayers = 4;  // three layers and the shadow
  CFrameRenderer m_renderer;
  size_t m_quads;
  std::vector<CVec3> m_places;
  CMatrix m_view;
};

void BM_GameFrame(benchmark::State& state) {
  const int actors = static_cast<int>(state.range(0));
  const bool withBare = actors == 500;
  MapScene scene(actors);
  if (!scene.Ready()) {
    state.SkipWithError("the demo map did not load");
    return;
  }
  BareQuads bare(scene.Setup(), scene.SceneQuads(), scene.ActorPlaces(), scene.ViewMatrix());
  std::vector<double> frames, bares;
  double picked = 0;
  bool frameFirst = true;
  for (auto _ : state) {
    // The two alternate in going first, so that neither finds the caches the other warmed.
    double frame = 0;
    if (withBare && !frameFirst) bares.push_back(bare.CpuMs(scene.Setup()));
    frame = FrameCpuMs(scene);
    if (withBare && frameFirst) bares.push_back(bare.CpuMs(scene.Setup()));
    frameFirst = !frameFirst;
    frames.push_back(frame);
    picked += scene.PointerPicks() ? 1 : 0;
    state.SetIterationTime(frame / 1000.0);
  }
  state.counters["actors"] = scene.Placed();
  state.counters["picked_share"] = frames.empty() ? 0 : picked / static_cast<double>(frames.size());
  state.counters["scene_quads"] = static_cast<double>(scene.SceneQuads());
  state.counters["cpu_us"] = Median(frames) * 1000.0;
  if (withBare) {
    const double floor = Median(bares);
    TargetReport(state).AtMost("x_bare", floor > 0 ? Median(frames) / floor : 0, kBareLimit);
  }
}
BENCHMARK(BM_GameFrame)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The frame at 1,000, 2,000 and 4,000 actors, each scene built afresh for a short run of frames, in
// turns. A doubling's figure is the median over the rounds of the round's own ratio (of the runs'
// medians), so that a round the loaded machine slowed in one of its runs does not tip it.
void BM_GameFrameScaling(benchmark::State& state) {
  constexpr int kRounds = 9, kFrames = 20;
  constexpr int kCrowds[] = {1000, 2000, 4000};
  constexpr size_t kCrowdCount = std::size(kCrowds);
  std::vector<double> frames[kCrowdCount];
  std::vector<double> doubling[kCrowdCount - 1];
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      double medians[kCrowdCount] = {};
      for (size_t c = 0; c < kCrowdCount; ++c) {
        MapScene scene(kCrowds[c]);
        if (!scene.Ready()) {
          state.SkipWithError("the demo map did not load");
          return;
        }
        std::vector<double> run;
        for (int i = 0; i < kFrames; ++i) run.push_back(FrameCpuMs(scene));
        medians[c] = Median(run);
        frames[c].insert(frames[c].end(), run.begin(), run.end());
      }
      for (size_t c = 0; c + 1 < kCrowdCount; ++c) {
        if (medians[c] > 0) doubling[c].push_back(medians[c + 1] / medians[c]);
      }
    }
  }
  for (size_t c = 0; c < kCrowdCount; ++c) {
    state.counters["cpu_us_" + std::to_string(kCrowds[c])] = Median(frames[c]) * 1000.0;
  }
  TargetReport report(state);
  report.AtMost("x_double", Median(doubling[0]), kDoubleLimit);
  report.AtMost("x_double_4000", Median(doubling[1]), kDoubleLimit);
}
BENCHMARK(BM_GameFrameScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
