// The game-frame budget: one frame of the game mode on the demo map on the null device behind the
// frame journal, as the client runs it without a display: 100 characters of three sprite layers
// (body, head, headgear) each with its shadow, 20 framed windows of 25 controls, the animated
// cursor, through the mode's input step, the windows' steps, the flush and the present. Every
// character steps its motion each frame, so the journal lets every frame through. Counter "cpu_ms"
// is the processor time of one frame on the calling thread (limit 2 ms). The map is loaded into the
// resource cache; the game-mode issues of this wave add its ground, models and effects to the frame
// as they land.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "3dlib/actdraw.h"
#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "bench_target.h"
#include "core/file/filesystem.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/gamemode.h"
#include "platform/clock.h"
#include "platform/gfx_device.h"
#include "platform/gfx_journal.h"
#include "platform/msgbox.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"
#include "resources/worldres.h"
#include "ui/uiframewnd.h"
#include "ui/uiwindowmgr.h"

namespace {

constexpr uint32_t kWidth = 1024, kHeight = 768;
constexpr int kCharacters = 100;
constexpr int kWindows = 20;
constexpr int kMotions = 8;
constexpr double kLimitMs = 2.0;

// A sprite of eight motions of one layer, each a filled shape of the size in a transparent border.
struct Layer {
  CSprRes spr;
  CActRes act;
  Layer(int w, int h, int seed) {
    std::vector<CActFrame> motions(kMotions);
    for (int m = 0; m < kMotions; ++m) {
      std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
      for (int y = 2; y < h - 2; ++y) {
        for (int x = 2 + (y + m + seed) % 3; x < w - 2; ++x) {
          pixels[static_cast<size_t>(y * w + x)] = static_cast<uint8_t>(1 + (x * 3 + y + seed) % 250);
        }
      }
      SprImg img;
      img.width = static_cast<int16_t>(w);
      img.height = static_cast<int16_t>(h);
      img.data = EncodeSpriteRle(pixels.data(), pixels.size());
      spr.m_sprites[kSprPalette].push_back(std::move(img));
      CSpriteLayer layer;
      layer.m_sprIndex = m;
      layer.m_x = -w / 2;
      layer.m_y = -h;
      motions[static_cast<size_t>(m)].m_layers.push_back(layer);
    }
    for (int i = 1; i < 256; ++i) spr.m_pal[i] = 0x8000u | static_cast<uint32_t>((i * 131 + seed) % 0x7FFF);
    act.SetActions({motions});
  }
  void Draw(int x, int y, int motion, uint32_t color) const {
    DrawActFrame(x, y, &act, &spr, 0, motion % kMotions, 1.0f, 0.0f, color, kRenderScreenQuad);
  }
};

// The characters' layers: a few kinds of each, as a crowd shares its sprites.
struct Crowd {
  std::vector<std::unique_ptr<Layer>> bodies, heads, headgear;
  Layer shadow{32, 14, 0};
  Crowd() {
    for (int k = 0; k < 6; ++k) {
      bodies.push_back(std::make_unique<Layer>(36 + k * 2, 70 + k * 3, k));
      heads.push_back(std::make_unique<Layer>(26, 28, 10 + k));
      headgear.push_back(std::make_unique<Layer>(30, 18, 20 + k));
    }
  }
  void Draw(int frame) const {
    for (int i = 0; i < kCharacters; ++i) {
      const int x = 40 + (i * 97) % 940, y = 120 + (i * 53) % 600, motion = frame + i;
      const size_t k = static_cast<size_t>(i % 6);
      shadow.Draw(x, y + 7, 0, 0x80FFFFFF);
      bodies[k]->Draw(x, y, motion, 0xFFFFFFFF);
      heads[k]->Draw(x, y - 58, motion, 0xFFFFFFFF);
      headgear[k]->Draw(x, y - 76, motion, 0xFFFFFFFF);
    }
  }
};

void OpenWindows() {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->SetScreenSize(kWidth, kHeight);
  for (int i = 0; i < kWindows; ++i) {
    auto* window = new UIFrameWnd();
    window->Create(180, 120);
    window->Move((i % 5) * 200 + 8, (i / 5) * 150 + 40);
    for (int c = 0; c < 25; ++c) {
      auto* control = new UIWindow();
      control->Create(30, 16);
      control->Move((c % 5) * 34 + 4, (c / 5) * 20 + 16);
      window->AddChild(control);
    }
    manager->AddWindow(window);
  }
}

void BM_GameFrameOnNullDevice(benchmark::State& state) {
  plat::ScriptedMessageBox boxes;
  plat::SetMessageBoxService(&boxes);
  auto null = std::make_unique<gfx::NullDevice>();
  null->defaultWidth = kWidth;
  null->defaultHeight = kHeight;
  gfx::FrameJournal device(std::move(null));
  gfx::SetDevice(&device);
  static const uint8_t guid[16] = {};
  DisplayMode mode{kWidth, kHeight, 32, 0};
  InstanceCGraphicsDevice()->Create(reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1000)), nullptr, guid, &mode, 6);
  CFrameRenderer::CreateInstance();
  const bool demo = InstanceCFileSystem()->AddPack(KES_DEMO_DIR "/data.hvf");
  const bool map = InstanceCResourceCache()->GetRes("demofield.rsw") != nullptr;
  {
    Crowd crowd;
    OpenWindows();
    CGameMode game;
    game.Initialize("demofield.rsw");
    // The first frames fill the sprite pages and draw every window; the fade-in ends.
    int frame = 0;
    for (; frame < 40; ++frame) {
      crowd.Draw(frame);
      game.UpdateFrame();
    }
    double cpu = 0;
    for (auto _ : state) {
      ShellState.Mouse.SetX(200 + frame % 400);
      ShellState.Mouse.SetY(300);
      const double start = plat::ThreadCpuMs();
      crowd.Draw(frame++);
      game.UpdateFrame();
      const double spent = plat::ThreadCpuMs() - start;
      cpu += spent;
      state.SetIterationTime(spent / 1000.0);
    }
    game.Shutdown();
    InstanceUIWindowMgr()->Reset();
    state.counters["demo_map"] = demo && map ? 1 : 0;
    state.counters["skipped_presents"] = static_cast<double>(device.SkippedPresents());
    TargetReport(state).AtMost("cpu_ms", cpu / static_cast<double>(state.iterations()), kLimitMs);
  }
  InstanceCResourceCache()->UnloadAll();
  CFrameRenderer::DestroyInstance();
  InstanceCGraphicsDevice()->Destroy();
  gfx::SetDevice(nullptr);
  plat::SetMessageBoxService(nullptr);
}
BENCHMARK(BM_GameFrameOnNullDevice)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
