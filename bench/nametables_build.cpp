// Building the job sprite-name and job name tables with scripts that answer every "ReqJobName",
// "ReqAccName" and "ReqWeaponName" call, and then asking the job name of every id the scripts name
// (the tables ask the scripts for a job's name when it is first needed, so a session that meets
// every job pays this once), against the same calls made through bare lua_getglobal and lua_pcall,
// each answer copied into a plain vector of strings (a text of the Lua state may be collected by the
// next call, so keeping the names means copying them), in the same iterations. Counter "ratio" is the tables' time over
// the bare calls' (target: at most 2); "build_ms" is the build alone, before any name is asked.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "platform/msgbox.h"

namespace {

constexpr double kTarget = 2.0;

// Every id of every table has a name.
constexpr const char* kScript = R"(
  local jobs, accessories, weapons = {}, {}, {}
  for i = 0, 32000 do jobs[i] = "MONSTER_" .. i end
  for i = 0, 1999 do accessories[i] = "_hat" .. i end
  for i = 0, 104 do weapons[i] = "_weapon" .. i end
  function ReqJobName(id) return jobs[id] end
  function ReqAccName(id) return accessories[id] end
  function ReqWeaponName(id) return weapons[id] end)";

// The ids the tables ask for, in their order.
struct IdRange {
  const char* function;
  int32_t first, last;
};
constexpr IdRange kAsked[] = {{"ReqWeaponName", 0, 104},   {"ReqAccName", 1, 1999},    {"ReqJobName", 45, 125},
                              {"ReqJobName", 400, 999},    {"ReqJobName", 1001, 3998}, {"ReqJobName", 10000, 19998},
                              {"ReqJobName", 20021, 31999}};

using Clock = std::chrono::steady_clock;

// The build, then every job name the scripts answer asked once; the build's own time in build.
double BuildTables(CClientContext& context, double& build) {
  const auto start = Clock::now();
  context.LoadJobNamesKorean();
  context.LoadJobNamesEnglish();
  const auto built = Clock::now();
  for (const IdRange& range : kAsked) {
    if (std::string_view(range.function) != "ReqJobName") continue;
    for (int32_t id = range.first; id <= range.last; ++id) benchmark::DoNotOptimize(context.JobNameAt(id));
  }
  const auto end = Clock::now();
  build += Seconds(built - start);
  return Seconds(end - start);
}

double BareCalls(lua_State* state, std::vector<std::string>& kept, size_t& answered) {
  answered = 0;
  kept.clear();
  const auto start = Clock::now();
  for (const IdRange& range : kAsked) {
    for (int32_t id = range.first; id <= range.last; ++id) {
      lua_getglobal(state, range.function);
      lua_pushnumber(state, id);
      if (lua_pcall(state, 1, 1, 0) == 0) {
        if (const char* text = lua_tostring(state, -1)) {
          ++answered;
          kept.emplace_back(text);
        }
      }
      lua_settop(state, 0);
    }
  }
  return Seconds(Clock::now() - start);
}

void BM_NameTablesAgainstBareLuaCalls(benchmark::State& state) {
  plat::ScriptedMessageBox boxes;  // the managers the context makes find no data files here
  plat::SetMessageBoxService(&boxes);
  CClientContext& context = *InstanceCClientContext();
  auto bridge = std::make_unique<CLuaBridge>();
  if (!bridge->Open() || luaL_dostring(bridge->GetState(), kScript) != 0) {
    state.SkipWithError("the script does not run");
    plat::SetMessageBoxService(nullptr);
    return;
  }
  // The context is the process's: its own bridge comes back when the run ends, so that every
  // repetition finds the context as the first did.
  std::swap(context.m_luaBridge, bridge);
  lua_State* lua = context.m_luaBridge->GetState();
  size_t answered = 0;
  std::vector<std::string> kept;
  double tables = 0, bare = 0, build = 0;
  BuildTables(context, build);  // the tables' storage grown once for both
  build = 0;
  for (auto _ : state) {
    bare += BareCalls(lua, kept, answered);
    tables += BuildTables(context, build);
  }
  if (answered != 2104 + 25657 || kept.back() != "MONSTER_31999" ||
      context.m_jobNames[31999] != std::string("MONSTER_31999")) {
    state.SkipWithError("the scripts did not answer every call");
  }
  state.counters["tables_ms"] = tables * 1000 / static_cast<double>(state.iterations());
  state.counters["bare_ms"] = bare * 1000 / static_cast<double>(state.iterations());
  state.counters["build_ms"] = build * 1000 / static_cast<double>(state.iterations());
  TargetReport(state).AtMost("ratio", tables / bare, kTarget);
  std::swap(context.m_luaBridge, bridge);
  plat::SetMessageBoxService(nullptr);
}
BENCHMARK(BM_NameTablesAgainstBareLuaCalls)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace
