#include "network/replayrecordcount.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/lebytes.h"
#include "network/netconstants.h"

namespace {

constexpr size_t kBlockBytes = size_t{4} << 20;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

ReplayRecordTally CountReplayRecords(const std::string& diskPath, uint64_t offset, uint64_t fileSize,
                                     const std::atomic<bool>& stop) {
  ReplayRecordTally tally;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(diskPath.c_str(), "rb"));
  if (!file) return tally;
  std::vector<uint8_t> block(kBlockBytes);
  uint64_t blockStart = 0, blockEnd = 0;  // the file's bytes the block holds
  constexpr uint64_t kHead = net::kReplayRecordHeaderSize;
  // Offsets of the records are 32-bit in the file's own fields.
  while (offset <= UINT32_MAX && offset + kHead <= fileSize) {
    if (offset < blockStart || offset + kHead > blockEnd) {
      if (stop.load(std::memory_order_relaxed)) break;
      const uint64_t want = std::min<uint64_t>(kBlockBytes, fileSize - offset);
      if (std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0) break;
      const size_t got = std::fread(block.data(), 1, static_cast<size_t>(want), file.get());
      if (got < kHead) break;
      blockStart = offset;
      blockEnd = offset + got;
    }
    const uint8_t* head = block.data() + (offset - blockStart);
    const uint64_t next = offset + kHead + LoadLE16(head + 8);
    if (next > fileSize) break;  // the last record was cut short
    tally.lastTime = LoadLE32(head + 4);
    ++tally.count;
    offset = next;
  }
  return tally;
}

CReplayRecordCounter::CReplayRecordCounter(const std::string& diskPath, uint64_t offset, uint64_t fileSize) {
  m_thread = std::thread([this, diskPath, offset, fileSize] {
    const ReplayRecordTally tally = CountReplayRecords(diskPath, offset, fileSize, m_stop);
    m_count.store(tally.count);
    m_lastTime.store(tally.lastTime);
    m_done.store(true);
  });
}

CReplayRecordCounter::~CReplayRecordCounter() {
  m_stop.store(true);
  if (m_thread.joinable()) m_thread.join();
}

ReplayRecordTally CReplayRecordCounter::Tally() const { return {m_count.load(), m_lastTime.load()}; }
