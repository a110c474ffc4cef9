#pragma once
// The two ring routines many frame-script builders share: the four-ring burst that opens like a
// flower (primitive type 30), the three-arc casting circle under the caster (type 23, or 25) and
// the shock rings round the master (type 132).
// They are the builders ScriptForId12 and ScriptForId54 too, registered in ringroutines.cpp.
#include <cstdint>

class CKesEffect;

// The alpha bases of the usual pair of bursts, the first over the second.
inline constexpr int32_t kBurstAlphaFirst = 45;
inline constexpr int32_t kBurstAlphaSecond = 25;

// On frame 0 only: four rings of type 30 with the alpha base, texture and kind.
void LaunchRingBurst(CKesEffect& effect, int32_t alphaBase, const char* texture, int32_t kind);
// At once: the casting circle of type 23, or type 25 for kind 33 (which then counts as 0).
void LaunchCastingCircle(CKesEffect& effect, const char* texture, int32_t kind);
// On frames 0 and 10 only: four shock rings of type 132, 20 frames apart, at random spins and
// starts, with the alpha and the kind.
void LaunchShockRings(CKesEffect& effect, const char* texture, uint8_t kind, int16_t alpha);
