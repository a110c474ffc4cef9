// The game mode's packet pass over a stream of other actors' moves: whole receive queues of
// 0x0086 packets for 200 actors go through CGameMode::DispatchPackets (the connection's framing,
// the one table, the length check, the handler: decode, look-up, actor message), against a bare
// loop that frames the same bytes and switches on the id to the same calls. Target: the pass takes
// at most 1.5 times the bare loop (counter "x_bare", the median over queues taken in turns).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "actors/player.h"
#include "bench_target.h"
#include "context/clientcontext.h"
#include "context/servertimesync.h"
#include "core/lebytes.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/packedmoves.h"
#include "network/connection.h"
#include "network/netconstants.h"
#include "world/world.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kMoves = 20000;
constexpr int32_t kActors = 200;
constexpr int32_t kFirstActorId = 110000;
constexpr size_t kMoveLength = 16;
constexpr double kLimit = 1.5;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

class CountingActor final : public CPlayer {
 public:
  intptr_t HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    if (message == kActorMsgMove && a1) m_sum += reinterpret_cast<const MoveRecord*>(a1)->goalX;
    return 0;
  }
  int64_t m_sum = 0;
};

std::vector<uint8_t> MoveStream() {
  std::vector<uint8_t> bytes(kMoves * kMoveLength, 0);
  for (size_t i = 0; i < kMoves; ++i) {
    uint8_t* p = &bytes[i * kMoveLength];
    StoreLE16(p, 0x0086);
    StoreLE32(p + 2, static_cast<uint32_t>(kFirstActorId + static_cast<int32_t>(i % kActors)));
    const uint64_t x = i % 400, y = (i * 7) % 400;
    const uint64_t bits = (x << 38) | (y << 28) | ((x + 3) << 18) | (y << 8) | 0x88;
    for (int b = 0; b < 6; ++b) p[6 + b] = static_cast<uint8_t>(bits >> (40 - 8 * b));
    StoreLE32(p + 12, static_cast<uint32_t>(1000 + i));
  }
  return bytes;
}

// The shape without a table: framing, then a switch on the id to the same steps.
void BareLoop(CGameMode& mode, CKesConnection& connection, uint8_t* buffer) {
  uint16_t length = 0;
  while (connection.ReadPacket(buffer, &length, net::kPacketBufferSize)) {
    switch (LoadLE16(buffer)) {
      case 0x0086: {
        if (length < kMoveLength) break;
        const uint32_t tick = LoadLE32(buffer + 12);
        const PackedMove m = DecodePackedMove(std::span<const uint8_t>(buffer + 6, 6));
        MoveRecord record{static_cast<int32_t>(tick), m.startX, m.startY, m.subX, m.subY, m.goalX, m.goalY};
        CGameActor* actor = mode.GetWorld()->FindActorOrPlayer(static_cast<int32_t>(LoadLE32(buffer + 2)));
        SyncServerTime(*InstanceCClientContext(), tick);
        if (actor) actor->HandleMessage(nullptr, kActorMsgMove, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
        break;
      }
      default: connection.ResetQueues(); break;
    }
  }
}

template <class Pass>
double RunQueue(CKesConnection& connection, const std::vector<uint8_t>& stream, size_t first, size_t count,
                Pass&& pass) {
  connection.ResetQueues();
  connection.PrependReceived(static_cast<int>(count), stream.data() + first);
  const auto start = Clock::now();
  pass();
  return Seconds(Clock::now() - start);
}

void BM_GamePacketPass(benchmark::State& state) {
  static const std::vector<uint8_t> stream = MoveStream();
  CGameMode mode;
  auto world = std::make_unique<CWorld>();
  for (int32_t i = 0; i < kActors; ++i) {
    auto* actor = new CountingActor();
    actor->m_gid = kFirstActorId + i;
    world->m_objectList.push_back(actor);
    world->m_actorList.push_back(actor);
  }
  mode.SetWorld(std::move(world));
  CKesConnection& connection = *InstanceCKesConnection();
  std::vector<uint8_t> buffer(net::kPacketBufferSize);
  // A full receive queue of whole packets per pass.
  const size_t queueBytes = (static_cast<size_t>(net::kQueueCapacity) / kMoveLength) * kMoveLength;
  std::vector<double> ratios;
  double passTotal = 0, bareTotal = 0;
  for (auto _ : state) {
    double pass = 0;
    for (size_t first = 0, turn = 0; first < stream.size(); first += queueBytes, ++turn) {
      const size_t count = std::min(queueBytes, stream.size() - first);
      auto viaPass = [&] { benchmark::DoNotOptimize(mode.DispatchPackets()); };
      auto viaBare = [&] { BareLoop(mode, connection, buffer.data()); };
      double passTime, bareTime;
      if (turn % 2) {
        bareTime = RunQueue(connection, stream, first, count, viaBare);
        passTime = RunQueue(connection, stream, first, count, viaPass);
      } else {
        passTime = RunQueue(connection, stream, first, count, viaPass);
        bareTime = RunQueue(connection, stream, first, count, viaBare);
      }
      pass += passTime;
      bareTotal += bareTime;
      if (bareTime > 0) ratios.push_back(passTime / bareTime);
    }
    passTotal += pass;
    state.SetIterationTime(pass);
  }
  connection.ResetQueues();
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = bareTotal / n * 1000;
  state.counters["pass_over_bare_sums"] = bareTotal > 0 ? passTotal / bareTotal : 0;
  state.counters["packets"] = static_cast<double>(kMoves);
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  TargetReport(state).AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
}

BENCHMARK(BM_GamePacketPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
