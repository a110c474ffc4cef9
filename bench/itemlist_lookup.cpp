// Item lists: 100,000 look-ups and merges by inventory index in an inventory of 1,000 records
// through the client context (GetInventoryItem, AddInventoryItem without refresh), against a plain
// linear search over a std::vector of the same records that returns copies and adds counts, in the
// same iterations. Counter "ratio" is the context's time over the plain search's (target: at most 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"

namespace {

constexpr int kRecords = 1000;
constexpr int kOperations = 100000;
constexpr double kTarget = 2.0;

CItemRecord MakeRecord(int i) {
  CItemRecord record;
  record.m_index = i + 2;  // inventory indices start at 2
  record.m_count = 1;
  record.m_type = i % 20;
  record.SetItemNumber(500 + i);
  record.m_name = "Item " + std::to_string(i);
  return record;
}

struct Workload {
  std::vector<CItemRecord> records;
  std::vector<int32_t> indices;  // the index each operation asks for
  Workload() {
    for (int i = 0; i < kRecords; ++i) records.push_back(MakeRecord(i));
    std::mt19937 random(16);
    for (int i = 0; i < kOperations; ++i) indices.push_back(static_cast<int32_t>(random() % kRecords) + 2);
  }
};

// Even operations look an index up, odd ones merge one more piece into it.
double RunContext(CClientContext& context, const Workload& work, int64_t& checksum) {
  CItemRecord found, merge = MakeRecord(0);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kOperations; ++i) {
    if (i % 2 == 0) {
      context.GetInventoryItem(found, work.indices[static_cast<size_t>(i)]);
      checksum += found.m_count;
    } else {
      merge.m_index = work.indices[static_cast<size_t>(i)];
      context.AddInventoryItem(merge, false);
    }
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double RunPlain(std::vector<CItemRecord>& records, const Workload& work, int64_t& checksum) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kOperations; ++i) {
    const int32_t index = work.indices[static_cast<size_t>(i)];
    for (CItemRecord& record : records) {
      if (record.m_index != index) continue;
      if (i % 2 == 0) {
        const CItemRecord copy = record;
        checksum += copy.m_count;
      } else {
        record.m_count += 1;
      }
      break;
    }
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_InventoryLookupsAgainstPlainSearch(benchmark::State& state) {
  static const Workload work;
  CClientContext& context = *InstanceCClientContext();
  context.ClearInventory();
  for (const CItemRecord& record : work.records) context.AddInventoryItem(record, false);
  std::vector<CItemRecord> plainRecords = work.records;
  int64_t contextSum = 0, plainSum = 0;
  double inContext = 0, plain = 0;
  for (auto _ : state) {
    plain += RunPlain(plainRecords, work, plainSum);
    inContext += RunContext(context, work, contextSum);
  }
  benchmark::DoNotOptimize(contextSum);
  benchmark::DoNotOptimize(plainSum);
  if (context.GetInventoryCount() != kRecords) state.SkipWithError("the merges changed the inventory's length");
  state.counters["context_ms"] = inContext * 1000 / static_cast<double>(state.iterations());
  state.counters["plain_ms"] = plain * 1000 / static_cast<double>(state.iterations());
  TargetReport(state).AtMost("ratio", inContext / plain, kTarget);
  context.ClearInventory();
}
BENCHMARK(BM_InventoryLookupsAgainstPlainSearch)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
