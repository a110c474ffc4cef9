#include "platform/audio_recording.h"

#include <algorithm>

#include "platform/clock.h"

namespace plat {

void RecordingAudioDevice::Record(Event event) {
  event.time = Clock().Milliseconds();
  m_events.push_back(std::move(event));
}

int RecordingAudioDevice::AllocateChannels(int count) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_playing.assign(static_cast<size_t>(std::clamp(count, 0, channelLimit)), false);
  return static_cast<int>(m_playing.size());
}

bool RecordingAudioDevice::PlaySample(int channel, const uint8_t* image, size_t size, int volume, int pan) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (channel < 0 || static_cast<size_t>(channel) >= m_playing.size() || !image || size == 0) return false;
  m_playing[static_cast<size_t>(channel)] = true;
  Event event;
  event.kind = Event::Kind::Play;
  event.channel = channel;
  event.volume = volume;
  event.pan = pan;
  event.size = size;
  Record(event);
  return true;
}

bool RecordingAudioDevice::IsChannelPlaying(int channel) {
  std::lock_guard<std::mutex> guard(m_lock);
  return channel >= 0 && static_cast<size_t>(channel) < m_playing.size() && m_playing[static_cast<size_t>(channel)];
}

void RecordingAudioDevice::StopChannel(int channel) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (channel < 0 || static_cast<size_t>(channel) >= m_playing.size()) return;
  m_playing[static_cast<size_t>(channel)] = false;
  Event event;
  event.kind = Event::Kind::Stop;
  event.channel = channel;
  Record(event);
}

bool RecordingAudioDevice::OpenStream(const std::string& path, int loopCount, int volume) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (refuseStreams) return false;
  m_streamOpen = m_streamPlaying = true;
  Event event;
  event.kind = Event::Kind::OpenStream;
  event.path = path;
  event.loopCount = loopCount;
  event.volume = volume;
  Record(event);
  return true;
}

void RecordingAudioDevice::SetStreamVolume(int volume) {
  std::lock_guard<std::mutex> guard(m_lock);
  Event event;
  event.kind = Event::Kind::StreamVolume;
  event.volume = volume;
  Record(event);
}

bool RecordingAudioDevice::IsStreamPlaying() {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_streamOpen && m_streamPlaying;
}

void RecordingAudioDevice::CloseStream() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_streamOpen = m_streamPlaying = false;
  Event event;
  event.kind = Event::Kind::CloseStream;
  Record(event);
}

std::vector<RecordingAudioDevice::Event> RecordingAudioDevice::Events() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_events;
}

std::vector<RecordingAudioDevice::Event> RecordingAudioDevice::EventsOf(Event::Kind kind) const {
  std::lock_guard<std::mutex> guard(m_lock);
  std::vector<Event> out;
  for (const Event& e : m_events) {
    if (e.kind == kind) out.push_back(e);
  }
  return out;
}

void RecordingAudioDevice::ClearEvents() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_events.clear();
}

void RecordingAudioDevice::FinishChannel(int channel) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (channel >= 0 && static_cast<size_t>(channel) < m_playing.size()) m_playing[static_cast<size_t>(channel)] = false;
}

void RecordingAudioDevice::FinishStream() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_streamPlaying = false;
}

}  // namespace plat
