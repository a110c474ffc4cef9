#pragma once
// Little-endian fields of packets, replay files and resource files: loads and stores on raw bytes,
// and a bounds-checked reader and an appending writer for outside bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

inline uint16_t LoadLE16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t LoadLE32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
// Copies count little-endian 32-bit fields (i32, u32 or f32 alike) into dest, which may be a record of
// such fields; the source needs no alignment.
inline void LoadLE32Words(void* dest, const uint8_t* p, size_t count) {
  auto* out = static_cast<uint8_t*>(dest);
  for (size_t i = 0; i < count; ++i, p += 4, out += 4) {
    uint32_t v = LoadLE32(p);
    std::memcpy(out, &v, 4);
  }
}
inline void StoreLE16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void StoreLE32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Reads fields in order; a read past the end fails, consumes nothing and leaves the output unchanged.
class LEReader {
 public:
  LEReader(const uint8_t* data, size_t size) : m_data(data), m_size(data ? size : 0) {}
  bool U8(uint8_t& v) {
    if (Remaining() < 1) return false;
    v = m_data[m_pos++];
    return true;
  }
  bool U16(uint16_t& v) {
    if (Remaining() < 2) return false;
    v = LoadLE16(m_data + m_pos);
    m_pos += 2;
    return true;
  }
  bool U32(uint32_t& v) {
    if (Remaining() < 4) return false;
    v = LoadLE32(m_data + m_pos);
    m_pos += 4;
    return true;
  }
  bool I32(int32_t& v) {
    uint32_t u;
    if (!U32(u)) return false;
    v = static_cast<int32_t>(u);
    return true;
  }
  bool F32(float& v) {
    uint32_t u;
    if (!U32(u)) return false;
    std::memcpy(&v, &u, sizeof(v));
    return true;
  }
  // count 32-bit fields into dest (see LoadLE32Words).
  bool Words32(void* dest, size_t count) {
    if (count > Remaining() / 4) return false;
    LoadLE32Words(dest, m_data + m_pos, count);
    m_pos += count * 4;
    return true;
  }
  // A pointer to the next count bytes, which are consumed; null when fewer remain.
  const uint8_t* Take(size_t count) {
    if (Remaining() < count) return nullptr;
    const uint8_t* p = m_data + m_pos;
    m_pos += count;
    return p;
  }
  size_t Remaining() const { return m_size - m_pos; }
  size_t Position() const { return m_pos; }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

// Appends fields to a byte vector.
class LEWriter {
 public:
  explicit LEWriter(std::vector<uint8_t>& out) : m_out(out) {}
  void U8(uint8_t v) { m_out.push_back(v); }
  void U16(uint16_t v) {
    uint8_t b[2];
    StoreLE16(b, v);
    Bytes(b, 2);
  }
  void U32(uint32_t v) {
    uint8_t b[4];
    StoreLE32(b, v);
    Bytes(b, 4);
  }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void F32(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof(u));
    U32(u);
  }
  void Bytes(const void* data, size_t count) {
    const auto* p = static_cast<const uint8_t*>(data);
    m_out.insert(m_out.end(), p, p + count);
  }
  void Zeros(size_t count) { m_out.insert(m_out.end(), count, 0); }

 private:
  std::vector<uint8_t>& m_out;
};
