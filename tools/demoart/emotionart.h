#pragma once
// The emotions shown over a character's head: "!" (action 0) and "?" (action 1) in a white speech
// bubble, six motions each that pop the bubble up and let it settle, as one sprite and its action
// file under DATA_DIR/sprite/이팩트/emotion.
#include <string>

bool WriteEmotionArt(const std::string& data);
