// Forbidden words: IsClean over 10,000 chat lines of 60 bytes against 2,000 words, against the best
// simple way to the same answer: the words in one hash set, and at every position of the lower-cased
// line one look-up for each length that words have, in the same iterations. Counter "ratio" is the
// filter's time over that search's (target: at most 1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bench_target.h"
#include "core/text/textutil.h"
#include "ui/forbiddenwordfilter.h"

namespace {

constexpr int kLines = 10000;
constexpr int kLineBytes = 60;
constexpr int kWords = 2000;
constexpr double kTarget = 1.0;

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

// Every word in a hash set, and the lengths words have.
struct HashedWords {
  std::unordered_set<std::string_view> words;
  std::vector<size_t> lengths;
  explicit HashedWords(const std::vector<std::string>& list) {
    for (const std::string& word : list) {
      words.insert(word);
      if (std::find(lengths.begin(), lengths.end(), word.size()) == lengths.end()) lengths.push_back(word.size());
    }
  }
  bool IsClean(const std::string& text) const {
    std::string lower = text;
    StrToLowerMbcs(lower);
    const std::string_view view(lower);
    for (size_t p = 0; p < view.size(); ++p) {
      for (size_t length : lengths) {
        if (p + length <= view.size() && words.count(view.substr(p, length))) return false;
      }
    }
    return true;
  }
};

void BM_IsCleanAgainstHashedWords(benchmark::State& state) {
  static const Workload work;
  const HashedWords hashed(work.words);
  CForbiddenWordFilter filter;
  for (const std::string& word : work.words) filter.AddWord(word.c_str());
  double indexed = 0, bare = 0;
  int64_t cleanIndexed = 0, cleanBare = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (const std::string& line : work.lines) cleanBare += hashed.IsClean(line);
    bare += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    for (const std::string& line : work.lines) cleanIndexed += filter.IsClean(line.c_str());
    indexed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (cleanIndexed != cleanBare) state.SkipWithError("the filter and the hashed search disagree");
  state.counters["filter_ms"] = indexed * 1000 / static_cast<double>(state.iterations());
  state.counters["hashed_ms"] = bare * 1000 / static_cast<double>(state.iterations());
  TargetReport report(state);
  report.AtMost("ratio", indexed / bare, kTarget);
  state.counters["clean_lines"] = static_cast<double>(cleanIndexed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IsCleanAgainstHashedWords)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
