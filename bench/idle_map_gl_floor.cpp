// The floor of the client's idle on the demo's map through OpenGL (idle_map_process.cpp) on its own:
// the recorded frame drawn the simplest plain way (idle_map_floor.h) on the display DISPLAY names,
// for BENCH_IDLE_SECONDS (20 by default). When this figure alone is above what the client may use,
// the client cannot meet it by drawing that frame at that rate on this rasteriser.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench_target.h"
#include "idle_map_floor.h"

namespace {

// Where the recorded frame lives.
constexpr const char* kFloorFrameFile = KES_SOURCE_DIR "/bench/data/idle_map_frame.tsv";

int FloorSeconds() {
  const char* value = std::getenv("BENCH_IDLE_SECONDS");
  const int seconds = value ? std::atoi(value) : 0;
  return seconds > 0 ? seconds : 20;
}

void BM_IdleMapGlFloor(benchmark::State& state) {
  double percent = 0, userPercent = 0, systemPercent = 0;
  uint32_t fragments = 0;
  for (auto _ : state) {
    idlemapfloor::Figures figures;
    std::string why;
    if (!idlemapfloor::Measure(kFloorFrameFile, FloorSeconds(), figures, why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    percent += figures.percent;
    userPercent += figures.userPercent;
    systemPercent += figures.systemPercent;
    fragments = figures.fragments;
    state.SetIterationTime(figures.wallMs / 1000);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["user_percent"] = userPercent / runs;
  state.counters["system_percent"] = systemPercent / runs;
  state.counters["fragments_per_frame"] = fragments;
  TargetReport(state).Figure("core_percent", percent / runs);
}

BENCHMARK(BM_IdleMapGlFloor)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
