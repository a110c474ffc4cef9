#pragma once
// The colour the back buffer is cleared with on a map: the sky of the open maps, the dark of the
// dungeons. Most maps keep black without alpha.
#include <cstdint>
#include <string>

uint32_t GetMapClearColor(const std::string& mapName);
