#pragma once
// An archive held in memory, seen through the pack reader's file interface (tests, fuzzing).
#include <cstdint>
#include <vector>

#include "core/file/memmapfile.h"

namespace kestest {

class CMemBlockFile final : public CMemFile {
 public:
  explicit CMemBlockFile(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
  uint32_t GetSize() override { return static_cast<uint32_t>(m_bytes.size()); }
  const uint8_t* Read(uint32_t offset, uint32_t length) override {
    if (static_cast<uint64_t>(offset) + length > m_bytes.size()) return nullptr;
    // A copy per read, so that reading past the range is caught by the sanitizers.
    m_view.assign(m_bytes.begin() + offset, m_bytes.begin() + offset + length);
    return m_view.data();
  }

 private:
  std::vector<uint8_t> m_bytes;
  std::vector<uint8_t> m_view;
};

}  // namespace kestest
