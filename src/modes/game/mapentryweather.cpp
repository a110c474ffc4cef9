#include "modes/game/mapentryweather.h"

#include <initializer_list>

#include "modes/game/gamemodeapi.h"

namespace {

// A row names maps by their scene name as given (raw) or without an instance copy's number (base).
struct WeatherKindRow {
  std::initializer_list<const char*> raw;
  std::initializer_list<const char*> base;
  std::initializer_list<uint8_t> kinds;
  bool whateverTheSwitch;
};

// The sky rows: the first row that names the map decides.
const WeatherKindRow kWeatherSkyRows[] = {
    {{"gef_fild07.rsw", "mjolnir_01.rsw"}, {}, {0}, false},
    {{"yuno.rsw", "gonryun.rsw", "gon_dun02.rsw", "ra_temsky.rsw", "que_temsky.rsw", "sch_gld.rsw", "bat_fild02.rsw",
      "bat_b01.rsw", "bat_b02.rsw", "bat_b03.rsw", "bat_b04.rsw", "bat_b05.rsw", "gld2_ald.rsw", "2009kwc_03.rsw",
      "2009kwc_07.rsw", "sky1.rsw"},
     {"air_evt.rsw"},
     {1},
     false},
    {{"valkyrie.rsw", "kwc01.rsw", "himinn.rsw", "que_qsch01.rsw", "que_qsch02.rsw", "que_qsch03.rsw", "que_qsch04.rsw",
      "que_qsch05.rsw", "que_qaru01.rsw", "que_qaru02.rsw", "que_qaru03.rsw", "que_qaru04.rsw", "que_qaru05.rsw"},
     {},
     {2},
     false},
    {{"einbroch.rsw"}, {}, {3}, false},
    {{"thana_boss.rsw", "moc_fild22.rsw", "moc_fild22b.rsw"}, {}, {5}, false},
    {{"airplane.rsw", "airplane_01.rsw"}, {}, {4}, false},
    {{"bif_fild01.rsw", "bif_fild02.rsw", "bif_dun01.rsw", "ecl_fild01.rsw", "dali.rsw", "dali02.rsw", "d_mond03.rsw"},
     {},
     {9},
     false},
    {{"t_crack.rsw"}, {}, {11, 9}, true},
    {{"first_sp.rsw"}, {}, {15}, false},
};

// Instance copies by the part after their three-character number; `last` ends the search.
struct WeatherInstanceRow {
  const char* part;
  uint8_t kind;
  bool last;
};
const WeatherInstanceRow kWeatherInstanceRows[] = {{"6@tower", 7, true}, {"5@tower", 8, true}, {"1@mist", 9, false}};

const std::initializer_list<const char*> kChristmasMaps = {"xmas_fild01.rsw", "xmas.rsw"};
constexpr const char* kFireworksMap = "comodo.rsw";
const std::initializer_list<int32_t> kFireworksServices = {8, 9};

bool NamedIn(std::initializer_list<const char*> names, const std::string& name) {
  for (const char* n : names) {
    if (name == n) return true;
  }
  return false;
}

bool IsInstanceOf(const std::string& mapName, const std::string& part) {
  return mapName.size() >= 3 + part.size() && mapName.compare(3, part.size(), part) == 0;
}

}  // namespace

MapEntryWeather GetMapEntryWeather(const std::string& mapName, bool effectsOn, int32_t serviceType) {
  MapEntryWeather weather;
  if (NamedIn(kChristmasMaps, mapName)) (effectsOn ? weather.startSnow : weather.endCurrent) = true;
  const std::string base = GetBaseMapName(mapName);
  for (const WeatherKindRow& row : kWeatherSkyRows) {
    if (!NamedIn(row.raw, mapName) && !NamedIn(row.base, base)) continue;
    if (effectsOn || row.whateverTheSwitch) weather.kinds.insert(weather.kinds.end(), row.kinds);
    break;
  }
  if (!effectsOn) return weather;
  for (const WeatherInstanceRow& row : kWeatherInstanceRows) {
    if (!IsInstanceOf(mapName, row.part)) continue;
    weather.kinds.push_back(row.kind);
    if (row.last) break;
  }
  for (const int32_t service : kFireworksServices) {
    if (mapName == kFireworksMap && serviceType == service) weather.fireworks = true;
  }
  return weather;
}
