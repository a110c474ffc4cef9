#pragma once
// The MD5 digest (RFC 1321), fed in steps.
#include <cstdint>

struct MD5Context {
  uint32_t count[2] = {};  // bit count, low word first
  uint32_t state[4] = {};
  uint8_t buffer[64] = {};

  void Init();
  // Adds the bytes; nothing for a length of 0 or less.
  void Update(const uint8_t* data, int length);
  // Pads, appends the bit count and writes the 16-byte digest; the context must be Init-ed again
  // before further use.
  void Final(uint8_t digest[16]);

 private:
  void Transform(const uint8_t block[64]);
};
