// One frame of 2,000 sprite frames from 200 sprites drawn with DrawActFrame (layer lookup, sprite
// page lookup, corner arithmetic) against the floor of that work in the same iterations: the draw
// keeps each layer's record (its page, cell and corners about the anchor), so the floor is a plain
// table of those cells, looked up once from the action, the sprite and the sprite pages, and per
// draw the corners moved to the screen position and the quad filed. Counter "x_quads" is the ratio
// (target: at most 3). Pages are filled before the timing starts, as they are after the first
// frame in play.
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
  for (int f = 0; f < kMotions; ++f) {
    sprites.Draw(f);
    r->ResetLists();
  }
  // The floor's table: each motion's one layer as a cell of its page, its corners about the anchor.
  struct Cell {
    CTexture* texture = nullptr;
    SpriteTexCoords uv;
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  std::vector<Cell> cells;
  for (size_t s = 0; s < static_cast<size_t>(kSprites); ++s) {
    for (int m = 0; m < kMotions; ++m) {
      const CSpriteLayer& layer = sprites.acts[s]->GetMotion(0, m).m_layers.front();
      const SprImg* img = sprites.sprs[s]->GetSprite(kSprPalette, layer.m_sprIndex);
      Cell cell;
      cell.texture = r->FindSpriteTexture(img, sprites.sprs[s]->m_pal, &cell.uv);
      cell.left = static_cast<float>(layer.m_x);
      cell.top = static_cast<float>(layer.m_y);
      cell.right = cell.left + static_cast<float>(img->width);
      cell.bottom = cell.top + static_cast<float>(img->height);
      cells.push_back(cell);
    }
  }
  const auto plainFrame = [&](int frame) {
    for (int i = 0; i < kFrames; ++i) {
      const size_t s = static_cast<size_t>(i % kSprites);
      const Cell& c = cells[s * static_cast<size_t>(kMotions) + static_cast<size_t>((i / kSprites + frame) % kMotions)];
      const float x = static_cast<float>(20 + (i * 37) % 760), y = static_cast<float>(80 + (i * 91) % 500);
      const float left = x + c.left, top = y + c.top, right = x + c.right, bottom = y + c.bottom;
      RenderPolyQuad* q = r->AllocQuad();
      q->texture = c.texture;
      q->quad[0] = {left, top, 1e-6f, 0.999999f, 0xFFFFFFFF, 0xFF000000, c.uv.u0, c.uv.v0};
      q->quad[1] = {right, top, 1e-6f, 0.999999f, 0xFFFFFFFF, 0xFF000000, c.uv.u1, c.uv.v0};
      q->quad[2] = {left, bottom, 1e-6f, 0.999999f, 0xFFFFFFFF, 0xFF000000, c.uv.u0, c.uv.v1};
      q->quad[3] = {right, bottom, 1e-6f, 0.999999f, 0xFFFFFFFF, 0xFF000000, c.uv.u1, c.uv.v1};
      r->AddRenderPoly(q, kRenderScreenQuad);
    }
  };
  double drawTotal = 0, quadTotal = 0;
  int frame = 0;
  size_t turn = 0;
  for (auto _ : state) {
    const auto [drawn, plain] = TimedInTurns(
        turn,
        [&] {
          const auto t0 = Clock::now();
          sprites.Draw(frame);
          const double seconds = Seconds(Clock::now() - t0);
          if (r->QueuedCount() != static_cast<size_t>(kFrames)) state.SkipWithError("not every frame was filed");
          r->ResetLists();
          return seconds;
        },
        [&] {
          const auto t0 = Clock::now();
          plainFrame(frame);
          const double seconds = Seconds(Clock::now() - t0);
          r->ResetLists();
          return seconds;
        });
    ++frame;
    quadTotal += plain;
    drawTotal += drawn;
    state.SetIterationTime(drawn);
  }
  state.counters["floor_us"] = quadTotal / static_cast<double>(state.iterations()) * 1e6;
  TargetReport(state).AtMost("x_quads", quadTotal > 0 ? drawTotal / quadTotal : 0, 3.0);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(kFrames) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawActFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
