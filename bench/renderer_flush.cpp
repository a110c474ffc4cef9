// One frame of 10,000 textured screen quads over 50 textures filed with the frame renderer and
// flushed: to the recording device, which stages every vertex as the OpenGL backend does for its
// upload (against the same filing and staging in a plain loop, timed in turns: counter "x_plain",
// target at most 3); with the processor hand-over forced on every draw (its cost per draw); and
// through OpenGL when a display can be reached (llvmpipe under xvfb-run), joined draws against one
// draw per quad (target: at least twice as fast).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "bench_target.h"
#include "platform/cpuyield.h"
#include "platform/display.h"
#include "platform/gfx_recording.h"
#include "platform/window.h"
#include "recording_setup.h"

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
      std::memcpy(p->vertices, &source[q * 4], 4 * sizeof(ScreenVertex));
      r->AddRenderPoly(p, kRenderScreenQuad);
    }
  }
};

// One frame: the filing and the flush (and the present on a real display).
double Frame(const Scene& scene, CFrameRenderer* renderer, gfx::RecordingDevice* recording, bool present,
             benchmark::State& state) {
  if (recording) recording->ClearTrace();
  const auto start = Clock::now();
  scene.File(renderer);
  if (!renderer->DrawScene()) state.SkipWithError("DrawScene failed");
  if (present) renderer->Flip(false);
  return Seconds(Clock::now() - start);
}

// The frame's work the simplest plain way: every quad filed with its texture and vertices into an
// array kept from frame to frame (as the renderer keeps its pool), then drawn in filing order, its
// texture bound when it changes and its vertices appended to an upload stage of the frame's size.
struct PlainQuad {
  const CTexture* texture = nullptr;
  ScreenVertex vertices[4];
};

struct PlainFrame {
  std::vector<PlainQuad> filed = std::vector<PlainQuad>(kQuads);
  std::vector<uint8_t> stage = std::vector<uint8_t>(kQuads * sizeof PlainQuad::vertices);
  size_t staged = 0, binds = 0;

  double Run(const Scene& scene) {
    const auto start = Clock::now();
    for (int q = 0; q < kQuads; ++q) {
      PlainQuad& quad = filed[static_cast<size_t>(q)];
      quad.texture = scene.textures[static_cast<size_t>(q / (kQuads / kTextures))].get();
      std::memcpy(quad.vertices, &scene.source[q * 4], sizeof quad.vertices);
    }
    staged = 0;
    const CTexture* bound = nullptr;
    for (const PlainQuad& quad : filed) {
      if (quad.texture != bound) {
        bound = quad.texture;
        ++binds;
      }
      std::memcpy(stage.data() + staged, quad.vertices, sizeof quad.vertices);
      staged += sizeof quad.vertices;
    }
    benchmark::DoNotOptimize(stage.data());
    benchmark::DoNotOptimize(binds);
    return Seconds(Clock::now() - start);
  }
};

// Frames against the plain frame, timed in turns; the iteration time is the frame.
void RunFrames(benchmark::State& state, CFrameRenderer* renderer, gfx::RecordingDevice* recording, bool present,
               double plainLimit) {
  Scene scene;
  PlainFrame plain;
  size_t turn = 0;
  double flushTotal = 0, plainTotal = 0;
  for (auto _ : state) {
    const auto [frame, plainTime] = TimedInTurns(
        turn, [&] { return Frame(scene, renderer, recording, present, state); }, [&] { return plain.Run(scene); });
    flushTotal += frame;
    plainTotal += plainTime;
    state.SetIterationTime(frame);
  }
  if (recording && (recording->StagedBytes() != scene.source.size() * sizeof(ScreenVertex) ||
                    recording->UnrecordedDraws() != static_cast<size_t>(kQuads))) {
    state.SkipWithError("the device did not stage every quad");
  }
  if (plain.staged != scene.source.size() * sizeof(ScreenVertex)) state.SkipWithError("the plain frame lost quads");
  state.counters["plain_us"] = plainTotal / static_cast<double>(state.iterations()) * 1e6;
  state.counters["quads"] = benchmark::Counter(static_cast<double>(kQuads) * state.iterations(),
                                               benchmark::Counter::kIsRate);
  TargetReport(state).AtMost("x_plain", plainTotal > 0 ? flushTotal / plainTotal : 0, plainLimit);
}

// The recording device stages every draw's vertices as the OpenGL backend does before its upload.
void BM_FlushToRecordingDevice(benchmark::State& state) {
  RecordingSetup setup(kWidth, kHeight);
  RunFrames(state, setup.renderer, &setup.device, false, 3.0);
}
BENCHMARK(BM_FlushToRecordingDevice)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every draw's hand-over yields: as if the map loader had no processor of its own. Frames with and
// without the hand-over alternate; counter "handover_us_per_draw" is what the hand-over adds to each
// draw then (target: at most 2 microseconds, the cost of giving the processor up when it comes back
// at once).
void BM_FlushWithForcedYields(benchmark::State& state) {
  RecordingSetup setup(kWidth, kHeight);
  Scene scene;
  double yieldingTotal = 0, plainTotal = 0;
  for (auto _ : state) {
    plainTotal += Frame(scene, setup.renderer, &setup.device, false, state);
    std::vector<std::unique_ptr<plat::BusyThreadScope>> busy;
    for (uint32_t i = 0; i < plat::UsableProcessors(); ++i) busy.push_back(std::make_unique<plat::BusyThreadScope>());
    const double frame = Frame(scene, setup.renderer, &setup.device, false, state);
    yieldingTotal += frame;
    state.SetIterationTime(frame);
  }
  const double perDraw = (yieldingTotal - plainTotal) / static_cast<double>(state.iterations()) / kQuads * 1e6;
  state.counters["x_plain"] = plainTotal > 0 ? yieldingTotal / plainTotal : 0;
  TargetReport(state).AtMost("handover_us_per_draw", perDraw, 2.0);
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
    CFrameRenderer::CreateInstance();
    CFrameRenderer* renderer = InstanceCFrameRenderer();
    // Frames with joined draws and with one draw per quad alternate.
    Scene scene;
    double joinedTotal = 0, singleTotal = 0;
    for (auto _ : state) {
      gfx::SetGlDrawBatching(false);
      singleTotal += Frame(scene, renderer, nullptr, true, state);
      gfx::SetGlDrawBatching(true);
      const double frame = Frame(scene, renderer, nullptr, true, state);
      joinedTotal += frame;
      state.SetIterationTime(frame);
    }
    state.counters["single_draws_ms"] = singleTotal / static_cast<double>(state.iterations()) * 1e3;
    TargetReport(state).AtLeast("speedup_by_joining", joinedTotal > 0 ? singleTotal / joinedTotal : 0, 2.0);
    CFrameRenderer::DestroyInstance();
  }
  InstanceCGraphicsDevice()->Destroy();
  gfx::SetDevice(nullptr);
  device.reset();
  if (window) windows->DestroyWindow(window);
  plat::SetWindowService(nullptr);
}
BENCHMARK(BM_FlushThroughOpenGl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
