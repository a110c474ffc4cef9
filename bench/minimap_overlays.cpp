// The game mode's corner minimap with 130 marks (40 party members, 40 guild members, 20 quests, 20
// compass points, 10 position marks) besides the player and the boss, and the number overlays
// (ranking, screen timer, aimed skill level). The textures and fonts are in their caches before the
// timing starts, as after the first frame. "frame_us", the drawing's time, is a figure; "x_quads",
// its ratio to filing as many quads whose vertices are already made, in the same iterations, is
// held to at most 2.6: that loop is the floor of the filing (cell to screen and clipping come on
// top), and the limit leaves a margin of a quarter over the ratio's median on the loaded machine
// (1.96 to 2.08), so a slower placing of the marks fails it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/texturecache.h"
#include "actors/player.h"
#include "bench_target.h"
#include "context/clientcontext.h"
#include "modes/game/compassmarks.h"
#include "modes/game/gamemode.h"
#include "modes/game/mapnoticemarks.h"
#include "modes/game/membermarks.h"
#include "modes/game/npcmarks.h"
#include "modes/game/packets/mapentry.h"
#include "modes/game/skilltargetingstate.h"
#include "platform/clock.h"
#include "prepared_quads.h"
#include "recording_setup.h"
#include "resources/attrres.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/map_writers.h"
#include "support/sprite_writers.h"
#include "support/temp_dir.h"
#include "ui/minimapsettings.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

constexpr int kMapSize = 200;
constexpr double kQuadsLimit = 2.6;
constexpr int kMembers = 40;
constexpr int kQuests = 20;
constexpr int kCompassPoints = 20;
constexpr int kPositions = 10;

using Clock = std::chrono::steady_clock;

// The two windows the minimap talks to; they take its messages and do nothing.
class QuietWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
};

// Fonts of eleven one-image actions and the level font's ten frames, under the data folder.
void WriteFonts(const std::string& root) {
  const std::string folder = "sprite\\\xC0\xCC\xC6\xD1\xC6\xAE\\";  // "이팩트\"
  std::vector<kestest::SprFrameDesc> images;
  kestest::ActFileDesc font{0x101, {}, {}, {}}, level{0x101, {{}}, {}, {}};
  for (int k = 0; k <= 10; ++k) {
    images.push_back({12, 16, std::vector<uint8_t>(12 * 16, 1), {}});
    kestest::ActMotionDesc motion;
    kestest::ActLayerDesc layer;
    layer.sprIndex = k;
    motion.layers.push_back(layer);
    font.actions.push_back({motion});
    if (k < 10) level.actions[0].push_back(motion);
  }
  const kestest::Bytes spr = kestest::WriteSpr(0x101, images, {}, {{0, 0, 0}, {255, 255, 255}});
  for (const char* name : {"RankFont", "TimeFont"}) {
    kestest::WriteDataFile(root, folder + name + ".act", kestest::WriteAct(font));
    kestest::WriteDataFile(root, folder + name + ".spr", spr);
  }
  kestest::WriteDataFile(root, folder + "\xBC\xFD\xC0\xDA.act", kestest::WriteAct(level));  // "숫자"
  kestest::WriteDataFile(root, folder + "\xBC\xFD\xC0\xDA.spr", spr);
}

std::unique_ptr<C3dAttr> FlatGrid() {
  kestest::GatFile gat;
  gat.width = gat.height = kMapSize;
  gat.cells.assign(static_cast<size_t>(kMapSize) * kMapSize, {{0, 0, 0, 0}, 0});
  const kestest::Bytes bytes = kestest::MakeGat(gat);
  auto attr = std::make_unique<C3dAttr>();
  attr->Parse(bytes.data(), bytes.size());
  return attr;
}

// The marks around the player's cell (100, 100), most of them in the frame at zoom 1.
void PlaceMarks(CGameMode& mode, uint32_t now) {
  for (int i = 0; i < kMembers; ++i) {
    GameModeMemberMarks(mode).m_partyMemberMarks[static_cast<uint32_t>(1000 + i)] = {60 + i * 2, 70 + i, 0xFF20A0FF};
    GameModeMemberMarks(mode).m_guildMemberMarks[static_cast<uint32_t>(2000 + i)] = {70 + i * 2, 140 - i, 0xFFFFA6D2};
  }
  for (int i = 0; i < kQuests; ++i) {
    GameModeNpcMarks(mode).m_npcMarks[110000 + i] =
        NpcMark{0, static_cast<uint16_t>(1 + i % 3), 30 + i * 7, 20 + i * 9};
  }
  for (int i = 0; i < kCompassPoints; ++i) {
    GameModeCompassMarks(mode).m_compassMarks[i] = {80 + i, 120 - i, 1, 0xFFFF8000,
                                                    now - static_cast<uint32_t>(i) * 50u};
  }
  for (int i = 0; i < kPositions; ++i) {
    TempMapMarkState.marks[static_cast<uint32_t>(500 + i)] = {1 << 30, 90 + i, 90 - i};
  }
}

