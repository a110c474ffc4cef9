#pragma once
// The demo's dropped item and the level-up sound: the jellopy lying on the ground (item 909, whose
// sprite name the demo's item tables give), DATA_DIR/sprite/아이템/jellopy.spr and .act, and the
// chime a new level plays, DATA_DIR/wav/levelup.wav.
#include <string>

bool WriteItemArt(const std::string& data);
