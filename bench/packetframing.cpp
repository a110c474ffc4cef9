// Cutting received bytes into packets: CConnection::ReadPacket over a 64 MB receive queue of mixed
// fixed- and variable-length packets, against a bare loop that copies the same packets out of the
// same bytes by lengths known in advance. The limit: ReadPacket takes at most 2 times the bare loop
// (the "ratio" counter; the run is marked as an error above it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "bench_target.h"
#include "core/lebytes.h"
#include "network/connection.h"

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

void BM_ReadPacketAgainstBareLoop(benchmark::State& state) {
  const Stream& stream = MixedStream();
  static uint8_t buffer[net::kPacketBufferSize];
  double bareTotal = 0, readTotal = 0;
  for (auto _ : state) {
    // The bare loop: the same copies by lengths known in advance.
    auto start = std::chrono::steady_clock::now();
    const uint8_t* p = stream.bytes.data();
    uint64_t sum = 0;
    for (uint16_t length : stream.lengths) {
      std::memcpy(buffer, p, length);
      sum += buffer[length - 1];
      p += length;
    }
    benchmark::DoNotOptimize(sum);
    double bare = Seconds(std::chrono::steady_clock::now() - start);

    CKesConnection connection;
    connection.PrependReceived(static_cast<int>(stream.bytes.size()), stream.bytes.data());
    start = std::chrono::steady_clock::now();
    uint16_t length = 0;
    size_t packets = 0;
    sum = 0;
    while (connection.ReadPacket(buffer, &length)) {
      sum += buffer[length - 1];
      ++packets;
    }
    benchmark::DoNotOptimize(sum);
    double read = Seconds(std::chrono::steady_clock::now() - start);
    if (packets != stream.lengths.size()) state.SkipWithError("ReadPacket cut the stream wrongly");

    state.SetIterationTime(read);
    bareTotal += bare;
    readTotal += read;
  }
  double ratio = bareTotal > 0 ? readTotal / bareTotal : 0;
  state.counters["bare_ms"] = bareTotal * 1000 / static_cast<double>(state.iterations());
  state.counters["packets"] = static_cast<double>(stream.lengths.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.bytes.size()));
  TargetReport(state).AtMost("ratio", ratio, kLimit);
  if (ratio > kLimit) state.SkipWithError("ReadPacket takes more than 2 times the bare loop");
}

BENCHMARK(BM_ReadPacketAgainstBareLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
