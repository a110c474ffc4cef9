// The navigation's target search over 300 maps with 6,000 NPCs and monsters: "$$all" and a two-word
// name query against the floor of the same work done plainly, a loop of substring tests over the
// same names folded to lower-case UTF-16 ahead. Target: at most twice the floor's time (x_bare).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench_target.h"
#include "data/msgstringtable.h"
#include "navigation/navimgr.h"
#include "platform/codepage.h"

namespace {

constexpr int32_t kMaps = 300;
constexpr int32_t kObjectsPerMap = 20;  // ten NPCs and ten monsters

std::string NameOf(const char* kind, int32_t map, int32_t i) {
  return std::string(kind) + " Name" + std::to_string(map) + " Number" + std::to_string(i * 7 + map);
}

std::u16string Folded(const std::string& text) {
  std::u16string wide = plat::CodePageToUtf16(text, 0);
  for (char16_t& c : wide) c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
  return wide;
}

struct SearchWorld {
  std::vector<std::u16string> names;  // the floor's copy of every searched name

  SearchWorld() {
    SetMsgStringForTest(2322, "$$");
    SetMsgStringForTest(2323, "$$lv");
    SetMsgStringForTest(2324, "~");
    SetMsgStringForTest(2325, "$$all");
    if (!InstanceCNaviMgr()) CNaviMgr::CreateInstance();
    CNaviMgr& navigation = *InstanceCNaviMgr();
    navigation.ClearGraph();
    for (int32_t m = 0; m < kMaps; ++m) {
      const std::string mapName = "map_" + std::to_string(m);
      auto map = std::make_unique<CNaviMapInfo>(m, mapName, "Shown " + mapName, 200, 200, 5001);
      names.push_back(Folded(mapName + " Shown " + mapName + " "));
      for (int32_t i = 0; i < kObjectsPerMap / 2; ++i) {
        const std::string npc = NameOf("Npc", m, i);
        const std::string mob = NameOf("Mob", m, i);
        map->AddNpc(std::make_unique<CNavi_Object>(100, 55, npc.c_str(), "", i, i, map.get()));
        map->AddMob(std::make_unique<CNavi_Object>(300, 1002, mob.c_str(), "MOB", i, i, map.get()));
        names.push_back(Folded(npc));
        names.push_back(Folded(mob));
      }
      map->FoldSearchNames();
      navigation.AddMap(std::move(map));
    }
  }
};

SearchWorld& World() {
  static SearchWorld world;
  return world;
}

size_t FloorMatches(const std::vector<std::u16string>& names, const std::vector<std::u16string>& words) {
  size_t found = 0;
  for (const std::u16string& name : names) {
    bool all = true;
    for (const std::u16string& word : words) all = all && name.find(word) != std::u16string::npos;
    found += all ? 1 : 0;
  }
  return found;
}

void BM_NaviSearchAgainstBareLoop(benchmark::State& state, const char* query) {
  SearchWorld& world = World();
  std::vector<std::u16string> words;
  const std::string text = query;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.push_back(Folded(text.substr(at, end - at)));
    at = end + 1;
  }
  const auto timed = [](auto run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return Seconds(std::chrono::steady_clock::now() - start);
  };
  TimeAgainstFloor(
      state,
      [&] {
        return timed([&] {
          InstanceCNaviMgr()->SearchTargets(query, 0);
          benchmark::DoNotOptimize(InstanceCNaviMgr()->GetTargets().size());
        });
      },
      [&] { return timed([&] { benchmark::DoNotOptimize(FloorMatches(world.names, words)); }); }, 2.0);
}

BENCHMARK_CAPTURE(BM_NaviSearchAgainstBareLoop, all, "$$all")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NaviSearchAgainstBareLoop, two_words, "NAME12 number9")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
