#pragma once
// Bytes gathered for one upload (a batch of vertices): appends are plain copies into storage that
// only grows, without the zeroing and range bookkeeping of a vector insert, since a frame's flush
// appends once per drawn polygon.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace gfx {

class ByteStage {
 public:
  // A batch is handed over once it holds this much: a stage that stays in the processor's own
  // cache costs a plain copy per draw, one that outgrows it a miss per line (a crowd's flush).
  static constexpr size_t kBatchBytes = size_t{256} << 10;

  // Whether `size` more bytes keep the batch within its bound.
  bool Fits(size_t size) const { return m_size + size <= kBatchBytes; }
  void Append(const void* data, size_t size) {
    if (m_size + size > m_capacity) Grow(m_size + size);
    uint8_t* at = m_bytes.get() + m_size;
    // The common draws, a quad or a triangle of 32-byte screen vertices, copy inline.
    if (size == kQuadBytes) {
      std::memcpy(at, data, kQuadBytes);
    } else if (size == kTriangleBytes) {
      std::memcpy(at, data, kTriangleBytes);
    } else {
      std::memcpy(at, data, size);
    }
    m_size += size;
  }
  void Clear() { m_size = 0; }
  const uint8_t* Data() const { return m_bytes.get(); }
  size_t Size() const { return m_size; }
  bool Empty() const { return m_size == 0; }

 private:
  static constexpr size_t kQuadBytes = 4 * 32;
  static constexpr size_t kTriangleBytes = 3 * 32;

  void Grow(size_t needed) {
    const size_t capacity = std::max({needed, m_capacity * 2, size_t{64} << 10});
    auto bytes = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    if (m_size) std::memcpy(bytes.get(), m_bytes.get(), m_size);
    m_bytes = std::move(bytes);
    m_capacity = capacity;
  }

  std::unique_ptr<uint8_t[]> m_bytes;
  size_t m_size = 0;
  size_t m_capacity = 0;
};

}  // namespace gfx
