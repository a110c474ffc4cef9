#pragma once
// The guarding shield's art: its tile (DATA_DIR/texture/effect/guardK.tga, pale blue with a bright
// rim), the faint white tile of its outer shell (guardK2.tga) and its chime
// (DATA_DIR/wav/effect/kyrie_guard.wav).
#include <string>

bool WriteGuardShieldArt(const std::string& data);
