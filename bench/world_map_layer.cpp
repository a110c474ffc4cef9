// The world map's quad layer over a busy world: 40 regions of 5 maps, 25 route marks and 25
// highlights, 12 party markers, the hovered map's 8 teleport destinations and both airship routes
// (the hovered map calls at both). One run of 1,000 frames of RenderQuadLayer against the floor of
// the same work: a bare loop queuing as many quads of precomputed corners, with the layer's
// textures looked up once. Target: the layer takes at most twice the floor ("x_bare").
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/renderer.h"
#include "3dlib/screenquads.h"
#include "3dlib/texturecache.h"
#include "bench_target.h"
#include "context/clientcontext.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "data/worldviewdata.h"
#include "recording_setup.h"
#include "resources/resourcecache.h"
#include "support/temp_dir.h"
#include "ui/uipath.h"
#include "ui/uiwindowmgr.h"
#include "windows/mapchat/ksmapwnd.h"
#include "windows/mapchat/mapchatscripttables.h"

namespace {

constexpr int kLayerBenchRegions = 40;
constexpr int kLayerBenchMapsPerRegion = 5;
constexpr int kLayerBenchMarks = 25;
constexpr int kLayerBenchMembers = 12;
constexpr int kLayerBenchDestinations = 8;
constexpr int kLayerBenchFrames = 1000;
constexpr const char* kLayerBenchHovered = "yuno.rsw";

using LayerBenchClock = std::chrono::steady_clock;

// Map i of the world: the airship cycles' calls first, then numbered maps, in a grid of boxes.
std::string LayerBenchMapName(int i) {
  static const char* const kCalls[] = {"yuno.rsw",  "einbroch.rsw", "lighthalzen.rsw",
                                       "hugel.rsw", "izlude.rsw",   "ra_fild12.rsw"};
  return i < 6 ? kCalls[i] : "bench" + std::to_string(i) + ".rsw";
}

void BuildLayerBenchWorld() {
  CWorldViewData& view = InstanceCWorldViewData();
  view.Reset();
  auto world = std::make_unique<CWorldViewWorld>("Bench Land", "bench.bmp");
  for (int region = 0; region < kLayerBenchRegions; ++region) {
    for (int m = 0; m < kLayerBenchMapsPerRegion; ++m) {
      const int i = region * kLayerBenchMapsPerRegion + m;
      const int x = 10 + (i % 20) * 39, y = 30 + (i / 20) * 56;
      const std::string name = LayerBenchMapName(i);
      world->AddMap(100 + region, name,
                    std::make_unique<CWorldViewMap>(WorldViewRect{x, y, x + 34, y + 50}, name, "Caption", "Sub"));
    }
  }
  view.m_worlds.push_back(std::move(world));
  view.m_settings.runColour = 0xA078C8FF;
  view.m_settings.selectBoxColour = 0x8CFFE678;
  std::vector<std::string>& destinations = MapChatScriptTables.kafraServiceMapList[kLayerBenchHovered];
  for (int i = 0; i < kLayerBenchDestinations; ++i) destinations.push_back(LayerBenchMapName(100 + i * 9));
  PartyState* party = ContextParty();
  for (int i = 0; i < kLayerBenchMembers; ++i) {
    CPartyMemberRecord member;
    member.m_isValid = 1;
    member.m_name = "Member" + std::to_string(i);
    member.m_mapName = LayerBenchMapName(i * 16);
    party->m_partyList.push_back(member);
  }
}

// The marks the navigation gives once the map is open (opening it clears them).
void MarkLayerBenchRoute() {
  CWorldViewData& view = InstanceCWorldViewData();
  for (int i = 0; i < kLayerBenchMarks; ++i) {
    view.AddResultMark(LayerBenchMapName(10 + i * 3), 10000 + i * 7);
    view.AddRouteMark(LayerBenchMapName(11 + i * 3));
  }
  view.SelectMap(LayerBenchMapName(40));
}

// The names the layer fetches, for the floor's one look-up each.
std::vector<std::string> LayerBenchTextureNames() {
  std::vector<std::string> names;
  for (const char* name :
       {"worldview_interface\\wv_Airf2.bmp", "worldview_interface\\wv_End.bmp", "worldview_interface\\wv_Select.bmp",
        "worldview_interface\\wv_face.bmp", "worldview_interface\\wv_face1.bmp", "mapArrow_body.bmp",
        "mapArrow_head.bmp", "worldview_interface\\wv_Airf.bmp", "worldview_interface\\wv_airplen32.bmp",
        "worldview_interface\\wv_Airf3.bmp", "bench.bmp"})
    names.push_back(std::string(kUIFolder) + name);
  for (const std::string& icon : InstanceCWorldViewData().m_searchIconNames) names.push_back(icon);
  return names;
}

void BM_WorldMapLayer(benchmark::State& state) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  const bool madeContext = CClientContext::CreateInstance();
  UIWindowMgr* windows = InstanceUIWindowMgr();
  windows->SetScreenSize(800, 600);
  BuildLayerBenchWorld();
  {
    auto* map = dynamic_cast<UIKsMapWnd*>(windows->CreateWindowById(UIKsMapWnd::kWindowId));
    const CWorldViewMap* hovered = InstanceCWorldViewData().m_worlds[0]->FindMapByName(kLayerBenchHovered);
    if (!map || !hovered) {
      state.SkipWithError("the world map did not open");
      return;
    }
    MarkLayerBenchRoute();
    map->OnMouseMove(hovered->m_rect.left + 5, hovered->m_rect.top + 5);
    map->Invalidate();
    map->Render(false);
    map->RenderQuadLayer();
    r->ResetLists();
    const std::vector<std::string> names = LayerBenchTextureNames();
    const ScreenPoint corners[4] = {{10, 10}, {30, 10}, {10, 30}, {30, 30}};
    double layerTotal = 0, bareTotal = 0;
    size_t quads = 0;
    for (auto _ : state) {
      for (int frame = 0; frame < kLayerBenchFrames; ++frame) {
        const auto t0 = LayerBenchClock::now();
        map->RenderQuadLayer();
        const auto t1 = LayerBenchClock::now();
        quads = r->QueuedCount();
        r->ResetLists();
        const auto t2 = LayerBenchClock::now();
        std::vector<CTexture*> textures;
        for (const std::string& name : names)
          textures.push_back(InstanceCTextureCache()->GetTexture(name.c_str(), 0, 0));
        for (size_t i = 0; i < quads; ++i) DrawQuadCorners(corners, textures[i % textures.size()], 0xFFFFFFFF);
        const auto t3 = LayerBenchClock::now();
        r->ResetLists();
        layerTotal += Seconds(t1 - t0);
        bareTotal += Seconds(t3 - t2);
      }
      state.SetIterationTime(layerTotal);
    }
    if (quads < 100) state.SkipWithError("the layer queued too little");
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["bare_frame_us"] = bareTotal / kLayerBenchFrames * 1e6;
    state.counters["frame_us"] = layerTotal / kLayerBenchFrames * 1e6;
    TargetReport report(state);
    report.AtMost("x_bare", bareTotal > 0 ? layerTotal / bareTotal : 0, 2);
  }
  windows->Reset();
  MapChatScriptTables.Reset();
  InstanceCWorldViewData().Reset();
  InstanceCTextureCache()->Clear();
  InstanceCResourceCache()->UnloadAll();
  if (madeContext) CClientContext::DestroyInstance();
}
BENCHMARK(BM_WorldMapLayer)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
