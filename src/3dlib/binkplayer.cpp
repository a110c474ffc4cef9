#include "3dlib/binkplayer.h"

#include <algorithm>
#include <cstring>

#include "3dlib/texture.h"
#include "core/file/confinedname.h"
#include "core/file/file.h"
#include "core/sound/soundmgr.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/video.h"

namespace {

// Sound is taken from the stream in blocks of this many samples.
constexpr size_t kVideoSoundBlock = 8192;

std::unique_ptr<plat::IPcmFeed> OpenVideoSoundFeed(int rate, int channels) {
  if (rate <= 0 || channels <= 0) return nullptr;
  CSoundMgr* sound = CSoundMgr::GetInstance();
  plat::IAudioDevice* device = sound && sound->IsReady() ? sound->GetDevice() : nullptr;
  return device ? device->OpenPcmFeed(rate, channels) : nullptr;
}

}  // namespace

CBinkPlayer::CBinkPlayer() = default;

CBinkPlayer::~CBinkPlayer() { Close(); }

uint32_t CBinkPlayer::Now() const { return plat::Clock().Milliseconds(); }

bool CBinkPlayer::ReadFile(const char* name, bool fromPack) {
  CFile file;
  if (!file.Open(name, 0, true, !fromPack)) return false;
  if (file.GetSize() == 0 || file.GetSize() > kMaxFileBytes) return false;
  m_file.assign(file.GetBuffer(), file.GetBuffer() + file.GetSize());
  return true;
}

bool CBinkPlayer::Open(const char* name, int loopMode, bool fromPack) {
  Close();
  if (!name || !*name || !AcceptConfinedName(name, "video")) return false;
  if (!ReadFile(name, fromPack)) return false;
  std::string why;
  m_stream = plat::VideoStream::Open(m_file.data(), m_file.size(), why);
  if (!m_stream) {
    plat::LogWarning("video %s does not play: %s", name, why.c_str());
    m_file.clear();
    return false;
  }
  m_name = name;
  m_width = m_stream->Width();
  m_height = m_stream->Height();
  m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0xFF000000u);
  m_feed = OpenVideoSoundFeed(m_stream->SoundRate(), m_stream->SoundChannels());
  if (m_feed) m_feed->SetVolume(m_volume);
  m_loopMode = loopMode;
  m_state = kPlaying;
  m_start = Now();
  m_frameNumber = 0;
  m_skipped = 0;
  return true;
}

void CBinkPlayer::FeedSound() {
  m_sound.resize(kVideoSoundBlock);
  for (;;) {
    const size_t n = m_stream->TakeSound(m_sound.data(), m_sound.size());
    if (n == 0) return;
    if (m_feed) m_feed->Push(m_sound.data(), n);
  }
}

bool CBinkPlayer::DecodeNext() {
  int64_t time = 0;
  int64_t length = 0;
  const plat::VideoStream::Step step = m_stream->Next(time, length);
  FeedSound();
  if (step != plat::VideoStream::Step::Frame) {
    if (step == plat::VideoStream::Step::Error && !m_failed) {
      m_failed = true;
      plat::LogWarning("video %s ends: its data does not decode", m_name.c_str());
    }
    return false;
  }
  m_pendingTime = time;
  m_pendingLength = std::max<int64_t>(length, 1);
  return true;
}

// Past the last frame: a video played once ends, a looping one starts over.
bool CBinkPlayer::ReachEnd() {
  if (m_loopMode != kLoop || m_failed || !m_stream->Rewind() || !DecodeNext()) {
    Close();
    m_state = kEnded;
    return false;
  }
  m_start = Now() - static_cast<uint32_t>(m_pendingTime);
  m_streamDone = false;
  m_pending = false;
  m_frameNumber = 1;
  return true;
}

bool CBinkPlayer::Advance() {
  if (m_state != kPlaying || !m_stream || m_paused) return false;
  if (!m_pending) {
    if (m_streamDone || !DecodeNext()) return ReachEnd();
    m_pending = true;
  }
  const int64_t elapsed = static_cast<int64_t>(static_cast<uint32_t>(Now() - m_start));
  if (m_pendingTime > elapsed) return false;
  // A frame whose successor is due already is late: it is decoded (the next ones build on it) but
  // not shown.
  while (m_pendingTime + m_pendingLength <= elapsed) {
    if (!DecodeNext()) {
      m_streamDone = true;
      break;
    }
    ++m_skipped;
    ++m_frameNumber;
  }
  m_pending = false;
  ++m_frameNumber;
  return true;
}

bool CBinkPlayer::CopyToTexture(CTexture* texture) {
  if (!texture || !m_stream || m_pixels.empty()) return false;
  if (!m_stream->CopyFrame(reinterpret_cast<uint8_t*>(m_pixels.data()), m_width * 4, m_height)) return false;
  texture->Upload(0, 0, m_width, m_height, m_pixels.data(), false, m_width);
  return true;
}

void CBinkPlayer::SetPaused(bool paused) {
  if (m_state != kPlaying || paused == m_paused) return;
  m_paused = paused;
  if (paused) {
    m_pausedAt = Now();
  } else {
    m_start += Now() - m_pausedAt;  // the video's time stood still while paused
  }
  if (m_feed) m_feed->SetPaused(paused);
}

void CBinkPlayer::SetVolume(int volume) {
  m_volume = std::clamp(volume, 0, 2 * plat::IPcmFeed::kFullVolume);
  if (m_feed) m_feed->SetVolume(m_volume);
}

void CBinkPlayer::Close() {
  m_feed.reset();
  m_stream.reset();
  m_file.clear();
  m_file.shrink_to_fit();
  m_pending = false;
  m_streamDone = false;
  m_failed = false;
  m_paused = false;
}
