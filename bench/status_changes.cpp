// The player's status changes and cooldowns through the game packet pass: 20,000 status changes
// (0x0983) over 300 timed statuses of the player, each replacing its entry in the status list and
// its timer, and among them 2,000 cooldowns (0x043D) of skills on a full shortcut bar, against a
// bare loop that reads the same bytes and keeps the same entries, timers and cooldown records in
// plain vectors and the same timer manager. Target: the pass takes at most 2 times the bare loop
// (counter "x_bare", one run).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "actors/player.h"
#include "bench_target.h"
#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/statusicons.h"
#include "world/world.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kChanges = 20000;
constexpr size_t kCooldowns = 2000;
constexpr int32_t kStatuses = 300;
constexpr int32_t kFirstStatus = 1200;
constexpr uint32_t kPlayerAccount = 2000001;
constexpr size_t kChangeLength = 29;
constexpr size_t kCooldownLength = 8;
constexpr int32_t kBarSkills = 36;
constexpr int32_t kShownSlots = 9;
constexpr double kLimit = 2.0;

// One packet each, a cooldown after every tenth change.
std::vector<std::vector<uint8_t>> StatusStream() {
  std::vector<std::vector<uint8_t>> packets;
  size_t cooldowns = 0;
  for (size_t i = 0; i < kChanges; ++i) {
    std::vector<uint8_t> change(kChangeLength, 0);
    StoreLE16(change.data(), 0x0983);
    StoreLE16(change.data() + 2, static_cast<uint16_t>(kFirstStatus + static_cast<int32_t>(i) % kStatuses));
    StoreLE32(change.data() + 4, kPlayerAccount);
    change[8] = 1;
    StoreLE32(change.data() + 9, 600000);
    StoreLE32(change.data() + 13, static_cast<uint32_t>(60000 + i % 1000));
    StoreLE32(change.data() + 17, static_cast<uint32_t>(i % 50));
    packets.push_back(change);
    if (i % 10 == 9 && cooldowns < kCooldowns) {
      std::vector<uint8_t> cooldown(kCooldownLength, 0);
      StoreLE16(cooldown.data(), 0x043D);
      StoreLE16(cooldown.data() + 2, static_cast<uint16_t>(1 + cooldowns % kShownSlots));
      StoreLE32(cooldown.data() + 4, 5000);
      packets.push_back(cooldown);
      ++cooldowns;
    }
  }
  return packets;
}

// The plain keeping of the same work: the player's entries, the cooldown records with the bar
// positions showing them, the timers in the same manager.
struct PlainStatusEntry {
  int32_t id, end, value, total, remaining;
};
struct PlainCooldown {
  int32_t skill;
  uint32_t end, total;
  std::vector<int32_t> positions;
};
struct PlainKeeping {
  std::vector<PlainStatusEntry> entries;
  std::vector<PlainCooldown> cooldowns;
};

void BareChange(PlainKeeping& kept, CCooltimerMgr& timers, const uint8_t* p) {
  if (LoadLE32(p + 4) != kPlayerAccount) return;
  const int32_t id = static_cast<int16_t>(LoadLE16(p + 2));
  const int32_t total = static_cast<int32_t>(LoadLE32(p + 9));
  const int32_t remaining = static_cast<int32_t>(LoadLE32(p + 13));
  const uint32_t now = CCooltimerMgr::Now();
  const auto gone =
      std::remove_if(kept.entries.begin(), kept.entries.end(), [id](const PlainStatusEntry& e) { return e.id == id; });
  if (gone != kept.entries.end()) timers.RemoveTimer(static_cast<uint32_t>(id));
  kept.entries.erase(gone, kept.entries.end());
  timers.AddTimer(static_cast<uint32_t>(id), static_cast<uint32_t>(total), now,
                  static_cast<uint32_t>(total - remaining));
  kept.entries.push_back({id, static_cast<int32_t>(now + static_cast<uint32_t>(remaining)), 0, total, remaining});
}

