#pragma once
// The map-weather table: which weather a map shows, filled from "etcinfo.txt".
//
// Minimal form: the table only; the weather itself is drawn by the game mode later.
#include <string>
#include <utility>
#include <vector>

// Adds a pair (both names lower-cased by the caller).
void AddMapWeather(const char* mapName, const char* weatherName);
const std::vector<std::pair<std::string, std::string>>& GetMapWeatherTable();
