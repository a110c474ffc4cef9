#pragma once
// Bounds-checked little-endian reading of outside bytes (files, packs, packets). A read past the end
// yields 0 and marks the reader failed; the caller checks Ok() once after a group of reads.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// Fixed-offset field reads for headers whose size the caller has checked already.
inline uint16_t LoadU16LE(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t LoadU32LE(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t LoadI32LE(const uint8_t* p) { return static_cast<int32_t>(LoadU32LE(p)); }

class CByteReader {
 public:
  CByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(data ? size : 0) {}
  explicit CByteReader(std::span<const uint8_t> bytes) : CByteReader(bytes.data(), bytes.size()) {}

  bool Ok() const { return m_ok; }
  size_t Position() const { return m_pos; }
  size_t Size() const { return m_size; }
  size_t Remaining() const { return m_size - m_pos; }
  bool Has(size_t count) const { return m_ok && count <= m_size - m_pos; }

  uint8_t U8() { return Take(1) ? m_data[m_pos - 1] : 0; }
  uint16_t U16() { return Take(2) ? LoadU16LE(m_data + m_pos - 2) : 0; }
  uint32_t U32() { return Take(4) ? LoadU32LE(m_data + m_pos - 4) : 0; }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  float F32() {
    uint32_t bits = U32();
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
  }
  // The next count bytes, or null (and failed) when fewer are left.
  const uint8_t* Bytes(size_t count) { return Take(count) ? m_data + m_pos - count : nullptr; }
  bool Skip(size_t count) { return Take(count); }
  bool Seek(size_t position) {
    if (!m_ok || position > m_size) return m_ok = false;
    m_pos = position;
    return true;
  }

 private:
  bool Take(size_t count) {
    if (!Has(count)) return m_ok = false;
    m_pos += count;
    return true;
  }

  const uint8_t* m_data;
  size_t m_size;
  size_t m_pos = 0;
  bool m_ok = true;
};
