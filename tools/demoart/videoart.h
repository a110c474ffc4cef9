#pragma once
// The demo's video, DATA_DIR/video/fountain.bik: the pond's fountain, a looping 64 x 64 water
// animation with a soft tone. No tool writes Bink, so its content is AVI with raw frames and PCM,
// which the client's video player also plays (it tells the kind by the content, not the name).
#include <string>

bool WriteVideoArt(const std::string& data);
