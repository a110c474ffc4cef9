#pragma once
// A received packet as its handler sees it: the id, the length that arrived, and little-endian
// reads at fixed offsets that never leave the packet. A read that does not fit answers 0 (a text
// "", a byte range nothing) and marks the view short, so a handler given fewer bytes than its
// layout reads nothing of the buffer behind the packet. The view points into the caller's buffer
// and allocates nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "core/lebytes.h"

class PacketView {
 public:
  PacketView(const uint8_t* data, size_t length) : m_data(data), m_length(data ? length : 0) {}

  // The 16-bit id at offset 0 (0 when the packet is shorter).
  uint16_t Id() const { return m_length >= 2 ? LoadLE16(m_data) : 0; }
  // The bytes that arrived, the id included.
  size_t Length() const { return m_length; }
  // True once a read went past the length.
  bool IsShort() const { return m_short; }

  uint8_t U8(size_t offset) const { return Fits(offset, 1) ? m_data[offset] : 0; }
  uint16_t U16(size_t offset) const { return Fits(offset, 2) ? LoadLE16(m_data + offset) : 0; }
  int16_t I16(size_t offset) const { return static_cast<int16_t>(U16(offset)); }
  uint32_t U32(size_t offset) const { return Fits(offset, 4) ? LoadLE32(m_data + offset) : 0; }
  int32_t I32(size_t offset) const { return static_cast<int32_t>(U32(offset)); }

  // A fixed text field of `size` bytes: up to its first NUL, never past the field or the packet. A
  // field that runs past the packet marks the view short and gives what of it arrived.
  std::string_view FixedText(size_t offset, size_t size) const {
    if (!Fits(offset, size)) {
      if (offset >= m_length) return {};
      size = m_length - offset;
    }
    const auto* text = reinterpret_cast<const char*>(m_data + offset);
    return std::string_view(text, strnlen(text, size));
  }
  // FixedText into a buffer of outSize bytes: cut to outSize - 1 bytes, the rest NUL.
  void CopyFixedText(size_t offset, size_t size, char* out, size_t outSize) const {
    if (outSize == 0) return;
    const std::string_view text = FixedText(offset, size);
    const size_t n = text.size() < outSize - 1 ? text.size() : outSize - 1;
    std::copy_n(text.begin(), n, out);
    std::memset(out + n, 0, outSize - n);
  }
  // Exactly `size` bytes from offset, or nothing (and short) when they are not all there.
  std::span<const uint8_t> Bytes(size_t offset, size_t size) const {
    if (!Fits(offset, size)) return {};
    return std::span<const uint8_t>(m_data + offset, size);
  }
  // The bytes from offset to the end; nothing (and short) for an offset past the end.
  std::span<const uint8_t> Tail(size_t offset) const {
    if (offset > m_length) {
      m_short = true;
      return {};
    }
    return std::span<const uint8_t>(m_data + offset, m_length - offset);
  }

 private:
  bool Fits(size_t offset, size_t size) const {
    if (offset <= m_length && size <= m_length - offset) return true;
    m_short = true;
    return false;
  }

  const uint8_t* m_data;
  size_t m_length;
  mutable bool m_short = false;
};
