// One frame of the login mode on the null device at 1024 x 768, as the idle client draws it once its
// fade-in is over (clear, the cursor from the demo data, flush, present), against a bare clear of
// the same screen: its bytes set in one go. Both are figures without a limit: the null device sets
// no pixels, so the frame is the mode's own bookkeeping (a few calls a frame), far under both the
// 3 % of a core at 60 frames a second that the idle client may spend ("core_percent_at_60hz",
// about a fortieth of it) and the bare clear ("x_bare_clear", which does work the frame does not).
// No plain loop does the same little work below it; the limit of the idle login screen is the one
// the real process keeps, measured from outside (idle_process).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "bench_target.h"
#include "core/file/filesystem.h"
#include "modes/login/loginmode.h"
#include "platform/clock.h"
#include "platform/gfx_device.h"
#include "platform/msgbox.h"

namespace {

constexpr uint32_t kWidth = 1024, kHeight = 768;
constexpr int kFadeFrames = 40;  // more than the fade-in's 255 ms at the frames' pace below

using Clock = std::chrono::steady_clock;

// The least a frame of an empty screen costs: its pixels set to the clear colour (black, which the
// screen's format stores as zeros) in one go.
double BareClear(std::vector<uint32_t>& screen) {
  const auto start = Clock::now();
  std::memset(screen.data(), 0, screen.size() * sizeof(uint32_t));
  benchmark::DoNotOptimize(screen.data());
  return Seconds(Clock::now() - start);
}

void BM_LoginFrameOnNullDevice(benchmark::State& state) {
  plat::ScriptedMessageBox boxes;
  plat::SetMessageBoxService(&boxes);
  gfx::NullDevice device;
  device.defaultWidth = kWidth;
  device.defaultHeight = kHeight;
  gfx::SetDevice(&device);
  static const uint8_t guid[16] = {};
  DisplayMode mode{kWidth, kHeight, 32, 0};
  InstanceCGraphicsDevice()->Create(reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1000)), nullptr, guid, &mode, 6);
  CFrameRenderer::CreateInstance();
  const bool demo = InstanceCFileSystem()->AddPack(KES_DEMO_DIR "/data.hvf");
  {
    CLoginMode login;
    login.Initialize("login.rsw");
    for (int i = 0; i < kFadeFrames; ++i) {
      login.UpdateFrame();
      Sleep(10);
    }
    std::vector<uint32_t> screen(size_t{kWidth} * kHeight);
    double frameTotal = 0, bareTotal = 0;
    for (auto _ : state) {
      bareTotal += BareClear(screen);
      const auto start = Clock::now();
      login.UpdateFrame();
      const double frame = Seconds(Clock::now() - start);
      frameTotal += frame;
      state.SetIterationTime(frame);
    }
    login.Shutdown();
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = frameTotal / n * 1e6;
    state.counters["bare_clear_us"] = bareTotal / n * 1e6;
    state.counters["demo_data"] = demo ? 1 : 0;
    TargetReport report(state);
    report.Figure("core_percent_at_60hz", frameTotal / n * 60.0 * 100.0);
    report.Figure("x_bare_clear", bareTotal > 0 ? frameTotal / bareTotal : 0);
  }
  CFrameRenderer::DestroyInstance();
  InstanceCGraphicsDevice()->Destroy();
  gfx::SetDevice(nullptr);
  plat::SetMessageBoxService(nullptr);
}
BENCHMARK(BM_LoginFrameOnNullDevice)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
