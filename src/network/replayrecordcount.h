#pragma once
// The count of a replay's whole packet records, for a recording that ended without being closed
// (its session information has no count). Such a file may be as large as a long session made it:
// the records are read in large blocks, and a large file is counted on a thread of its own so that
// the frames (and a request to close) go on meanwhile.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

struct ReplayRecordTally {
  uint32_t count = 0;
  uint32_t lastTime = 0;  // the time of the last whole record
};

// Counts the whole records of the open file from offset to fileSize (a record cut short by the end
// ends the count), reading blocks of the given size; stops early, with what it has counted, when
// stop becomes true between two blocks.
ReplayRecordTally CountReplayRecords(const std::string& diskPath, uint64_t offset, uint64_t fileSize,
                                     const std::atomic<bool>& stop);

// A count on a thread of its own: Done once it reached the file's end; destroying the counter asks
// the thread to stop and waits for it (a block's read at most).
class CReplayRecordCounter {
 public:
  CReplayRecordCounter(const std::string& diskPath, uint64_t offset, uint64_t fileSize);
  ~CReplayRecordCounter();
  CReplayRecordCounter(const CReplayRecordCounter&) = delete;
  CReplayRecordCounter& operator=(const CReplayRecordCounter&) = delete;

  bool Done() const { return m_done.load(); }
  // The whole tally once Done.
  ReplayRecordTally Tally() const;

 private:
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_done{false};
  std::atomic<uint32_t> m_count{0};
  std::atomic<uint32_t> m_lastTime{0};
  std::thread m_thread;
};
