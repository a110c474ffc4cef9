#pragma once
// What the chat-layout and world-map data scripts declare, kept for the chat and world-map windows:
// the sub-window presets, the teleport-service destinations of each map and the mini-map positions
// that replace the computed ones.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "windows/mapchat/subchatpresets.h"

struct MapChatScriptTablesData {
  // Filled by "SetSubChatWndList" and "SetSubChatWndOption".
  SubChatPresetListsData SubChatPresetLists;
  // Filled by "AddItmeTokafraServiceMapList" and "AddItmeToExceptionMiniMapPosList".
  std::map<std::string, std::vector<std::string>> kafraServiceMapList;
  std::map<std::string, std::pair<float, float>> exceptionMiniMapPosList;

  // Back to the state before any script ran.
  void Reset() { *this = MapChatScriptTablesData(); }
};
extern MapChatScriptTablesData MapChatScriptTables;
