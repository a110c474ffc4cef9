// Forbidden words: IsClean over 10,000 chat lines of 60 bytes against 2,000 words, against a bare
// loop that compares every word at every position of the same lower-cased lines, in the same
// iterations. Counter "speedup" is the bare loop's time over the filter's (target: at least 5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench_target.h"
#include "core/text/textutil.h"
#include "ui/forbiddenwordfilter.h"

namespace {

constexpr int kLines = 10000;
constexpr int kLineBytes = 60;
constexpr int kWords = 2000;
constexpr double kTarget = 5.0;

struct Workload {
  std::vector<std::string> words;
  std::vector<std::string> lines;
  Workload() {
    std::mt19937 random(136);
    auto letter = [&] { return static_cast<char>('a' + random() % 26); };
    for (int i = 0; i < kWords; ++i) {
      std::string word;
      for (int n = 4 + static_cast<int>(random() % 5); n > 0; --n) word += letter();
      words.push_back(word);
    }
    for (int i = 0; i < kLines; ++i) {
      std::string line;
      while (line.size() < kLineBytes) line += (random() % 6 == 0) ? ' ' : letter();
      lines.push_back(line);
    }
  }
};

bool BareIsClean(const std::vector<std::string>& words, const std::string& text) {
  std::string lower = text;
  StrToLowerMbcs(lower);
  for (size_t p = 0; p < lower.size(); ++p) {
    for (const std::string& word : words) {
      if (std::strncmp(lower.c_str() + p, word.c_str(), word.size()) == 0) return false;
    }
  }
  return true;
}

void BM_IsCleanAgainstBareLoop(benchmark::State& state) {
  static const Workload work;
  CForbiddenWordFilter filter;
  for (const std::string& word : work.words) filter.AddWord(word.c_str());
  double indexed = 0, bare = 0;
  int64_t cleanIndexed = 0, cleanBare = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (const std::string& line : work.lines) cleanBare += BareIsClean(work.words, line);
    bare += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    for (const std::string& line : work.lines) cleanIndexed += filter.IsClean(line.c_str());
    indexed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (cleanIndexed != cleanBare) state.SkipWithError("the filter and the bare loop disagree");
  state.counters["filter_ms"] = indexed * 1000 / static_cast<double>(state.iterations());
  state.counters["bare_ms"] = bare * 1000 / static_cast<double>(state.iterations());
  TargetReport report(state);
  report.AtLeast("speedup", bare / indexed, kTarget);
  state.counters["clean_lines"] = static_cast<double>(cleanIndexed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IsCleanAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
