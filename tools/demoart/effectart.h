#pragma once
// The class effects' animations of the demo: the red potion's glow that a character shows when it
// drinks one, DATA_DIR/texture/effect/빨간포션.str with its textures beside it, and the pale blue
// ring of a ground skill unit, Pneuma1.str to Pneuma3.str.
#include <string>

bool WriteEffectArt(const std::string& data);
