#pragma once
// The sound output of the client: numbered sample channels that each play one wave file image with
// a volume and a pan, and one music stream read from a file, with a volume.
//
// Volumes are on the client's scale 0 to 127; pan runs from 0 (left) over 64 (centre) to 127
// (right). Backends: SDL_mixer on the system's audio device, a null device that plays nothing
// (no audio device, CI), and a recording device for tests (audio_recording.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct AudioFormat {
  int rate = 22050;  // Hz
  int bits = 16;     // 8 or 16
  int channels = 2;  // 1 or 2
};

// A stream of 16-bit PCM that its owner pushes as it decodes it (a video's sound), played behind
// whatever it pushed before. Volume 0 is silent and kPcmFeedFullVolume plays the samples as they
// are (up to twice that is louder).
class IPcmFeed {
 public:
  virtual ~IPcmFeed() = default;
  virtual void Push(const int16_t* samples, size_t count) = 0;
  void SetVolume(int volume) { m_volume = volume < 0 ? 0 : (volume > 2 * kFullVolume ? 2 * kFullVolume : volume); }
  int GetVolume() const { return m_volume; }
  virtual void SetPaused(bool paused) = 0;

  static constexpr int kFullVolume = 32768;

 protected:
  int m_volume = kFullVolume;
};

class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;

  // Makes channels 0 to count - 1 and answers how many exist (fewer when the device runs out).
  virtual int AllocateChannels(int count) = 0;
  // Starts a wave file image on a channel, replacing what it played; false when the image cannot
  // be played. The device copies what it needs: the image may go as soon as this returns.
  virtual bool PlaySample(int channel, const uint8_t* image, size_t size, int volume, int pan) = 0;
  virtual bool IsChannelPlaying(int channel) = 0;
  virtual void StopChannel(int channel) = 0;

  // One music stream at a time, from a file on disk (path in UTF-8). A loop count of 0 plays it
  // without end. The stream starts at once with the given volume; false when it cannot be opened.
  virtual bool OpenStream(const std::string& path, int loopCount, int volume) = 0;
  virtual void SetStreamVolume(int volume) = 0;
  // False once the stream has played its loops (or when none is open).
  virtual bool IsStreamPlaying() = 0;
  virtual void CloseStream() = 0;

  // A PCM feed of that rate and channel count (1 or 2). A device that plays nothing gives a feed
  // that drops what it is pushed; null when the output cannot take one.
  virtual std::unique_ptr<IPcmFeed> OpenPcmFeed(int rate, int channels);
};

// A feed that drops every sample (no output, tests).
std::unique_ptr<IPcmFeed> CreateNullPcmFeed();

using AudioDeviceFactory = std::function<std::unique_ptr<IAudioDevice>(const AudioFormat& format)>;

// Opens the output through the installed factory; any thread may call it. The built-in one opens
// SDL_mixer and, when it cannot (no sound mixer module, no audio device), logs why and gives the
// null device. A factory may give null: the output cannot be opened.
std::unique_ptr<IAudioDevice> OpenAudioDevice(const AudioFormat& format);
// Installs a factory (null restores the built-in one).
void SetAudioDeviceFactory(AudioDeviceFactory factory);

std::unique_ptr<IAudioDevice> CreateNullAudioDevice();
// SDL_mixer through the sound mixer module (mixer_module.h). Null, with the reason logged, when the
// module does not load or SDL cannot open an audio device in that format.
std::unique_ptr<IAudioDevice> CreateSdlAudioDevice(const AudioFormat& format);
// Where the sound mixer module is looked for: this one file (tests), or beside the program and
// where the build put it when empty (the default).
void SetMixerModulePath(const std::string& path);

// Decodes a wave file image whose samples are ADPCM (Microsoft or IMA) into a 16-bit PCM wave file
// image; false when it is not such a file or cannot be decoded.
bool DecodeAdpcmWave(const uint8_t* image, size_t size, std::vector<uint8_t>& pcm);

// Decodes MPEG audio frames (layers I to III; a leading ID3v2 tag is skipped) into a 16-bit PCM
// wave file image. False when no frame decodes, when the frames change their rate or channel count,
// or when the samples would pass kMaxDecodedWaveBytes.
bool DecodeMpegAudio(const uint8_t* data, size_t size, std::vector<uint8_t>& pcm);
// The most PCM bytes one decoded sound may take (a few minutes of stereo at 44.1 kHz).
constexpr size_t kMaxDecodedWaveBytes = size_t{64} << 20;

// The 44-byte header of a 16-bit PCM wave file image.
void WritePcmHeader(uint8_t* header, int channels, int rate, uint32_t dataLength);

}  // namespace plat
