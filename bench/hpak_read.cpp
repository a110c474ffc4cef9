// Reading pack entries through the file system against inflating the same stored bytes in a bare
// loop, on a warm mapping (the read path may cost at most 10% more) and on a fresh one (reported
// without a limit); and an archive of 200,000 entries: opening it against a bare read, parse, hash
// and sort of its table's names (at most 1.3 times: the open does that work and keeps its index,
// and measures 0.89 to 1.07 of it on the loaded machine), the table's memory beyond the names (at most
// 100 bytes an entry), and name look-ups (at least 2 million a second). The archives are made in a
// temporary folder at run time.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_target.h"
#include "core/file/filesystem.h"
#include "core/file/memmapfile.h"
#include "core/lebytes.h"
#include "core/pack/hpak.h"
#include "core/pack/hpakformat.h"
#include "core/pack/hpakwriter.h"
#include "support/temp_dir.h"

namespace {

constexpr double kOpenOverBare = 1.3;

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
  state.counters["entries"] = static_cast<double>(a.names.size());
  TargetReport(state).AtMost("read_over_bare", read / bare, 1.1);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * a.totalBytes * 2));
}
BENCHMARK(BM_ReadPathAgainstBareInflation)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The same read path on a mapping made afresh before each pass (the archive opened again), so that
// every page of it faults in once more: what a first read after start-up pays. Reported beside the
// warm ratio without a limit; its difference from that one is the mapping's, not the code's.
void BM_ReadPathColdMappingAgainstBareInflation(benchmark::State& state) {
  ReadArchive& a = TypicalArchive();
  if (!a.ok) {
    state.SkipWithError("the archive could not be made");
    return;
  }
  const std::string path = Scratch().Path() + "/typical.hvf";
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  std::vector<uint8_t> out(a.largest);
  double read = 0, bare = 0;
  for (auto _ : state) {
    state.PauseTiming();
    InstanceCFileSystem()->RemoveAllPacks();
    const bool added = InstanceCFileSystem()->AddPack(path.c_str());
    state.ResumeTiming();
    if (!added) {
      state.SkipWithError("the archive could not be opened again");
      break;
    }
    bare += InflateAllBare(a, d, out);
    read += ReadAllThroughFileSystem(a);
  }
  libdeflate_free_decompressor(d);
  TargetReport(state).Figure("cold_read_over_bare", read / bare);
  state.counters["read_s"] = read / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReadPathColdMappingAgainstBareInflation)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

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
  // The reader inflates with libdeflate because it is the faster of the two.
  TargetReport(state).AtLeast("zlib_over_libdeflate", zlib / libdeflate, 1.0);
}
BENCHMARK(BM_ZlibAgainstLibdeflate)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The query names lie one after another in a shuffled order: the table is searched at random
// places, while fetching the query itself costs what it costs a caller that just built the name.
struct LookupArchive {
  static constexpr size_t kStride = 96;
  static constexpr int kEntries = 200000;
  std::string path;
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
    for (int i = 0; i < LookupArchive::kEntries; ++i) {
      char name[LookupArchive::kStride];
      std::snprintf(name, sizeof(name), "data\\sprite\\\xB8\xF3\xBD\xBA\xC5\xCD\\Monster_%06d_%s.spr", i,
                    i % 2 ? "walk" : "stand");
      writer.AddRawEntry(name, {byte}, 1, 1, 1, 0);
      names.push_back(name);
    }
    a->path = Scratch().Path() + "/large-table.hvf";
    a->ok = writer.Write(a->path) && a->file.OpenDiskPath(a->path) && a->pak.ReadHeader(&a->file);
    std::shuffle(names.begin(), names.end(), std::mt19937(99));
    a->count = names.size();
    a->names.assign(a->count * LookupArchive::kStride, 0);
    for (size_t i = 0; i < a->count; ++i) names[i].copy(&a->names[i * LookupArchive::kStride], LookupArchive::kStride - 1);
    return a;
  }();
  return *archive;
}

