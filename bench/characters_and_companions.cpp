// A busy map's frame: 300 player characters under the wave and halo passes (render flags
// 0x8 | 0x800) and the two companions, whose scripts read "GetActors" and, for each of the 300
// characters, its cell and state through "GetV" each step; against the same script in a bare Lua
// state whose functions answer constants, and against the floor of filing as many quads: the same
// characters without passes, their time per filed quad times the quads the passes file (the passes
// file about four copies of each character, and a baseline of one copy would measure the copies,
// not how they are made). The target: the frame takes at most 2 times the bare one ("ratio"). The
// two halves' own ratios ("x_passes", "x_hosts") show which one to look at when it misses.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "actor_look.h"
#include "actors/actorhooks.h"
#include "actors/mercenaryai.h"
#include "actors/npc.h"
#include "actors/pc.h"
#include "bench_target.h"
#include "context/clientcontext.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "recording_setup.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "world/actorpicknode.h"
#include "world/view.h"
#include "world/world.h"

namespace {

constexpr int kFrameCharacters = 300;
constexpr int kPassActions = 104;
constexpr int kPassWeaponRow = 80;
constexpr uint32_t kPassFlags = 0x8 | 0x800;
constexpr double kFrameLimit = 2.0;
constexpr int32_t kFramePlayer = 2000001;
constexpr int32_t kFrameHomun = 3000001;
constexpr int32_t kFrameMerc = 3000002;
constexpr int32_t kFirstCharacterId = 100000;

constexpr const char* kCompanionScript = R"(
function AI(id)
  local total = 0
  for _, actor in ipairs(GetActors()) do
    local x, y = GetV(1, actor)
    total = total + x + y + GetV(3, actor)
  end
  SUM = total
end
)";

using FrameClock = std::chrono::steady_clock;

// Body, head and weapon: one image each, the same in every action, so that every pass has a body
// layer and a weapon layer to work on.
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

std::vector<std::unique_ptr<CPc>> MakeFrameCharacters(PassLook& look, uint32_t flags) {
  std::vector<std::unique_ptr<CPc>> characters;
  const int layers[3] = {kPcLayerBody, kPcLayerHead, kPcLayerWeapon};
  for (int i = 0; i < kFrameCharacters; ++i) {
    auto pc = std::make_unique<CPc>();
    for (int k = 0; k < 3; ++k) pc->UseLayer(layers[k], &look.spr, &look.acts[k]);
    pc->m_gid = kFirstCharacterId + i;
    pc->m_cellX = i % 50;
    pc->m_cellY = i / 50;
    pc->m_baseAction = pc->m_curAction = kPassWeaponRow;
    pc->m_renderFlags = flags;
    pc->m_glowAlpha = 0x80;
    pc->m_pos = {static_cast<float>(i % 20) * 4.0f - 40.0f, 0.0f, 100.0f + static_cast<float>(i / 20) * 6.0f};
    characters.push_back(std::move(pc));
  }
  return characters;
}

// The characters drawn on a recording device: with passes and without.
class CharacterScene {
 public:
  CharacterScene() : m_setup(800, 600) {
    BuildTrigTables();
    ActorHooks.view = [this] { return &m_view; };
    m_passes = MakeFrameCharacters(m_look, kPassFlags);
    m_plain = MakeFrameCharacters(m_look, 0);
    ActorPickRoot().Build(0, 0, 0, 800, 600);
  }
  ~CharacterScene() { ActorPickRoot().Clear(); }
  CharacterScene(const CharacterScene&) = delete;
  CharacterScene& operator=(const CharacterScene&) = delete;

  double DrawPasses(size_t* filed = nullptr) { return DrawAll(m_passes, filed); }
  double DrawPlain(size_t* filed = nullptr) { return DrawAll(m_plain, filed); }
  const std::vector<std::unique_ptr<CPc>>& Characters() const { return m_passes; }

 private:
  double DrawAll(std::vector<std::unique_ptr<CPc>>& characters, size_t* filed) {
    const CMatrix identity;
    const auto t0 = FrameClock::now();
    for (auto& pc : characters) pc->RenderLayered(identity, 0, 0);
    const auto t1 = FrameClock::now();
    if (filed) *filed = m_setup.renderer->QueuedCount();
    m_setup.renderer->ResetLists();
    ActorPickRoot().Clear();
    return Seconds(t1 - t0);
  }

  RecordingSetup m_setup;
  CView m_view;
  PassLook m_look;
  std::vector<std::unique_ptr<CPc>> m_passes;
  std::vector<std::unique_ptr<CPc>> m_plain;
};

int BareGetActors(lua_State* state) {
  lua_createtable(state, kFrameCharacters + 1, 0);
  for (int i = 1; i <= kFrameCharacters + 1; ++i) {
    lua_pushnumber(state, kFirstCharacterId + i);
    lua_rawseti(state, -2, i);
  }
  return 1;
}

int BareGetV(lua_State* state) {
  lua_pushnumber(state, 10);
  lua_pushnumber(state, 20);
  return 2;
}

