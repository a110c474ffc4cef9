// Status icons: the names of 40 statuses in the five drawing passes over 10,000 frames through the
// client context (GetEFSTImgFileName, as the status-icon effect asks for them), against the same
// names read from a plain array, in the same iterations. The counter "icons_ratio" is the
// context's time over the array's (target: at most 2), so a look-up that asks the script or
// searches the tables on every frame misses.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench_target.h"
#include "context/clientcontext.h"

namespace {

constexpr int kStatuses = 40;
constexpr int kPasses = 5;
constexpr int kFrames = 10000;
constexpr double kTarget = 2.0;

using Clock = std::chrono::steady_clock;

// Statuses 0 to 39 in passes 1 to 5, as the effect walks its list.
double RunContext(CClientContext& context, int64_t& checksum) {
  const auto start = Clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int32_t status = 0; status < kStatuses; ++status) {
      for (int32_t pass = 1; pass <= kPasses; ++pass) {
        const char* name = context.GetEFSTImgFileName(status, pass);
        checksum += name ? name[0] : 0;
      }
    }
    benchmark::ClobberMemory();
  }
  return Seconds(Clock::now() - start);
}

double RunArray(const char* const (&names)[kStatuses][kPasses], int64_t& checksum) {
  const auto start = Clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int32_t status = 0; status < kStatuses; ++status) {
      for (int32_t pass = 0; pass < kPasses; ++pass) {
        const char* name = names[status][pass];
        benchmark::DoNotOptimize(name);
        checksum += name ? name[0] : 0;
      }
    }
    benchmark::ClobberMemory();
  }
  return Seconds(Clock::now() - start);
}

void BM_StatusIconsAgainstArray(benchmark::State& state) {
  CClientContext& context = *InstanceCClientContext();
  context.m_job = 4047;
  const char* names[kStatuses][kPasses] = {};
  for (int32_t status = 0; status < kStatuses; ++status) {
    for (int32_t pass = 0; pass < kPasses; ++pass) names[status][pass] = context.GetEFSTImgFileName(status, pass + 1);
  }
  int64_t contextSum = 0, arraySum = 0;
  double contextTime = 0, arrayTime = 0;
  for (auto _ : state) {
    arrayTime += RunArray(names, arraySum);
    contextTime += RunContext(context, contextSum);
  }
  if (contextSum != arraySum) state.SkipWithError("the context and the array disagree");
  const double n = static_cast<double>(state.iterations());
  state.counters["frames_ms"] = contextTime * 1000 / n;
  state.counters["array_frames_ms"] = arrayTime * 1000 / n;
  TargetReport report(state);
  report.AtMost("icons_ratio", contextTime / arrayTime, kTarget);
}
BENCHMARK(BM_StatusIconsAgainstArray)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
