#pragma once
// The casting circle's art: the blue band of its rings (DATA_DIR/texture/effect/ring_blue.tga, a
// strip the ring quads take in 21 cells) and the chime of a spell beginning
// (DATA_DIR/wav/effect/EF_BeginSpell.wav).
#include <string>

bool WriteCastingCircleArt(const std::string& data);
