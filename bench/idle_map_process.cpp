// The real client idle on the demo's map, measured from outside: walked from its first screen to the
// map against the demo server (a new account and character, keys typed on a virtual display), the
// player left standing while the demo's own actors go on around it (a neighbour walks every few
// seconds), then its processor time over a minute (BENCH_IDLE_SECONDS to measure longer or shorter)
// as a share of one core. On the null device at most 3 %. Through OpenGL on the software rasteriser
// of the virtual display the figure is held against its floor in the same run: right after the
// client, the frame it draws there (bench/data/idle_map_frame.tsv) drawn the simplest plain way
// (idle_map_floor.h) at the same pace for as long, on a display of the same size; the client at
// most 1.2 times that, and no frame redrawn whole from the arrival on, by the frame journal's
// trace: only what changed is redrawn (with BENCH_IDLE_SECONDS=25, the first 30 s on the map).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench_target.h"
#include "core/config/servicetypes.h"
#include "idle_map_floor.h"
#include "support/demo_server_process.h"
#include "support/login_road.h"
#include "support/login_walk.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"

namespace {

// The map's first seconds load sprites and fade in; the measure starts after them.
constexpr int kSettleSeconds = 5;
// The client through OpenGL against the plain drawing of its frame.
constexpr double kMostOverGlFloor = 1.2;
constexpr const char* kFloorFrameFile = KES_SOURCE_DIR "/bench/data/idle_map_frame.tsv";

int IdleSeconds() {
  const char* value = std::getenv("BENCH_IDLE_SECONDS");
  const int seconds = value ? std::atoi(value) : 0;
  return seconds > 0 ? seconds : 60;
}

// The frame journal's trace of a frame redrawn whole.
constexpr const char* kWholeFrameTrace = "journal: whole frame (";

size_t CountWholeFrames(const std::string& log, size_t from) {
  size_t count = 0;
  for (size_t at = log.find(kWholeFrameTrace, from); at != std::string::npos; at = log.find(kWholeFrameTrace, at + 1)) {
    ++count;
    // The cause, to find what drew the frame whole.
    const size_t end = log.find('\n', at);
    std::fprintf(stderr, "%s\n", log.substr(at, end == std::string::npos ? end : end - at).c_str());
  }
  return count;
}

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The client's share of a core on the map; false (the benchmark skipped) when it cannot run here.
// wholeFrames counts the frames the journal redrew whole from the arrival on.
bool MeasureClient(benchmark::State& state, const std::string& device, double& percent, double& wallMs,
                   size_t& wholeFrames) {
  using kestest::road::RoadCase;
  const RoadCase road{"KoreaDemo", kServiceKorea, kestest::road::Login::kToken, 0, false};
  kestest::TempDir serverFolder;
  kestest::DemoServerProcess server;
  kestest::LoginWalk walk{KES_EXE_PATH, KES_DEMO_DIR, KES_SOURCE_DIR "/demo"};
  walk.SetDevice(device);
  std::string why;
  if (!server.Start(KES_DEMOSERVER_PATH, serverFolder.Path(), why) || !walk.Prepare(why)) {
    state.SkipWithError(("the walk cannot run here: " + why).c_str());
    return false;
  }
  if (std::string wrong = walk.WalkTheDemoRoad(road, server, kestest::road::kAccount, "Idler"); !wrong.empty()) {
    state.SkipWithError(("the client did not reach the map: " + wrong).c_str());
    return false;
  }
  const size_t arrivedAt = walk.ClientLog().size();
  std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));
  const double cpu0 = walk.ClientCpuMs(), wall0 = NowMs();
  std::this_thread::sleep_for(std::chrono::seconds(IdleSeconds()));
  const double cpu1 = walk.ClientCpuMs(), wall1 = NowMs();
  if (cpu0 < 0 || cpu1 < 0) {
    state.SkipWithError("the client's processor time could not be read");
    return false;
  }
  percent = (cpu1 - cpu0) / (wall1 - wall0) * 100.0;
  wallMs = wall1 - wall0;
  wholeFrames = CountWholeFrames(walk.ClientLog(), arrivedAt);
  walk.Close();
  return true;
}

// The floor drawn by this process on a virtual display of the client's size, as long as the client
// was measured; false (the benchmark skipped) when it cannot run here.
bool MeasureGlFloor(benchmark::State& state, double& percent) {
  kestest::XvfbDisplay display;
  std::string why;
  if (!display.Start(kestest::LoginWalk::kScreenW, kestest::LoginWalk::kScreenH, why)) {
    state.SkipWithError(("no display for the floor: " + why).c_str());
    return false;
  }
  const char* before = std::getenv("DISPLAY");
  const std::string kept = before ? before : "";
  setenv("DISPLAY", display.Name().c_str(), 1);
  idlemapfloor::Figures figures;
  const bool drawn = idlemapfloor::Measure(kFloorFrameFile, IdleSeconds(), figures, why);
  if (before) {
    setenv("DISPLAY", kept.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
  if (!drawn) {
    state.SkipWithError(("the floor did not draw: " + why).c_str());
    return false;
  }
  percent = figures.percent;
  return true;
}

void BM_IdleMapOnNullDevice(benchmark::State& state) {
  double percent = 0;
  for (auto _ : state) {
    double run = 0, wallMs = 0;
    size_t whole = 0;
    if (!MeasureClient(state, "null", run, wallMs, whole)) return;
    percent += run;
    state.SetIterationTime(wallMs / 1000.0);
  }
  TargetReport(state).AtMost("core_percent", percent / static_cast<double>(state.iterations()), 3.0);
}

void BM_IdleMapThroughOpenGl(benchmark::State& state) {
  double percent = 0, floorPercent = 0;
  size_t wholeFrames = 0;
  for (auto _ : state) {
    double run = 0, wallMs = 0, floorRun = 0;
    size_t whole = 0;
    if (!MeasureClient(state, "gl", run, wallMs, whole) || !MeasureGlFloor(state, floorRun)) return;
    percent += run;
    wholeFrames += whole;
    floorPercent += floorRun;
    state.SetIterationTime(wallMs / 1000.0);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["floor_percent"] = floorPercent / runs;
  TargetReport report(state);
  report.Figure("core_percent", percent / runs);
  report.AtMost("x_floor", floorPercent > 0 ? percent / floorPercent : 0, kMostOverGlFloor);
  report.AtMost("whole_frames", static_cast<double>(wholeFrames), 0);
}

BENCHMARK(BM_IdleMapOnNullDevice)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_IdleMapThroughOpenGl)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
