#include "platform/video.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mpeg_module.h"
#include "support/test_videos.h"

namespace {

using kestest::TestVideo;

TEST(VideoStream, GivesTheFramesTheirTimesAndTheSoundAsPcm) {
  const std::vector<uint8_t> file = TestVideo("clip.avi");
  std::string why;
  auto video = plat::VideoStream::Open(file.data(), file.size(), why);
  ASSERT_NE(video, nullptr) << why;
  EXPECT_EQ(video->Width(), 64);
  EXPECT_EQ(video->Height(), 48);
  EXPECT_EQ(video->SoundRate(), 22050);
  EXPECT_EQ(video->SoundChannels(), 1);
  std::vector<int64_t> times;
  int64_t time = 0, length = 0;
  size_t samples = 0;
  std::vector<int16_t> sound(4096);
  while (video->Next(time, length) == plat::VideoStream::Step::Frame) {
    times.push_back(time);
    EXPECT_EQ(length, 100);
    while (size_t n = video->TakeSound(sound.data(), sound.size())) samples += n;
  }
  EXPECT_EQ(times, (std::vector<int64_t>{0, 100, 200, 300, 400, 500, 600, 700}));
  // 0.8 s of the tone, give or take the container's last block.
  EXPECT_NEAR(static_cast<double>(samples), 0.8 * 22050, 2048);
  EXPECT_EQ(video->Next(time, length), plat::VideoStream::Step::End);
}

TEST(VideoStream, CopiesTheFrameAsOpaqueBgraAndStartsOverOnRewind) {
  const std::vector<uint8_t> file = TestVideo("clip.avi");
  std::string why;
  auto video = plat::VideoStream::Open(file.data(), file.size(), why);
  ASSERT_NE(video, nullptr) << why;
  std::vector<uint8_t> frame(64 * 4 * 48, 0), again(64 * 4 * 48, 0);
  EXPECT_FALSE(video->CopyFrame(frame.data(), 64 * 4, 48));  // nothing decoded yet
  int64_t time = 0, length = 0;
  ASSERT_EQ(video->Next(time, length), plat::VideoStream::Step::Frame);
  ASSERT_TRUE(video->CopyFrame(frame.data(), 64 * 4, 48));
  for (size_t i = 3; i < frame.size(); i += 4) ASSERT_EQ(frame[i], 0xFF) << i;
  EXPECT_FALSE(video->CopyFrame(frame.data(), 64 * 4 - 4, 48));  // rows shorter than the frame
  ASSERT_EQ(video->Next(time, length), plat::VideoStream::Step::Frame);
  ASSERT_TRUE(video->Rewind());
  ASSERT_EQ(video->Next(time, length), plat::VideoStream::Step::Frame);
  EXPECT_EQ(time, 0);
  ASSERT_TRUE(video->CopyFrame(again.data(), 64 * 4, 48));
  EXPECT_EQ(again, frame);
  // A target of fewer rows gets the top ones.
  std::vector<uint8_t> top(64 * 4 * 10, 0);
  ASSERT_TRUE(video->CopyFrame(top.data(), 64 * 4, 10));
  EXPECT_TRUE(std::equal(top.begin(), top.end(), frame.begin()));
}

// Each frame copied gives its own picture, whatever was copied before it: the same as the
// frame's copy from a stream that copies nothing before it.
TEST(VideoStream, EveryFrameCopiedAfterAnotherGivesItsOwnPicture) {
  const std::vector<uint8_t> file = TestVideo("clip.avi");
  std::string why;
  auto video = plat::VideoStream::Open(file.data(), file.size(), why);
  ASSERT_NE(video, nullptr) << why;
  int64_t time = 0, length = 0;
  std::vector<std::vector<uint8_t>> frames;
  while (video->Next(time, length) == plat::VideoStream::Step::Frame) {
    frames.emplace_back(64 * 4 * 48, 0);
    ASSERT_TRUE(video->CopyFrame(frames.back().data(), 64 * 4, 48));
  }
  ASSERT_GE(frames.size(), 2u);
  bool changes = false;
  for (size_t i = 1; i < frames.size(); ++i) changes = changes || frames[i] != frames[0];
  ASSERT_TRUE(changes) << "the clip's pictures differ";
  for (size_t i = 0; i < frames.size(); ++i) {
    auto alone = plat::VideoStream::Open(file.data(), file.size(), why);
    ASSERT_NE(alone, nullptr) << why;
    for (size_t n = 0; n <= i; ++n) ASSERT_EQ(alone->Next(time, length), plat::VideoStream::Step::Frame);
    std::vector<uint8_t> picture(64 * 4 * 48, 0);
    ASSERT_TRUE(alone->CopyFrame(picture.data(), 64 * 4, 48));
    EXPECT_EQ(frames[i], picture) << "frame " << i;
  }
}

struct RefusedCase {
  const char* what;
  std::vector<uint8_t> bytes;
  const char* reason;  // part of the reason given
};

TEST(VideoStream, RefusesWhatItDoesNotPlay) {
  std::vector<uint8_t> riffWave = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E'};
  riffWave.resize(64, 0);
  std::vector<uint8_t> aviStart = TestVideo("clip.avi");
  aviStart.resize(40);
  const RefusedCase cases[] = {
      {"MP4", TestVideo("clip.mp4"), "not a Bink or AVI"},
      {"Bink 2", kestest::BinkTwoHeader(), "Bink 2"},
      {"a wave file", riffWave, "not a Bink or AVI"},
      {"frames above 4096", TestVideo("wide.avi"), "4096"},
      {"no picture", TestVideo("tone.avi"), "no picture"},
      {"nothing", {}, "empty"},
      {"the start of an AVI", aviStart, ""},
  };
  for (const RefusedCase& c : cases) {
    std::string why;
    EXPECT_EQ(plat::VideoStream::Open(c.bytes.data(), c.bytes.size(), why), nullptr) << c.what;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

TEST(VideoStream, ACutFileEndsWithTheFramesItHas) {
  std::vector<uint8_t> file = TestVideo("clip.avi");
  file.resize(file.size() / 2);
  std::string why;
  auto video = plat::VideoStream::Open(file.data(), file.size(), why);
  ASSERT_NE(video, nullptr) << why;
  int frames = 0;
  int64_t time = 0, length = 0;
  plat::VideoStream::Step step;
  while ((step = video->Next(time, length)) == plat::VideoStream::Step::Frame) ++frames;
  EXPECT_GT(frames, 0);
  EXPECT_LT(frames, 8);
}

}  // namespace
