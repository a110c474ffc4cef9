// One frame of 2,000 sprite frames from 200 sprites drawn with DrawActFrame (layer lookup, sprite
// page lookup, corner arithmetic) against filing 2,000 quads whose vertices are already made, in
// the same iterations: counter "x_quads" is the ratio (target: at most 3). Pages are filled before
// the timing starts, as they are after the first frame in play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "3dlib/actdraw.h"
#include "3dlib/renderer.h"
#include "bench_target.h"
#include "platform/clock.h"
#include "recording_setup.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"

namespace {

constexpr int kSprites = 200;
constexpr int kFrames = 2000;
constexpr int kMotions = 8;

using Clock = std::chrono::steady_clock;

struct Sprites {
  std::vector<std::unique_ptr<CSprRes>> sprs;
  std::vector<std::unique_ptr<CActRes>> acts;

  Sprites() {
    for (int s = 0; s < kSprites; ++s) {
      auto spr = std::make_unique<CSprRes>();
      auto act = std::make_unique<CActRes>();
      std::vector<CActFrame> motions(kMotions);
      for (int m = 0; m < kMotions; ++m) {
        // A body-sized frame: a transparent border around a filled shape.
        const int w = 30 + (s % 5) * 6, h = 50 + (s % 7) * 8;
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
        for (int y = 4; y < h - 4; ++y) {
          for (int x = 3 + (y + m) % 4; x < w - 3; ++x) pixels[static_cast<size_t>(y * w + x)] = static_cast<uint8_t>(1 + (x + y) % 200);
        }
        auto img = std::make_unique<SprImg>();
        img->width = static_cast<int16_t>(w);
        img->height = static_cast<int16_t>(h);
        img->data = EncodeSpriteRle(pixels.data(), pixels.size());
        spr->m_sprites[kSprPalette].push_back(std::move(*img));
        CSpriteLayer layer;
        layer.m_sprIndex = m;
        layer.m_x = -w / 2;
        layer.m_y = -h;
        motions[static_cast<size_t>(m)].m_layers.push_back(layer);
      }
      for (int i = 1; i < 256; ++i) spr->m_pal[i] = 0x8000u | static_cast<uint32_t>(i * 97 % 0x7FFF);
      act->SetActions({motions});
      sprs.push_back(std::move(spr));
      acts.push_back(std::move(act));
    }
  }

  void Draw(int frame) const {
    for (int i = 0; i < kFrames; ++i) {
      const size_t s = static_cast<size_t>(i % kSprites);
      DrawActFrame(20 + (i * 37) % 760, 80 + (i * 91) % 500, acts[s].get(), sprs[s].get(), 0, (i / kSprites + frame) % kMotions,
                   1.0f, 0.0f, 0xFFFFFFFF, kRenderScreenQuad);
    }
  }
};

void BM_DrawActFrames(benchmark::State& state) {
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  Sprites sprites;
  // The same number of quads with their vertices made beforehand.
  std::vector<ScreenVertex> prepared(static_cast<size_t>(kFrames) * 4);
  for (size_t i = 0; i < prepared.size(); ++i) {
    prepared[i] = ScreenVertex{static_cast<float>(i % 800), static_cast<float>(i % 600), 1e-6f, 0.999999f,
                               0xFFFFFFFF, 0xFF000000, 0.5f, 0.5f};
  }
  CTexture* page = nullptr;
  for (int f = 0; f < kMotions; ++f) {
    sprites.Draw(f);
    r->ResetLists();
  }
  SpriteTexCoords uv;
  page = r->FindSpriteTexture(sprites.sprs[0]->GetSprite(kSprPalette, 0), sprites.sprs[0]->m_pal, &uv);
  double drawTotal = 0, quadTotal = 0;
  int frame = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
      RenderPolyQuad* q = r->AllocQuad();
      q->texture = page;
      std::copy(&prepared[static_cast<size_t>(i) * 4], &prepared[static_cast<size_t>(i) * 4] + 4, q->quad);
      r->AddRenderPoly(q, kRenderScreenQuad);
    }
    const auto t1 = Clock::now();
    r->ResetLists();
    const auto t2 = Clock::now();
    sprites.Draw(frame++);
    const auto t3 = Clock::now();
    if (r->QueuedCount() != static_cast<size_t>(kFrames)) state.SkipWithError("not every frame was filed");
    r->ResetLists();
    quadTotal += Seconds(t1 - t0);
    drawTotal += Seconds(t3 - t2);
    state.SetIterationTime(Seconds(t3 - t2));
  }
  state.counters["quads_us"] = quadTotal / static_cast<double>(state.iterations()) * 1e6;
  TargetReport(state).AtMost("x_quads", quadTotal > 0 ? drawTotal / quadTotal : 0, 3.0);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(kFrames) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawActFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
