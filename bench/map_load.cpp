// Loading a map through the resource cache (description, ground, cell attributes and every placed
// model) against reading the same files' bytes from a pack archive, in one run: the demo map and a
// generated map of 400 x 400 cells with 2,000 model instances. The load reads those bytes too, and
// its parsing is small beside the inflation: the floor is the bare read, and the load may cost at
// most 1.5 times it (counter "load_over_read"; "parse_over_read", what the parsing adds over the
// read, is kept as a figure).
#include <benchmark/benchmark.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "bench_target.h"
#include "core/file/file.h"
#include "core/file/filesystem.h"
#include "core/pack/hpakwriter.h"
#include "resources/resourcecache.h"
#include "resources/worldres.h"
#include "support/mapset_writers.h"
#include "support/temp_dir.h"

namespace {

constexpr double kLoadOverRead = 1.5;

struct MapSet {
  std::string description;
  std::vector<std::string> files;  // every file the load reads, by data name
};

// Both maps in one compressed archive, as the demo data is packed.
struct Archive {
  kestest::TempDir dir;
  MapSet demo, generated;
  bool ok = false;

  Archive() {
    CHPakWriter writer;
    auto add = [&](const std::vector<kestest::DataFile>& files, MapSet& set) {
      for (const kestest::DataFile& f : files) {
        ok = writer.AddEntry("data\\" + f.name, f.bytes.data(), f.bytes.size(), 1) && ok;
        // Textures are not read by these loads (the model readers take them from the texture cache).
        if (f.name.rfind("texture\\", 0) != 0) set.files.push_back(f.name);
      }
    };
    ok = true;
    add(kestest::MakeDemoMap(), demo);
    demo.description = kestest::kDemoMapName;
    add(kestest::MakeGeneratedMap("big", 400, 2000, 20), generated);
    generated.description = "big.rsw";
    const std::string path = dir.File("maps.hvf");
    ok = ok && writer.Write(path) && InstanceCFileSystem()->AddPack(path.c_str());
  }
};

Archive& Maps() {
  static Archive archive;
  return archive;
}

void ReadBytes(const MapSet& set) {
  for (const std::string& name : set.files) {
    CFile file;
    if (!file.Open(name.c_str(), 0)) std::abort();
    benchmark::DoNotOptimize(file.GetBuffer());
  }
}

void LoadThroughCache(const MapSet& set) {
  CResourceCache* cache = InstanceCResourceCache();
  auto* world = static_cast<C3dWorldRes*>(cache->GetRes(set.description.c_str()));
  if (!world || !cache->GetResByString(world->GetGroundFileName()) || !cache->GetResByString(world->GetAttrFileName())) {
    std::abort();
  }
  for (const RswModel& placed : world->GetModels()) {
    if (!cache->GetResByString(placed.modelName)) std::abort();
  }
  cache->UnloadAll();
}

void BM_MapLoadAgainstRead(benchmark::State& state, const MapSet Archive::*which) {
  Archive& maps = Maps();
  if (!maps.ok) {
    state.SkipWithError("the map archive could not be made");
    return;
  }
  const MapSet& set = maps.*which;
  using Clock = std::chrono::steady_clock;
  Clock::duration read{}, load{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ReadBytes(set);
    const auto t1 = Clock::now();
    LoadThroughCache(set);
    const auto t2 = Clock::now();
    read += t1 - t0;
    load += t2 - t1;
  }
  const double readMs = std::chrono::duration<double, std::milli>(read).count() / state.iterations();
  const double loadMs = std::chrono::duration<double, std::milli>(load).count() / state.iterations();
  state.counters["read_ms"] = readMs;
  state.counters["load_ms"] = loadMs;
  TargetReport report(state);
  report.AtMost("load_over_read", readMs > 0 ? loadMs / readMs : 0, kLoadOverRead);
  report.Figure("parse_over_read", readMs > 0 ? (loadMs - readMs) / readMs : 0);
}

BENCHMARK_CAPTURE(BM_MapLoadAgainstRead, demo_map, &Archive::demo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapLoadAgainstRead, generated_400x400_2000_models, &Archive::generated)
    ->Unit(benchmark::kMillisecond);

}  // namespace
