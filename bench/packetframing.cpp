// Cutting received bytes into packets: CConnection::ReadPacket over a 64 MB receive queue of mixed
// fixed- and variable-length packets, against a bare loop that copies the same packets out of the
// same bytes by lengths known in advance. Each iteration fills a new connection's queue, leaves
// neither source in the caches, and times both runs in turns on the thread's CPU time, after one
// untimed pass of each has mapped every page. The limit: ReadPacket takes at most 2 times the bare
// loop (the "ratio" counter, the median of the iterations' ratios).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "bench_target.h"
#include "core/lebytes.h"
#include "network/connection.h"
#include "platform/clock.h"

namespace {

constexpr size_t kStreamBytes = 64u << 20;
constexpr double kLimit = 2.0;

struct Stream {
  std::vector<uint8_t> bytes;
  std::vector<uint16_t> lengths;
};

const Stream& MixedStream() {
  static const Stream stream = [] {
    Stream s;
    s.bytes.reserve(kStreamBytes + 2048);
    std::mt19937 random(42);
    const struct {
      uint16_t id;
      int length;  // 0: variable
    } kinds[] = {{0x7F, 6}, {0x80, 7}, {0x64, 55}, {0x821, 2}, {0x87, 12}, {0x9C5, 1042},
                 {0x6B, 0},  {0xB36, 0}, {0x8D, 0}};
    while (s.bytes.size() < kStreamBytes) {
      const auto& kind = kinds[random() % std::size(kinds)];
      int length = kind.length ? kind.length : 24 + static_cast<int>(random() % 400);
      size_t at = s.bytes.size();
      s.bytes.resize(at + static_cast<size_t>(length), static_cast<uint8_t>(length));
      StoreLE16(&s.bytes[at], kind.id);
      if (!kind.length) StoreLE16(&s.bytes[at + 2], static_cast<uint16_t>(length));
      s.lengths.push_back(static_cast<uint16_t>(length));
    }
    return s;
  }();
  return stream;
}

// Reads every byte of a block larger than the processor's last cache, so that the next run finds
// none of its bytes there: each run, bare or not, reads its 64 MB from memory.
uint64_t PacketFramingEvictCaches(std::vector<uint8_t>& scratch) {
  uint64_t sum = 0;
  for (size_t i = 0; i < scratch.size(); i += 64) sum += ++scratch[i];
  return sum;
}

void BM_ReadPacketAgainstBareLoop(benchmark::State& state) {
  const Stream& stream = MixedStream();
  static uint8_t buffer[net::kPacketBufferSize];
  std::vector<uint8_t> scratch(kStreamBytes * 2, 1);
  // One untimed pass of each first: the stream's, the buffer's and the length table's pages are
  // all mapped before the first timed run, which would otherwise pay for them alone.
  const auto bare = [&] {
    const double t0 = plat::ThreadCpuMs();
    const uint8_t* p = stream.bytes.data();
    uint64_t sum = 0;
    for (uint16_t length : stream.lengths) {
      std::memcpy(buffer, p, length);
      sum += buffer[length - 1];
      p += length;
    }
    benchmark::DoNotOptimize(sum);
    return plat::ThreadCpuMs() - t0;
  };
  size_t packets = 0;
  const auto read = [&](CKesConnection& connection) {
    const double t0 = plat::ThreadCpuMs();
    uint16_t length = 0;
    uint64_t sum = 0;
    packets = 0;
    while (connection.ReadPacket(buffer, &length)) {
      sum += buffer[length - 1];
      ++packets;
    }
    benchmark::DoNotOptimize(sum);
    return plat::ThreadCpuMs() - t0;
  };
  {
    CKesConnection warm;
    warm.PrependReceived(static_cast<int>(stream.bytes.size()), stream.bytes.data());
    bare();
    read(warm);
  }
  std::vector<double> ratios;
  double bareTotal = 0;
  size_t turn = 0;
  for (auto _ : state) {
    // The queue is filled outside the timing; then neither source is left in the caches.
    CKesConnection connection;
    connection.PrependReceived(static_cast<int>(stream.bytes.size()), stream.bytes.data());
    benchmark::DoNotOptimize(PacketFramingEvictCaches(scratch));
    const auto [readMs, bareMs] = TimedInTurns(
        turn, [&] { return read(connection); },
        [&] {
          const double ms = bare();
          benchmark::DoNotOptimize(PacketFramingEvictCaches(scratch));
          return ms;
        });
    if (packets != stream.lengths.size()) state.SkipWithError("ReadPacket cut the stream wrongly");
    state.SetIterationTime(readMs / 1e3);
    bareTotal += bareMs;
    ratios.push_back(readMs / std::max(1e-9, bareMs));
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["bare_ms"] = bareTotal / static_cast<double>(std::max<size_t>(1, ratios.size()));
  state.counters["packets"] = static_cast<double>(stream.lengths.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.bytes.size()));
  TargetReport(state).AtMost("ratio", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
}

BENCHMARK(BM_ReadPacketAgainstBareLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
