// The login road timed: the real client walked from its start through the login window, the server
// list and the character creation into the game mode on the demo map, against the scripted server,
// on a virtual display through OpenGL, and on the null device (tests/support/login_walk.h). Counters:
// "wall_ms" from the start of the process to the game mode (the walk waits for each screen to settle
// before it types, as a user would) and "cpu_ms", the client's processor time by then. Limits are
// set from the figures of a quiet machine.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_target.h"
#include "core/config/servicetypes.h"
#include "support/login_walk.h"

namespace {

constexpr double kWallLimitMs = 12000;
constexpr double kCpuLimitMs = 4000;
constexpr double kNullCpuLimitMs = 2000;

void WalkIntoTheGame(benchmark::State& state, const char* device, double cpuLimitMs) {
  double wall = 0, cpu = 0;
  for (auto _ : state) {
    kestest::LoginWalk walk(KES_EXE_PATH, KES_DEMO_DIR);
    walk.SetDevice(device);
    std::string why;
    if (!walk.Prepare(why)) {
      state.SkipWithError(("the walk cannot run here: " + why).c_str());
      return;
    }
    const kestest::road::RoadCase road{"FranceTokenLogin", kServiceFrance, kestest::road::Login::kToken, 31, false};
    const std::string failed = walk.WalkIntoTheGame(road);
    if (!failed.empty()) {
      state.SkipWithError(("the walk failed: " + failed.substr(0, 200)).c_str());
      return;
    }
    wall += walk.inGameMs - walk.startedMs;
    cpu += walk.inGameCpuMs;
    state.SetIterationTime((walk.inGameMs - walk.startedMs) / 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  TargetReport report(state);
  report.AtMost("wall_ms", wall / n, kWallLimitMs);
  report.AtMost("cpu_ms", cpu / n, cpuLimitMs);
}

void BM_LoginRoadIntoTheGame(benchmark::State& state) { WalkIntoTheGame(state, "gl", kCpuLimitMs); }
void BM_LoginRoadIntoTheGameOnNullDevice(benchmark::State& state) { WalkIntoTheGame(state, "null", kNullCpuLimitMs); }
BENCHMARK(BM_LoginRoadIntoTheGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoginRoadIntoTheGameOnNullDevice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
