#pragma once
// Memory for large tables that are read at random places (a pack archive's entries): asked of the
// system in huge pages where it can, so that a search does not pay a page-table walk per probe.
#include <cstddef>
#include <new>

namespace plat {

void* AllocateLargeTable(size_t bytes);
void FreeLargeTable(void* block, size_t bytes);

// A standard allocator over those blocks.
template <class T>
struct LargeTableAllocator {
  using value_type = T;
  LargeTableAllocator() = default;
  template <class U>
  LargeTableAllocator(const LargeTableAllocator<U>&) {}
  T* allocate(size_t n) {
    void* p = AllocateLargeTable(n * sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t n) { FreeLargeTable(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const LargeTableAllocator<U>&) const { return true; }
};

}  // namespace plat
