#pragma once
// What the world-map data scripts declare, kept for the world-map windows: the teleport-service
// destinations of each map and the mini-map positions that replace the computed ones.
#include <map>
#include <string>
#include <utility>
#include <vector>

struct MapChatScriptTablesData {
  // Filled by "AddItmeTokafraServiceMapList" and "AddItmeToExceptionMiniMapPosList".
  std::map<std::string, std::vector<std::string>> kafraServiceMapList;
  std::map<std::string, std::pair<float, float>> exceptionMiniMapPosList;

  // Back to the state before any script ran.
  void Reset() { *this = MapChatScriptTablesData(); }
};
extern MapChatScriptTablesData MapChatScriptTables;
