// One frame of 300 player characters under the wave and halo passes (render flags 0x8 | 0x800)
// against the same characters without passes, in the same iterations: counter "x_plain" is the
// ratio (target: at most 2). Each character shows body, head and weapon, so every pass has a body
// layer and a weapon layer to work on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "actor_look.h"
#include "actors/actorhooks.h"
#include "actors/pc.h"
#include "bench_target.h"
#include "context/clientcontext.h"
#include "recording_setup.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "world/actorpicknode.h"
#include "world/view.h"

namespace {

constexpr int kPassCharacters = 300;
constexpr int kPassActions = 104;
constexpr int kPassWeaponRow = 80;
constexpr uint32_t kPassFlags = 0x8 | 0x800;

using PassClock = std::chrono::steady_clock;

double PassSeconds(PassClock::duration d) { return std::chrono::duration<double>(d).count(); }

// Body, head and weapon: one image each, the same in every action.
struct PassLook {
  CSprRes spr;
  CActRes acts[3];
  PassLook() {
    for (int i = 0; i < 3; ++i) AddSolidImage(spr, 20 + 4 * i, 40 - 6 * i, static_cast<uint8_t>(1 + i));
    FillBenchPalette(spr);
    for (int i = 0; i < 3; ++i) {
      CActFrame frame;
      CSpriteLayer clip;
      clip.m_sprIndex = i;
      clip.m_y = -20;
      if (i == 1) frame.m_layers.push_back(CSpriteLayer{});  // the head draws its second clip
      frame.m_layers.push_back(clip);
      frame.m_attachPoints.push_back({0, i == 0 ? -40 : -4, 0});
      acts[i].SetActions(std::vector<std::vector<CActFrame>>(kPassActions, std::vector<CActFrame>{frame}));
    }
  }
};

std::vector<std::unique_ptr<CPc>> MakePassCharacters(PassLook& look, uint32_t flags) {
  std::vector<std::unique_ptr<CPc>> characters;
  const int layers[3] = {kPcLayerBody, kPcLayerHead, kPcLayerWeapon};
  for (int i = 0; i < kPassCharacters; ++i) {
    auto pc = std::make_unique<CPc>();
    for (int k = 0; k < 3; ++k) pc->UseLayer(layers[k], &look.spr, &look.acts[k]);
    pc->m_baseAction = pc->m_curAction = kPassWeaponRow;
    pc->m_renderFlags = flags;
    pc->m_glowAlpha = 0x80;
    pc->m_pos = {static_cast<float>(i % 20) * 4.0f - 40.0f, 0.0f, 100.0f + static_cast<float>(i / 20) * 6.0f};
    characters.push_back(std::move(pc));
  }
  return characters;
}

double DrawAll(std::vector<std::unique_ptr<CPc>>& characters, CFrameRenderer& r, size_t* filed = nullptr) {
  const CMatrix identity;
  const auto t0 = PassClock::now();
  for (auto& pc : characters) pc->RenderLayered(identity, 0, 0);
  const auto t1 = PassClock::now();
  if (filed) *filed = r.QueuedCount();
  r.ResetLists();
  ActorPickRoot().Clear();
  return PassSeconds(t1 - t0);
}

void BM_CharacterPasses(benchmark::State& state) {
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  BuildTrigTables();
  const bool ownContext = CClientContext::CreateInstance();
  CView view;
  ActorHooks.view = [&view] { return &view; };
  PassLook look;
  auto passes = MakePassCharacters(look, kPassFlags);
  auto plain = MakePassCharacters(look, 0);
  ActorPickRoot().Build(0, 0, 0, 800, 600);
  // The first frame fills the sprite pages.
  size_t passQuads = 0, plainQuads = 0;
  DrawAll(passes, *r, &passQuads);
  DrawAll(plain, *r, &plainQuads);
  if (passQuads <= plainQuads) state.SkipWithError("the passes filed no copies");
  double passTotal = 0, plainTotal = 0;
  for (auto _ : state) {
    const double withPasses = DrawAll(passes, *r);
    plainTotal += DrawAll(plain, *r);
    passTotal += withPasses;
    state.SetIterationTime(withPasses);
  }
  state.counters["quads_passes"] = static_cast<double>(passQuads);
  state.counters["quads_plain"] = static_cast<double>(plainQuads);
  passes.clear();
  plain.clear();
  ActorHooks.Reset();
  if (ownContext) CClientContext::DestroyInstance();
  TargetReport(state).AtMost("x_plain", plainTotal > 0 ? passTotal / plainTotal : 0, 2.0);
}
BENCHMARK(BM_CharacterPasses)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
