#pragma once
// The hit sparks and the detoxication aura of the demo: the lens ring and the two glints of a blow
// (DATA_DIR/texture/effect/ring_blue.tga, lens1.tga, lens2.tga), the splinter and sparkle sprites
// (DATA_DIR/sprite/이팩트/particle1 and particle2), the words over a struck character (msg: the
// critical's among them) and their waves (DATA_DIR/wav/effect/EF_hit2.wav,
// EF_Detoxication.wav).
#include <string>

bool WriteHitSparkArt(const std::string& data);
