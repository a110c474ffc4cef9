#pragma once
// The roulette's pictures under "basic_interface\roullette": the board (a triangle of 42 cells in
// seven stages with the counters' boxes), the start and receive buttons in their normal and
// pressed looks, the stage arrow and the icon that offers the roulette.
#include <string>

// False when a file cannot be written.
bool WriteRouletteArt(const std::string& interface);
// The overlays' animated sprites under "sprite\roullette": a pulsing ring over the start and over
// the receive button, and the blinking stage arrow.
bool WriteRouletteSprites(const std::string& data);
