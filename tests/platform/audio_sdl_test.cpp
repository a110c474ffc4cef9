// The SDL_mixer audio device on SDL's dummy output (no sound card needed).
#include <gtest/gtest.h>

#include <string>

#include "platform/audio.h"
#include "support/log_text.h"
#include "support/temp_dir.h"
#include "support/wave_writers.h"

namespace {

// One second of silence at 8,000 Hz, 16-bit mono.
std::string SilentWave() { return kestest::MakeWave(1, 16, 2, "", std::string(16000, '\0')); }

TEST(SdlAudioDevice, PlaysSamplesAndStreamsOnTheDummyOutput) {
  kestest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto device = plat::CreateSdlAudioDevice({22050, 16, 2});
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->AllocateChannels(16), 16);
  std::string wave = SilentWave();
  const auto* image = reinterpret_cast<const uint8_t*>(wave.data());
  ASSERT_TRUE(device->PlaySample(3, image, wave.size(), 127, 0));
  EXPECT_TRUE(device->IsChannelPlaying(3));
  EXPECT_FALSE(device->IsChannelPlaying(4));
  device->StopChannel(3);
  EXPECT_FALSE(device->IsChannelPlaying(3));
  const uint8_t junk[] = {1, 2, 3, 4};
  EXPECT_FALSE(device->PlaySample(0, junk, sizeof(junk), 100, 64));
  EXPECT_FALSE(device->PlaySample(16, image, wave.size(), 100, 64));  // no such channel

  kestest::TempDir dir;
  EXPECT_FALSE(device->OpenStream(dir.File("missing.wav"), 0, 100));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("music.wav"), wave));
  ASSERT_TRUE(device->OpenStream(dir.File("music.wav"), 0, 100));
  EXPECT_TRUE(device->IsStreamPlaying());
  device->SetStreamVolume(10);
  device->CloseStream();
  EXPECT_FALSE(device->IsStreamPlaying());
}

// Points the loader at one file for the test's life.
class ScopedMixerModulePath {
 public:
  explicit ScopedMixerModulePath(const std::string& path) { plat::SetMixerModulePath(path); }
  ~ScopedMixerModulePath() { plat::SetMixerModulePath(""); }
  ScopedMixerModulePath(const ScopedMixerModulePath&) = delete;
  ScopedMixerModulePath& operator=(const ScopedMixerModulePath&) = delete;
};

// What stands where the module should be: nothing, or a file that is no shared object.
class WithoutTheMixerModule : public testing::TestWithParam<const char*> {};

TEST_P(WithoutTheMixerModule, TheOutputIsUnavailableAndTheDefaultIsSilent) {
  kestest::TempDir dir;
  const std::string path = dir.File("libkes_mixer.so");
  if (GetParam()) {
    ASSERT_TRUE(kestest::WriteTextFile(path, GetParam()));
  }
  ScopedMixerModulePath modulePath(path);
  plat::LogCapture log;
  EXPECT_EQ(plat::CreateSdlAudioDevice({22050, 16, 2}), nullptr);
  auto device = plat::OpenAudioDevice({22050, 16, 2});
  ASSERT_NE(device, nullptr);
  std::string wave = SilentWave();
  EXPECT_TRUE(device->PlaySample(0, reinterpret_cast<const uint8_t*>(wave.data()), wave.size(), 100, 64));
  EXPECT_FALSE(device->IsChannelPlaying(0));
  const std::string notes = kestest::LogText(log);
  EXPECT_NE(notes.find("sound is unavailable: the module libkes_mixer.so was not loaded"), std::string::npos) << notes;
  EXPECT_NE(notes.find(path), std::string::npos) << notes;
  EXPECT_NE(notes.find("runs without sound"), std::string::npos) << notes;
}

INSTANTIATE_TEST_SUITE_P(Files, WithoutTheMixerModule,
                         testing::Values(static_cast<const char*>(nullptr), "not a shared object\n"),
                         [](const auto& info) { return std::string(info.param ? "NotASharedObject" : "Missing"); });

}  // namespace
