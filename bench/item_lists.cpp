// The inventory lists into the client context: an equipment list 0x0A0D (and its form in parts,
// 0x0B0A) of 300 unworn 67-byte records and a normal list 0x0991 (0x0B09) of 600 34-byte records
// go through the game packet table (the length check, the handler: each record read into an item
// record, the inventory half emptied and filled by index), against a bare loop that fills as many
// item records from the same bytes into a vector. Target: the handlers take at most 2 times the
// bare loop (counter "x_bare", the median over runs taken in turns).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "data/itemrecord.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kEquipRecords = 300;
constexpr size_t kNormalRecords = 600;
constexpr size_t kEquipSize = 67;
constexpr size_t kNormalSize = 34;
constexpr double kLimit = 2.0;

// A list of records behind a header of `header` bytes (4 for the whole lists, 5 for the lists in
// parts, whose fifth byte is the container: 0, the inventory).
std::vector<uint8_t> ListPacket(uint16_t id, size_t records, size_t size, int16_t firstIndex, size_t header = 4) {
  std::vector<uint8_t> p(header + records * size, 0);
  StoreLE16(p.data(), id);
  StoreLE16(p.data() + 2, static_cast<uint16_t>(p.size()));
  for (size_t i = 0; i < records; ++i) {
    uint8_t* r = p.data() + header + i * size;
    StoreLE16(r, static_cast<uint16_t>(firstIndex + static_cast<int16_t>(i)));
    StoreLE32(r + 2, static_cast<uint32_t>(1000 + i));
    if (size == kEquipSize) {
      r[6] = 4;                // armour
      StoreLE32(r + 7, 0x10);  // where it can be worn; not worn
      StoreLE32(r + 16, static_cast<uint32_t>(4000 + i % 50));
      StoreLE16(r + 41, static_cast<uint16_t>(1 + i % 3));  // one option
      r[66] = 1;
    } else {
      StoreLE16(r + 7, static_cast<uint16_t>(1 + i % 99));
      r[33] = 1;
    }
  }
  return p;
}

// The same fields into item records, as a reader with no context would.
void BareFill(const std::vector<uint8_t>& p, size_t size, std::vector<CItemRecord>& out, size_t header = 4) {
  const size_t count = (p.size() - header) / size;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = p.data() + header + i * size;
    CItemRecord record;
    record.m_index = static_cast<int16_t>(LoadLE16(r));
    record.SetItemNumber(static_cast<int32_t>(LoadLE32(r + 2)));
    record.m_type = r[6];
    if (size == kEquipSize) {
      record.m_wearLocation = LoadLE32(r + 7);
      record.m_wearState = LoadLE32(r + 11);
      record.m_refine = r[15];
      for (int c = 0; c < 4; ++c) record.m_cards[c] = static_cast<int32_t>(LoadLE32(r + 16 + 4 * c));
      record.m_expireTime = LoadLE32(r + 32);
      record.m_equipWordA = LoadLE16(r + 36);
      record.m_equipWordB = LoadLE16(r + 38);
      int used = 0;
      for (int o = 0; o < 5; ++o) {
        const uint8_t* option = r + 41 + 5 * o;
        if (LoadLE16(option) == 0) continue;
        record.SetRandomOption(LoadLE32(option), option[4], used++);
      }
      record.m_optionCount = used;
      record.m_isIdentified = r[66] & 1;
      record.m_count = 1;
    } else {
      record.m_count = static_cast<int16_t>(LoadLE16(r + 7));
      record.m_wearState = LoadLE32(r + 9);
      for (int c = 0; c < 4; ++c) record.m_cards[c] = static_cast<int32_t>(LoadLE32(r + 13 + 4 * c));
      record.m_expireTime = LoadLE32(r + 29);
      record.m_isIdentified = r[33] & 1;
    }
    out.push_back(record);
  }
}

// Both lists of one shape family through the table into the emptied inventory, against the bare
// loop over the same bytes.
void RunInventoryLists(benchmark::State& state, const std::vector<uint8_t>& equipment,
                       const std::vector<uint8_t>& normal, size_t header) {
  CClientContext* context = InstanceCClientContext();
  CGameMode mode;
  std::vector<double> ratios;
  double passTotal = 0, bareTotal = 0;
  size_t turn = 0;
  for (auto _ : state) {
    context->ClearInventory();
    std::vector<CItemRecord> bare;
    auto viaTable = [&] {
      const auto start = Clock::now();
      DispatchGamePacket(mode, equipment.data(), equipment.size());
      DispatchGamePacket(mode, normal.data(), normal.size());
      return Seconds(Clock::now() - start);
    };
    auto viaBare = [&] {
      const auto start = Clock::now();
      bare.reserve(kEquipRecords + kNormalRecords);
      BareFill(equipment, kEquipSize, bare, header);
      BareFill(normal, kNormalSize, bare, header);
      benchmark::DoNotOptimize(bare.data());
      return Seconds(Clock::now() - start);
    };
    const auto [passTime, bareTime] = TimedInTurns(turn, viaTable, viaBare);
    passTotal += passTime;
    bareTotal += bareTime;
    if (bareTime > 0) ratios.push_back(passTime / bareTime);
    state.SetIterationTime(passTime);
    if (context->GetInventoryCount() != static_cast<int32_t>(kEquipRecords + kNormalRecords)) {
      state.SkipWithError("the inventory does not hold every record");
      break;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_us"] = n > 0 ? bareTotal / n * 1e6 : 0;
  state.counters["pass_over_bare_sums"] = bareTotal > 0 ? passTotal / bareTotal : 0;
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  TargetReport(state).AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
}

void BM_InventoryLists(benchmark::State& state) {
  static const std::vector<uint8_t> equipment = ListPacket(0x0A0D, kEquipRecords, kEquipSize, 0);
  static const std::vector<uint8_t> normal = ListPacket(0x0991, kNormalRecords, kNormalSize, 1000);
  RunInventoryLists(state, equipment, normal, 4);
}

// The same records as the inventory's list in parts (0x0B0A, 0x0B09); the start and end packets
// hold no records and are left out.
void BM_InventoryListParts(benchmark::State& state) {
  constexpr size_t kPartHeader = 5;
  static const std::vector<uint8_t> equipment = ListPacket(0x0B0A, kEquipRecords, kEquipSize, 0, kPartHeader);
  static const std::vector<uint8_t> normal = ListPacket(0x0B09, kNormalRecords, kNormalSize, 1000, kPartHeader);
  RunInventoryLists(state, equipment, normal, kPartHeader);
}

BENCHMARK(BM_InventoryLists)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_InventoryListParts)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
