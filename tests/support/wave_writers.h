#pragma once
// Writer of wave files (RIFF "WAVE"), in the layout that the wave reader and the audio devices take
// (resources/wave.h, platform/audio.h): one channel at 8,000 samples a second.
#include <cstdint>
#include <string>

namespace kestest {

// The RIFF header, then (with chunkBeforeFormat) an odd-sized "LIST" chunk, the "fmt " chunk of the
// format tag, block alignment and sample bits followed by extra, and the "data" chunk.
std::string MakeWave(uint16_t tag, uint16_t bits, uint16_t blockAlign, const std::string& extra,
                     const std::string& data, bool chunkBeforeFormat = false);

}  // namespace kestest
