// One interface frame: 60 and 1,000 top-level windows of 25 controls each, nothing dirty, the
// pointer moving, through the window manager's input, per-frame and render steps and the flush to
// the recording device; against a bare loop over the same trees that tests each rectangle against
// the pointer and files one quad per window, laid out from the window's rectangle and its canvas
// texture's used part as a window lays out its own, flushed the same way, measured in the same
// iterations. Counter "x_bare" is the ratio (target: at most 3 at both sizes).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "bench_target.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "recording_setup.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

namespace {

constexpr uint32_t kWidth = 800;
constexpr uint32_t kHeight = 600;
constexpr int kControls = 25;  // 5 x 5
constexpr int kWindowWidth = 120;
constexpr int kWindowHeight = 80;
constexpr int kControlWidth = 20;
constexpr int kControlHeight = 12;
constexpr double kTarget = 3.0;

using Clock = std::chrono::steady_clock;

struct Rect {
  int x, y, w, h;
};

// The windows as plain rectangles.
struct BareScene {
  std::vector<Rect> windows;
  std::vector<std::vector<Rect>> controls;
  CTexture texture{kWindowWidth, kWindowHeight, kTextureA1R5G5B5};

  // Every rectangle tested against the pointer, the top window first; one quad laid out and filed
  // per window.
  int Frame(CFrameRenderer* renderer, int px, int py) {
    int hits = 0;
    for (size_t i = windows.size(); i-- > 0;) {
      const Rect& w = windows[i];
      const bool inWindow = px >= w.x && px < w.x + w.w && py >= w.y && py < w.y + w.h;
      for (const Rect& c : controls[i]) {
        const int lx = px - w.x, ly = py - w.y;
        hits += inWindow && lx >= c.x && lx < c.x + c.w && ly >= c.y && ly < c.y + c.h;
      }
    }
    const float textureW = static_cast<float>(texture.GetWidth()), textureH = static_cast<float>(texture.GetHeight());
    const float u0 = 0.5f / textureW, v0 = 0.5f / textureH;
    const float u1 = (static_cast<float>(texture.GetUsedWidth()) + 0.5f) / textureW;
    const float v1 = (static_cast<float>(texture.GetUsedHeight()) + 0.5f) / textureH;
    for (const Rect& w : windows) {
      RenderPolyQuad* quad = renderer->AllocQuad();
      quad->texture = &texture;
      const float left = static_cast<float>(w.x), top = static_cast<float>(w.y);
      const float right = static_cast<float>(w.x + w.w), bottom = static_cast<float>(w.y + w.h);
      quad->quad[0] = {left, top, kQuadDepthZ, kQuadDepthRhw, 0xFFFFFFFF, 0xFFFFFFFF, u0, v0};
      quad->quad[1] = {right, top, kQuadDepthZ, kQuadDepthRhw, 0xFFFFFFFF, 0xFFFFFFFF, u1, v0};
      quad->quad[2] = {left, bottom, kQuadDepthZ, kQuadDepthRhw, 0xFFFFFFFF, 0xFFFFFFFF, u0, v1};
      quad->quad[3] = {right, bottom, kQuadDepthZ, kQuadDepthRhw, 0xFFFFFFFF, 0xFFFFFFFF, u1, v1};
      renderer->AddRenderPoly(quad, kRenderScreenQuad);
    }
    return hits;
  }
};

void BM_InterfaceFrame(benchmark::State& state) {
  RecordingSetup setup(kWidth, kHeight);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->Reset();
  manager->SetScreenSize(kWidth, kHeight);
  BareScene bare;
  const int windows = static_cast<int>(state.range(0));
  for (int i = 0; i < windows; ++i) {
    // Overlapping rows; beyond the screen's ten rows the windows lie over each other again.
    const int x = (i % 6) * 130 + 5, y = (i / 6 % 10) * 58 + 5;
    auto* window = new UIWindow();
    window->Create(kWindowWidth, kWindowHeight);
    window->Move(x, y);
    bare.windows.push_back({x, y, kWindowWidth, kWindowHeight});
    bare.controls.emplace_back();
    for (int c = 0; c < kControls; ++c) {
      auto* control = new UIWindow();
      control->Create(kControlWidth, kControlHeight);
      control->Move((c % 5) * 23 + 2, (c / 5) * 15 + 2);
      window->AddChild(control);
      bare.controls.back().push_back({control->GetX(), control->GetY(), kControlWidth, kControlHeight});
    }
    manager->AddWindow(window);
  }
  // The first frame draws every window; from then on nothing is dirty.
  manager->ProcessInput();
  manager->OnProcess();
  manager->Render();
  setup.renderer->DrawScene();

  double managerTotal = 0, bareTotal = 0;
  int step = 0;
  size_t turn = 0;
  for (auto _ : state) {
    setup.device.ClearTrace();
    // The pointer sweeps the screen, over windows and controls and between them.
    const int px = (step * 7) % static_cast<int>(kWidth), py = (step * 3) % static_cast<int>(kHeight);
    ++step;
    const auto [managed, bareTime] = TimedInTurns(
        turn,
        [&] {
          const auto t0 = Clock::now();
          ShellState.Mouse.SetX(px);
          ShellState.Mouse.SetY(py);
          ShellState.Mouse.Update();
          benchmark::DoNotOptimize(manager->ProcessInput());
          manager->OnProcess();
          manager->Render();
          setup.renderer->DrawScene();
          return Seconds(Clock::now() - t0);
        },
        [&] {
          const auto t0 = Clock::now();
          benchmark::DoNotOptimize(bare.Frame(setup.renderer, px, py));
          setup.renderer->DrawScene();
          return Seconds(Clock::now() - t0);
        });
    bareTotal += bareTime;
    managerTotal += managed;
    state.SetIterationTime(managed);
  }
  state.counters["bare_us"] = bareTotal / static_cast<double>(state.iterations()) * 1e6;
  TargetReport(state).AtMost("x_bare", bareTotal > 0 ? managerTotal / bareTotal : 0, kTarget);
  manager->Reset();
}
BENCHMARK(BM_InterfaceFrame)->Arg(60)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