void BareCooldown(PlainKeeping& kept, const CClientContext& context, const uint8_t* p) {
  const int32_t skill = LoadLE16(p + 2);
  const uint32_t duration = LoadLE32(p + 4);
  PlainCooldown* record = nullptr;
  for (PlainCooldown& c : kept.cooldowns) record = c.skill == skill ? &c : record;
  for (int32_t column = 0; column < kShownSlots; ++column) {
    const ShortcutSlot& slot = context.m_shortcutSlots[column];
    if (slot.isSkill == 0 || slot.id != skill) continue;
    if (!record)
      record = &kept.cooldowns.emplace_back(PlainCooldown{skill, CCooltimerMgr::Now() + duration, duration, {}});
    if (std::find(record->positions.begin(), record->positions.end(), column) == record->positions.end()) {
      record->positions.push_back(column);
    }
  }
}

void BarePass(PlainKeeping& kept, CCooltimerMgr& timers, const CClientContext& context,
              const std::vector<std::vector<uint8_t>>& packets) {
  for (const std::vector<uint8_t>& packet : packets) {
    switch (LoadLE16(packet.data())) {
      case 0x0983:
        if (packet.size() == kChangeLength) BareChange(kept, timers, packet.data());
        break;
      case 0x043D:
        if (packet.size() == kCooldownLength) BareCooldown(kept, context, packet.data());
        break;
      default: break;
    }
  }
  benchmark::DoNotOptimize(kept.entries.data());
}

void RemoveStatusTimers(CCooltimerMgr& timers) {
  for (int32_t id = kFirstStatus; id < kFirstStatus + kStatuses; ++id) timers.RemoveTimer(static_cast<uint32_t>(id));
}

void DispatchPass(CGameMode& mode, const std::vector<std::vector<uint8_t>>& packets) {
  for (const std::vector<uint8_t>& packet : packets) {
    benchmark::DoNotOptimize(DispatchGamePacket(mode, packet.data(), packet.size()));
  }
}

void BM_StatusChangePass(benchmark::State& state) {
  static const std::vector<std::vector<uint8_t>> packets = StatusStream();
  const bool madeTimers = !InstanceCCooltimerMgr() && CCooltimerMgr::CreateInstance();
  CCooltimerMgr& timers = *InstanceCCooltimerMgr();
  CClientContext& context = *InstanceCClientContext();
  context.m_accountId = kPlayerAccount;
  for (int32_t slot = 0; slot < kBarSkills; ++slot)
    context.m_shortcutSlots[slot] = ShortcutSlot{1, 1 + slot % kShownSlots, 1};
  CGameMode mode;
  auto world = std::make_unique<CWorld>();
  auto* player = new CPlayer();
  player->m_gid = static_cast<int32_t>(kPlayerAccount);
  world->m_objectList.push_back(player);
  world->m_player = player;
  mode.SetWorld(std::move(world));
  double passTime = 0, bareTime = 0;
  size_t passEntries = 0, bareEntries = 0;
  for (auto _ : state) {
    RemoveStatusTimers(timers);
    context.ClearCooldownList();
    GameModeStatusIcons(mode).m_statusIconList.clear();
    auto start = Clock::now();
    DispatchPass(mode, packets);
    passTime = Seconds(Clock::now() - start);
    passEntries = GameModeStatusIcons(mode).m_statusIconList.size();
    RemoveStatusTimers(timers);
    PlainKeeping kept;
    start = Clock::now();
    BarePass(kept, timers, context, packets);
    bareTime = Seconds(Clock::now() - start);
    bareEntries = kept.entries.size();
    state.SetIterationTime(passTime);
  }
  if (passEntries != bareEntries) state.SkipWithError("the pass and the bare loop keep different lists");
  state.counters["bare_ms"] = bareTime * 1000;
  state.counters["entries"] = static_cast<double>(passEntries);
  state.counters["timers"] = static_cast<double>(timers.TimerCount());
  RemoveStatusTimers(timers);
  context.ClearCooldownList();
  if (madeTimers) CCooltimerMgr::DestroyInstance();
  TargetReport(state).AtMost("x_bare", bareTime > 0 ? passTime / bareTime : 0, kLimit);
}

BENCHMARK(BM_StatusChangePass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
