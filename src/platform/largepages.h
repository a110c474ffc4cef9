#pragma once
// Memory for large blocks, asked of the system in huge pages where it can: tables read at random
// places (a pack archive's index), so that a search does not pay a page-table walk per probe, and
// large buffers written whole once made (surface pixels, polygon pools), which would otherwise
// take a page fault for every 4 KB on their first write.
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace plat {

// Blocks of at least mapFrom bytes get a mapping of their own that starts on a huge page, in huge
// pages as far as they fill whole ones and in small pages after (a block holds no more memory than
// its size); smaller ones come from the heap. Free with the same size and threshold. A block
// whose first use fills only part of it (a buffer kept for larger files later) asks for huge pages
// only within the first hugeUpTo bytes, so that the part left unwritten takes no memory.
inline constexpr size_t kLargeTableMapFrom = size_t{256} << 10;
void* AllocateLargeTable(size_t bytes, size_t mapFrom = kLargeTableMapFrom, size_t hugeUpTo = SIZE_MAX);
void FreeLargeTable(void* block, size_t bytes, size_t mapFrom = kLargeTableMapFrom);

// A standard allocator over those blocks.
template <class T, size_t MapFrom = kLargeTableMapFrom>
struct LargeTableAllocator {
  using value_type = T;
  template <class U>
  struct rebind {
    using other = LargeTableAllocator<U, MapFrom>;
  };
  LargeTableAllocator() = default;
  template <class U>
  LargeTableAllocator(const LargeTableAllocator<U, MapFrom>&) {}
  T* allocate(size_t n) {
    void* p = AllocateLargeTable(n * sizeof(T), MapFrom);
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t n) { FreeLargeTable(p, n * sizeof(T), MapFrom); }
  template <class U>
  bool operator==(const LargeTableAllocator<U, MapFrom>&) const {
    return true;
  }
};

// Asks the system to back the whole huge pages inside a block that is about to be written for the
// first time with huge pages (a hint, for blocks made by other allocators: a token list of tens of
// megabytes would otherwise fault in 4 KB at a time). Blocks under 4 MB are left alone.
void PreferHugePages(void* block, size_t bytes);

// Large buffers: a mapping of their own from 1 MB.
inline constexpr size_t kLargeBufferMapFrom = size_t{1} << 20;
template <class T>
using LargeBufferAllocator = LargeTableAllocator<T, kLargeBufferMapFrom>;

// Zeroed memory that is not touched before it is written: buffers that start as zeros and may be
// written late or in part (surface pixels: fifty spare sprite pages are made at start). Blocks of
// 1 MB and more get a mapping of their own in huge pages, blocks from 64 KB one in small pages.
inline constexpr size_t kZeroedMapFrom = size_t{64} << 10;
void* AllocateZeroedBuffer(size_t bytes);
void FreeZeroedBuffer(void* block, size_t bytes);

// An owned zeroed buffer of a fixed size over those blocks. Not a vector with a zeroing allocator:
// a vector makes and destroys its bytes one by one, which code built without optimisation (tests,
// debug builds) runs as millions of calls for one screen-sized surface.
class ZeroedBuffer {
 public:
  ZeroedBuffer() = default;
  explicit ZeroedBuffer(size_t bytes);
  ~ZeroedBuffer();
  ZeroedBuffer(ZeroedBuffer&& other) noexcept;
  ZeroedBuffer& operator=(ZeroedBuffer&& other) noexcept;
  ZeroedBuffer(const ZeroedBuffer&) = delete;
  ZeroedBuffer& operator=(const ZeroedBuffer&) = delete;

  uint8_t* data() { return m_data; }
  const uint8_t* data() const { return m_data; }
  size_t size() const { return m_size; }

 private:
  uint8_t* m_data = nullptr;
  size_t m_size = 0;
};

}  // namespace plat
