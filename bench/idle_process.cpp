// The real client idle at the login window, measured from outside: started on the demo data, left
// to settle for three seconds after its first frame (the fade-in), then its processor time over a
// minute (BENCH_IDLE_SECONDS to measure longer or shorter) as a share of one core. On the null device
// at most 1 %; through OpenGL on a virtual display (the software rasteriser draws in the client's
// own threads) at most 5 %.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench_target.h"
#include "client_process.h"
#include "support/child_process.h"

namespace {

int IdleSeconds() {
  const char* value = std::getenv("BENCH_IDLE_SECONDS");
  const int seconds = value ? std::atoi(value) : 0;
  return seconds > 0 ? seconds : 60;
}

void Measure(benchmark::State& state, const std::string& device, double limitPercent) {
  double percent = 0;
  for (auto _ : state) {
    benchclient::Client client(device);
    std::string why;
    if (!client.Start(why) || !client.WaitFor("startup: first frame presented", 60000)) {
      state.SkipWithError(("the client did not come up: " + why).c_str());
      return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double cpu0 = client.CpuMs(), wall0 = benchclient::NowMs();
    std::this_thread::sleep_for(std::chrono::seconds(IdleSeconds()));
    const double cpu1 = client.CpuMs(), wall1 = benchclient::NowMs();
    if (cpu0 < 0 || cpu1 < 0) {
      state.SkipWithError("the client's processor time could not be read");
      return;
    }
    percent += (cpu1 - cpu0) / (wall1 - wall0) * 100.0;
    state.SetIterationTime((wall1 - wall0) / 1000.0);
    client.Stop();
  }
  TargetReport(state).AtMost("core_percent", percent / static_cast<double>(state.iterations()), limitPercent);
}

void BM_IdleLoginOnNullDevice(benchmark::State& state) { Measure(state, "null", 1.0); }
void BM_IdleLoginThroughOpenGl(benchmark::State& state) { Measure(state, "gl", 5.0); }

BENCHMARK(BM_IdleLoginOnNullDevice)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_IdleLoginThroughOpenGl)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
