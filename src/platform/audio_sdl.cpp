// The audio device on SDL_mixer, through the sound mixer module (see mixer_module.h for why it is
// a module). Without the module the device does not open and the client runs silent.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clientmodule.h"
#include "platform/log.h"
#include "platform/mixer_module.h"
#include "platform/sdl_subsystems.h"

namespace plat {

namespace {

std::mutex g_modulePathLock;
std::string g_modulePath;  // empty: the standard places

std::vector<std::string> MixerModulePaths() {
  std::lock_guard<std::mutex> guard(g_modulePathLock);
  if (!g_modulePath.empty()) return {g_modulePath};
  return ClientModulePaths(kMixerModuleFile, KES_MIXER_MODULE_BUILT);
}

// Null with the reason in `why` when no module loads.
const KesMixerApi* LoadMixerModule(std::string& why) {
  const KesMixerApi* api = nullptr;
  LoadClientModule(
      MixerModulePaths(),
      [&](void* handle) {
        auto entry = reinterpret_cast<KesMixerApiFn>(dlsym(handle, kMixerApiSymbol));
        api = entry ? entry(kMixerApiVersion) : nullptr;
        return api != nullptr;
      },
      "not the sound mixer module of this client", why);
  return api;
}

// A video's sound on an output of its own beside the mixer's, fed through SDL's queue.
class SdlPcmFeed final : public IPcmFeed {
 public:
  explicit SdlPcmFeed(SDL_AudioDeviceID device) : m_device(device) {}
  ~SdlPcmFeed() override { SDL_CloseAudioDevice(m_device); }
  SdlPcmFeed(const SdlPcmFeed&) = delete;
  SdlPcmFeed& operator=(const SdlPcmFeed&) = delete;

  void Push(const int16_t* samples, size_t count) override {
    if (!samples || count == 0 || count > (size_t{1} << 24)) return;
    m_scaled.resize(count);
    const int volume = GetVolume();
    for (size_t i = 0; i < count; ++i) {
      m_scaled[i] = static_cast<int16_t>(std::clamp(samples[i] * volume / kFullVolume, -32768, 32767));
    }
    SDL_QueueAudio(m_device, m_scaled.data(), static_cast<Uint32>(count * sizeof(int16_t)));
  }
  void SetPaused(bool paused) override { SDL_PauseAudioDevice(m_device, paused ? 1 : 0); }

 private:
  SDL_AudioDeviceID m_device;
  std::vector<int16_t> m_scaled;
};

class MixerAudioDevice final : public IAudioDevice {
 public:
  MixerAudioDevice(const KesMixerApi& api, KesMixer* mixer) : m_api(api), m_mixer(mixer) {}
  ~MixerAudioDevice() override {
    m_api.close(m_mixer);
    StopSdlSubsystem(SDL_INIT_AUDIO);
  }
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  int AllocateChannels(int count) override { return m_api.allocateChannels(m_mixer, count); }
  bool PlaySample(int channel, const uint8_t* image, size_t size, int volume, int pan) override {
    return m_api.playSample(m_mixer, channel, image, size, volume, pan) != 0;
  }
  bool IsChannelPlaying(int channel) override { return m_api.isChannelPlaying(m_mixer, channel) != 0; }
  void StopChannel(int channel) override { m_api.stopChannel(m_mixer, channel); }
  bool OpenStream(const std::string& path, int loopCount, int volume) override {
    return m_api.openStream(m_mixer, path.c_str(), loopCount, volume) != 0;
  }
  void SetStreamVolume(int volume) override { m_api.setStreamVolume(m_mixer, volume); }
  bool IsStreamPlaying() override { return m_api.isStreamPlaying(m_mixer) != 0; }
  void CloseStream() override { m_api.closeStream(m_mixer); }

  std::unique_ptr<IPcmFeed> OpenPcmFeed(int rate, int channels) override {
    if (rate <= 0 || channels < 1 || channels > 2) return nullptr;
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16LSB;
    want.channels = static_cast<Uint8>(channels);
    want.samples = 1024;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
      LogWarning("a video plays without sound: %s", SDL_GetError());
      return CreateNullPcmFeed();
    }
    SDL_PauseAudioDevice(device, 0);
    return std::make_unique<SdlPcmFeed>(device);
  }

 private:
  const KesMixerApi& m_api;
  KesMixer* m_mixer;
};

}  // namespace

void SetMixerModulePath(const std::string& path) {
  std::lock_guard<std::mutex> guard(g_modulePathLock);
  g_modulePath = path;
}

void WritePcmHeader(uint8_t* header, int channels, int rate, uint32_t dataLength) {
  auto put16 = [&](int at, uint32_t v) {
    header[at] = static_cast<uint8_t>(v);
    header[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  auto put32 = [&](int at, uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  uint32_t blockAlign = static_cast<uint32_t>(channels) * 2;
  std::memcpy(header, "RIFF", 4);
  put32(4, 36 + dataLength);
  std::memcpy(header + 8, "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, static_cast<uint32_t>(channels));
  put32(24, static_cast<uint32_t>(rate));
  put32(28, static_cast<uint32_t>(rate) * blockAlign);
  put16(32, blockAlign);
  put16(34, 16);
  std::memcpy(header + 36, "data", 4);
  put32(40, dataLength);
}

std::unique_ptr<IAudioDevice> CreateSdlAudioDevice(const AudioFormat& format) {
  std::string why;
  const KesMixerApi* api = LoadMixerModule(why);
  if (!api) {
    LogError("sound is unavailable: the module %s was not loaded:%s", kMixerModuleFile, why.c_str());
    return nullptr;
  }
  if (!StartSdlSubsystem(SDL_INIT_AUDIO)) {
    LogWarning("sound is unavailable: SDL's audio did not start: %s", SDL_GetError());
    return nullptr;
  }
  KesMixer* mixer = api->open(format.rate, format.bits, format.channels);
  if (!mixer) {
    LogWarning("sound is unavailable: the audio output did not open: %s", api->lastError());
    StopSdlSubsystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<MixerAudioDevice>(*api, mixer);
}

bool DecodeAdpcmWave(const uint8_t* image, size_t size, std::vector<uint8_t>& pcm) {
  if (!image || size == 0 || size > 0x7FFFFFFF) return false;
  SDL_AudioSpec wave;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(image, static_cast<int>(size)), 1, &wave, &samples, &length)) return false;
  int bits = SDL_AUDIO_BITSIZE(wave.format);
  bool plainPcm = bits == 16 && !SDL_AUDIO_ISFLOAT(wave.format) && !SDL_AUDIO_ISBIGENDIAN(wave.format);
  if (plainPcm) {
    pcm.resize(44 + static_cast<size_t>(length));
    WritePcmHeader(pcm.data(), wave.channels, wave.freq, length);
    if (length) std::memcpy(pcm.data() + 44, samples, length);
  }
  SDL_FreeWAV(samples);
  return plainPcm;
}

}  // namespace plat
