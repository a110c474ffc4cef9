// Four map videos of 256 x 256 stepped over 300 world ticks of 40 ms (a new frame every tick, each
// copied into its texture), against the floor of that work done plainly: the same four videos
// decoded frame by frame through the video module and each frame uploaded into a texture, the
// streams rewound at their ends. Target: at most 1.5 times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "3dlib/videocache.h"
#include "bench_target.h"
#include "platform/clock.h"
#include "platform/video.h"
#include "recording_setup.h"
#include "support/image_writers.h"
#include "support/temp_dir.h"
#include "support/test_videos.h"

namespace {

constexpr int kVideos = 4;
constexpr int kTicks = 300;
constexpr uint32_t kTickMs = 40;
constexpr int kSide = 256;
constexpr double kMostOverBare = 1.5;

using Clock = std::chrono::steady_clock;

std::string VideoName(int i) { return "bench" + std::to_string(i) + ".bik"; }

void BM_VideoCacheUpdate(benchmark::State& state) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  const std::vector<uint8_t> file = kestest::TestVideo("square.avi");
  for (int i = 0; i < kVideos; ++i) kestest::WriteDataFile(dir.Path(), "video\\" + VideoName(i), file);
  RecordingSetup setup(800, 600);
  plat::FakeClock fake(1000);
  plat::SetClock(&fake);
  {
    std::vector<std::unique_ptr<CTexture>> textures;
    for (int i = 0; i < kVideos; ++i) textures.push_back(std::make_unique<CTexture>(kSide, kSide, kTextureA8R8G8B8));
    CVideoCache cache;
    cache.SetTextureLookup([&](const std::string& name) {
      for (int i = 0; i < kVideos; ++i) {
        if (name == VideoName(i)) return textures[static_cast<size_t>(i)].get();
      }
      return static_cast<CTexture*>(nullptr);
    });
    for (int i = 0; i < kVideos; ++i) {
      if (!cache.Acquire(VideoName(i).c_str())) state.SkipWithError("a video did not open");
    }
    const CVec3 listener{0, 0, 0};
    // The floor: the module's streams and a frame buffer of their own.
    std::vector<std::unique_ptr<plat::VideoStream>> streams;
    std::string why;
    for (int i = 0; i < kVideos; ++i) streams.push_back(plat::VideoStream::Open(file.data(), file.size(), why));
    std::vector<uint32_t> pixels(static_cast<size_t>(kSide) * kSide);
    std::vector<int16_t> sound(8192);
    const auto bare = [&] {
      const auto t0 = Clock::now();
      for (int tick = 0; tick < kTicks; ++tick) {
        for (int i = 0; i < kVideos; ++i) {
          plat::VideoStream& s = *streams[static_cast<size_t>(i)];
          int64_t time = 0, length = 0;
          if (s.Next(time, length) != plat::VideoStream::Step::Frame) {
            s.Rewind();
            s.Next(time, length);
          }
          while (s.TakeSound(sound.data(), sound.size()) > 0) {
          }
          s.CopyFrame(reinterpret_cast<uint8_t*>(pixels.data()), kSide * 4, kSide);
          textures[static_cast<size_t>(i)]->Upload(0, 0, kSide, kSide, pixels.data(), false, kSide);
        }
      }
      return Seconds(Clock::now() - t0);
    };
    const auto work = [&] {
      const auto t0 = Clock::now();
      for (int tick = 0; tick < kTicks; ++tick) {
        cache.Update(&listener, 100);
        fake.Advance(kTickMs);
      }
      return Seconds(Clock::now() - t0);
    };
    TimeAgainstFloor(state, work, bare, kMostOverBare);
  }
  plat::SetClock(nullptr);
  InstanceCTextureCache()->Clear();
}
BENCHMARK(BM_VideoCacheUpdate)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
