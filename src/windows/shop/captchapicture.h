#pragma once
// A captcha picture the server sends in pieces: a start packet names a 4-byte key and the size,
// data packets of the same key fill the buffer. The buffer holds the picture packed with zlib; once
// every byte has arrived it unpacks into a BMP of at most 39,600 bytes (a 220 x 90 picture).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CBitmapRes;

struct CaptchaPicture {
  static constexpr size_t kKeyBytes = 4;
  static constexpr size_t kUnpackedBytes = 39600;
  static constexpr size_t kMostChunkBytes = 1024;
  // The size every captcha picture has.
  static constexpr int kWidth = 220;
  static constexpr int kHeight = 90;

  std::array<uint8_t, kKeyBytes> key{};
  std::vector<uint8_t> buffer;  // zeroed to the announced size
  size_t received = 0;

  void ResetImage() { *this = CaptchaPicture(); }
  void BeginImage(size_t size) {
    buffer.assign(size, 0);
    received = 0;
  }
  // The key of a start packet: another key drops the picture first, the same key keeps it.
  void TakeKey(std::span<const uint8_t> other);
  // Adds a piece behind the received bytes. A piece of more than 1,024 bytes, or one that would
  // pass the announced size, drops the whole transfer (logged) and answers false: a cut picture is
  // never shown.
  bool AppendImageData(std::span<const uint8_t> data);
  bool HasKey(std::span<const uint8_t> other) const;
  bool IsComplete() const { return !buffer.empty() && received == buffer.size(); }
  // Unpacks the whole picture and decodes it as a BMP into bitmap; false when the bytes are
  // incomplete, do not unpack within the limit or are no picture.
  bool Decode(CBitmapRes& bitmap) const;
};
