// Replay snapshot chunk 8: applying a chunk that carries 5,000 inventory records (ApplySnapshot8 on
// a context whose lists were emptied) against a plain walk over the same bytes that only reads
// every record header, the nested item records' included, in the same iterations. The counter
// "apply_ratio" is the apply's time over the walk's (target: at most 3), so an apply that moves the
// remaining bytes per element, or looks its list through per record, misses by far.
#include <benchmark/benchmark.h>

#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "context/snapshotchunks.h"
#include "core/lebytes.h"

namespace {

constexpr int kRecords = 5000;
constexpr double kApplyTarget = 3.0;
constexpr uint16_t kChunkOpen = 4500;
constexpr uint16_t kChunkClose = 4501;

using Clock = std::chrono::steady_clock;

CItemRecord MakeRecord(int i) {
  CItemRecord record;
  record.m_index = i + 2;  // inventory indices start at 2
  record.m_count = 1 + i % 30;
  record.m_type = i % 20;
  record.m_cards[0] = 4001 + i % 7;
  record.m_refine = i % 10;
  record.m_isIdentified = 1;
  record.SetItemNumber(500 + i);
  record.m_name = "Item " + std::to_string(i);
  return record;
}

// Every record header of the records in the bytes, and of those nested in list records: the
// least any apply must read. Answers the sum of tags and lengths so that nothing is left out.
uint64_t WalkHeaders(std::span<const uint8_t> bytes, bool nested) {
  uint64_t sum = 0;
  size_t p = 0;
  while (bytes.size() - p >= 6) {
    const uint16_t tag = LoadLE16(bytes.data() + p);
    const uint32_t length = LoadLE32(bytes.data() + p + 2);
    p += 6;
    if (length > bytes.size() - p) break;
    sum += tag + length;
    const bool list = (tag >= 4510 && tag <= 4522) || (tag >= 4601 && tag <= 4606);
    if (nested && list) sum += WalkHeaders(bytes.subspan(p, length), false);
    if (tag == kChunkClose) break;
    p += length;
  }
  return sum;
}

std::vector<uint8_t> BuildChunk(CClientContext& context) {
  context.ClearInventory();
  for (int i = 0; i < kRecords; ++i) context.AddInventoryItem(MakeRecord(i), false);
  std::vector<uint8_t> chunk = BuildSnapshot8(context);
  context.ClearInventory();
  return chunk;
}

void BM_ApplyChunkEightAgainstHeaderWalk(benchmark::State& state) {
  CClientContext& context = *InstanceCClientContext();
  const std::vector<uint8_t> chunk = BuildChunk(context);
  if (chunk.size() < 6 || LoadLE16(chunk.data()) != kChunkOpen) state.SkipWithError("no chunk 8 was built");
  double apply = 0, walk = 0;
  uint64_t sum = 0;
  for (auto _ : state) {
    context.ClearInventory();
    auto start = Clock::now();
    ApplySnapshot8(context, chunk);
    apply += Seconds(Clock::now() - start);
    start = Clock::now();
    sum += WalkHeaders(std::span<const uint8_t>(chunk).subspan(6), true);
    walk += Seconds(Clock::now() - start);
  }
  benchmark::DoNotOptimize(sum);
  if (context.GetInventoryCount() != kRecords) state.SkipWithError("the apply did not give back every record");
  const double n = static_cast<double>(state.iterations());
  state.counters["apply_ms"] = apply * 1000 / n;
  state.counters["walk_ms"] = walk * 1000 / n;
  TargetReport report(state);
  report.AtMost("apply_ratio", apply / walk, kApplyTarget);
  context.ClearInventory();
}
BENCHMARK(BM_ApplyChunkEightAgainstHeaderWalk)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

}  // namespace
