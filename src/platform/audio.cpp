#include "platform/audio.h"

#include <mutex>

#include "platform/log.h"

namespace plat {

namespace {

class NullAudioDevice final : public IAudioDevice {
 public:
  int AllocateChannels(int count) override { return count; }
  bool PlaySample(int, const uint8_t*, size_t, int, int) override { return true; }
  bool IsChannelPlaying(int) override { return false; }
  void StopChannel(int) override {}
  bool OpenStream(const std::string&, int, int) override { return true; }
  void SetStreamVolume(int) override {}
  bool IsStreamPlaying() override { return false; }
  void CloseStream() override {}
};

class NullPcmFeed final : public IPcmFeed {
 public:
  void Push(const int16_t*, size_t) override {}
  void SetPaused(bool) override {}
};

std::mutex g_factoryLock;
AudioDeviceFactory g_factory;

std::unique_ptr<IAudioDevice> OpenDefault(const AudioFormat& format) {
  if (auto device = CreateSdlAudioDevice(format)) return device;
  LogWarning("no audio device could be opened; the client runs without sound");
  return CreateNullAudioDevice();
}

}  // namespace

std::unique_ptr<IPcmFeed> CreateNullPcmFeed() { return std::make_unique<NullPcmFeed>(); }

std::unique_ptr<IPcmFeed> IAudioDevice::OpenPcmFeed(int rate, int channels) {
  if (rate <= 0 || channels < 1 || channels > 2) return nullptr;
  return CreateNullPcmFeed();
}

std::unique_ptr<IAudioDevice> CreateNullAudioDevice() { return std::make_unique<NullAudioDevice>(); }

std::unique_ptr<IAudioDevice> OpenAudioDevice(const AudioFormat& format) {
  AudioDeviceFactory factory;
  {
    std::lock_guard<std::mutex> guard(g_factoryLock);
    factory = g_factory;
  }
  return factory ? factory(format) : OpenDefault(format);
}

void SetAudioDeviceFactory(AudioDeviceFactory factory) {
  std::lock_guard<std::mutex> guard(g_factoryLock);
  g_factory = std::move(factory);
}

}  // namespace plat