void BM_MinimapAndNumbers(benchmark::State& state) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  WriteFonts(dir.Path());
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  BuildTrigTables();
  const bool madeContext = CClientContext::CreateInstance();
  UIWindowMgr* windows = InstanceUIWindowMgr();
  windows->SetScreenSize(800, 600);
  for (int id : {kWindowIdMinimapZoom, kWindowIdMiniMap}) {
    auto* window = new QuietWindow();
    windows->AddWindow(window);
    windows->SetWindowOfId(id, window);
  }
  const std::unique_ptr<C3dAttr> grid = FlatGrid();
  {
    auto mode = std::make_unique<CGameMode>();
    auto world = std::make_unique<CWorld>();
    world->m_attr = grid.get();
    mode->SetWorld(std::move(world));
    auto* player = new CPlayer();
    mode->GetWorld()->m_objectList.push_back(player);
    mode->GetWorld()->m_player = player;
    mode->CellToWorld(kMapSize / 2, kMapSize / 2, player->m_pos.x, player->m_pos.z);
    player->m_rank = 3;
    player->m_rankTotal = 25;
    GameModeMapNotices(*mode).m_bossX = 110;
    GameModeMapNotices(*mode).m_bossY = 95;
    mode->m_isBossMarkShown = 1;
    GameModeTargeting(*mode).m_targetingMode = 1;
    GameModeTargeting(*mode).m_targetingSkillLevel = 10;
    PlaceMarks(*mode, timeGetTime());
    MapNoticeState& timer = InstanceCClientContext()->m_mapNotices;
    timer.screenTimerMode = 2;  // a count-down that outlasts the run
    timer.screenTimerValue = static_cast<int32_t>(timeGetTime() + 3600000u);
    timer.screenTimerShown = 1;
    const auto drawFrame = [&] {
      mode->DrawCornerMinimap();
      mode->DrawRankDisplay();
      mode->DrawTimerDisplay();
      mode->DrawTargetSkillLevel();
    };
    drawFrame();
    r->ResetLists();
    const std::vector<ScreenVertex> prepared = PreparedQuadVertices(1024, 800, 600);
    CTexture* texture = InstanceCTextureCache()->GetTexture("bench.bmp", 0, 0);
    double drawTotal = 0, quadTotal = 0;
    for (auto _ : state) {
      const auto t0 = Clock::now();
      drawFrame();
      const auto t1 = Clock::now();
      const size_t quads = r->QueuedCount();
      r->ResetLists();
      const auto t2 = Clock::now();
      for (size_t i = 0; i < quads; ++i) {
        RenderPolyQuad* q = r->AllocQuad();
        q->texture = texture;
        const ScreenVertex* from = &prepared[(i * 4) % prepared.size()];
        std::copy(from, from + 4, q->quad);
        r->AddRenderPoly(q, kRenderScreenQuad);
      }
      const auto t3 = Clock::now();
      r->ResetLists();
      if (quads < 130) state.SkipWithError("the marks were not drawn");
      drawTotal += Seconds(t1 - t0);
      quadTotal += Seconds(t3 - t2);
      state.SetIterationTime(Seconds(t1 - t0));
    }
    state.counters["quads_us"] = quadTotal / static_cast<double>(state.iterations()) * 1e6;
    TargetReport report(state);
    report.Figure("frame_us", drawTotal / static_cast<double>(state.iterations()) * 1e6);
    report.AtMost("x_quads", quadTotal > 0 ? drawTotal / quadTotal : 0, kQuadsLimit);
  }
  windows->Reset();
  InstanceCTextureCache()->Clear();
  InstanceCResourceCache()->UnloadAll();
  if (madeContext) CClientContext::DestroyInstance();
}
BENCHMARK(BM_MinimapAndNumbers)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
