#pragma once
// The weather a map starts with at entry, by its scene name: the effects switch decides most rules
// (the sky of a few maps starts whatever it says), the Christmas maps start snow or let the current
// weather end, one town shows fireworks in two services. Map entry hands it to the weather manager.
#include <cstdint>
#include <string>
#include <vector>

struct MapEntryWeather {
  bool startSnow = false;
  // The current weather effect is let to end (a Christmas map with the effects off).
  bool endCurrent = false;
  // Weather kinds started in this order.
  std::vector<uint8_t> kinds;
  bool fireworks = false;
  bool operator==(const MapEntryWeather&) const = default;
};

MapEntryWeather GetMapEntryWeather(const std::string& mapName, bool effectsOn, int32_t serviceType);
