// The SDL_mixer audio device on SDL's dummy output (no sound card needed).
#include <gtest/gtest.h>

#include <string>

#include "platform/audio.h"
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

}  // namespace
