#pragma once
// The interface of the MPEG module: MPEG audio decoding and video playback. Both need FFmpeg,
// which brings some sixty shared libraries of its own; the client loads the module (and with it
// those libraries) the first time a sound or a video needs it, so starting the client does not map
// them. Plain C types only: the module is a separate shared object.
#include <cstddef>
#include <cstdint>

extern "C" {

// Interleaved 16-bit samples, allocated by the module and freed through its free function.
struct KesMpegPcm {
  int16_t* samples;
  size_t count;  // samples over all channels
  int channels;  // 1 or 2
  int rate;
};

// 1 when at least one frame decoded into *out, 0 otherwise (nothing to free then). The frames
// must keep one rate and channel count, and the samples stay within maxSampleBytes.
using KesMpegDecodeFn = int (*)(const uint8_t* data, size_t size, size_t maxSampleBytes, KesMpegPcm* out);
using KesMpegFreeFn = void (*)(KesMpegPcm* pcm);

// One open video, owned by the module.
struct KesVideo;

struct KesVideoInfo {
  int width;
  int height;
  int soundRate;      // 0 when the video has no sound the module plays
  int soundChannels;  // 1 or 2, 0 without sound
};

// Videos are opened from memory that stays valid and unchanged until close. Only the "bink" and
// "avi" containers are read, told by their content, with Bink 1, raw video, PCM and Bink audio
// inside; anything else, a video without a picture stream or frames above kMaxVideoSide on a side
// is refused, with the reason in `why`.
struct KesVideoApi {
  KesVideo* (*open)(const uint8_t* data, size_t size, KesVideoInfo* info, char* why, size_t whySize);
  void (*close)(KesVideo* video);
  // Decodes the next frame: 1 with its time and length in milliseconds, 0 at the end, -1 when the
  // data does not decode (the video cannot go on).
  int (*next)(KesVideo* video, int64_t* timeMs, int64_t* lengthMs);
  // The last decoded frame as 32-bit BGRA rows of `pitch` bytes (at least width x 4), `rows` of
  // them at most; 0 when no frame was decoded.
  int (*copyFrame)(KesVideo* video, uint8_t* out, int pitch, int rows);
  // Moves up to maxSamples decoded sound samples (16-bit, interleaved) out; answers how many.
  size_t (*takeSound)(KesVideo* video, int16_t* out, size_t maxSamples);
  // Back to the first frame; 0 when the data cannot be read from its start again.
  int (*rewind)(KesVideo* video);
};

// The module's video table for the interface version the client was built with, null for another.
using KesVideoApiFn = const KesVideoApi* (*)(uint32_t version);
}

namespace plat {

inline constexpr char kMpegModuleFile[] = "libkes_mpeg.so";
inline constexpr char kMpegDecodeSymbol[] = "kes_mpeg_decode";
inline constexpr char kMpegFreeSymbol[] = "kes_mpeg_free";
inline constexpr char kVideoApiSymbol[] = "kes_video_api";
inline constexpr uint32_t kVideoApiVersion = 1;
inline constexpr int kMaxVideoSide = 4096;

}  // namespace plat
