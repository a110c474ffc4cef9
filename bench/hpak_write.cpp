// Packing 100,000 small files as the pack tool does (a duplicate-name check and an entry for each,
// then the archive written out, flushed to disk and put in place) against writing the same bytes to
// one file with plain writes, one a file, left for the system to flush (the packer's flush counts
// against it). Both run in every iteration, alternating which goes first. Target: packing takes at
// most 2 times the plain writes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench_target.h"
#include "core/pack/hpakwriter.h"
#include "platform/diskfile.h"
#include "support/temp_dir.h"

namespace {

constexpr int kFiles = 100000;

struct SmallFiles {
  std::vector<std::string> names;
  std::vector<std::vector<uint8_t>> contents;
};

// Names of some 45 bytes in a few hundred folders; contents of 64 bytes to 2 KB.
const SmallFiles& Files() {
  static const SmallFiles files = [] {
    SmallFiles f;
    std::mt19937 random(7);
    for (int i = 0; i < kFiles; ++i) {
      char name[96];
      std::snprintf(name, sizeof name, "data\\texture\\interface\\group%03d\\item_%06d.bmp", i % 300, i);
      f.names.push_back(name);
      std::vector<uint8_t> bytes(64 + random() % 1985);
      for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
      f.contents.push_back(std::move(bytes));
    }
    return f;
  }();
  return files;
}

bool PlainWrites(const SmallFiles& files, const std::string& path) {
  plat::DiskFile file;
  if (!file.Create(path)) return false;
  for (const std::vector<uint8_t>& bytes : files.contents) {
    if (!file.Write(bytes.data(), bytes.size())) return false;
  }
  file.Close();
  return true;
}

bool Pack(const SmallFiles& files, const std::string& path) {
  CHPakWriter writer;
  for (size_t i = 0; i < files.names.size(); ++i) {
    if (writer.HasName(files.names[i])) return false;
    const std::vector<uint8_t>& bytes = files.contents[i];
    if (!writer.AddEntry(files.names[i], bytes.data(), bytes.size(), 0)) return false;
  }
  return writer.Write(path);
}

void BM_PackAgainstPlainWrites(benchmark::State& state) {
  const SmallFiles& files = Files();
  kestest::TempDir dir;
  double pack = 0, plain = 0;
  bool plainFirst = true;
  for (auto _ : state) {
    auto timePlain = [&] {
      const auto start = std::chrono::steady_clock::now();
      if (!PlainWrites(files, dir.File("plain.bin"))) state.SkipWithError("the plain writes failed");
      plain += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    auto timePack = [&] {
      const auto start = std::chrono::steady_clock::now();
      if (!Pack(files, dir.File("packed.hvf"))) state.SkipWithError("packing failed");
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      pack += seconds;
      state.SetIterationTime(seconds);
    };
    if (plainFirst) {
      timePlain();
      timePack();
    } else {
      timePack();
      timePlain();
    }
    plainFirst = !plainFirst;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pack_ms"] = pack / n * 1e3;
  state.counters["plain_ms"] = plain / n * 1e3;
  TargetReport(state).AtMost("pack_over_plain", plain > 0 ? pack / plain : 0, 2.0);
}
BENCHMARK(BM_PackAgainstPlainWrites)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
