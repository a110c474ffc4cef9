#pragma once
// The run-length form of palette sprite frames: the pixels in row order, top row first, as one
// sequence over all rows. A byte b other than 0 is one pixel of palette index b; a 0 byte is
// followed by a count n of pixels of index 0 (transparent). Runs hold 1 to 255 pixels. A stored
// count of 0 stands for one pixel.
#include <cstddef>
#include <cstdint>
#include <vector>

// A run-length sprite frame: width x height texels of palette indices where a 0 byte is followed by
// the length of a run of transparent texels.
struct RleFrame {
  int16_t width = 0;
  int16_t height = 0;
  const uint8_t* data = nullptr;
  size_t size = 0;
};

// Encodes count palette indices.
std::vector<uint8_t> EncodeSpriteRle(const uint8_t* pixels, size_t count);

// Reads the pixels of run-length data one after the other. Past the end of the data every pixel
// reads as 0: short or damaged data can never make a reader leave its buffer.
class CRleReader {
 public:
  CRleReader(const uint8_t* data, size_t size) : m_data(data), m_size(data ? size : 0) {}
  uint8_t Next() {
    if (m_zeros > 0) {
      --m_zeros;
      return 0;
    }
    if (m_pos >= m_size) return 0;
    const uint8_t b = m_data[m_pos++];
    if (b != 0) return b;
    const uint8_t n = m_pos < m_size ? m_data[m_pos++] : 1;
    m_zeros = (n == 0 ? 1 : n) - 1;
    return 0;
  }
  // Skips count pixels.
  void Skip(size_t count) {
    while (count > 0) {
      if (m_zeros > 0) {
        const size_t step = count < m_zeros ? count : m_zeros;
        m_zeros -= step;
        count -= step;
        continue;
      }
      Next();
      --count;
    }
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_pos = 0;
  size_t m_zeros = 0;
};

// Decodes into exactly count indices (missing pixels are 0).
std::vector<uint8_t> DecodeSpriteRle(const uint8_t* data, size_t size, size_t count);
