// Reading pack entries through the file system against inflating the same stored bytes in a bare
// loop (the read path may cost at most 10% more), and name look-ups in an archive of 200,000
// entries (at least 2 million a second). The archives are made in a temporary folder at run time.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/file/filesystem.h"
#include "core/file/memmapfile.h"
#include "core/pack/hpak.h"
#include "core/pack/hpakwriter.h"
#include "support/temp_dir.h"

namespace {

// A temporary folder removed at exit.
kestest::TempDir& Scratch() {
  static kestest::TempDir folder;
  return folder;
}

// Text tables and scripts: words and numbers with line ends.
void TextBytes(std::mt19937& random, size_t size, std::vector<uint8_t>& out) {
  static const char* const kWords[] = {"monster", "sprite", "#", "1001", "item_name", "\r\n", "poring", "-- lua ",
                                       "return", "{ 12, 34 },", "\xB8\xF3\xBD\xBA\xC5\xCD", " ", "effect", "0.5"};
  out.clear();
  while (out.size() < size) {
    const char* w = kWords[random() % 14];
    while (*w && out.size() < size) out.push_back(static_cast<uint8_t>(*w++));
  }
}

// Images: smooth gradients with noise in the low bits, as bitmaps and sprite frames are.
void ImageBytes(std::mt19937& random, size_t size, std::vector<uint8_t>& out) {
  out.resize(size);
  uint32_t width = 256;
  for (size_t i = 0; i < size; ++i) {
    uint32_t x = static_cast<uint32_t>(i / 4 % width), y = static_cast<uint32_t>(i / 4 / width);
    out[i] = static_cast<uint8_t>((i % 4 == 3) ? 255 : ((x * (1 + i % 4) + y * 3) / 2 + (random() & 7)));
  }
}

struct ReadArchive {
  std::vector<std::string> names;
  std::vector<std::vector<uint8_t>> stored;  // the zlib stream of each entry
  std::vector<uint32_t> realSizes;
  uint64_t totalBytes = 0;
  size_t largest = 0;
  bool ok = false;
};

// About 200 MB of data in entries of 1 KB to 1 MB, sizes spread evenly on a log scale.
ReadArchive& TypicalArchive() {
  static ReadArchive archive = [] {
    ReadArchive a;
    std::mt19937 random(1234);
    CHPakWriter writer;
    std::vector<uint8_t> data;
    for (int i = 0; a.totalBytes < 200ull * 1024 * 1024; ++i) {
      size_t size = static_cast<size_t>(1024.0 * std::pow(1024.0, std::uniform_real_distribution<double>(0, 1)(random)));
      if (i % 3 == 0) TextBytes(random, size, data);
      else ImageBytes(random, size, data);
      std::string name = "data\\texture\\bench\\entry" + std::to_string(i) + (i % 3 == 0 ? ".txt" : ".bmp");
      std::vector<uint8_t> stream;
      CompressZlib(data.data(), data.size(), stream);
      writer.AddRawEntry(name, stream, static_cast<int32_t>(stream.size()),
                         static_cast<int32_t>(stream.size()), static_cast<int32_t>(size), 1);
      a.names.push_back(name);
      a.stored.push_back(std::move(stream));
      a.realSizes.push_back(static_cast<uint32_t>(size));
      a.totalBytes += size;
      a.largest = std::max(a.largest, size);
    }
    std::string path = Scratch().Path() + "/typical.hvf";
    a.ok = writer.Write(path) && InstanceCFileSystem()->AddPack(path.c_str());
    return a;
  }();
  return archive;
}

double ReadAllThroughFileSystem(const ReadArchive& a) {
  auto start = std::chrono::steady_clock::now();
  for (const std::string& name : a.names) {
    uint32_t size = 0;
    uint8_t* buffer = InstanceCFileSystem()->Open(name.c_str(), size, false);
    benchmark::DoNotOptimize(buffer);
    InstanceCFileSystem()->FreeBuffer(buffer);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double InflateAllBare(const ReadArchive& a, libdeflate_decompressor* d, std::vector<uint8_t>& out) {
  auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; i < a.stored.size(); ++i) {
    size_t written = 0;
    libdeflate_zlib_decompress(d, a.stored[i].data(), a.stored[i].size(), out.data(), a.realSizes[i], &written);
    benchmark::DoNotOptimize(out.data());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both loops in the same iteration, alternating, so the ratio sees the same machine state.
void BM_ReadPathAgainstBareInflation(benchmark::State& state) {
  ReadArchive& a = TypicalArchive();
  if (!a.ok) {
    state.SkipWithError("the archive could not be made");
    return;
  }
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  std::vector<uint8_t> out(a.largest);
  ReadAllThroughFileSystem(a);  // maps the archive's pages once
  double read = 0, bare = 0;
  for (auto _ : state) {
    bare += InflateAllBare(a, d, out);
    read += ReadAllThroughFileSystem(a);
  }
  libdeflate_free_decompressor(d);
  state.counters["bare_s"] = bare / static_cast<double>(state.iterations());
  state.counters["read_s"] = read / static_cast<double>(state.iterations());
  state.counters["read_over_bare"] = read / bare;
  state.counters["entries"] = static_cast<double>(a.names.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * a.totalBytes * 2));
}
BENCHMARK(BM_ReadPathAgainstBareInflation)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

double InflateAllWithZlib(const ReadArchive& a, std::vector<uint8_t>& out) {
  auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; i < a.stored.size(); ++i) {
    uLongf length = a.realSizes[i];
    uncompress(out.data(), &length, a.stored[i].data(), static_cast<uLong>(a.stored[i].size()));
    benchmark::DoNotOptimize(out.data());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The choice of inflater: zlib's uncompress against libdeflate on the same streams.
void BM_ZlibAgainstLibdeflate(benchmark::State& state) {
  ReadArchive& a = TypicalArchive();
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  std::vector<uint8_t> out(a.largest);
  double zlib = 0, libdeflate = 0;
  for (auto _ : state) {
    zlib += InflateAllWithZlib(a, out);
    libdeflate += InflateAllBare(a, d, out);
  }
  libdeflate_free_decompressor(d);
  state.counters["zlib_over_libdeflate"] = zlib / libdeflate;
}
BENCHMARK(BM_ZlibAgainstLibdeflate)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The query names lie one after another in a shuffled order: the table is searched at random
// places, while fetching the query itself costs what it costs a caller that just built the name.
struct LookupArchive {
  static constexpr size_t kStride = 96;
  CMemMapFile file;
  CHPak pak;
  std::vector<char> names;
  size_t count = 0;
  bool ok = false;
};

LookupArchive& LargeTable() {
  static LookupArchive* archive = [] {
    auto* a = new LookupArchive;
    CHPakWriter writer;
    const uint8_t byte = 'x';
    std::vector<std::string> names;
    for (int i = 0; i < 200000; ++i) {
      char name[LookupArchive::kStride];
      std::snprintf(name, sizeof(name), "data\\sprite\\\xB8\xF3\xBD\xBA\xC5\xCD\\Monster_%06d_%s.spr", i,
                    i % 2 ? "walk" : "stand");
      writer.AddRawEntry(name, {byte}, 1, 1, 1, 0);
      names.push_back(name);
    }
    std::string path = Scratch().Path() + "/large-table.hvf";
    a->ok = writer.Write(path) && a->file.OpenDiskPath(path) && a->pak.ReadHeader(&a->file);
    std::shuffle(names.begin(), names.end(), std::mt19937(99));
    a->count = names.size();
    a->names.assign(a->count * LookupArchive::kStride, 0);
    for (size_t i = 0; i < a->count; ++i) names[i].copy(&a->names[i * LookupArchive::kStride], LookupArchive::kStride - 1);
    return a;
  }();
  return *archive;
}

// A look-up as the file system makes it: the name lower-cased and hashed, then the search.
void BM_LookupInLargeTable(benchmark::State& state) {
  LookupArchive& a = LargeTable();
  if (!a.ok) {
    state.SkipWithError("the archive could not be made");
    return;
  }
  size_t i = 0;
  size_t found = 0;
  for (auto _ : state) {
    CResName key(&a.names[i * LookupArchive::kStride]);
    found += a.pak.FindEntry(key, nullptr);
    if (++i == a.count) i = 0;
  }
  if (found != static_cast<size_t>(state.iterations())) state.SkipWithError("a name was not found");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LookupInLargeTable);

}  // namespace
