#pragma once
// The world map's data-script functions: the teleport-service destinations of each map and the
// mini-map positions that replace the computed ones.
#include <map>
#include <string>
#include <utility>
#include <vector>

// Filled by the scripts' "AddItmeTokafraServiceMapList" and "AddItmeToExceptionMiniMapPosList".
extern std::map<std::string, std::vector<std::string>> kafraServiceMapList;
extern std::map<std::string, std::pair<float, float>> exceptionMiniMapPosList;
