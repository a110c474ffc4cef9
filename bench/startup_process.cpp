// Start-up of the real client, measured from outside as a user starts it on the demo data (a
// settings file and a cache folder from an earlier start in place): on the null device, the time
// from starting the process to its first presented frame (at most 150 ms), the processor time it
// used by then (at most 120 ms) and the time before its own code ran (the loading of its libraries,
// at most 30 ms); through OpenGL on a virtual display, the time to the first frame (at most 1.5 s).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_target.h"
#include "client_process.h"
#include "support/child_process.h"

namespace {

constexpr const char* kFirstFrame = "startup: first frame presented";
constexpr const char* kEntered = "startup: process entered";

struct Limits {
  double firstFrameMs;
  double cpuMs;  // 0: none
  double beforeMainMs;
};

void Measure(benchmark::State& state, const std::string& device, const Limits& limits) {
  benchclient::Client client(device);
  std::string why;
  // The first start writes the settings' defaults and the cache; the measured ones read them.
  if (!client.Start(why) || !client.WaitFor(kFirstFrame, 60000)) {
    state.SkipWithError(("the client did not come up: " + why).c_str());
    return;
  }
  client.Stop();
  double frame = 0, cpu = 0, beforeMain = 0, beforeMainCpu = 0;
  for (auto _ : state) {
    if (!client.Start(why) || !client.WaitFor(kFirstFrame, 60000)) {
      state.SkipWithError(("the client did not come up: " + why).c_str());
      return;
    }
    const benchclient::Step entered = client.At(kEntered), presented = client.At(kFirstFrame);
    frame += presented.atMs - client.StartedMs();
    cpu += presented.cpuMs;
    beforeMain += entered.atMs - client.StartedMs();
    beforeMainCpu += entered.cpuMs;
    state.SetIterationTime((presented.atMs - client.StartedMs()) / 1000.0);
    client.Stop();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["before_main_cpu_ms"] = beforeMainCpu / n;
  TargetReport report(state);
  report.AtMost("first_frame_ms", frame / n, limits.firstFrameMs);
  if (limits.cpuMs > 0) report.AtMost("cpu_ms", cpu / n, limits.cpuMs);
  else state.counters["cpu_ms"] = cpu / n;
  if (limits.beforeMainMs > 0) report.AtMost("before_main_ms", beforeMain / n, limits.beforeMainMs);
  else state.counters["before_main_ms"] = beforeMain / n;
}

void BM_StartupOnNullDevice(benchmark::State& state) { Measure(state, "null", {150, 120, 30}); }
void BM_StartupThroughOpenGl(benchmark::State& state) { Measure(state, "gl", {1500, 0, 0}); }

BENCHMARK(BM_StartupOnNullDevice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartupThroughOpenGl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