// The two companion hosts on a world whose actors are the given characters, and the bare state.
class CompanionScene {
 public:
  explicit CompanionScene(const std::vector<std::unique_ptr<CPc>>& characters)
      : m_madeContext(CClientContext::CreateInstance()),
        m_world(std::make_unique<CWorld>()),
        m_before(plat::CurrentDirectory()),
        m_folder(std::filesystem::temp_directory_path() / "kes_characters_and_companions_bench"),
        m_homunculus(CMercenaryAI::kHomunculus),
        m_mercenary(CMercenaryAI::kMercenary) {
    CClientContext* context = InstanceCClientContext();
    context->m_accountId = kFramePlayer;
    context->m_homunId = kFrameHomun;
    context->m_mercId = kFrameMerc;
    ActorHooks.world = [this] { return m_world.get(); };
    // The characters stay the scene's: only the actor list names them, the object list (which the
    // world deletes) holds the companions alone.
    for (const auto& pc : characters) m_world->m_actorList.push_back(pc.get());
    AddCompanion(kFrameHomun, 6001, 25, 25);
    AddCompanion(kFrameMerc, 6017, 26, 25);
    std::filesystem::create_directories(m_folder / "AI");
    plat::SetCurrentDirectory(m_folder.string());
    const std::string script{kCompanionScript};
    plat::WriteFileAtomically("AI/companion_bench.lua", script.data(), script.size());
    m_homunculus.LoadScript("./AI/companion_bench.lua");
    m_mercenary.LoadScript("./AI/companion_bench.lua");
    m_bare = luaL_newstate();
    luaL_openlibs(m_bare);
    lua_register(m_bare, "GetActors", BareGetActors);
    lua_register(m_bare, "GetV", BareGetV);
    luaL_dostring(m_bare, kCompanionScript);
    plat::SetClock(&m_clock);
  }
  ~CompanionScene() {
    plat::SetClock(nullptr);
    lua_close(m_bare);
    m_homunculus.Close();
    m_mercenary.Close();
    m_world.reset();
    plat::SetCurrentDirectory(m_before);
    std::filesystem::remove_all(m_folder);
    if (m_madeContext) CClientContext::DestroyInstance();
  }
  CompanionScene(const CompanionScene&) = delete;
  CompanionScene& operator=(const CompanionScene&) = delete;

  // One step of both hosts, a step's time after the last.
  double StepHosts() {
    m_clock.Sleep(CMercenaryAI::kStepMs);
    const auto start = FrameClock::now();
    m_homunculus.Process(kFrameHomun);
    m_mercenary.Process(kFrameMerc);
    return Seconds(FrameClock::now() - start);
  }
  double StepBare() {
    const auto start = FrameClock::now();
    for (int32_t id : {kFrameHomun, kFrameMerc}) {
      lua_getglobal(m_bare, "AI");
      lua_pushnumber(m_bare, id);
      lua_pcall(m_bare, 1, 0, 0);
    }
    return Seconds(FrameClock::now() - start);
  }
  // What the mercenary's script summed last (the homunculus reads no cells of actors it may not
  // take as targets): above 0 once it read the characters' cells.
  double MercenarySum() {
    lua_State* state = m_mercenary.GetState();
    lua_getglobal(state, "SUM");
    const double sum = lua_tonumber(state, -1);
    lua_pop(state, 1);
    return sum;
  }

 private:
  void AddCompanion(int32_t id, int32_t job, int32_t x, int32_t y) {
    auto* actor = new CNpc();
    actor->m_gid = id;
    actor->SetJob(job);
    actor->m_cellX = x;
    actor->m_cellY = y;
    m_world->m_objectList.push_back(actor);
    m_world->m_actorList.push_back(actor);
  }

  bool m_madeContext;
  std::unique_ptr<CWorld> m_world;
  std::string m_before;
  std::filesystem::path m_folder;
  CMercenaryAI m_homunculus;
  CMercenaryAI m_mercenary;
  lua_State* m_bare = nullptr;
  plat::FakeClock m_clock{1000};
};

void BM_CharactersAndCompanions(benchmark::State& state) {
  double passTotal = 0, plainTotal = 0, hostTotal = 0, bareTotal = 0;
  size_t passQuads = 0, plainQuads = 0;
  {
    CharacterScene characters;
    CompanionScene companions(characters.Characters());
    // The first frame fills the sprite pages and compiles the scripts' first step.
    characters.DrawPasses(&passQuads);
    characters.DrawPlain(&plainQuads);
    companions.StepHosts();
    companions.StepBare();
    if (passQuads <= plainQuads) state.SkipWithError("the passes filed no copies");
    if (companions.MercenarySum() <= 0) state.SkipWithError("the hosts' scripts read no actors");
    for (auto _ : state) {
      const double passes = characters.DrawPasses();
      const double hosts = companions.StepHosts();
      const double plain = characters.DrawPlain();
      const double bare = companions.StepBare();
      state.SetIterationTime(passes + hosts);
      passTotal += passes;
      hostTotal += hosts;
      plainTotal += plain;
      bareTotal += bare;
    }
  }
  ActorHooks.Reset();
  state.counters["quads_passes"] = static_cast<double>(passQuads);
  state.counters["quads_plain"] = static_cast<double>(plainQuads);
  const auto share = [](double part, double whole) { return whole > 0 ? part / whole : 0; };
  // The plain drawing scaled to as many filed quads as the passes make.
  plainTotal *= share(static_cast<double>(passQuads), static_cast<double>(plainQuads));
  state.counters["x_passes"] = share(passTotal, plainTotal);
  state.counters["x_hosts"] = share(hostTotal, bareTotal);
  TargetReport(state).AtMost("ratio", share(passTotal + hostTotal, plainTotal + bareTotal), kFrameLimit);
}
BENCHMARK(BM_CharactersAndCompanions)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
