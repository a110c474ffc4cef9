#pragma once
// Numbers of the image readers that the file formats leave to the client, kept in one place.
#include <cstdint>

namespace imagefmt {

// The largest picture any decoder builds (64 Mi pixels, 256 MiB): a few header bytes must not be
// able to ask for more memory than that.
inline constexpr uint64_t kMaxPixels = uint64_t{64} << 20;
// All frames of one animated GIF together (each frame is a full copy of the logical screen).
inline constexpr uint64_t kMaxGifFrameBytes = uint64_t{256} << 20;

// JPEG: the most scans of a progressive file (encoders write about ten; a few hundred tiny scans
// make a small file decode for a minute), and the most memory the decoder may take for its own
// buffers, above all the coefficients of a progressive file (a few header bytes can ask for
// hundreds of megabytes). A 4096 x 4096 progressive picture needs about 50 MiB.
inline constexpr int kMaxJpegScans = 100;
inline constexpr long kMaxJpegDecoderMemory = 128L << 20;

// The disguised bitmap layout: a 12-byte signature (the CP949 text "은빛고래바다"), then a u32 that
// holds the size. Reading: sum = (stored >> 1) + kDisguiseKey; width = sum >> 16, height =
// (sum & 0xFFFF) - 1. The writing tools use EncodeDisguisedSize.
inline constexpr uint8_t kDisguisedSignature[12] = {0xC0, 0xBA, 0xBA, 0xFB, 0xB0, 0xED,
                                                    0xB7, 0xA1, 0xB9, 0xD9, 0xB4, 0xD9};
inline constexpr uint32_t kDisguiseKey = 0xB5C3A2E7u;

// The stored u32 for a width and height (width below 13,763 so that the shifted-out bit is 0).
inline constexpr uint32_t EncodeDisguisedSize(uint32_t width, uint32_t height) {
  return ((((width << 16) | ((height + 1) & 0xFFFF)) - kDisguiseKey) << 1);
}

}  // namespace imagefmt
