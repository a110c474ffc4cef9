// Item lists: filling an inventory of N records through the client context (AddInventoryItem
// without refresh) and then 100,000 look-ups and merges by inventory index (GetInventoryItem,
// AddInventoryItem), against the same work on a hash map from index to record (emplace, find and
// copy out, add counts), in the same iterations. N is 1,000 and 10,000: the counters "fill_ratio"
// and "lookup_ratio" are the context's time over the hash map's (targets: at most 3 and 2 at every
// size), so a list that fills in quadratic time or looks up linearly misses at the larger size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <unordered_map>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"

namespace {

constexpr int kOperations = 100000;
constexpr double kFillTarget = 3.0;
constexpr double kLookupTarget = 2.0;

using Clock = std::chrono::steady_clock;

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
  explicit Workload(int count) {
    for (int i = 0; i < count; ++i) records.push_back(MakeRecord(i));
    std::mt19937 random(16);
    for (int i = 0; i < kOperations; ++i) indices.push_back(static_cast<int32_t>(random() % count) + 2);
  }
};

// Even operations look an index up, odd ones merge one more piece into it.
double RunContext(CClientContext& context, const Workload& work, int64_t& checksum) {
  CItemRecord found, merge = MakeRecord(0);
  const auto start = Clock::now();
  for (int i = 0; i < kOperations; ++i) {
    if (i % 2 == 0) {
      context.GetInventoryItem(found, work.indices[static_cast<size_t>(i)]);
      checksum += found.m_count;
    } else {
      merge.m_index = work.indices[static_cast<size_t>(i)];
      context.AddInventoryItem(merge, false);
    }
  }
  return Seconds(Clock::now() - start);
}

double RunHashMap(std::unordered_map<int32_t, CItemRecord>& records, const Workload& work, int64_t& checksum) {
  CItemRecord found;
  const auto start = Clock::now();
  for (int i = 0; i < kOperations; ++i) {
    auto it = records.find(work.indices[static_cast<size_t>(i)]);
    if (it == records.end()) continue;
    if (i % 2 == 0) {
      found = it->second;
      checksum += found.m_count;
    } else {
      it->second.m_count += 1;
    }
  }
  return Seconds(Clock::now() - start);
}

void BM_InventoryAgainstHashMap(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Workload work(count);
  CClientContext& context = *InstanceCClientContext();
  int64_t contextSum = 0, mapSum = 0;
  double contextFill = 0, mapFill = 0, contextLookups = 0, mapLookups = 0;
  for (auto _ : state) {
    context.ClearInventory();
    auto start = Clock::now();
    std::unordered_map<int32_t, CItemRecord> map;
    for (const CItemRecord& record : work.records) map.emplace(record.m_index, record);
    mapFill += Seconds(Clock::now() - start);
    start = Clock::now();
    for (const CItemRecord& record : work.records) context.AddInventoryItem(record, false);
    contextFill += Seconds(Clock::now() - start);
    mapLookups += RunHashMap(map, work, mapSum);
    contextLookups += RunContext(context, work, contextSum);
  }
  benchmark::DoNotOptimize(contextSum);
  benchmark::DoNotOptimize(mapSum);
  if (context.GetInventoryCount() != count) state.SkipWithError("the merges changed the inventory's length");
  if (contextSum != mapSum) state.SkipWithError("the context and the hash map disagree");
  const double n = static_cast<double>(state.iterations());
  state.counters["fill_ms"] = contextFill * 1000 / n;
  state.counters["lookups_ms"] = contextLookups * 1000 / n;
  state.counters["map_lookups_ms"] = mapLookups * 1000 / n;
  TargetReport report(state);
  report.AtMost("fill_ratio", contextFill / mapFill, kFillTarget);
  report.AtMost("lookup_ratio", contextLookups / mapLookups, kLookupTarget);
  context.ClearInventory();
}
BENCHMARK(BM_InventoryAgainstHashMap)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();

}  // namespace
