// Measuring 10,000 short Korean strings (CP949, two to six syllables) through the font cache, as
// the window system measures its lines: after a first pass every glyph's metrics are cached, so a
// measurement converts the text and adds up cached advances. Counter "strings_per_s" is the rate
// (target: at least 200,000 a second on one core).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench_target.h"

#include "3dlib/screentext.h"
#include "platform/codepage.h"

namespace {

constexpr int kStrings = 10000;

std::vector<std::string> KoreanStrings() {
  // Common syllables, each two bytes in CP949.
  const std::string syllables = plat::Utf8ToCp949("가나다라마바사아자차카타파하고노도로모보소오조초코토포호구누두루무부수우주추쿠투푸후기니디리미비시이지치키티피히한글상점검방패물약");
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

void BM_MeasureKoreanStrings(benchmark::State& state) {
  const std::vector<std::string> strings = KoreanStrings();
  for (const std::string& s : strings) benchmark::DoNotOptimize(MeasureText(s.c_str(), 0, 0, 12, 0));
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& s : strings) benchmark::DoNotOptimize(MeasureText(s.c_str(), 0, 0, 12, 0));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double perSecond =
      seconds > 0 ? static_cast<double>(kStrings) * static_cast<double>(state.iterations()) / seconds : 0;
  TargetReport(state).AtLeast("strings_per_s", perSecond, 200000);
}
BENCHMARK(BM_MeasureKoreanStrings)->Unit(benchmark::kMillisecond);

}  // namespace
