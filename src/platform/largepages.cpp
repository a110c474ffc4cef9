#include "platform/largepages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace plat {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

size_t PageLength(size_t bytes) {
  static const size_t page = [] {
    const long size = sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<size_t>(size) : size_t{4096};
  }();
  return (bytes + page - 1) / page * page;
}

// A mapping of `length` bytes (whole small pages) that starts on a huge page: the address space of
// one huge page more is asked for and what lies outside the block is given back.
void* MapOnHugePage(size_t length) {
  void* reserved = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (reserved == MAP_FAILED) return nullptr;
  const auto from = reinterpret_cast<uintptr_t>(reserved);
  const uintptr_t start = (from + kHugePage - 1) / kHugePage * kHugePage;
  if (start > from) munmap(reserved, start - from);
  const uintptr_t end = from + length + kHugePage;
  if (end > start + length) munmap(reinterpret_cast<void*>(start + length), end - start - length);
  return reinterpret_cast<void*>(start);
}

// The mappings of zeroed buffers that went, kept for the next of their length: the surfaces of
// windows come and go as the windows open and close, and a new mapping takes a page fault for each
// page its first read reaches and again for its first write. A kept mapping is zeroed by hand when
// it is taken, in pages already backed; the last to go is taken first, and the first to go is
// given back to the system when more are kept than the bounds allow. Under the address sanitizer a
// kept mapping is unreadable until it is taken, so that a use after its buffer went is still caught.
class KeptMappings {
 public:
  // Never destroyed: a buffer that outlives the others at exit still gives its mapping back.
  static KeptMappings& Instance() {
    static KeptMappings* const kept = new KeptMappings;
    return *kept;
  }
  void* Take(size_t length) {
    void* block = nullptr;
    {
      const std::lock_guard lock(m_mutex);
      const auto it =
          std::find_if(m_kept.rbegin(), m_kept.rend(), [length](const Kept& k) { return k.length == length; });
      if (it == m_kept.rend()) return nullptr;
      block = it->block;
      m_kept.erase(std::next(it).base());
      m_bytes -= length;
    }
    ASAN_UNPOISON_MEMORY_REGION(block, length);
    std::memset(block, 0, length);
    return block;
  }
  void Give(void* block, size_t length) {
    const std::lock_guard lock(m_mutex);
    while (!m_kept.empty() && (m_kept.size() >= kMostKept || m_bytes + length > kMostBytes)) {
      const Kept oldest = m_kept.front();
      m_kept.erase(m_kept.begin());
      m_bytes -= oldest.length;
      ASAN_UNPOISON_MEMORY_REGION(oldest.block, oldest.length);
      munmap(oldest.block, oldest.length);
    }
    ASAN_POISON_MEMORY_REGION(block, length);
    m_kept.push_back({block, length});
    m_bytes += length;
  }

 private:
  struct Kept {
    void* block;
    size_t length;
  };
  // A screen of windows holds a few dozen textures of these sizes: the bytes are the bound that
  // matters.
  static constexpr size_t kMostKept = 64;
  static constexpr size_t kMostBytes = size_t{16} << 20;
  std::mutex m_mutex;
  std::vector<Kept> m_kept;
  size_t m_bytes = 0;
};

}  // namespace

void* AllocateLargeTable(size_t bytes, size_t mapFrom, size_t hugeUpTo) {
  if (bytes < mapFrom) return std::malloc(bytes ? bytes : 1);
  // Only the whole huge pages inside the block are asked for in huge pages (a hint: without them
  // the table still works); its tail stays in small pages, so a block of 3 MB holds 3 MB, not 4.
  void* p = MapOnHugePage(PageLength(bytes));
  if (!p) return nullptr;
  const size_t huge = std::min(bytes, hugeUpTo) / kHugePage * kHugePage;
  if (huge > 0) madvise(p, huge, MADV_HUGEPAGE);
  return p;
}

void FreeLargeTable(void* block, size_t bytes, size_t mapFrom) {
  if (!block) return;
  if (bytes < mapFrom) std::free(block);
  else munmap(block, PageLength(bytes));
}

void PreferHugePages(void* block, size_t bytes) {
  if (!block || bytes < 2 * kHugePage) return;
  const auto from = reinterpret_cast<uintptr_t>(block);
  const uintptr_t first = (from + kHugePage - 1) / kHugePage * kHugePage;
  const uintptr_t last = (from + bytes) / kHugePage * kHugePage;
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

void* AllocateZeroedBuffer(size_t bytes) {
  if (bytes >= kLargeBufferMapFrom) return AllocateLargeTable(bytes, kLargeBufferMapFrom);
  // A mapping of its own is zeroed by the system page by page as it is first touched; calloc
  // would clear heap memory it reuses by hand, all of it at once.
  if (bytes >= kZeroedMapFrom) {
    const size_t length = PageLength(bytes);
    if (void* kept = KeptMappings::Instance().Take(length)) return kept;
    void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
  }
  return std::calloc(bytes ? bytes : 1, 1);
}

void FreeZeroedBuffer(void* block, size_t bytes) {
  if (!block) return;
  if (bytes >= kLargeBufferMapFrom) {
    FreeLargeTable(block, bytes, kLargeBufferMapFrom);
  } else if (bytes >= kZeroedMapFrom) {
    KeptMappings::Instance().Give(block, PageLength(bytes));
  } else {
    std::free(block);
  }
}

ZeroedBuffer::ZeroedBuffer(size_t bytes) : m_data(static_cast<uint8_t*>(AllocateZeroedBuffer(bytes))), m_size(bytes) {
  if (!m_data) throw std::bad_alloc();
}

ZeroedBuffer::~ZeroedBuffer() { FreeZeroedBuffer(m_data, m_size); }

ZeroedBuffer::ZeroedBuffer(ZeroedBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)) {}

ZeroedBuffer& ZeroedBuffer::operator=(ZeroedBuffer&& other) noexcept {
  if (this != &other) {
    FreeZeroedBuffer(m_data, m_size);
    m_data = std::exchange(other.m_data, nullptr);
    m_size = std::exchange(other.m_size, 0);
  }
  return *this;
}

}  // namespace plat
