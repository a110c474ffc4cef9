#pragma once
// The map-weather table: which weather a map shows, filled from "etcinfo.txt".
//
// Only the table exists yet; drawing the weather is missing until the game mode shows maps.
#include <string>
#include <utility>
#include <vector>

// Adds a pair (both names lower-cased by the caller).
void AddMapWeather(const char* mapName, const char* weatherName);
const std::vector<std::pair<std::string, std::string>>& GetMapWeatherTable();
