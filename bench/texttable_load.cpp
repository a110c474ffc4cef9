// Reading a text table: LoadTextTable of a generated table of 8 MB and of 64 MB (records with their
// marks, as the item tables are read) against reading the same file through CFile and passing over
// its bytes once at memchr's speed (the least any reader of the table does), in the same
// iterations. Counter "ratio" is the table reader's time over that pass (target: at most 4 at both
// sizes, so a reader that grows faster than the table misses at 64 MB). The tables are written to a
// temporary folder at run time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench_target.h"
#include "core/file/file.h"
#include "core/text/texttable.h"
#include "support/temp_dir.h"

namespace {

constexpr double kTarget = 4.0;

// Item-table-like records: a number, a name, description lines, a closing '#', now and then a
// comment line, CP949 text among them.
std::string MakeTable(size_t tableBytes) {
  static const char* const kWords[] = {"Sword", "of", "the", "\xB8\xF3\xBD\xBA\xC5\xCD", "Potion", "Attack",
                                       "restores", "HP", "card", "slot", "heavy", "Defence"};
  std::mt19937 random(2024);
  std::string table;
  table.reserve(tableBytes + 256);
  for (int number = 1; table.size() < tableBytes; ++number) {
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

// The tables of every size, written once for the program's run.
struct Scratch {
  kestest::TempDir folder;
  std::unique_ptr<kestest::ScopedCwd> cwd;
  bool ok = false;
  Scratch() {
    cwd = std::make_unique<kestest::ScopedCwd>(folder.Path());
    ok = std::filesystem::create_directories(folder.File("data"));
    for (size_t megabytes : {8u, 64u}) {
      ok = ok && kestest::WriteTextFile(folder.File("data/bench" + std::to_string(megabytes) + ".txt"),
                                        MakeTable(megabytes << 20));
    }
  }
};

double LoadWithTableReader(const std::string& name, size_t& tokenCount) {
  auto start = std::chrono::steady_clock::now();
  TextTableBuffers store;
  std::vector<char*> tokens;
  store.LoadTextTable(tokens, name.c_str(), WithRecordMarks);
  tokenCount = tokens.size();
  benchmark::DoNotOptimize(tokens.data());
  FreeStringVector(store);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The file read as the table reader reads it, and its bytes passed over once by memchr looking for
// a byte no table holds.
double ReadAndScan(const std::string& name, size_t& size) {
  auto start = std::chrono::steady_clock::now();
  CFile file;
  file.Open(name.c_str(), 0);
  const void* found = std::memchr(file.GetBuffer(), 0x7F, file.GetSize());
  benchmark::DoNotOptimize(found);
  size = found ? 0 : file.GetSize();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadTextTableAgainstMemchr(benchmark::State& state) {
  static Scratch scratch;
  if (!scratch.ok) {
    state.SkipWithError("the table could not be written");
    return;
  }
  const std::string name = "bench" + std::to_string(state.range(0)) + ".txt";
  size_t tokens = 0, size = 0;
  LoadWithTableReader(name, tokens);  // the file's pages in the cache for both
  double load = 0, plain = 0;
  for (auto _ : state) {
    plain += ReadAndScan(name, size);
    load += LoadWithTableReader(name, tokens);
  }
  if (tokens == 0 || size == 0) state.SkipWithError("the table read empty");
  state.counters["load_ms"] = load * 1000 / static_cast<double>(state.iterations());
  state.counters["plain_ms"] = plain * 1000 / static_cast<double>(state.iterations());
  TargetReport(state).AtMost("ratio", load / plain, kTarget);
  state.counters["tokens"] = static_cast<double>(tokens);
  state.counters["load_ms_per_mb"] =
      load * 1000 / static_cast<double>(state.iterations()) / static_cast<double>(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(BM_LoadTextTableAgainstMemchr)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
