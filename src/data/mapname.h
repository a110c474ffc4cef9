#pragma once
// Map names of instanced copies: a copy's name carries a three-character prefix and a one-digit
// number before its last '@' ("abc1@xyz" is a copy of "1@xyz"). Per-map look-ups drop the prefix
// so that every copy finds the entry of its base map.
#include <string>

// The name without the three characters that start four places before its last '@', when that '@'
// stands at position 4 or later; otherwise the name unchanged.
std::string NormalizeInstancedMapName(const std::string& mapName);
