// The sound mixer module: sample channels and one music stream on SDL_mixer. Built as its own
// shared object and loaded by the client while it starts (see mixer_module.h).
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "platform/mixer_module.h"

struct KesMixer {
  std::vector<Mix_Chunk*> chunks;  // one per channel, null when none is loaded
  Mix_Music* music = nullptr;
};

namespace {

// The client's volume 0-127 on SDL_mixer's 0-128.
int MixVolume(int volume) { return std::clamp(volume, 0, 127) * MIX_MAX_VOLUME / 127; }

bool ValidChannel(const KesMixer* mixer, int channel) {
  return channel >= 0 && static_cast<size_t>(channel) < mixer->chunks.size();
}

// A chunk is freed only once its channel has stopped; halting first makes that so.
void FreeChunk(KesMixer* mixer, int channel) {
  Mix_Chunk*& chunk = mixer->chunks[static_cast<size_t>(channel)];
  if (chunk) Mix_FreeChunk(chunk);
  chunk = nullptr;
}

KesMixer* Open(int rate, int bits, int channels) {
  const Uint16 sampleFormat = bits == 8 ? AUDIO_U8 : AUDIO_S16SYS;
  if (Mix_OpenAudio(rate, sampleFormat, channels, 1024) != 0) return nullptr;
  return new KesMixer;
}

void CloseStream(KesMixer* mixer) {
  if (!mixer->music) return;
  Mix_HaltMusic();
  Mix_FreeMusic(mixer->music);
  mixer->music = nullptr;
}

void Close(KesMixer* mixer) {
  if (!mixer) return;
  CloseStream(mixer);
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : mixer->chunks) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  delete mixer;
}

const char* LastError() { return Mix_GetError(); }

int AllocateChannels(KesMixer* mixer, int count) {
  const int made = Mix_AllocateChannels(std::max(count, 0));
  mixer->chunks.assign(static_cast<size_t>(std::max(made, 0)), nullptr);
  return made;
}

int PlaySample(KesMixer* mixer, int channel, const uint8_t* image, size_t size, int volume, int pan) {
  if (!ValidChannel(mixer, channel) || !image || size == 0 || size > 0x7FFFFFFF) return 0;
  Mix_HaltChannel(channel);
  FreeChunk(mixer, channel);
  // The reader is closed here: SDL_mixer leaves it open on some of its refusals.
  SDL_RWops* source = SDL_RWFromConstMem(image, static_cast<int>(size));
  if (!source) return 0;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
  SDL_RWclose(source);
  if (!chunk) return 0;
  mixer->chunks[static_cast<size_t>(channel)] = chunk;
  Mix_Volume(channel, MixVolume(volume));
  const int right = std::clamp(pan, 0, 127) * 254 / 127;
  Mix_SetPanning(channel, static_cast<Uint8>(254 - right), static_cast<Uint8>(right));
  return Mix_PlayChannel(channel, chunk, 0) == channel ? 1 : 0;
}

int IsChannelPlaying(KesMixer* mixer, int channel) {
  return ValidChannel(mixer, channel) && Mix_Playing(channel) != 0 ? 1 : 0;
}

void StopChannel(KesMixer* mixer, int channel) {
  if (ValidChannel(mixer, channel)) Mix_HaltChannel(channel);
}

int OpenStream(KesMixer* mixer, const char* path, int loopCount, int volume) {
  CloseStream(mixer);
  if (!path) return 0;
  mixer->music = Mix_LoadMUS(path);
  if (!mixer->music) return 0;
  Mix_VolumeMusic(MixVolume(volume));
  // SDL_mixer plays a stream n times for n >= 1 and without end for -1.
  return Mix_PlayMusic(mixer->music, loopCount == 0 ? -1 : loopCount) == 0 ? 1 : 0;
}

void SetStreamVolume(KesMixer*, int volume) { Mix_VolumeMusic(MixVolume(volume)); }

int IsStreamPlaying(KesMixer* mixer) { return mixer->music && Mix_PlayingMusic() != 0 ? 1 : 0; }

constexpr KesMixerApi kApi = {Open,        Close,      LastError,       AllocateChannels, PlaySample, IsChannelPlaying,
                              StopChannel, OpenStream, SetStreamVolume, IsStreamPlaying,  CloseStream};

}  // namespace

extern "C" [[gnu::visibility("default")]] const KesMixerApi* kes_mixer_api(uint32_t version) {
  return version == plat::kMixerApiVersion ? &kApi : nullptr;
}
