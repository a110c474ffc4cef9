// One frame of 10,000 textured screen quads over 50 textures filed with the frame renderer and
// flushed: to the recording device (against copying the same vertices into a vector, measured in
// the same iterations: counter "x_copy"), with the processor hand-over forced on every draw (its
// cost per frame), and through OpenGL when a display can be reached (llvmpipe under xvfb-run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "platform/cpuyield.h"
#include "platform/display.h"
#include "platform/gfx_recording.h"
#include "recording_setup.h"
#include "platform/window.h"

namespace {

constexpr int kQuads = 10000;
constexpr int kTextures = 50;
constexpr uint32_t kWidth = 800;
constexpr uint32_t kHeight = 600;

using Clock = std::chrono::steady_clock;

struct Scene {
  std::vector<std::unique_ptr<CTexture>> textures;
  std::vector<ScreenVertex> source;  // the vertices of every quad, as a producer computes them

  Scene() {
    for (int i = 0; i < kTextures; ++i) {
      textures.push_back(std::make_unique<CTexture>(32, 32, kTextureA8R8G8B8));
      std::vector<uint32_t> pixels(32 * 32, 0xFF000000u | static_cast<uint32_t>(i * 5000));
      textures.back()->Upload(0, 0, 32, 32, pixels.data(), false, 0);
    }
    source.resize(kQuads * 4);
    for (int q = 0; q < kQuads; ++q) {
      const float x = static_cast<float>((q * 37) % (kWidth - 8)), y = static_cast<float>((q * 91) % (kHeight - 8));
      for (int i = 0; i < 4; ++i) {
        source[q * 4 + i] = ScreenVertex{x + (i & 1) * 8.0f, y + (i >> 1) * 8.0f, kQuadDepthZ, kQuadDepthRhw,
                                         0xFFFFFFFF, 0xFFFFFFFF, (i & 1) * 1.0f, (i >> 1) * 1.0f};
      }
    }
  }

  // The window system files its quads in groups that share a texture (a window's skin).
  void File(CFrameRenderer* r) const {
    for (int q = 0; q < kQuads; ++q) {
      RenderPoly* p = r->AllocRenderPoly();
      p->texture = textures[static_cast<size_t>(q / (kQuads / kTextures))].get();
      std::copy(&source[q * 4], &source[q * 4] + 4, p->vertices);
      r->AddRenderPoly(p, kRenderScreenQuad);
    }
  }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Runs the frame loop on an open graphics device; iteration time is the filing and the flush.
void RunFrames(benchmark::State& state, CFrameRenderer* renderer, gfx::RecordingDevice* recording, bool present) {
  Scene scene;
  std::vector<ScreenVertex> copy;
  copy.reserve(scene.source.size());
  double flushTotal = 0, copyTotal = 0;
  for (auto _ : state) {
    if (recording) recording->ClearTrace();
    const auto t0 = Clock::now();
    copy.clear();
    copy.insert(copy.end(), scene.source.begin(), scene.source.end());
    benchmark::DoNotOptimize(copy.data());
    const auto t1 = Clock::now();
    scene.File(renderer);
    if (!renderer->DrawScene()) state.SkipWithError("DrawScene failed");
    if (present) renderer->Flip(false);
    const auto t2 = Clock::now();
    copyTotal += Seconds(t1 - t0);
    flushTotal += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t2 - t1));
  }
  state.counters["x_copy"] = copyTotal > 0 ? flushTotal / copyTotal : 0;
  state.counters["copy_us"] = copyTotal / static_cast<double>(state.iterations()) * 1e6;
  state.counters["quads"] = benchmark::Counter(static_cast<double>(kQuads) * state.iterations(),
                                               benchmark::Counter::kIsRate);
}

void BM_FlushToRecordingDevice(benchmark::State& state) {
  RecordingSetup setup(kWidth, kHeight);
  RunFrames(state, setup.renderer, &setup.device, false);
}
BENCHMARK(BM_FlushToRecordingDevice)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every draw's hand-over yields: as if the map loader had no processor of its own. The difference
// to the run above is the cost of the hand-over per frame when it is needed.
void BM_FlushWithForcedYields(benchmark::State& state) {
  RecordingSetup setup(kWidth, kHeight);
  std::vector<std::unique_ptr<plat::BusyThreadScope>> busy;
  for (uint32_t i = 0; i < plat::UsableProcessors(); ++i) busy.push_back(std::make_unique<plat::BusyThreadScope>());
  RunFrames(state, setup.renderer, &setup.device, false);
}
BENCHMARK(BM_FlushWithForcedYields)->UseManualTime()->Unit(benchmark::kMicrosecond);

LRESULT NoProcedure(HWND, UINT, WPARAM, LPARAM) { return 0; }

void BM_FlushThroughOpenGl(benchmark::State& state) {
  if (!plat::HasDisplay()) {
    state.SkipWithError("no display: run under xvfb-run for the OpenGL frame");
    return;
  }
  auto windows = plat::CreateSdlWindowService(true);
  plat::SetWindowService(windows.get());
  plat::WindowDesc desc;
  desc.title = "kestrune bench";
  desc.clientWidth = kWidth;
  desc.clientHeight = kHeight;
  desc.procedure = NoProcedure;
  HWND window = windows->CreateMainWindow(desc);
  auto device = gfx::CreateGlDevice();
  gfx::SetDevice(device.get());
  static const uint8_t guid[16] = {};
  DisplayMode mode{kWidth, kHeight, 32, 0};
  if (!window || InstanceCGraphicsDevice()->Create(window, nullptr, guid, &mode, kDeviceWindowed) < 0) {
    state.SkipWithError("no OpenGL 3.3 context");
  } else {
    CFrameRenderer* renderer = InstanceCGraphicsDevice()->CreateFrameRenderer();
    SetInstanceCFrameRenderer(renderer);
    RunFrames(state, renderer, nullptr, true);
    SetInstanceCFrameRenderer(nullptr);
    InstanceCGraphicsDevice()->DeleteFrameRenderer(renderer);
  }
  InstanceCGraphicsDevice()->Destroy();
  gfx::SetDevice(nullptr);
  device.reset();
  if (window) windows->DestroyWindow(window);
  plat::SetWindowService(nullptr);
}
BENCHMARK(BM_FlushThroughOpenGl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
