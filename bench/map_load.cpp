// A map's load from a pack archive as the game loads it (the description, the attribute cells, the
// ground with its textures, every placed model with its textures: through the resource cache and
// the texture cache, made into textures of the device) against the plain way of the same work: each
// of the files the load reads inflated from the bytes the archive stores, with one call of zlib's
// format, and parsed (decoded, for a picture) by its reader straight from those bytes. In one run:
// the demo map and a generated map of 400 x 400 cells with 2,000 model instances. The load may cost
// at most 1.6 times the plain work (counter "load_over_plain"); what it spends on making textures
// of the device has no part in the plain work and is inside that margin.
#include <benchmark/benchmark.h>

#include <libdeflate.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/texturecache.h"
#include "bench_target.h"
#include "core/file/filesystem.h"
#include "core/file/memmapfile.h"
#include "core/pack/hpak.h"
#include "core/pack/hpakformat.h"
#include "core/pack/hpakwriter.h"
#include "resources/attrres.h"
#include "resources/bitmapres.h"
#include "resources/gndres.h"
#include "resources/modelres.h"
#include "resources/resourcecache.h"
#include "resources/resourcetextures.h"
#include "resources/worldres.h"
#include "support/gfx_fixture.h"
#include "support/mapset_writers.h"
#include "support/temp_dir.h"

namespace {

constexpr double kLoadOverPlain = 1.6;

// One file as the archive stores it: its data name and its zlib stream.
struct StoredFile {
  std::string name;  // below "data\"
  std::vector<uint8_t> stream;
  uint32_t size = 0;  // inflated
};

struct MapSet {
  std::string description;
  std::vector<kestest::DataFile> files;  // as written
  std::vector<StoredFile> read;          // the files the load reads, as stored
};

// Both maps in one compressed archive, as the demo data is packed, on a recording device.
struct Archive {
  kestest::TempDir dir;
  kestest::RecordingGraphics graphics{800, 600, false};
  MapSet demo, generated;
  bool ok = false;

  Archive() {
    CHPakWriter writer;
    ok = true;
    auto add = [&](std::vector<kestest::DataFile> files, MapSet& set, const std::string& description) {
      for (const kestest::DataFile& f : files)
        ok = writer.AddEntry("data\\" + f.name, f.bytes.data(), f.bytes.size(), 1) && ok;
      set.files = std::move(files);
      set.description = description;
    };
    add(kestest::MakeDemoMap(), demo, kestest::kDemoMapName);
    add(kestest::MakeGeneratedMap("big", 400, 2000, 20), generated, "big.rsw");
    const std::string path = dir.File("maps.hvf");
    ok = ok && writer.Write(path) && InstanceCFileSystem()->AddPack(path.c_str());
    if (!ok) return;
    CMemMapFile file;
    std::vector<HPakRecord> records;
    ok = file.OpenDiskPath(path) && CHPak::ListTable(&file, records);
    std::map<std::string, const HPakRecord*> byName;
    for (const HPakRecord& r : records) byName[r.name] = &r;
    for (MapSet* set : {&demo, &generated}) {
      // What one load reads: the textures are those the texture cache holds after it.
      LoadMap(*set);
      for (const kestest::DataFile& f : set->files) {
        const bool picture = f.name.rfind("texture\\", 0) == 0;
        if (picture && !InstanceCTextureCache()->Find(f.name.substr(8))) continue;
        const auto at = byName.find("data\\" + f.name);
        if (at == byName.end() || !(at->second->flags & hpak::kFlagCompressed)) {
          ok = false;
          continue;
        }
        const HPakRecord& r = *at->second;
        const uint8_t* stored =
            file.Read(static_cast<uint32_t>(r.offset) + hpak::kHeaderSize, static_cast<uint32_t>(r.compressedSize));
        if (!stored) {
          ok = false;
          continue;
        }
        set->read.push_back(
            {f.name, std::vector<uint8_t>(stored, stored + r.compressedSize), static_cast<uint32_t>(r.realSize)});
      }
      UnloadMap();
    }
  }

