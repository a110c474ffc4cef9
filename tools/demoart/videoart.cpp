// The fountain: rings spreading from the middle over deep blue water, one period over the loop so
// the last frame runs into the first; the sound a hum that rises and falls once a loop.
#include "videoart.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"

namespace {

constexpr int kSide = 64;
// Eight seconds: the ripples repeat every 16 frames, the hum's swell once over the whole video.
constexpr int kFrames = 64;
constexpr int kRipplePeriod = 16;
constexpr int kFramesPerSecond = 8;
constexpr int kRate = 11025;
constexpr int kSamplesPerFrame = kRate / kFramesPerSecond;
constexpr float kPi = 3.14159265f;

class RiffWriter {
 public:
  void Tag(const char* four) { bytes.insert(bytes.end(), four, four + 4); }
  void U16(uint32_t v) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  // Starts a chunk (or a list with its kind) and answers where its size goes.
  size_t Open(const char* tag, const char* kind = nullptr) {
    Tag(tag);
    const size_t at = bytes.size();
    U32(0);
    if (kind) Tag(kind);
    return at;
  }
  void Close(size_t at) {
    if (bytes.size() % 2) bytes.push_back(0);
    const uint32_t size = static_cast<uint32_t>(bytes.size() - at - 4);
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
  }
  std::vector<uint8_t> bytes;
};

// Rows bottom-up, blue green red, as AVI keeps raw frames.
std::vector<uint8_t> WaterFrame(int frame) {
  std::vector<uint8_t> pixels(static_cast<size_t>(kSide) * kSide * 3);
  const float phase = 2 * kPi * static_cast<float>(frame % kRipplePeriod) / kRipplePeriod;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float dx = static_cast<float>(x) - kSide / 2.0f + 0.5f, dy = static_cast<float>(y) - kSide / 2.0f + 0.5f;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float ripple = 0.5f + 0.5f * std::sin(r * 0.45f - phase);
      const float spray = r < 6.0f ? 1.0f - r / 6.0f : 0.0f;
      const float light = std::min(1.0f, ripple * 0.55f + spray);
      uint8_t* p = &pixels[(static_cast<size_t>(kSide - 1 - y) * kSide + x) * 3];
      p[0] = static_cast<uint8_t>(150 + 105 * light);
      p[1] = static_cast<uint8_t>(70 + 150 * light);
      p[2] = static_cast<uint8_t>(20 + 200 * light * light);
    }
  }
  return pixels;
}

std::vector<uint8_t> HumSamples(int frame) {
  std::vector<uint8_t> samples;
  for (int i = 0; i < kSamplesPerFrame; ++i) {
    const int n = frame * kSamplesPerFrame + i;
    const float t = static_cast<float>(n) / kRate;
    const float swell = 0.6f + 0.4f * std::sin(2 * kPi * static_cast<float>(n) / (kSamplesPerFrame * kFrames));
    const auto v = static_cast<int16_t>(6000.0f * swell * std::sin(2 * kPi * 220.0f * t));
    samples.push_back(static_cast<uint8_t>(v & 0xFF));
    samples.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  }
  return samples;
}

void StreamHeader(RiffWriter& w, const char* type, uint32_t scale, uint32_t rate, uint32_t length, uint32_t buffer,
                  uint32_t sampleSize) {
  const size_t strh = w.Open("strh");
  w.Tag(type);
  w.U32(0);  // handler
  w.U32(0);  // flags
  w.U32(0);  // priority, language
  w.U32(0);  // initial frames
  w.U32(scale);
  w.U32(rate);
  w.U32(0);  // start
  w.U32(length);
  w.U32(buffer);
  w.U32(0xFFFFFFFF);  // quality
  w.U32(sampleSize);
  w.U16(0);
  w.U16(0);
  w.U16(kSide);
  w.U16(kSide);
  w.Close(strh);
}

std::vector<uint8_t> FountainVideo() {
  constexpr uint32_t kFrameBytes = kSide * kSide * 3;
  constexpr uint32_t kSoundBytes = kSamplesPerFrame * 2;
  RiffWriter w;
  const size_t riff = w.Open("RIFF", "AVI ");
  const size_t hdrl = w.Open("LIST", "hdrl");
  const size_t avih = w.Open("avih");
  w.U32(1000000 / kFramesPerSecond);
  w.U32((kFrameBytes + kSoundBytes) * kFramesPerSecond);
  w.U32(0);
  w.U32(0x10);  // has an index
  w.U32(kFrames);
  w.U32(0);
  w.U32(2);  // streams
  w.U32(kFrameBytes);
  w.U32(kSide);
  w.U32(kSide);
  for (int i = 0; i < 4; ++i) w.U32(0);
  w.Close(avih);
  size_t strl = w.Open("LIST", "strl");
  StreamHeader(w, "vids", 1, kFramesPerSecond, kFrames, kFrameBytes, 0);
  size_t strf = w.Open("strf");
  w.U32(40);
  w.U32(kSide);
  w.U32(kSide);
  w.U16(1);
  w.U16(24);
  w.U32(0);
  w.U32(kFrameBytes);
  w.U32(0);
  w.U32(0);
  w.U32(0);
  w.U32(0);
  w.Close(strf);
  w.Close(strl);
  strl = w.Open("LIST", "strl");
  StreamHeader(w, "auds", 2, kRate * 2, kSamplesPerFrame * kFrames, kSoundBytes, 2);
  strf = w.Open("strf");
  w.U16(1);
  w.U16(1);
  w.U32(kRate);
  w.U32(kRate * 2);
  w.U16(2);
  w.U16(16);
  w.Close(strf);
  w.Close(strl);
  w.Close(hdrl);
  struct IndexEntry {
    const char* tag;
    uint32_t offset;
    uint32_t size;
  };
  std::vector<IndexEntry> index;
  const size_t movi = w.Open("LIST", "movi");
  const size_t moviStart = movi + 4;  // index offsets count from the list's kind
  for (int f = 0; f < kFrames; ++f) {
    for (int stream = 0; stream < 2; ++stream) {
      const std::vector<uint8_t> data = stream == 0 ? HumSamples(f) : WaterFrame(f);
      const char* tag = stream == 0 ? "01wb" : "00db";
      index.push_back({tag, static_cast<uint32_t>(w.bytes.size() - moviStart), static_cast<uint32_t>(data.size())});
      const size_t chunk = w.Open(tag);
      w.bytes.insert(w.bytes.end(), data.begin(), data.end());
      w.Close(chunk);
    }
  }
  w.Close(movi);
  const size_t idx1 = w.Open("idx1");
  for (const IndexEntry& e : index) {
    w.Tag(e.tag);
    w.U32(0x10);  // a key frame
    w.U32(e.offset);
    w.U32(e.size);
  }
  w.Close(idx1);
  w.Close(riff);
  return w.bytes;
}

}  // namespace

bool WriteVideoArt(const std::string& data) {
  const std::string dir = data + "/video";
  return plat::CreateDirectories(dir) && demoart::Write(dir + "/fountain.bik", FountainVideo());
}
