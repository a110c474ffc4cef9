// The administrators' chat log: appending lines to a log that already holds 10,000 lines against
// appending them to one of 100 lines, in the same run. Each line goes to the file's end in place,
// so a long log costs no more a line than a short one. The target: at most 2 times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "modes/game/chatlog.h"
#include "modes/game/gamemode.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

constexpr int32_t kBenchAdmin = 4242;
constexpr int kShortLog = 100;
constexpr int kLongLog = 10000;
constexpr int kBatch = 100;
constexpr double kLimit = 2.0;
const char* const kLine = "Speaker : a line of chat about as long as most of them are, say sixty bytes";

// A log of `lines` lines, then the time of kBatch more.
double TimeBatchAfter(CGameMode& mode, const std::string& path, int lines) {
  plat::DeleteFile(path);
  ChatLogState.g_chatLogPath = path;
  for (int i = 0; i < lines; ++i) mode.AppendChatLogLine(kLine);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kBatch; ++i) mode.AppendChatLogLine(kLine);
  return Seconds(std::chrono::steady_clock::now() - start);
}

void BM_ChatLogAppendLongAgainstShort(benchmark::State& state) {
  kestest::TempDir dir;
  CClientContext* context = InstanceCClientContext();
  ClientInfo.AdminAccountIds = {kBenchAdmin};
  context->m_accountId = kBenchAdmin;
  context->m_mapServices.m_isChatAutoSaveOn = 1;
  CGameMode mode;
  double shortTotal = 0, longTotal = 0;
  for (auto _ : state) {
    const double shortLog = TimeBatchAfter(mode, dir.File("short.txt"), kShortLog);
    const double longLog = TimeBatchAfter(mode, dir.File("long.txt"), kLongLog);
    state.SetIterationTime(longLog);
    shortTotal += shortLog;
    longTotal += longLog;
  }
  state.counters["short_ms"] = shortTotal * 1000 / static_cast<double>(state.iterations());
  state.counters["long_ms"] = longTotal * 1000 / static_cast<double>(state.iterations());
  context->m_mapServices.m_isChatAutoSaveOn = 0;
  ChatLogState.Reset();
  ClientInfo.AdminAccountIds.clear();
  TargetReport(state).AtMost("ratio", shortTotal > 0 ? longTotal / shortTotal : 0, kLimit);
}

BENCHMARK(BM_ChatLogAppendLongAgainstShort)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
