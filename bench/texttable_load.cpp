// Reading a text table: LoadTextTable of a generated 8 MB table (records with their marks, as the
// item tables are read) against reading the same file through CFile and counting its '#', CR and
// LF bytes in a plain loop, in the same iterations. Counter "ratio" is the table reader's time over
// the plain loop's (target: at most 2). The table is written to a temporary folder at run time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench_target.h"
#include "core/file/file.h"
#include "core/text/texttable.h"
#include "support/temp_dir.h"

namespace {

constexpr size_t kTableBytes = 8u * 1024 * 1024;
constexpr double kTarget = 2.0;

// Item-table-like records: a number, a name, description lines, a closing '#', now and then a
// comment line, CP949 text among them.
std::string MakeTable() {
  static const char* const kWords[] = {"Sword", "of", "the", "\xB8\xF3\xBD\xBA\xC5\xCD", "Potion", "Attack",
                                       "restores", "HP", "card", "slot", "heavy", "Defence"};
  std::mt19937 random(2024);
  std::string table;
  table.reserve(kTableBytes + 256);
  for (int number = 1; table.size() < kTableBytes; ++number) {
    if (number % 50 == 0) table += "// a comment line # with # marks\r\n";
    table += std::to_string(number) + "#\r\n";
    table += std::string(kWords[random() % 12]) + "_" + kWords[random() % 12] + "#\r\n";
    for (unsigned line = 0, lines = 1 + random() % 4; line < lines; ++line) {
      for (unsigned word = 0, words = 3 + random() % 6; word < words; ++word) {
        table += kWords[random() % 12];
        table += ' ';
      }
      table += "\r\n";
    }
    table += "#\r\nidenitfied equal unidentified#\r\n";
  }
  return table;
}

struct Scratch {
  kestest::TempDir folder;
  std::unique_ptr<kestest::ScopedCwd> cwd;
  bool ok = false;
  Scratch() {
    cwd = std::make_unique<kestest::ScopedCwd>(folder.Path());
    ok = std::filesystem::create_directories(folder.File("data")) &&
         kestest::WriteTextFile(folder.File("data/bench.txt"), MakeTable());
  }
};

double LoadWithTableReader(size_t& tokenCount) {
  auto start = std::chrono::steady_clock::now();
  TextTableBuffers store;
  std::vector<char*> tokens;
  store.LoadTextTable(tokens, "bench.txt", WithRecordMarks);
  tokenCount = tokens.size();
  benchmark::DoNotOptimize(tokens.data());
  FreeStringVector(store);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ReadAndCount(size_t& separators) {
  auto start = std::chrono::steady_clock::now();
  CFile file;
  file.Open("bench.txt", 0);
  const uint8_t* bytes = file.GetBuffer();
  size_t count = 0;
  for (uint32_t i = 0; i < file.GetSize(); ++i) {
    const uint8_t c = bytes[i];
    count += (c == '#') | (c == '\r') | (c == '\n');
  }
  separators = count;
  benchmark::DoNotOptimize(count);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadTextTableAgainstPlainCount(benchmark::State& state) {
  static Scratch scratch;
  if (!scratch.ok) {
    state.SkipWithError("the table could not be written");
    return;
  }
  size_t tokens = 0, separators = 0;
  LoadWithTableReader(tokens);  // the file's pages in the cache for both
  double load = 0, plain = 0;
  for (auto _ : state) {
    plain += ReadAndCount(separators);
    load += LoadWithTableReader(tokens);
  }
  if (tokens == 0 || separators == 0) state.SkipWithError("the table read empty");
  state.counters["load_ms"] = load * 1000 / static_cast<double>(state.iterations());
  state.counters["plain_ms"] = plain * 1000 / static_cast<double>(state.iterations());
  TargetReport(state).AtMost("ratio", load / plain, kTarget);
  state.counters["tokens"] = static_cast<double>(tokens);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kTableBytes));
}
BENCHMARK(BM_LoadTextTableAgainstPlainCount)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace
