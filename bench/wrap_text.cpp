// Wrapping chat lines: WrapColorCodedText over 10,000 lines of 80 bytes (Korean and ASCII words,
// some colour codes and bracketed names) for a chat window 240 pixels wide, measuring through the
// font layer, against a bare loop that sums the same characters' widths from a table prepared in
// advance. The limit: the wrapping takes at most 4 times the bare loop (counter "ratio").
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "3dlib/charwidths.h"
#include "bench_target.h"
#include "platform/codepage.h"
#include "prepared_advances.h"
#include "ui/textlayout.h"

namespace {

constexpr int kLines = 10000;
constexpr size_t kLineBytes = 80;
constexpr int kWidth = 240;
constexpr double kLimit = 4.0;

std::vector<std::string> ChatLines() {
  const std::string syllables =
      plat::Utf8ToCp949("가나다라마바사아자차카타파하고노도로모보소오조초코토포호한글상점검방패물약");
  const char* words[] = {"hello", "party", "sell", "buy", "[Red Potion]", "^ff0000", "^000000", "ok", "lol", "zeny"};
  std::mt19937 random(7);
  std::vector<std::string> lines;
  while (lines.size() < kLines) {
    std::string line;
    while (line.size() < kLineBytes) {
      if (random() % 2) {
        for (int k = 0, n = 1 + static_cast<int>(random() % 4); k < n; ++k) {
          line += syllables.substr((random() % (syllables.size() / 2)) * 2, 2);
        }
      } else {
        line += words[random() % std::size(words)];
      }
      line += ' ';
    }
    line.resize(kLineBytes);
    // A line never ends inside a character.
    line.resize(plat::ProcessCodePage().FitBytes(line.data(), line.size(), kLineBytes));
    lines.push_back(line);
  }
  return lines;
}

void BM_WrapChatLinesAgainstPreparedWidths(benchmark::State& state) {
  plat::SetProcessCodePage(949);
  const std::vector<std::string> lines = ChatLines();
  const plat::CodePage& page = plat::ProcessCodePage();
  const PreparedAdvances prepared(lines);
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) WrapColorCodedText(line.c_str(), kWidth, wrapped);  // warm the caches
  double bareTotal = 0, wrapTotal = 0;
  size_t count = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int64_t sum = 0;
    for (const std::string& line : lines) sum += prepared.Width(line, page);
    benchmark::DoNotOptimize(sum);
    const double bare = Seconds(std::chrono::steady_clock::now() - start);

    start = std::chrono::steady_clock::now();
    count = 0;
    for (const std::string& line : lines) {
      wrapped.clear();
      WrapColorCodedText(line.c_str(), kWidth, wrapped);
      count += wrapped.size();
    }
    benchmark::DoNotOptimize(count);
    const double wrap = Seconds(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(wrap);
    bareTotal += bare;
    wrapTotal += wrap;
  }
  const double ratio = bareTotal > 0 ? wrapTotal / bareTotal : 0;
  state.counters["bare_ms"] = bareTotal * 1000 / static_cast<double>(state.iterations());
  state.counters["wrapped_lines"] = static_cast<double>(count);
  TargetReport(state).AtMost("ratio", ratio, kLimit);
}

BENCHMARK(BM_WrapChatLinesAgainstPreparedWidths)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
