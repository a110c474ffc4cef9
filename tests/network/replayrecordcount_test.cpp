// The count of an unclosed replay's records: whole records only (a cut last one ends it), across
// the blocks it reads, on the counter's own thread while the frames go on, and a counter destroyed
// early stops its thread.
#include "network/replayrecordcount.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "network/netconstants.h"
#include "support/temp_dir.h"

namespace {

// A replay's records from offset 0: `count` whole ones of `size` bytes of data each (the time of
// record n is 100 n), then one cut short.
struct RecordFile {
  RecordFile(uint32_t count, uint16_t size) : path(dir.File("replay.rrf")) {
    std::ofstream out(path, std::ios::binary);
    std::vector<char> record(net::kReplayRecordHeaderSize + size, 'x');
    for (uint32_t n = 0; n <= count; ++n) {
      const uint32_t time = 100 * n;
      for (int i = 0; i < 4; ++i) record[4 + i] = static_cast<char>(time >> (8 * i));
      record[8] = static_cast<char>(size & 0xFF);
      record[9] = static_cast<char>(size >> 8);
      // The last one is cut short by the end of the file.
      out.write(record.data(), static_cast<std::streamsize>(n < count ? record.size() : record.size() - 1));
    }
    out.close();
    bytes = (net::kReplayRecordHeaderSize + size) * (uint64_t{count} + 1) - 1;
  }
  kestest::TempDir dir;
  std::string path;
  uint64_t bytes = 0;
};

TEST(ReplayRecordCount, TheThreadCountsEveryWholeRecordAcrossItsBlocks) {
  // About 10 MB: the count reads three blocks.
  const uint32_t count = 10000;
  const RecordFile file(count, 1000);
  CReplayRecordCounter counter(file.path, 0, file.bytes);
  // The frames go on and look at the counter meanwhile.
  for (int i = 0; i < 20000 && !counter.Done(); ++i) {
    EXPECT_LE(counter.Tally().count, count);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(counter.Done());
  EXPECT_EQ(counter.Tally().count, count);
  EXPECT_EQ(counter.Tally().lastTime, 100 * (count - 1));
}

TEST(ReplayRecordCount, ACounterDestroyedEarlyStopsItsThread) {
  const RecordFile file(20000, 1000);
  for (int i = 0; i < 8; ++i) {
    // Destroyed at once or a little later: the thread stops between two blocks and is joined.
    CReplayRecordCounter counter(file.path, 0, file.bytes);
    if (i % 2) std::this_thread::sleep_for(std::chrono::milliseconds(i));
  }
  // A stop asked for before the first block counts nothing.
  const std::atomic<bool> stop{true};
  EXPECT_EQ(CountReplayRecords(file.path, 0, file.bytes, stop).count, 0u);
  const std::atomic<bool> never{false};
  EXPECT_EQ(CountReplayRecords(file.path, 0, file.bytes, never).count, 20000u);
}

}  // namespace
