#pragma once
// The interface of the sound mixer module. SDL_mixer brings some twenty shared libraries of its own
// (codecs, synthesisers); the client loads the module, and with it those libraries, off the main
// thread while it starts, so the window and the first frame never wait for them. Plain C types
// only: the module is a separate shared object.
#include <cstddef>
#include <cstdint>

extern "C" {

// One open output, owned by the module.
struct KesMixer;

// Volumes are on the client's scale 0 to 127, pan from 0 (left) over 64 to 127 (right). Answers of
// type int are 1 for yes and 0 for no, except allocateChannels (the channels made).
struct KesMixerApi {
  // Opens the output (SDL's audio subsystem must be started); null when it cannot, with the reason
  // in lastError.
  KesMixer* (*open)(int rate, int bits, int channels);
  void (*close)(KesMixer* mixer);
  const char* (*lastError)();
  int (*allocateChannels)(KesMixer* mixer, int count);
  int (*playSample)(KesMixer* mixer, int channel, const uint8_t* image, size_t size, int volume, int pan);
  int (*isChannelPlaying)(KesMixer* mixer, int channel);
  void (*stopChannel)(KesMixer* mixer, int channel);
  int (*openStream)(KesMixer* mixer, const char* path, int loopCount, int volume);
  void (*setStreamVolume)(KesMixer* mixer, int volume);
  int (*isStreamPlaying)(KesMixer* mixer);
  void (*closeStream)(KesMixer* mixer);
};

// The module's table for the interface version the client was built with; null for another one,
// so a stale module beside a newer client is refused rather than called wrongly.
using KesMixerApiFn = const KesMixerApi* (*)(uint32_t version);
}

namespace plat {

inline constexpr char kMixerModuleFile[] = "libkes_mixer.so";
inline constexpr char kMixerApiSymbol[] = "kes_mixer_api";
inline constexpr uint32_t kMixerApiVersion = 1;

}  // namespace plat