  // The game's way: the cache's resources, the ground's and the models' textures made on the device.
  static bool LoadMap(const MapSet& set) {
    CResourceCache* cache = InstanceCResourceCache();
    auto* world = dynamic_cast<C3dWorldRes*>(cache->GetRes(set.description.c_str()));
    if (!world || !cache->GetResByString(world->GetAttrFileName())) return false;
    auto* ground = dynamic_cast<CGndRes*>(cache->GetResByString(world->GetGroundFileName()));
    if (!ground) return false;
    for (int i = 0; i < ground->GetTextureCount(); ++i) {
      if (!InstanceCTextureCache()->GetTexture(ground->GetTextureName(i).c_str(), 0, 0)) return false;
    }
    for (const RswModel& placed : world->GetModels()) {
      if (!cache->GetResByString(placed.modelName)) return false;
    }
    return true;
  }
  static void UnloadMap() {
    InstanceCResourceCache()->UnloadAll();
    InstanceCTextureCache()->Clear();
  }
};

Archive& Maps() {
  static Archive archive;
  return archive;
}

bool EndsWith(const std::string& name, const char* tail) {
  const size_t n = std::char_traits<char>::length(tail);
  return name.size() >= n && name.compare(name.size() - n, n, tail) == 0;
}

// The plain way: inflate, then the reader's parse of the bytes (the model's textures are the
// pictures' own files here, not looked up).
bool InflateAndParse(const MapSet& set, libdeflate_decompressor* inflater) {
  IResourceTextures* textures = SetResourceTextures(nullptr);
  bool ok = true;
  std::vector<uint8_t> bytes;
  for (const StoredFile& f : set.read) {
    bytes.resize(f.size + 8);
    size_t written = 0;
    if (libdeflate_zlib_decompress(inflater, f.stream.data(), f.stream.size(), bytes.data(), f.size, &written) !=
            LIBDEFLATE_SUCCESS ||
        written != f.size) {
      ok = false;
      break;
    }
    const uint8_t* data = bytes.data();
    if (EndsWith(f.name, ".rsw")) {
      ok = C3dWorldRes().Parse(data, f.size) && ok;
    } else if (EndsWith(f.name, ".gat")) {
      ok = C3dAttr().Parse(data, f.size) && ok;
    } else if (EndsWith(f.name, ".gnd")) {
      ok = CGndRes().Parse(data, f.size) && ok;
    } else if (EndsWith(f.name, ".rsm")) {
      ok = C3dModelRes().Parse(data, f.size) && ok;
    } else {
      ok = CBitmapRes().DecodeImage(f.name.c_str(), data, f.size, false) && ok;
    }
  }
  SetResourceTextures(textures);
  return ok;
}

void BM_MapLoadAgainstPlain(benchmark::State& state, MapSet Archive::*which) {
  Archive& maps = Maps();
  if (!maps.ok) {
    state.SkipWithError("the map archive could not be made");
    return;
  }
  const MapSet& set = maps.*which;
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  size_t turn = 0;
  double load = 0, plain = 0;
  bool ok = true;
  for (auto _ : state) {
    const auto [work, floor] = TimedInTurns(
        turn,
        [&] {
          const auto t0 = std::chrono::steady_clock::now();
          ok = Archive::LoadMap(set) && ok;
          Archive::UnloadMap();
          return Seconds(std::chrono::steady_clock::now() - t0);
        },
        [&] {
          const auto t0 = std::chrono::steady_clock::now();
          ok = InflateAndParse(set, inflater) && ok;
          return Seconds(std::chrono::steady_clock::now() - t0);
        });
    load += work;
    plain += floor;
  }
  libdeflate_free_decompressor(inflater);
  if (!ok) {
    state.SkipWithError("a file of the map did not load");
    return;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["load_ms"] = load * 1000 / n;
  state.counters["plain_ms"] = plain * 1000 / n;
  state.counters["files"] = static_cast<double>(set.read.size());
  TargetReport report(state);
  report.AtMost("load_over_plain", plain > 0 ? load / plain : 0, kLoadOverPlain);
}

BENCHMARK_CAPTURE(BM_MapLoadAgainstPlain, demo_map, &Archive::demo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapLoadAgainstPlain, generated_400x400_2000_models, &Archive::generated)
    ->Unit(benchmark::kMillisecond);

}  // namespace
