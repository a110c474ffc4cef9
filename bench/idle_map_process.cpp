// The real client idle on the demo's map, measured from outside: walked from its first screen to the
// map against the demo server (a new account and character, keys typed on a virtual display), the
// player left standing while the demo's own actors go on around it (a neighbour walks every few
// seconds), then its processor time over a minute (BENCH_IDLE_SECONDS to measure longer or shorter)
// as a share of one core. On the null device at most 3 %; through OpenGL on the software rasteriser
// of the virtual display at most 25 %. Through OpenGL also the frames redrawn whole from the
// arrival on, by the frame journal's trace: none, since only what changed is redrawn (with
// BENCH_IDLE_SECONDS=25, the first 30 s on the map).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench_target.h"
#include "core/config/servicetypes.h"
#include "support/demo_server_process.h"
#include "support/login_road.h"
#include "support/login_walk.h"
#include "support/temp_dir.h"

namespace {

// The map's first seconds load sprites and fade in; the measure starts after them.
constexpr int kSettleSeconds = 5;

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

void Measure(benchmark::State& state, const std::string& device, double limitPercent, bool countWholeFrames) {
  using kestest::road::RoadCase;
  const RoadCase road{"KoreaDemo", kServiceKorea, kestest::road::Login::kToken, 0, false};
  double percent = 0;
  size_t wholeFrames = 0;
  for (auto _ : state) {
    kestest::TempDir serverFolder;
    kestest::DemoServerProcess server;
    kestest::LoginWalk walk{KES_EXE_PATH, KES_DEMO_DIR, KES_SOURCE_DIR "/demo"};
    walk.SetDevice(device);
    std::string why;
    if (!server.Start(KES_DEMOSERVER_PATH, serverFolder.Path(), why) || !walk.Prepare(why)) {
      state.SkipWithError(("the walk cannot run here: " + why).c_str());
      return;
    }
    if (std::string wrong = walk.WalkTheDemoRoad(road, server, kestest::road::kAccount, "Idler"); !wrong.empty()) {
      state.SkipWithError(("the client did not reach the map: " + wrong).c_str());
      return;
    }
    const size_t arrivedAt = walk.ClientLog().size();
    std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));
    const double cpu0 = walk.ClientCpuMs(), wall0 = NowMs();
    std::this_thread::sleep_for(std::chrono::seconds(IdleSeconds()));
    const double cpu1 = walk.ClientCpuMs(), wall1 = NowMs();
    if (cpu0 < 0 || cpu1 < 0) {
      state.SkipWithError("the client's processor time could not be read");
      return;
    }
    percent += (cpu1 - cpu0) / (wall1 - wall0) * 100.0;
    wholeFrames += CountWholeFrames(walk.ClientLog(), arrivedAt);
    state.SetIterationTime((wall1 - wall0) / 1000.0);
    walk.Close();
  }
  TargetReport report(state);
  report.AtMost("core_percent", percent / static_cast<double>(state.iterations()), limitPercent);
  if (countWholeFrames) report.AtMost("whole_frames", static_cast<double>(wholeFrames), 0);
}

// The null device rasterises nothing: its frames go through the journal unmarked.
void BM_IdleMapOnNullDevice(benchmark::State& state) { Measure(state, "null", 3.0, false); }
void BM_IdleMapThroughOpenGl(benchmark::State& state) { Measure(state, "gl", 25.0, true); }

BENCHMARK(BM_IdleMapOnNullDevice)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_IdleMapThroughOpenGl)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
