#pragma once
// The context's map queries for code that needs no more of the context; each calls the one
// context's own (contextaccess.cpp), which must be made.
#include <cstdint>
#include <string>
#include <vector>

std::string ContextGetMapDisplayName(const std::string& mapName);
// The current map's properties (m_mapPropertyType's row): the value, or null when the table
// holds none.
const int32_t* ContextGetMapProperty7();
const int32_t* ContextGetMapProperty8();
const int32_t* ContextGetMapProperty9();
const int32_t* ContextGetMapProperty15();
const int32_t* ContextGetMapProperty16();
const int32_t* ContextGetMapProperty17();
const int32_t* ContextGetMapProperty18();
const int32_t* ContextGetCurrentMapProperty();
// Rule flags of the current map, the world's second and third (the team-score overlay shows while
// flag B is 1; the emblem window shows emblems while A is set and B clear).
int ContextGetMapRuleFlagA();
int ContextGetMapRuleFlagB();
const char* ContextGetMapBgmName(const std::string& mapName);
const char* ContextToRswName(const std::string& mapName);
const std::vector<std::string>& ContextGetFogParameterEntry(const std::string& mapName, int32_t& found);
bool ContextIsIndoorMap(const std::string& mapName);
// The nine view-point texts of the map, found 1; else nine empty texts and found 0.
const std::vector<std::string>& ContextGetViewPointEntry(const char* mapName, int32_t& found);
