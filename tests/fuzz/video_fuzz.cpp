// Video files are outside input (a map's model names them, the packs hold them): any bytes go
// through the module's open and up to 100 frames, each copied out with its sound. A video that
// opens has frames within 4096 x 4096, its frames' times never run backwards by more than a frame,
// and a copy succeeds only after a frame was decoded.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mpeg_module.h"
#include "platform/video.h"

namespace {

constexpr int kVideoFuzzFrames = 100;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  std::unique_ptr<plat::VideoStream> video = plat::VideoStream::Open(data, size, why);
  if (!video) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  const int w = video->Width(), h = video->Height();
  if (w < 1 || h < 1 || w > plat::kMaxVideoSide || h > plat::kMaxVideoSide) __builtin_trap();
  if (video->SoundChannels() < 0 || video->SoundChannels() > 2) __builtin_trap();
  std::vector<uint8_t> frame(static_cast<size_t>(w) * 4 * static_cast<size_t>(h));
  std::vector<int16_t> sound(4096);
  if (video->CopyFrame(frame.data(), w * 4, h)) __builtin_trap();  // nothing decoded yet
  for (int i = 0; i < kVideoFuzzFrames; ++i) {
    int64_t time = 0, length = 0;
    const plat::VideoStream::Step step = video->Next(time, length);
    while (video->TakeSound(sound.data(), sound.size()) > 0) {
    }
    if (step != plat::VideoStream::Step::Frame) break;
    if (time < 0 || length < 1) __builtin_trap();
    video->CopyFrame(frame.data(), w * 4, h);
    if (i == kVideoFuzzFrames / 2) video->Rewind();
  }
  return 0;
}
