// Status icons: the names of 40 statuses in the five drawing passes over 10,000 frames through the
// client context (GetEFSTImgFileName, as the status-icon effect asks for them), against the floor
// of the same look-up done plainly: the names kept in a table by status and pass, read after
// checking that the job and option word are still those the table was made for (the icons of
// some statuses follow the job the player is drawn as, so every kept answer must check them).
// Timed in turns. The counter "icons_ratio" is the context's time over the table's (target: at
// most 2), so a look-up that asks the script or searches the tables on every frame misses.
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

struct PlainIconTable {
  int32_t job = 0;
  uint32_t optionWord = 0;
  const char* names[kStatuses][kPasses] = {};
};

double RunTable(CClientContext& context, const PlainIconTable& table, int64_t& checksum) {
  const auto start = Clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int32_t status = 0; status < kStatuses; ++status) {
      for (int32_t pass = 0; pass < kPasses; ++pass) {
        const bool current = context.m_job == table.job && context.m_optionWord == table.optionWord;
        const char* name = current ? table.names[status][pass] : context.LookUpStatusIcon(status, pass + 1);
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
  PlainIconTable table;
  table.job = context.m_job;
  table.optionWord = context.m_optionWord;
  for (int32_t status = 0; status < kStatuses; ++status) {
    for (int32_t pass = 0; pass < kPasses; ++pass) {
      table.names[status][pass] = context.GetEFSTImgFileName(status, pass + 1);
    }
  }
  int64_t contextSum = 0, tableSum = 0;
  double contextTime = 0, tableTime = 0;
  size_t turn = 0;
  for (auto _ : state) {
    const auto [work, floor] = TimedInTurns(
        turn, [&] { return RunContext(context, contextSum); }, [&] { return RunTable(context, table, tableSum); });
    contextTime += work;
    tableTime += floor;
  }
  if (contextSum != tableSum) state.SkipWithError("the context and the table disagree");
  const double n = static_cast<double>(state.iterations());
  state.counters["frames_ms"] = contextTime * 1000 / n;
  state.counters["array_frames_ms"] = tableTime * 1000 / n;
  TargetReport report(state);
  report.AtMost("icons_ratio", contextTime / tableTime, kTarget);
}
BENCHMARK(BM_StatusIconsAgainstArray)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
