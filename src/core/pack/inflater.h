#pragma once
// The client's "uncompress": a whole zlib stream inflated into a buffer of known size (pack entries,
// guild emblems).
#include <cstdint>

struct libdeflate_decompressor;

class CInflater {
 public:
  // zlib's result codes, kept so that callers read the result as they would zlib's.
  static constexpr int kOk = 0;
  static constexpr int kMemError = -4;
  static constexpr int kDataError = -3;
  static constexpr int kBufError = -5;

  CInflater();
  ~CInflater();
  CInflater(const CInflater&) = delete;
  CInflater& operator=(const CInflater&) = delete;

  // zlib's uncompress contract: destLength holds the room on entry and the bytes written on
  // success; bytes after the end of the stream are ignored. kOk on success.
  int Uncompress(uint8_t* dest, uint32_t* destLength, const uint8_t* source, uint32_t sourceLength);

 private:
  libdeflate_decompressor* m_decompressor = nullptr;
};
