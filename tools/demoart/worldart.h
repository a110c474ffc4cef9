#pragma once
// What the demo map shows beyond the bare characters: a headgear and a weapon for the novice, a
// guide that people talk to and a monster, as sprites and action files under DATA_DIR/sprite.
#include <string>

bool WriteWorldArt(const std::string& data);
