// The companion script hosts on a busy map: 300 actors and the two companions, whose scripts read
// "GetActors" and, for every actor, its cell and state through "GetV" each step; against the same
// script in a bare Lua state whose functions answer constants, in the same run. The target: the
// hosts take at most 2 times the bare state.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "actors/actorhooks.h"
#include "actors/mercenaryai.h"
#include "actors/npc.h"
#include "bench_target.h"
#include "context/clientcontext.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "world/world.h"

namespace {

constexpr int kActors = 300;
constexpr int kSteps = 50;
constexpr double kLimit = 2.0;
constexpr int32_t kBenchPlayer = 2000001;
constexpr int32_t kBenchHomun = 3000001;
constexpr int32_t kBenchMerc = 3000002;

constexpr const char* kScript = R"(
function AI(id)
  local total = 0
  for _, actor in ipairs(GetActors()) do
    local x, y = GetV(1, actor)
    total = total + x + y + GetV(3, actor)
  end
  SUM = total
end
)";

int BareGetActors(lua_State* state) {
  lua_createtable(state, kActors + 1, 0);
  for (int i = 1; i <= kActors + 1; ++i) {
    lua_pushnumber(state, 100000 + i);
    lua_rawseti(state, -2, i);
  }
  return 1;
}

int BareGetV(lua_State* state) {
  lua_pushnumber(state, 10);
  lua_pushnumber(state, 20);
  return 2;
}

CNpc* AddBenchActor(CWorld& world, int32_t id, int32_t job, int32_t x, int32_t y) {
  auto* actor = new CNpc();
  actor->m_gid = id;
  actor->SetJob(job);
  actor->m_cellX = x;
  actor->m_cellY = y;
  world.m_objectList.push_back(actor);
  world.m_actorList.push_back(actor);
  return actor;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_CompanionHostsAgainstBareState(benchmark::State& state) {
  const bool madeContext = CClientContext::CreateInstance();
  CClientContext* context = InstanceCClientContext();
  context->m_accountId = kBenchPlayer;
  context->m_homunId = kBenchHomun;
  context->m_mercId = kBenchMerc;
  auto world = std::make_unique<CWorld>();
  ActorHooks.world = [&world] { return world.get(); };
  for (int i = 0; i < kActors; ++i) AddBenchActor(*world, 100000 + i, 1002, i % 50, i / 50);
  AddBenchActor(*world, kBenchHomun, 6001, 25, 25);
  AddBenchActor(*world, kBenchMerc, 6017, 26, 25);
  // The scripts' folder in a folder of the run's own.
  const std::string before = plat::CurrentDirectory();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kes_companion_ai_bench";
  std::filesystem::create_directories(folder / "AI");
  plat::SetCurrentDirectory(folder.string());
  plat::WriteFileAtomically("AI/companion_ai_bench.lua", kScript, std::string(kScript).size());
  CMercenaryAI homunculus(CMercenaryAI::kHomunculus);
  CMercenaryAI mercenary(CMercenaryAI::kMercenary);
  homunculus.LoadScript("./AI/companion_ai_bench.lua");
  mercenary.LoadScript("./AI/companion_ai_bench.lua");

  lua_State* bare = luaL_newstate();
  luaL_openlibs(bare);
  lua_register(bare, "GetActors", BareGetActors);
  lua_register(bare, "GetV", BareGetV);
  luaL_dostring(bare, kScript);

  plat::FakeClock clock{1000};
  plat::SetClock(&clock);
  double hostTotal = 0, bareTotal = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int step = 0; step < kSteps; ++step) {
      for (int32_t id : {kBenchHomun, kBenchMerc}) {
        lua_getglobal(bare, "AI");
        lua_pushnumber(bare, id);
        lua_pcall(bare, 1, 0, 0);
      }
    }
    const double bareTime = Seconds(std::chrono::steady_clock::now() - start);
    start = std::chrono::steady_clock::now();
    for (int step = 0; step < kSteps; ++step) {
      clock.Sleep(CMercenaryAI::kStepMs);
      homunculus.Process(kBenchHomun);
      mercenary.Process(kBenchMerc);
    }
    const double hostTime = Seconds(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(hostTime);
    bareTotal += bareTime;
    hostTotal += hostTime;
  }
  plat::SetClock(nullptr);
  state.counters["bare_ms"] = bareTotal * 1000 / static_cast<double>(state.iterations());
  state.counters["hosts_ms"] = hostTotal * 1000 / static_cast<double>(state.iterations());
  TargetReport(state).AtMost("ratio", bareTotal > 0 ? hostTotal / bareTotal : 0, kLimit);
  lua_close(bare);
  homunculus.Close();
  mercenary.Close();
  world.reset();
  ActorHooks.Reset();
  plat::SetCurrentDirectory(before);
  std::filesystem::remove_all(folder);
  if (madeContext) CClientContext::DestroyInstance();
}

BENCHMARK(BM_CompanionHostsAgainstBareState)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
