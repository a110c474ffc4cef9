#pragma once
// The videos the build makes for the tests with the ffmpeg program (tests/CMakeLists.txt), in the
// folder "videos" beside the test program (build/tests/videos; the benchmarks, in build/bench, find
// it beside their folder):
//   clip.avi   8 frames of 64 x 48 at 10 a second (raw BGR), with a mono 22,050 Hz PCM tone;
//   clip.mp4   the same picture as MPEG-4 in MP4;
//   wide.avi   one raw frame of 4112 x 16;
//   tone.avi   a PCM tone and no picture;
//   square.avi 50 frames of 256 x 256 at 25 a second (raw BGR) with the tone.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "support/temp_dir.h"

namespace kestest {

inline std::string TestVideoPath(const char* name) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (const std::filesystem::path& folder : {program / "videos", program.parent_path() / "tests" / "videos"}) {
    if (std::filesystem::exists(folder / name, error)) return (folder / name).string();
  }
  return (program / "videos" / name).string();
}

inline std::vector<uint8_t> TestVideo(const char* name) {
  const std::string text = ReadTextFile(TestVideoPath(name));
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
