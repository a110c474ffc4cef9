#pragma once
// How often the shadow's files are looked for while the data has none (renderobject_shadow.cpp).
#include <cstdint>

// Frames between two looks for a missing shadow: five seconds at the game's frame rate.
constexpr uint32_t kShadowMissFrames = 300;