// The least an open must do, the simplest plain way: read the table's bytes, inflate them into a
// buffer of their own, walk the records (each name to its zero, then its fields), lower-case and
// hash each name byte by byte, and sort the names' (hash, place) keys by hash.
size_t BareReadAndParse(CMemFile& file, libdeflate_decompressor* d) {
  const uint8_t* header = file.Read(0, hpak::kHeaderSize);
  const uint32_t position = LoadLE32(header + hpak::kTableOffsetAt) + hpak::kHeaderSize;
  const uint8_t* sizes = file.Read(position, 8);
  const uint32_t packed = LoadLE32(sizes), unpacked = LoadLE32(sizes + 4);
  const uint8_t* stream = file.Read(position + 8, packed);
  auto table = std::make_unique_for_overwrite<uint8_t[]>(unpacked);
  size_t length = 0;
  libdeflate_zlib_decompress(d, stream, packed, table.get(), unpacked, &length);
  std::vector<uint64_t> keys;
  keys.reserve(length / (1 + hpak::kRecordFieldsSize));
  uint64_t sum = 0;
  for (uint8_t *p = table.get(), *end = p + length; p < end;) {
    auto* zero = static_cast<uint8_t*>(std::memchr(p, 0, static_cast<size_t>(end - p)));
    if (!zero || end - zero < 1 + static_cast<std::ptrdiff_t>(hpak::kRecordFieldsSize)) break;
    uint32_t hash = 5381;
    for (uint8_t* c = p; c < zero; ++c) {
      if (*c >= 'A' && *c <= 'Z') *c = static_cast<uint8_t>(*c - 'A' + 'a');
      hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(*c)));
    }
    keys.push_back(static_cast<uint64_t>(hash) << 32 | static_cast<uint64_t>(p - table.get()));
    p = zero + 1;
    sum += LoadLE32(p) + LoadLE32(p + 4) + LoadLE32(p + 8) + p[12] + LoadLE32(p + 13);
    p += hpak::kRecordFieldsSize;
  }
  // The same sorting as the open's, by hash with equal hashes in table order, in two plain counting
  // passes of sixteen bits.
  std::vector<uint64_t> sorted(keys.size());
  for (int shift = 32; shift < 64; shift += 16) {
    std::vector<uint32_t> starts(65537, 0);
    for (uint64_t key : keys) ++starts[((key >> shift) & 0xFFFF) + 1];
    for (size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
    for (uint64_t key : keys) sorted[starts[(key >> shift) & 0xFFFF]++] = key;
    keys.swap(sorted);
  }
  benchmark::DoNotOptimize(sum);
  benchmark::DoNotOptimize(keys.data());
  return keys.size();
}

// Opening the archive (header, table, sort, index) against the bare read, parse, hash and sort,
// alternating in every iteration; the memory the open table keeps is measured once.
void BM_OpenLargeTable(benchmark::State& state) {
  LookupArchive& a = LargeTable();
  if (!a.ok) {
    state.SkipWithError("the archive could not be made");
    return;
  }
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  double open = 0, bare = 0;
  bool bareFirst = true;
  for (auto _ : state) {
    auto timeBare = [&] {
      const auto start = std::chrono::steady_clock::now();
      if (BareReadAndParse(a.file, d) != a.count) state.SkipWithError("the bare parse lost records");
      bare += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    auto timeOpen = [&] {
      CHPak pak;
      const auto start = std::chrono::steady_clock::now();
      if (!pak.ReadHeader(&a.file) || pak.GetEntryCount() != a.count) state.SkipWithError("the archive did not open");
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      open += seconds;
      state.SetIterationTime(seconds);
    };
    if (bareFirst) {
      timeBare();
      timeOpen();
    } else {
      timeOpen();
      timeBare();
    }
    bareFirst = !bareFirst;
  }
  libdeflate_free_decompressor(d);
  const double n = static_cast<double>(state.iterations());
  state.counters["open_ms"] = open / n * 1e3;
  state.counters["bare_ms"] = bare / n * 1e3;
  state.counters["name_bytes_per_entry"] = static_cast<double>(a.pak.NameBytes()) / static_cast<double>(a.count);
  TargetReport report(state);
  report.AtMost("open_over_bare", bare > 0 ? open / bare : 0, kOpenOverBare);
  report.AtMost("table_bytes_per_entry", static_cast<double>(a.pak.TableBytes()) / static_cast<double>(a.count), 100);
}
BENCHMARK(BM_OpenLargeTable)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A look-up as the file system makes it: the name lower-cased and hashed, then the search. One
// iteration looks up every name once.
void BM_LookupInLargeTable(benchmark::State& state) {
  LookupArchive& a = LargeTable();
  if (!a.ok) {
    state.SkipWithError("the archive could not be made");
    return;
  }
  size_t found = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < a.count; ++i) {
      CResName key(&a.names[i * LookupArchive::kStride]);
      found += a.pak.FindEntry(key, nullptr);
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double lookups = static_cast<double>(a.count) * static_cast<double>(state.iterations());
  if (found != static_cast<size_t>(lookups)) state.SkipWithError("a name was not found");
  state.SetItemsProcessed(static_cast<int64_t>(lookups));
  TargetReport(state).AtLeast("lookups_per_s", seconds > 0 ? lookups / seconds : 0, 2e6);
}
BENCHMARK(BM_LookupInLargeTable)->Unit(benchmark::kMillisecond);

}  // namespace
