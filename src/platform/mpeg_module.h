#pragma once
// The interface of the MPEG audio module. Decoding MPEG audio needs FFmpeg, which brings some
// sixty shared libraries of its own; the client loads the module (and with it those libraries)
// the first time a sound needs it, so starting the client does not map them. Plain C types only:
// the module is a separate shared object.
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
}

namespace plat {

inline constexpr char kMpegModuleFile[] = "libkes_mpeg.so";
inline constexpr char kMpegDecodeSymbol[] = "kes_mpeg_decode";
inline constexpr char kMpegFreeSymbol[] = "kes_mpeg_free";

}  // namespace plat
