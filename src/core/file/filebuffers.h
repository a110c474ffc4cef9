#pragma once
// The whole-file buffers of the file system. A freed buffer is kept for a later read of a similar
// size, so that reading file after file does not fault in fresh pages each time; what is kept is
// bounded. Large buffers are made in powers of two and in huge pages.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class CFileBuffers {
 public:
  static constexpr size_t kKeepLimit = 32u << 20;    // bytes kept at most
  // Larger buffers go back to the system at once: the few files this large (a screen-sized
  // picture) are read once, and kept they would stay resident for nothing.
  static constexpr size_t kLargestKept = 2u << 20;
  static constexpr size_t kKeepCount = 16;

  ~CFileBuffers();
  // size bytes followed by 8 zero bytes; null when memory is short.
  uint8_t* Allocate(uint32_t size);
  void Free(uint8_t* buffer);
  // Gives a buffer of any CFileBuffers back to the system at once (null is ignored).
  static void FreeUnkept(uint8_t* buffer);

 private:
  struct Block {
    uint8_t* buffer;
    size_t capacity;
  };
  std::mutex m_lock;
  std::vector<Block> m_kept;
  size_t m_keptBytes = 0;
};
