#pragma once
// Bounds-checked little-endian reading of outside bytes: a read past the end yields zeros (or
// null) and leaves the reader failed, never touching memory beyond the range.
#include <cstddef>
#include <cstdint>
#include <cstring>

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(data ? size : 0) {}

  bool Ok() const { return m_ok; }
  size_t Position() const { return m_position; }
  size_t Remaining() const { return m_size - m_position; }

  void Seek(size_t position) {
    if (position > m_size) Fail();
    else m_position = position;
  }

  uint8_t U8() { return static_cast<uint8_t>(Little(1)); }
  uint16_t U16() { return static_cast<uint16_t>(Little(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Little(4)); }
  int32_t I32() { return static_cast<int32_t>(Little(4)); }

  // The next count bytes, or null when fewer remain.
  const uint8_t* Bytes(size_t count) {
    if (count > Remaining()) {
      Fail();
      return nullptr;
    }
    const uint8_t* p = m_data + m_position;
    m_position += count;
    return p;
  }

  // A zero-terminated text (its length without the zero), or null when no zero follows.
  const char* CString(size_t& length) {
    const void* zero = Remaining() ? std::memchr(m_data + m_position, 0, Remaining()) : nullptr;
    if (!zero) {
      Fail();
      return nullptr;
    }
    const char* text = reinterpret_cast<const char*>(m_data + m_position);
    length = static_cast<size_t>(static_cast<const uint8_t*>(zero) - (m_data + m_position));
    m_position += length + 1;
    return text;
  }

 private:
  uint64_t Little(size_t count) {
    const uint8_t* p = Bytes(count);
    uint64_t value = 0;
    for (size_t i = 0; p && i < count; ++i) value |= static_cast<uint64_t>(p[i]) << (8 * i);
    return value;
  }
  void Fail() {
    m_ok = false;
    m_position = m_size;
  }

  const uint8_t* m_data;
  size_t m_size;
  size_t m_position = 0;
  bool m_ok = true;
};
