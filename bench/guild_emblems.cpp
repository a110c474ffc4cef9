// The emblem names the displays ask for each frame: 300 guilds drawn a frame, of which 100 have no
// file in the emblem folder, for 1,000 frames through CGuildMgr::GetEmblemResName (the version
// look-up, the name, the folder's look-up, the queueing of what is missing) and the manager's frame
// step, against a bare loop that looks the same versions up in a map, builds the same names and
// asks the resource cache for each. Target: the manager takes at most 1.5 times the bare loop
// (counter "x_bare", the median over runs taken in turns).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench_target.h"
#include "context/savedfiles.h"
#include "resources/resourcecache.h"
#include "support/temp_dir.h"
#include "windows/social/guildmgr.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int32_t kGuilds = 300;
constexpr int32_t kMissingEvery = 3;  // every third guild's file is missing: 100 of 300
constexpr int kFrames = 1000;
constexpr int32_t kFirstGuild = 5000;
constexpr double kLimit = 1.5;

int32_t EmblemVersionOf(int32_t guild) { return 1 + guild % 7; }

void WriteStoredEmblems(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (int32_t i = 0; i < kGuilds; ++i) {
    if (i % kMissingEvery == 0) continue;
    const int32_t guild = kFirstGuild + i;
    std::FILE* file = std::fopen((folder + "/" + EmblemFileName("", guild, EmblemVersionOf(guild))).c_str(), "wb");
    if (file) std::fclose(file);
  }
}

void BM_GuildEmblemNames(benchmark::State& state) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  WriteStoredEmblems(dir.File(kEmblemFolderName));
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache) {
    state.SkipWithError("no resource cache");
    return;
  }
  CGuildMgr guilds;
  size_t downloads = 0;
  guilds.m_emblemRequests.SetDownload([&downloads](int32_t, int32_t) { ++downloads; });
  std::map<int32_t, int32_t> versions;
  for (int32_t i = 0; i < kGuilds; ++i) {
    const int32_t guild = kFirstGuild + i;
    guilds.SetEmblemVersion(guild, EmblemVersionOf(guild));
    versions[guild] = EmblemVersionOf(guild);
  }
  std::vector<double> ratios;
  size_t turn = 0;
  size_t found = 0;
  for (auto _ : state) {
    auto viaManager = [&] {
      const auto start = Clock::now();
      for (int frame = 0; frame < kFrames; ++frame) {
        for (int32_t i = 0; i < kGuilds; ++i) benchmark::DoNotOptimize(guilds.GetEmblemResName(kFirstGuild + i));
        guilds.Process();
      }
      return Seconds(Clock::now() - start);
    };
    auto viaBare = [&] {
      const auto start = Clock::now();
      for (int frame = 0; frame < kFrames; ++frame) {
        for (int32_t i = 0; i < kGuilds; ++i) {
          const auto it = versions.find(kFirstGuild + i);
          if (it == versions.end() || it->second <= 0) continue;
          const std::string name = EmblemFileName("", it->first, it->second);
          if (cache->IsResExist(name)) ++found;
        }
      }
      return Seconds(Clock::now() - start);
    };
    const auto [managerTime, bareTime] = TimedInTurns(turn, viaManager, viaBare);
    if (bareTime > 0) ratios.push_back(managerTime / bareTime);
    state.SetIterationTime(managerTime);
  }
  benchmark::DoNotOptimize(found);
  if (downloads == 0) state.SkipWithError("no missing emblem was asked for");
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  TargetReport(state).AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
}

BENCHMARK(BM_GuildEmblemNames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
