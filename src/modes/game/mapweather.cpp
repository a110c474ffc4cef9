#include "modes/game/mapweather.h"

namespace {
std::vector<std::pair<std::string, std::string>> g_mapWeather;
}

void AddMapWeather(const char* mapName, const char* weatherName) {
  g_mapWeather.emplace_back(mapName ? mapName : "", weatherName ? weatherName : "");
}

const std::vector<std::pair<std::string, std::string>>& GetMapWeatherTable() { return g_mapWeather; }
