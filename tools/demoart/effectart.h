#pragma once
// The effects' animations of the demo, with their textures beside them in DATA_DIR/texture/effect:
// the red potion's glow that a character shows when it drinks one (빨간포션.str), the light that
// rises over the player at a new level (angel.str, effect 371) and the pale blue ring of a ground
// skill unit (Pneuma1.str to Pneuma3.str), and the storm kick's blade and cloud textures (storm2.tga,
// cloud11.tga).
#include <string>

bool WriteEffectArt(const std::string& data);
