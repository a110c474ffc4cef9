#pragma once
// A request of a fixed length, written field after field from its id on; what no field writes
// stays zero. A field that would run past the end is left out: the lengths are the packet list's,
// so that only guards against a slip in a builder.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/lebytes.h"

namespace requests {

template <size_t N>
class RequestBytes {
 public:
  explicit RequestBytes(uint16_t id) { U16(id); }

  RequestBytes& U8(uint8_t value) {
    if (Room(1)) m_bytes[m_at] = value;
    return Skip(1);
  }
  RequestBytes& U16(uint16_t value) {
    if (Room(2)) StoreLE16(m_bytes.data() + m_at, value);
    return Skip(2);
  }
  RequestBytes& U32(uint32_t value) {
    if (Room(4)) StoreLE32(m_bytes.data() + m_at, value);
    return Skip(4);
  }
  // A text field of `field` bytes holding at most that much of the text (the caller cuts it
  // shorter where the field keeps a closing zero).
  RequestBytes& Text(std::string_view text, size_t field) {
    if (Room(field)) std::copy_n(text.begin(), std::min(text.size(), field), m_bytes.data() + m_at);
    return Skip(field);
  }
  RequestBytes& Raw(const void* data, size_t count) {
    if (Room(count)) std::copy_n(static_cast<const uint8_t*>(data), count, m_bytes.data() + m_at);
    return Skip(count);
  }
  RequestBytes& Skip(size_t count) {
    m_at = count <= N - std::min(m_at, N) ? m_at + count : N;
    return *this;
  }

  const std::array<uint8_t, N>& Bytes() const { return m_bytes; }

 private:
  bool Room(size_t count) const { return m_at <= N && count <= N - m_at; }

  std::array<uint8_t, N> m_bytes{};
  size_t m_at = 0;
};

}  // namespace requests
