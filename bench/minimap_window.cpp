// The separate mini map (window 273) open over the demo field with 20 memo notes and 40 quest
// buttons: 1,000 frames of what the game mode sends it every frame (the player's cell, 60 member
// cells, the three list sizes) and the window manager's step, drawing and flush; the player walks a
// cell every 10 frames and the members' cells change once a second, so the window is drawn again
// on about one frame in ten. Against a bare loop that places the same 61 points on the picture,
// stores them, and files as many prepared quads as the window's frames filed, flushed the same way,
// measured in turns on the thread's CPU time. Counter "x_bare" is the median ratio (target: at most
// 1.5). The floor draws no pixels: the window's redraw of the caption and of the boxes its marks
// left and entered, their upload, and the window manager's step and drawing stand above it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "3dlib/renderer.h"
#include "3dlib/texturecache.h"
#include "bench_target.h"
#include "context/contextaccess.h"
#include "context/playerstate.h"
#include "core/file/filesystem.h"
#include "core/shell/messagenumbers.h"
#include "platform/clock.h"
#include "prepared_quads.h"
#include "recording_setup.h"
#include "resources/resourcecache.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/content/memofile.h"
#include "windows/content/memownds.h"
#include "windows/content/minimapwnd.h"

namespace {

constexpr uint32_t kMiniBenchScreenW = 1024;
constexpr uint32_t kMiniBenchScreenH = 768;
constexpr int32_t kMiniBenchCells = 200;
constexpr int kMiniBenchFrames = 1000;
constexpr int kMiniBenchMembers = 60;  // 30 party and 30 guild members
constexpr int kMiniBenchLists = 3;
constexpr int kMiniBenchQuestButtons = 40;
constexpr int kMiniBenchMemos = 20;
// The player steps to the next cell every 10 frames (a cell in about 150 ms); the members' cells
// come from the server about once a second, all in the same frame.
constexpr int kMiniBenchPlayerStepFrames = 10;
constexpr int kMiniBenchMemberStepFrames = 60;
constexpr double kMiniBenchLimit = 1.5;
constexpr const char* kMiniBenchMap = "demofield";

// A walker's cell in frame f: one cell further along its row at each of its steps; the last
// walker is the player.
int32_t MiniBenchCellX(int walker, int frame) {
  const int steps =
      walker == kMiniBenchMembers ? frame / kMiniBenchPlayerStepFrames : frame / kMiniBenchMemberStepFrames;
  return 20 + (walker * 3 + steps) % (kMiniBenchCells - 40);
}
int32_t MiniBenchCellY(int walker) { return 20 + (walker * 7) % (kMiniBenchCells - 40); }

// What the game mode sends the open mini map in one frame.
void MiniBenchSendFrame(UIWindow& map, int frame) {
  map.HandleMessage(nullptr, kWndMsgMinimapPlayerCell, MiniBenchCellX(kMiniBenchMembers, frame),
                    MiniBenchCellY(kMiniBenchMembers), 0, 0);
  for (int i = 0; i < kMiniBenchMembers; ++i) {
    map.HandleMessage(nullptr, kWndMsgMinimapMemberCell, i % 2, i / 2, MiniBenchCellX(i, frame), MiniBenchCellY(i));
  }
  for (int list = 0; list < kMiniBenchLists; ++list) {
    const auto& points = dynamic_cast<UIMiniMapWnd&>(map).Points(list);
    map.HandleMessage(nullptr, kWndMsgMinimapMemberCount, list, static_cast<intptr_t>(points.size()), 0, 0);
  }
}

// The same points placed and stored plainly, and as many prepared quads filed.
class MiniBenchBare {
 public:
  explicit MiniBenchBare(const MiniMapTransform& transform)
      : m_transform(transform),
        m_points(kMiniBenchMembers + 1),
        m_prepared(PreparedQuadVertices(64, kMiniBenchScreenW, kMiniBenchScreenH)),
        m_texture(InstanceCTextureCache()->GetTexture("bench.bmp", 0, 0)) {}

  void Frame(CFrameRenderer& renderer, int frame, size_t quads) {
    for (int i = 0; i <= kMiniBenchMembers; ++i) {
      UIMiniMapWnd::Point p;
      m_transform.Place(MiniBenchCellX(i, frame), MiniBenchCellY(i), 3, p.x, p.y);
      if (!(m_points[static_cast<size_t>(i)] == p)) m_points[static_cast<size_t>(i)] = p;
    }
    for (size_t i = 0; i < quads; ++i) {
      RenderPolyQuad* q = renderer.AllocQuad();
      q->texture = m_texture;
      const gfx::ScreenVertex* from = &m_prepared[(i * 4) % m_prepared.size()];
      std::copy(from, from + 4, q->quad);
      renderer.AddRenderPoly(q, kRenderScreenQuad);
    }
    renderer.DrawScene();
  }
  const std::vector<UIMiniMapWnd::Point>& Points() const { return m_points; }

