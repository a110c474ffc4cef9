#include "platform/largepages.h"

#include <sys/mman.h>

#include <cstdlib>

namespace plat {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
// Below this a table is not worth a mapping of its own.
constexpr size_t kSmallTable = size_t{256} << 10;

size_t MappedLength(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

void* AllocateLargeTable(size_t bytes) {
  if (bytes < kSmallTable) return std::malloc(bytes ? bytes : 1);
  size_t length = MappedLength(bytes);
  void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  madvise(p, length, MADV_HUGEPAGE);  // a hint: without huge pages the table still works
  return p;
}

void FreeLargeTable(void* block, size_t bytes) {
  if (!block) return;
  if (bytes < kSmallTable) std::free(block);
  else munmap(block, MappedLength(bytes));
}

}  // namespace plat
