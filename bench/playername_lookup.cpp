// The player-name cache: frames of 1,000 GetName calls over 10,000 cached names and one Update,
// against a plain std::unordered_map that returns copies of the same names, in the same iterations.
// A name's age is judged against the millisecond counter of the moment it is asked for, so the
// plain map keeps each name's stamp and reads the counter at every look-up too: the floor of the
// same work. Counter "ratio" is the cache's time over the plain map's (target: at most 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench_target.h"
#include "data/playernamedictionary.h"
#include "platform/clock.h"

namespace {

constexpr uint32_t kNames = 10000;
constexpr int kLookupsPerFrame = 1000;
constexpr int kFrames = 200;
constexpr double kTarget = 2.0;

struct Workload {
  std::vector<uint32_t> ids;       // the cached character ids
  std::vector<std::string> names;  // their names
  std::vector<uint32_t> asked;     // the id of every look-up, kFrames * kLookupsPerFrame of them
  Workload() {
    std::mt19937 random(42);
    for (uint32_t i = 0; i < kNames; ++i) {
      ids.push_back(150000 + i * 7);
      names.push_back("Player" + std::to_string(100000 + random() % 900000));
    }
    for (int i = 0; i < kFrames * kLookupsPerFrame; ++i) asked.push_back(ids[random() % kNames]);
  }
};

double RunCache(CPlayerNameDictionary& cache, const Workload& work, size_t& checksum) {
  const auto start = std::chrono::steady_clock::now();
  size_t at = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int i = 0; i < kLookupsPerFrame; ++i) checksum += cache.GetName(work.asked[at++]).size();
    cache.Update();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Stamped {
  std::string name;
  uint32_t stamp = 0;
};

double RunPlain(const std::unordered_map<uint32_t, Stamped>& plain, const Workload& work, size_t& checksum,
                size_t& stale) {
  const auto start = std::chrono::steady_clock::now();
  size_t at = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int i = 0; i < kLookupsPerFrame; ++i) {
      auto it = plain.find(work.asked[at++]);
      if (it == plain.end()) continue;
      stale += timeGetTime() - it->second.stamp > CPlayerNameDictionary::kNameAgeLimitMs;
      const std::string copy = it->second.name;
      checksum += copy.size();
    }
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_NameLookupsAgainstPlainMap(benchmark::State& state) {
  static const Workload work;
  CPlayerNameDictionary::CreateInstance();
  CPlayerNameDictionary& cache = *InstanceCPlayerNameDictionary();
  std::unordered_map<uint32_t, Stamped> plain;
  for (uint32_t i = 0; i < kNames; ++i) {
    cache.SetName(work.ids[i], work.names[i]);
    plain.emplace(work.ids[i], Stamped{work.names[i], timeGetTime()});
  }
  size_t cacheSum = 0, plainSum = 0, stale = 0;
  double inCache = 0, inPlain = 0;
  for (auto _ : state) {
    inPlain += RunPlain(plain, work, plainSum, stale);
    inCache += RunCache(cache, work, cacheSum);
  }
  benchmark::DoNotOptimize(cacheSum);
  benchmark::DoNotOptimize(plainSum);
  if (stale != 0) state.SkipWithError("a name aged beyond its limit during the run");
  if (cacheSum != plainSum) state.SkipWithError("the cache answered other names than the plain map");
  if (!cache.GetPendingIds().empty() || !cache.GetInFlight().empty())
    state.SkipWithError("a cached name was asked for");
  state.counters["cache_ms"] = inCache * 1000 / static_cast<double>(state.iterations());
  state.counters["plain_ms"] = inPlain * 1000 / static_cast<double>(state.iterations());
  TargetReport(state).AtMost("ratio", inCache / inPlain, kTarget);
  CPlayerNameDictionary::DestroyInstance();
}
BENCHMARK(BM_NameLookupsAgainstPlainMap)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
