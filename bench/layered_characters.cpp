// One frame of 200 player characters drawn layer by layer (body, head, three headgears held back
// and stacked by their script priority, weapon, weapon light, shield). The priority answers are
// remembered after the first frame, as in play. "frame_us", the frame's time, is a figure;
// "x_filing", its ratio to a loop filing as many quads whose vertices are made beforehand, in the
// same iterations, is held to at most 4.75: that loop is the floor of the filing (the projection
// and the attach points come on top), and the limit leaves a margin of a quarter over the ratio's
// median on the loaded machine (3.5 to 3.9), so a slower layer path fails it.
#include <benchmark/benchmark.h>

#include <lua.hpp>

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
#include "context/layerpriority.h"
#include "core/lua/luabridge.h"
#include "recording_setup.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"
#include "world/actorpicknode.h"
#include "world/view.h"

namespace {

constexpr int kCharacters = 200;
constexpr double kFilingLimit = 4.75;
constexpr int kActions = 104;
constexpr int kWeaponRow = 80;

using Clock = std::chrono::steady_clock;

// One sprite of eight images and, per layer, an action file whose every action shows that image
// with the attach point the head and headgears line up on.
struct LayeredLook {
  CSprRes spr;
  CActRes acts[kPcLayerCount];
  LayeredLook() {
    for (int i = 0; i < kPcLayerCount; ++i) AddSolidImage(spr, 16 + 4 * i, 40 - 3 * i, static_cast<uint8_t>(1 + i));
    FillBenchPalette(spr);
    for (int layer = 0; layer < kPcLayerCount; ++layer) {
      CActFrame frame;
      CSpriteLayer clip;
      clip.m_sprIndex = layer;
      clip.m_x = -2 * layer;
      clip.m_y = -20 - layer;
      // The head draws its second clip only.
      if (layer == kPcLayerHead) frame.m_layers.push_back(CSpriteLayer{});
      frame.m_layers.push_back(clip);
      frame.m_attachPoints.push_back({layer == kPcLayerBody ? 0 : 1, layer == kPcLayerBody ? -40 : -4, 0});
      acts[layer].SetActions(std::vector<std::vector<CActFrame>>(kActions, std::vector<CActFrame>{frame}));
    }
  }
};

void BM_LayeredCharacters(benchmark::State& state) {
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  BuildTrigTables();
  const bool ownContext = CClientContext::CreateInstance();
  CClientContext* context = InstanceCClientContext();
  auto bridge = std::make_unique<CLuaBridge>();
  if (!context || !bridge->Open() ||
      luaL_dostring(bridge->GetState(),
                    "function GetLayerPriority(direction, layer, id) return layer * 10 + id % 3 end") != 0) {
    state.SkipWithError("no script state");
    return;
  }
  std::unique_ptr<CLuaBridge> kept = std::move(context->m_luaBridge);
  context->m_luaBridge = std::move(bridge);
  LayerPriorityCache.Reset();
  CView view;
  ActorHooks.view = [&view] { return &view; };
  LayeredLook look;
  std::vector<std::unique_ptr<CPc>> characters;
  for (int i = 0; i < kCharacters; ++i) {
    auto pc = std::make_unique<CPc>();
    for (int layer = 0; layer < kPcLayerCount - 1; ++layer) pc->UseLayer(layer, &look.spr, &look.acts[layer]);
    pc->m_accessoryBottom = 100 + i % 7;
    pc->m_accessoryTop = 200 + i % 5;
    pc->m_accessoryMid = 300 + i % 3;
    pc->m_baseAction = kWeaponRow;
    pc->m_curAction = kWeaponRow + (i % 2) * 3;
    pc->m_pos = {static_cast<float>(i % 20) * 4.0f - 40.0f, 0.0f, 100.0f + static_cast<float>(i / 20) * 8.0f};
    characters.push_back(std::move(pc));
  }
  const CMatrix identity;
  // The first frame fills the pages and the remembered answers.
  for (auto& pc : characters) pc->RenderLayered(identity, 0, 0);
  const size_t filed = r->QueuedCount();
  r->ResetLists();
  ActorPickRoot().Build(0, 0, 0, 800, 600);
  std::vector<ScreenVertex> prepared(filed * 4);
  for (size_t i = 0; i < prepared.size(); ++i) {
    prepared[i] = ScreenVertex{
        static_cast<float>(i % 800), static_cast<float>(i % 600), 1e-6f, 0.999999f, 0xFFFFFFFF, 0xFF000000, 0.5f, 0.5f};
  }
  double drawTotal = 0, bareTotal = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (size_t i = 0; i < filed; ++i) {
      RenderPolyQuad* q = r->AllocQuad();
      std::copy(&prepared[i * 4], &prepared[i * 4] + 4, q->quad);
      r->AddRenderQuad(q, kRenderTranslucent | kRenderZWrite);
    }
    const auto t1 = Clock::now();
    r->ResetLists();
    const auto t2 = Clock::now();
    for (auto& pc : characters) pc->RenderLayered(identity, 0, 0);
    const auto t3 = Clock::now();
    if (r->QueuedCount() != filed) state.SkipWithError("the characters filed another number of quads");
    r->ResetLists();
    ActorPickRoot().Clear();
    bareTotal += Seconds(t1 - t0);
    drawTotal += Seconds(t3 - t2);
    state.SetIterationTime(Seconds(t3 - t2));
  }
  state.counters["quads"] = static_cast<double>(filed);
  characters.clear();
  context->m_luaBridge = std::move(kept);
  LayerPriorityCache.Reset();
  ActorHooks.Reset();
  if (ownContext) CClientContext::DestroyInstance();
  TargetReport report(state);
  report.Figure("frame_us", drawTotal / static_cast<double>(state.iterations()) * 1e6);
  report.AtMost("x_filing", bareTotal > 0 ? drawTotal / bareTotal : 0, kFilingLimit);
}
BENCHMARK(BM_LayeredCharacters)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
