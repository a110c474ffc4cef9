#pragma once
// An audio device for tests: plays nothing and records every call with the time of the client's
// clock. Started channels and the stream play until the test finishes them.
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace plat {

class RecordingAudioDevice final : public IAudioDevice {
 public:
  struct Event {
    enum class Kind { Play, Stop, OpenStream, StreamVolume, CloseStream };
    Kind kind = Kind::Play;
    int channel = -1;
    int volume = 0;
    int pan = 0;
    int loopCount = 0;
    std::string path;    // the stream's file
    size_t size = 0;     // the sample image's size
    uint32_t time = 0;   // timeGetTime() of the call
  };

  explicit RecordingAudioDevice(AudioFormat format = {}) : m_format(format) {}

  int AllocateChannels(int count) override;
  bool PlaySample(int channel, const uint8_t* image, size_t size, int volume, int pan) override;
  bool IsChannelPlaying(int channel) override;
  void StopChannel(int channel) override;
  bool OpenStream(const std::string& path, int loopCount, int volume) override;
  void SetStreamVolume(int volume) override;
  bool IsStreamPlaying() override;
  void CloseStream() override;

  // The test's side.
  std::vector<Event> Events() const;
  std::vector<Event> EventsOf(Event::Kind kind) const;
  void ClearEvents();
  void FinishChannel(int channel);
  void FinishStream();
  const AudioFormat& Format() const { return m_format; }
  int channelLimit = 1 << 20;  // AllocateChannels makes at most this many
  bool refuseStreams = false;

 private:
  void Record(Event event);

  mutable std::mutex m_lock;
  AudioFormat m_format;
  std::vector<bool> m_playing;
  bool m_streamOpen = false;
  bool m_streamPlaying = false;
  std::vector<Event> m_events;
};

}  // namespace plat
