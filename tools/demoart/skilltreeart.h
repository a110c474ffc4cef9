#pragma once
// The skill tree's pictures under the interface folder: its top and bottom bars (left, right and a
// middle piece each), the empty cell, the raise button in three states, the Apply button in three
// states, and the basic skill's icon under "item".
#include <string>

// False when a file cannot be written.
bool WriteSkillTreeArt(const std::string& interface);
