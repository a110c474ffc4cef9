#include "network/md5.h"

#include <cmath>
#include <cstring>

#include "core/lebytes.h"

namespace {

// Sine-derived constants: floor(|sin(i + 1)| * 2^32).
struct SineTable {
  uint32_t k[64];
  SineTable() {
    for (int i = 0; i < 64; ++i) k[i] = static_cast<uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
  }
};

const SineTable& Sines() {
  static const SineTable table;
  return table;
}

constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

uint32_t Rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

}  // namespace

void MD5Context::Init() {
  count[0] = count[1] = 0;
  state[0] = 0x67452301;
  state[1] = 0xEFCDAB89;
  state[2] = 0x98BADCFE;
  state[3] = 0x10325476;
  std::memset(buffer, 0, sizeof(buffer));
}

void MD5Context::Transform(const uint8_t block[64]) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i) x[i] = LoadLE32(block + 4 * i);
  const uint32_t* k = Sines().k;
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (int i = 0; i < 64; ++i) {
    int round = i / 16;
    uint32_t f;
    int g;
    switch (round) {
      case 0: f = (b & c) | (~b & d); g = i; break;
      case 1: f = (d & b) | (~d & c); g = (5 * i + 1) & 15; break;
      case 2: f = b ^ c ^ d; g = (3 * i + 5) & 15; break;
      default: f = c ^ (b | ~d); g = (7 * i) & 15; break;
    }
    uint32_t next = b + Rotl(a + f + k[i] + x[g], kShifts[round][i & 3]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

void MD5Context::Update(const uint8_t* data, int length) {
  if (length <= 0 || !data) return;
  size_t used = (count[0] >> 3) & 63;
  uint32_t bits = static_cast<uint32_t>(length) << 3;
  count[0] += bits;
  if (count[0] < bits) ++count[1];
  count[1] += static_cast<uint32_t>(length) >> 29;
  size_t n = static_cast<size_t>(length);
  size_t offset = 0;
  if (used > 0) {
    size_t fill = 64 - used;
    if (n < fill) {
      std::memcpy(buffer + used, data, n);
      return;
    }
    std::memcpy(buffer + used, data, fill);
    Transform(buffer);
    offset = fill;
  }
  for (; offset + 64 <= n; offset += 64) Transform(data + offset);
  std::memcpy(buffer, data + offset, n - offset);
}

void MD5Context::Final(uint8_t digest[16]) {
  uint8_t length[8];
  StoreLE32(length, count[0]);
  StoreLE32(length + 4, count[1]);
  size_t used = (count[0] >> 3) & 63;
  size_t pad = used < 56 ? 56 - used : 120 - used;
  uint8_t padding[64] = {0x80};
  Update(padding, static_cast<int>(pad));
  Update(length, 8);
  for (int i = 0; i < 4; ++i) StoreLE32(digest + 4 * i, state[i]);
}
