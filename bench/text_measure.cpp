// Measuring 10,000 short Korean strings (CP949, two to six syllables) through the font cache, as
// the window system measures its lines: after a first pass every glyph's metrics are cached, so a
// measurement adds up cached advances. Against the least that work can cost: a bare loop that steps
// the same strings through the code page and sums every glyph's advance from a table prepared in
// advance, in the same iterations, in turns. Counter "ratio" is MeasureText's time over the bare
// loop's (target: at most 4); "strings_per_s" is the rate.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "3dlib/charwidths.h"
#include "3dlib/screentext.h"
#include "bench_target.h"
#include "platform/codepage.h"
#include "prepared_advances.h"

namespace {

constexpr int kStrings = 10000;
constexpr double kTarget = 4.0;

using Clock = std::chrono::steady_clock;

std::vector<std::string> KoreanStrings() {
  // Common syllables, each two bytes in CP949.
  const std::string syllables = plat::Utf8ToCp949(
      "가나다라마바사아자차카타파하고노도로모보소오조초코토포호구누두루무부수우주추쿠투푸후기니디리미비시이지치키티피히"
      "한"
      "글상점검방패물약");
  std::vector<std::string> out;
  uint32_t seed = 12345;
  const size_t count = syllables.size() / 2;
  for (int i = 0; i < kStrings; ++i) {
    std::string s;
    seed = seed * 1103515245u + 12345u;
    const int length = 2 + static_cast<int>((seed >> 16) % 5);
    for (int k = 0; k < length; ++k) {
      seed = seed * 1103515245u + 12345u;
      s += syllables.substr(((seed >> 16) % count) * 2, 2);
    }
    out.push_back(s);
  }
  return out;
}

void BM_MeasureKoreanStringsAgainstPreparedAdvances(benchmark::State& state) {
  plat::SetProcessCodePage(949);
  const plat::CodePage& page = plat::ProcessCodePage();
  const std::vector<std::string> strings = KoreanStrings();
  const PreparedAdvances prepared(strings);
  int64_t measured = 0, bare = 0;
  for (const std::string& s : strings) benchmark::DoNotOptimize(MeasureText(s.c_str(), 0, 0, 12, 0));
  double seconds = 0, bareSeconds = 0;
  size_t turn = 0;
  for (auto _ : state) {
    const auto [measuring, plain] = TimedInTurns(
        turn,
        [&] {
          const auto start = Clock::now();
          for (const std::string& s : strings) measured += MeasureText(s.c_str(), 0, 0, 12, 0).cx;
          return Seconds(Clock::now() - start);
        },
        [&] {
          const auto start = Clock::now();
          for (const std::string& s : strings) bare += prepared.Width(s, page);
          return Seconds(Clock::now() - start);
        });
    seconds += measuring;
    bareSeconds += plain;
  }
  benchmark::DoNotOptimize(bare);
  if (measured != bare) state.SkipWithError("MeasureText and the prepared advances disagree");
  const double n = static_cast<double>(state.iterations());
  state.counters["strings_per_s"] = seconds > 0 ? kStrings * n / seconds : 0;
  state.counters["bare_us"] = bareSeconds / n * 1e6;
  TargetReport(state).AtMost("ratio", bareSeconds > 0 ? seconds / bareSeconds : 0, kTarget);
}
BENCHMARK(BM_MeasureKoreanStringsAgainstPreparedAdvances)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
