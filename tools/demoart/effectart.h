#pragma once
// The effects' animations of the demo, with their textures beside them in DATA_DIR/texture/effect:
// the red potion's glow that a character shows when it drinks one (빨간포션.str), the light that
// rises over the player at a new level (angel.str, effect 371) and the pale blue ring of a ground
// skill unit (Pneuma1.str to Pneuma3.str), the turning target circle of a ground cast
// (magic_target.tga), the storm kick's blade and cloud textures (storm2.tga, cloud11.tga); beside
// them the heal's wall and spark textures (alpha_down.tga, pok1.tga), and the map smoke's puff in
// DATA_DIR/texture/smoke2.bmp; Provoke's red burst (Provoke.str, effect 67) and its rising tone in
// DATA_DIR/wav/effect/swordman_provoke.wav.
#include <string>

bool WriteEffectArt(const std::string& data);
