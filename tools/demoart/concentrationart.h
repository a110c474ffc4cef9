#pragma once
// The concentration (effect 218) of the demo: its white ring at the feet (집중.str with its
// texture, DATA_DIR/texture/effect) and its chime (DATA_DIR/wav/effect/ac_concentration.wav). The
// light pillar it launches takes the heal's alpha_down.tga.
#include <string>

bool WriteConcentrationArt(const std::string& data);
