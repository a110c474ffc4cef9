#pragma once
// The videos the build makes for the tests with the ffmpeg program (tests/CMakeLists.txt), read
// from where it put them (KES_TEST_VIDEO_DIR, given to the programs that use them):
//   clip.avi   8 frames of 64 x 48 at 10 a second (raw BGR), with a mono 22,050 Hz PCM tone;
//   clip.mp4   the same picture as MPEG-4 in MP4;
//   wide.avi   one raw frame of 4112 x 16;
//   tone.avi   a PCM tone and no picture;
//   square.avi 50 frames of 256 x 256 at 25 a second (raw BGR) with the tone.
#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kestest {

inline std::vector<uint8_t> TestVideo(const char* name) {
  const std::string text = ReadTextFile(std::string(KES_TEST_VIDEO_DIR "/") + name);
  return {text.begin(), text.end()};
}

// A file that opens as Bink 2 would: its mark and some bytes.
inline std::vector<uint8_t> BinkTwoHeader() {
  std::vector<uint8_t> bytes(256, 0);
  bytes[0] = 'K';
  bytes[1] = 'B';
  bytes[2] = '2';
  bytes[3] = 'j';
  return bytes;
}

}  // namespace kestest
