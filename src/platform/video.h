#pragma once
// Videos decoded by the MPEG module (mpeg_module.h): a Bink 1 or AVI file held in memory gives its
// frames as 32-bit BGRA with their times, and its sound as 16-bit PCM. Without the module no video
// opens.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct KesVideo;
struct KesVideoApi;

namespace plat {

class VideoStream {
 public:
  // The data must stay valid and unchanged while the stream lives. Null with the reason in `why`
  // for a file of another kind, a Bink 2 file, one without a picture or with frames above
  // kMaxVideoSide, or when the module does not load.
  static std::unique_ptr<VideoStream> Open(const uint8_t* data, size_t size, std::string& why);
  ~VideoStream();
  VideoStream(const VideoStream&) = delete;
  VideoStream& operator=(const VideoStream&) = delete;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  int SoundRate() const { return m_soundRate; }
  int SoundChannels() const { return m_soundChannels; }  // 0: silent

  enum class Step { Frame, End, Error };
  // Decodes the next frame and gives its time and length in milliseconds.
  Step Next(int64_t& timeMs, int64_t& lengthMs);
  // The last decoded frame into BGRA rows of `pitch` bytes, at most `rows` of them.
  bool CopyFrame(uint8_t* out, int pitch, int rows);
  size_t TakeSound(int16_t* out, size_t maxSamples);
  bool Rewind();

 private:
  VideoStream(const KesVideoApi& api, KesVideo* video) : m_api(api), m_video(video) {}

  const KesVideoApi& m_api;
  KesVideo* m_video;
  int m_width = 0;
  int m_height = 0;
  int m_soundRate = 0;
  int m_soundChannels = 0;
};

}  // namespace plat
