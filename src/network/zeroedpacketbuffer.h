#pragma once
// A packet buffer that starts each pass all zeros. Only the bytes the last pass wrote can differ
// from zero, so clearing it zeroes those alone: the same buffer as a fill of all of it, without
// touching its untouched tail every frame.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

template <size_t Size>
class ZeroedPacketBuffer {
 public:
  uint8_t* Data() { return m_bytes.data(); }
  const uint8_t* Data() const { return m_bytes.data(); }
  static constexpr size_t Capacity() { return Size; }
  // The first `count` bytes may have been written since the last clear.
  void NoteWritten(size_t count) { m_written = std::max(m_written, std::min(count, Size)); }
  // A writer that may have written anywhere (a read that failed part way).
  void NoteAllWritten() { m_written = Size; }
  // All zeros again.
  void Clear() {
    std::fill_n(m_bytes.begin(), m_written, uint8_t{0});
    m_written = 0;
  }

 private:
  std::array<uint8_t, Size> m_bytes{};
  size_t m_written = 0;
};
