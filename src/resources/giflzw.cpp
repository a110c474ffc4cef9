// The variable-length-code LZW decoder of GIF89a image data.
#include <vector>

#include "resources/gifres.h"

namespace {

constexpr int kMaxCodes = 4096;
constexpr int kMaxCodeWidth = 12;

struct LzwEntry {
  uint8_t byte;
  uint8_t first;    // the first byte of the whole string
  int16_t prefix;   // -1 for a root
  uint16_t length;  // of the whole string
};

// Writes decoded indices in image order, clipped to the target and to the image size.
class CLzwWriter {
 public:
  explicit CLzwWriter(CLzwTarget& target)
      : m_t(target), m_total(uint64_t{target.imageWidth} * target.imageHeight) {}
  void Write(const uint8_t* bytes, int count) {
    for (int i = 0; i < count && m_written < m_total; ++i, ++m_written) {
      if (m_x < m_t.clipWidth && m_y < m_t.clipHeight) m_t.clip[size_t{m_y} * m_t.clipWidth + m_x] = bytes[i];
      if (++m_x == m_t.imageWidth) {
        m_x = 0;
        ++m_y;
      }
    }
  }

 private:
  CLzwTarget& m_t;
  uint64_t m_total;
  uint64_t m_written = 0;
  uint32_t m_x = 0;
  uint32_t m_y = 0;
};

}  // namespace

int CGifRes::DecodeLzw(int minCodeSize, const uint8_t* data, size_t count, CLzwTarget& out) {
  // Sizes outside 2..11 cannot hold their roots and codes in a 4,096-entry table.
  if (minCodeSize < 2 || minCodeSize > kMaxCodeWidth - 1 || (!data && count)) return -1;
  const int clear = 1 << minCodeSize, end = clear + 1;
  std::vector<LzwEntry> table(kMaxCodes);
  for (int i = 0; i < clear; ++i) table[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), -1, 1};
  int next = clear + 2, width = minCodeSize + 1, previous = -1, lastLength = 0;
  uint8_t string[kMaxCodes];
  CLzwWriter writer(out);

  const uint64_t totalBits = uint64_t{count} * 8;
  uint64_t bit = 0;
  while (bit + width <= totalBits) {
    int code = 0;
    for (int i = 0; i < width; ++i, ++bit) code |= ((data[bit >> 3] >> (bit & 7)) & 1) << i;
    if (code == clear) {
      next = clear + 2;
      width = minCodeSize + 1;
      previous = -1;
      continue;
    }
    if (code == end) {
      // A byte counts as used once its last bit is taken; more than one byte after the end code is
      // a broken stream.
      return count - bit / 8 <= 1 ? lastLength : -1;
    }
    if (previous >= 0) {
      if (code > next) return -1;
      if (next < kMaxCodes) {
        uint8_t byte = table[code == next ? previous : code].first;
        table[next] = {byte, table[previous].first, static_cast<int16_t>(previous),
                       static_cast<uint16_t>(table[previous].length + 1)};
        if (++next == (1 << width) && width < kMaxCodeWidth) ++width;
      }
    } else if (code >= next) {
      return -1;  // the first code after a clear must be a root
    }
    int length = table[code].length;
    int walk = code;
    for (int i = length - 1; i >= 0; --i) {
      if (walk < 0) return -1;
      string[i] = table[walk].byte;
      walk = table[walk].prefix;
    }
    writer.Write(string, length);
    lastLength = length;
    previous = code;
  }
  return lastLength;
}