 private:
  MiniMapTransform m_transform;
  std::vector<UIMiniMapWnd::Point> m_points;
  std::vector<gfx::ScreenVertex> m_prepared;
  CTexture* m_texture;
};

// The map's memo file with twenty notes, in a folder of its own for the run.
std::string MiniBenchMemoFolder() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kes_bench_minimap_memo";
  std::filesystem::create_directories(folder);
  MemoFileContents memos;
  for (int i = 0; i < kMiniBenchMemos; ++i) {
    memos.points.push_back({30 + i * 22, 60 + (i % 5) * 80, "note " + std::to_string(i)});
  }
  memofile::Save(memofile::PathOf(folder.string(), kMiniBenchMap), memos);
  return folder.string();
}

void BM_MiniMapWindowFrames(benchmark::State& state) {
  RecordingSetup setup(kMiniBenchScreenW, kMiniBenchScreenH);
  UIWindowMgr* windows = InstanceUIWindowMgr();
  PlayerState* player = ContextPlayer();
  if (!windows || !player) {
    state.SkipWithError("no window manager or player state");
    return;
  }
  windows->Reset();
  windows->SetScreenSize(kMiniBenchScreenW, kMiniBenchScreenH);
  const bool demo = InstanceCFileSystem()->AddPack(KES_DEMO_DIR "/data.hvf");
  player->m_currentMapName = kMiniBenchMap;
  const std::string folder = MiniBenchMemoFolder();
  MemoEntry().folder = folder;
  const auto keptMapCells = GetUIHooks().mapCells;
  GetUIHooks().mapCells = [](int32_t& w, int32_t& h) {
    w = h = kMiniBenchCells;
    return true;
  };
  auto* map = dynamic_cast<UIMiniMapWnd*>(windows->CreateWindowById(kWindowIdMiniMap));
  if (!map) {
    state.SkipWithError("no mini map window");
  } else {
    for (int i = 0; i < kMiniBenchQuestButtons; ++i) {
      map->HandleMessage(nullptr, kWndMsgMinimapQuestMark, 1 + i % 3, 1, 10 + i * 4, 30 + i * 3);
    }
    for (int list = 0; list < 2; ++list) {
      map->HandleMessage(nullptr, kWndMsgMinimapMemberCount, list, kMiniBenchMembers / 2, 0, 0);
    }
    // The first frame loads the pictures and darkens the map once.
    MiniBenchSendFrame(*map, 0);
    windows->OnProcess();
    windows->Render();
    // What each frame filed, for the floor to file as many: the last run of the window's.
    std::vector<size_t> quads(kMiniBenchFrames, setup.renderer->QueuedCount());
    setup.renderer->DrawScene();
    MiniBenchBare bare(map->Transform());
    std::vector<double> ratios;
    size_t turn = 0;
    size_t filed = 0;
    int frame = 1;
    for (auto _ : state) {
      const int first = frame;
      const auto work = [&] {
        const double t0 = plat::ThreadCpuMs();
        for (int f = first; f < first + kMiniBenchFrames; ++f) {
          MiniBenchSendFrame(*map, f);
          windows->OnProcess();
          windows->Render();
          quads[static_cast<size_t>(f - first)] = setup.renderer->QueuedCount();
          setup.renderer->DrawScene();
        }
        return plat::ThreadCpuMs() - t0;
      };
      const auto floor = [&] {
        const double t0 = plat::ThreadCpuMs();
        for (int f = first; f < first + kMiniBenchFrames; ++f) {
          bare.Frame(*setup.renderer, f, quads[static_cast<size_t>(f - first)]);
        }
        return plat::ThreadCpuMs() - t0;
      };
      const auto [workTime, floorTime] = TimedInTurns(turn, work, floor);
      benchmark::DoNotOptimize(bare.Points().data());
      for (size_t q : quads) filed += q;
      ratios.push_back(workTime / std::max(1e-9, floorTime));
      frame += kMiniBenchFrames;
    }
    if (filed == 0) state.SkipWithError("the mini map filed nothing");
    std::sort(ratios.begin(), ratios.end());
    state.counters["quads_per_frame"] =
        static_cast<double>(filed) / std::max(1.0, static_cast<double>(state.iterations()) * kMiniBenchFrames);
    TargetReport report(state);
    report.AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kMiniBenchLimit);
  }
  if (!demo) state.SkipWithError("the demo data is missing: " KES_DEMO_DIR);
  windows->Reset();
  GetUIHooks().mapCells = keptMapCells;
  MemoEntry().folder.clear();
  player->m_currentMapName.clear();
  InstanceCTextureCache()->Clear();
  InstanceCResourceCache()->UnloadAll();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_MiniMapWindowFrames)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
