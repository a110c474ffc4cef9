#pragma once
// Owned copies of texts at addresses that never move, for tables of text pointers: the copies sit
// in large blocks, and an emptied store keeps its blocks for the next fill.
#include <cstddef>
#include <memory>
#include <vector>

class CTextStore {
 public:
  // A copy of the text (null counts as empty), valid until Clear.
  const char* Add(const char* text);
  void Clear();
  size_t GetCount() const { return m_count; }

 private:
  static constexpr size_t kBlockSize = 64 * 1024;

  std::vector<std::unique_ptr<char[]>> m_blocks;  // kBlockSize bytes each
  std::vector<std::unique_ptr<char[]>> m_large;   // texts longer than a block, one each
  size_t m_block = 0;                             // the block being filled
  size_t m_used = 0;                              // bytes used in it
  size_t m_count = 0;
};
