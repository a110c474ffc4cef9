// The game mode's requests as they leave for the server: 10,000 requests in one run (walks,
// actions and equips in turn, with one purchase of 340 items in the middle) go through
// CGameMode::HandleMessage (the request table, the family's checks, the builder, the connection's
// send) into a connection that holds what it is given, against a bare loop that writes the same
// bytes with LEWriter and hands them to the same connection. Target: the requests take at most 2
// times the bare loop (counter "x_bare", the median over runs taken in turns).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "data/itemrecord.h"
#include "modes/game/gamemode.h"
#include "modes/game/itemgatestate.h"
#include "network/connection.h"
#include "platform/clock.h"
#include "platform/socket.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRequests = 10000;
constexpr int kPurchaseItems = 340;
constexpr int kPurchaseAt = kRequests / 2;
constexpr double kLimit = 2.0;

// The packets the requests send.
constexpr uint16_t kWalkPacket = 0x035F;
constexpr uint16_t kActionPacket = 0x0437;
constexpr uint16_t kEquipPacket = 0x0998;
constexpr uint16_t kBuyPacket = 0x00C8;

struct Request {
  int id;
  intptr_t a1, a2;
};

// Walk, action and equip in turn; the purchase once.
std::vector<Request> Requests() {
  std::vector<Request> list;
  for (int i = 0; list.size() < static_cast<size_t>(kRequests); ++i) {
    if (i == kPurchaseAt) {
      list.push_back({kReqNpcBuy, 0, 0});
      continue;
    }
    switch (i % 3) {
      case 0: list.push_back({kReqWalk, 100 + i % 200, 50 + i % 300}); break;
      case 1: list.push_back({kReqAction, i % 2 == 0 ? 0 : 7, 110000 + i % 50}); break;
      default: list.push_back({kReqEquipPlain, 2 + i % 40, intptr_t{1} << (i % 10)}); break;
    }
  }
  return list;
}

void FillPurchases(CClientContext& context) {
  context.ClearShopLists();
  for (int i = 0; i < kPurchaseItems; ++i) {
    CItemRecord item;
    item.m_itemNumber = std::to_string(500 + i);
    item.m_count = 1 + i % 5;
    item.m_isIdentified = 1;
    context.AddPurchaseItem(item);
  }
}

// The fewest steps that put the same bytes into the connection.
void BareRequests(const std::vector<Request>& list, const CClientContext& context, CKesConnection& connection,
                  std::vector<uint8_t>& bytes) {
  for (const Request& r : list) {
    bytes.clear();
    LEWriter out(bytes);
    switch (r.id) {
      case kReqWalk: {
        const auto x = static_cast<uint32_t>(r.a1) & 0x3FF, y = static_cast<uint32_t>(r.a2) & 0x3FF;
        out.U16(kWalkPacket);
        out.U8(static_cast<uint8_t>(x >> 2));
        out.U8(static_cast<uint8_t>((x << 6) | (y >> 4)));
        out.U8(static_cast<uint8_t>(y << 4));
        break;
      }
      case kReqAction:
        out.U16(kActionPacket);
        out.U32(static_cast<uint32_t>(r.a2));
        out.U8(static_cast<uint8_t>(r.a1));
        break;
      case kReqEquipPlain:
        out.U16(kEquipPacket);
        out.U16(static_cast<uint16_t>(r.a1));
        out.U32(static_cast<uint32_t>(r.a2));
        break;
      default: {
        const std::vector<CItemRecord>& items = context.m_purchaseList.Records();
        out.U16(kBuyPacket);
        out.U16(static_cast<uint16_t>(4 + 6 * items.size()));
        for (const CItemRecord& item : items) {
          out.U16(static_cast<uint16_t>(item.m_count));
          out.U32(static_cast<uint32_t>(item.GetItemNumber()));
        }
        break;
      }
    }
    connection.SendPacket(static_cast<int>(bytes.size()), bytes.data());
  }
}

void ThroughMode(const std::vector<Request>& list, CGameMode& mode) {
  for (const Request& r : list) {
    // Equipping waits 2,000 ms after the last ask: each of these asks as if the wait were over.
    if (r.id == kReqEquipPlain) GameModeItemGates(mode).m_lastEquipRequestTime = 0;
    mode.HandleMessage(r.id, r.a1, r.a2, 0, 0);
  }
}

void BM_GameRequests(benchmark::State& state) {
  static const std::vector<Request> list = Requests();
  plat::TcpSocket server;
  if (!server.Listen("127.0.0.1", 0)) {
    state.SkipWithError("no listening socket");
    return;
  }
  ServerAddress address;
  std::snprintf(address.ip, sizeof(address.ip), "127.0.0.1");
  address.port = server.LocalPort();
  CKesConnection& connection = *InstanceCKesConnection();
  if (!connection.Connect(address)) {
    state.SkipWithError("no connection");
    return;
  }
  // Held: what is sent stays in the connection's queue, which each run empties first.
  connection.SetHold(true);
  plat::FakeClock clock(1000000);
  plat::SetClock(&clock);
  CClientContext& context = *InstanceCClientContext();
  CGameMode mode;
  std::vector<uint8_t> bytes;
  bytes.reserve(4096);
  std::vector<double> ratios;
  double passTotal = 0, bareTotal = 0;
  int heldByMode = 0, heldByBare = 0;
  size_t turn = 0;
  auto timed = [&](auto&& run, int& held) {
    FillPurchases(context);
    connection.ResetHeldQueue();
    const auto start = Clock::now();
    run();
    const double seconds = Seconds(Clock::now() - start);
    held = connection.HeldQueueSize();
    return seconds;
  };
  for (auto _ : state) {
    auto viaMode = [&] { ThroughMode(list, mode); };
    auto viaBare = [&] { BareRequests(list, context, connection, bytes); };
    const auto [passTime, bareTime] = TimedInTurns(
        turn, [&] { return timed(viaMode, heldByMode); }, [&] { return timed(viaBare, heldByBare); });
    passTotal += passTime;
    bareTotal += bareTime;
    if (bareTime > 0) ratios.push_back(passTime / bareTime);
    state.SetIterationTime(passTime);
    if (heldByMode != heldByBare || heldByMode == 0) {
      state.SkipWithError("the requests did not send the bytes of the bare loop");
      break;
    }
  }
  connection.Disconnect();
  plat::SetClock(nullptr);
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_us"] = n > 0 ? bareTotal / n * 1e6 : 0;
  state.counters["held_bytes"] = heldByMode;
  state.counters["pass_over_bare_sums"] = bareTotal > 0 ? passTotal / bareTotal : 0;
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  TargetReport(state).AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
}

BENCHMARK(BM_GameRequests)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
