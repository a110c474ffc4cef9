#pragma once
// Plays one video (Bink 1, or AVI with raw frames and PCM) into a texture: frames are shown by
// their times on the client's clock, late ones skipped, and the sound goes to a PCM feed of the
// sound output. Used by the videos of map models (videocache.h) and the video window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CTexture;

namespace plat {
class IPcmFeed;
class VideoStream;
}  // namespace plat

class CBinkPlayer {
 public:
  enum State { kNeverOpened = 0, kPlaying = 1, kEnded = 2 };
  enum LoopMode { kPlayOnce = 0, kLoop = 1 };
  // The largest video file read into memory.
  static constexpr uint32_t kMaxFileBytes = uint32_t{256} << 20;

  CBinkPlayer();
  ~CBinkPlayer();
  CBinkPlayer(const CBinkPlayer&) = delete;
  CBinkPlayer& operator=(const CBinkPlayer&) = delete;

  // Reads the whole file (from the packs or the data folder with fromPack, else from the data
  // folder alone) and opens it; any open video is closed first. A file that is missing, too large
  // or not a video this client plays opens nothing; a refused video leaves one log line.
  bool Open(const char* name, int loopMode, bool fromPack);
  // True when a new frame is ready to show.
  bool Advance();
  bool CopyToTexture(CTexture* texture);
  void SetPaused(bool paused);
  bool IsPaused() const { return m_paused; }
  // The sound's volume: 0 silent, 32768 as recorded.
  void SetVolume(int volume);
  int GetVolume() const { return m_volume; }
  void Close();

  int GetState() const { return m_state; }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  // The frames shown since the start (of this loop), the current one included.
  int GetFrameNumber() const { return m_frameNumber; }
  // The frames decoded but never shown because they came too late.
  int GetSkippedFrames() const { return m_skipped; }

 private:
  bool ReadFile(const char* name, bool fromPack);
  bool DecodeNext();
  bool ReachEnd();
  void FeedSound();
  uint32_t Now() const;

  std::vector<uint8_t> m_file;  // the whole video: the stream reads it in place
  std::unique_ptr<plat::VideoStream> m_stream;
  std::unique_ptr<plat::IPcmFeed> m_feed;
  std::vector<int16_t> m_sound;
  std::vector<uint32_t> m_pixels;
  std::string m_name;
  int m_state = kNeverOpened;
  int m_loopMode = kPlayOnce;
  int m_width = 0;
  int m_height = 0;
  int m_volume = 32768;
  int m_frameNumber = 0;
  int m_skipped = 0;
  bool m_paused = false;
  bool m_pending = false;     // a decoded frame waits for its time
  bool m_streamDone = false;  // the stream has nothing more (or failed) after the pending frame
  bool m_failed = false;
  int64_t m_pendingTime = 0;
  int64_t m_pendingLength = 0;
  uint32_t m_start = 0;  // the clock at the video's time 0
  uint32_t m_pausedAt = 0;
};
