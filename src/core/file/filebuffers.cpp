#include "core/file/filebuffers.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <new>

#include "platform/largepages.h"

namespace {

// The capacity of a buffer is stored in front of it.
constexpr size_t kHeader = 16;
constexpr uint32_t kTailBytes = 8;
constexpr size_t kRoundedFrom = plat::kLargeTableMapFrom;

size_t& CapacityOf(uint8_t* buffer) { return *reinterpret_cast<size_t*>(buffer - kHeader); }

// Large buffers come in huge pages: a fresh buffer is faulted in a few pages, not in one fault
// for every 4 KB of the file. Only as far as the file that made it fills it: the rest of its size
// class stays unbacked until a larger file is read into it.
uint8_t* NewBlock(size_t bytes, size_t filled) {
  return static_cast<uint8_t*>(plat::AllocateLargeTable(bytes, plat::kLargeTableMapFrom, filled));
}
void DeleteBlock(uint8_t* block, size_t bytes) { plat::FreeLargeTable(block, bytes, plat::kLargeTableMapFrom); }

}  // namespace

CFileBuffers::~CFileBuffers() {
  for (const Block& b : m_kept) DeleteBlock(b.buffer - kHeader, kHeader + b.capacity);
}

uint8_t* CFileBuffers::Allocate(uint32_t size) {
  size_t need = static_cast<size_t>(size) + kTailBytes;
  uint8_t* buffer = nullptr;
  {
    std::lock_guard<std::mutex> lock(m_lock);
    size_t best = m_kept.size();
    for (size_t i = 0; i < m_kept.size(); ++i) {
      // A kept buffer serves a request that needs at least half of it; of equal ones the one kept
      // last, whose bytes are likeliest still in the processor's cache.
      if (m_kept[i].capacity >= need && m_kept[i].capacity / 2 <= need &&
          (best == m_kept.size() || m_kept[i].capacity <= m_kept[best].capacity)) {
        best = i;
      }
    }
    if (best != m_kept.size()) {
      buffer = m_kept[best].buffer;
      m_keptBytes -= m_kept[best].capacity;
      m_kept.erase(m_kept.begin() + static_cast<std::ptrdiff_t>(best));  // the rest stay in the order kept
    }
  }
  if (!buffer) {
    // Large buffers are made in powers of two, so that a kept one serves any later file of its
    // size class.
    const size_t capacity = kHeader + need >= kRoundedFrom ? std::bit_ceil(kHeader + need) - kHeader : need;
    uint8_t* block = NewBlock(kHeader + capacity, kHeader + need);
    if (!block) return nullptr;
    buffer = block + kHeader;
    CapacityOf(buffer) = capacity;
  }
  std::memset(buffer + size, 0, kTailBytes);
  return buffer;
}

void CFileBuffers::Free(uint8_t* buffer) {
  if (!buffer) return;
  size_t capacity = CapacityOf(buffer);
  {
    std::lock_guard<std::mutex> lock(m_lock);
    if (capacity <= kLargestKept && m_kept.size() < kKeepCount && m_keptBytes + capacity <= kKeepLimit) {
      m_kept.push_back({buffer, capacity});
      m_keptBytes += capacity;
      return;
    }
  }
  FreeUnkept(buffer);
}

void CFileBuffers::FreeUnkept(uint8_t* buffer) {
  if (buffer) DeleteBlock(buffer - kHeader, kHeader + CapacityOf(buffer));
}
