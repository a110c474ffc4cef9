// The audio device on SDL_mixer.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/audio.h"

namespace plat {

namespace {

// The client's volume 0-127 on SDL_mixer's 0-128.
int MixVolume(int volume) { return std::clamp(volume, 0, 127) * MIX_MAX_VOLUME / 127; }

class SdlAudioDevice final : public IAudioDevice {
 public:
  ~SdlAudioDevice() override {
    CloseStream();
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : m_chunks) {
      if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open(const AudioFormat& format) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Uint16 sampleFormat = format.bits == 8 ? AUDIO_U8 : AUDIO_S16SYS;
    if (Mix_OpenAudio(format.rate, sampleFormat, format.channels, 1024) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    return true;
  }

  int AllocateChannels(int count) override {
    int made = Mix_AllocateChannels(std::max(count, 0));
    m_chunks.assign(static_cast<size_t>(made), nullptr);
    return made;
  }

  bool PlaySample(int channel, const uint8_t* image, size_t size, int volume, int pan) override {
    if (!ValidChannel(channel) || !image || size == 0) return false;
    Mix_HaltChannel(channel);
    FreeChunk(channel);
    // The reader is closed here: SDL_mixer leaves it open on some of its refusals.
    SDL_RWops* source = SDL_RWFromConstMem(image, static_cast<int>(size));
    if (!source) return false;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (!chunk) return false;
    m_chunks[static_cast<size_t>(channel)] = chunk;
    Mix_Volume(channel, MixVolume(volume));
    int right = std::clamp(pan, 0, 127) * 254 / 127;
    Mix_SetPanning(channel, static_cast<Uint8>(254 - right), static_cast<Uint8>(right));
    return Mix_PlayChannel(channel, chunk, 0) == channel;
  }

  bool IsChannelPlaying(int channel) override { return ValidChannel(channel) && Mix_Playing(channel) != 0; }

  void StopChannel(int channel) override {
    if (ValidChannel(channel)) Mix_HaltChannel(channel);
  }

  bool OpenStream(const std::string& path, int loopCount, int volume) override {
    CloseStream();
    m_music = Mix_LoadMUS(path.c_str());
    if (!m_music) return false;
    Mix_VolumeMusic(MixVolume(volume));
    // SDL_mixer plays a stream n times for n >= 1 and without end for -1.
    return Mix_PlayMusic(m_music, loopCount == 0 ? -1 : loopCount) == 0;
  }

  void SetStreamVolume(int volume) override { Mix_VolumeMusic(MixVolume(volume)); }

  bool IsStreamPlaying() override { return m_music && Mix_PlayingMusic() != 0; }

  void CloseStream() override {
    if (!m_music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
  }

 private:
  bool ValidChannel(int channel) const { return channel >= 0 && static_cast<size_t>(channel) < m_chunks.size(); }
  // A chunk is freed only once its channel has stopped; halting first makes that so.
  void FreeChunk(int channel) {
    Mix_Chunk*& chunk = m_chunks[static_cast<size_t>(channel)];
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
  }

  std::vector<Mix_Chunk*> m_chunks;
  Mix_Music* m_music = nullptr;
};

}  // namespace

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
  auto device = std::make_unique<SdlAudioDevice>();
  if (!device->Open(format)) {
    // Nothing was opened: the destructor must not close what Open did not open.
    device.release();
    return nullptr;
  }
  return device;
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
