// The guild's member list: 0x0A86 of 500 members (80-byte entries, names from the name cache or its
// fallback), then 100 members joining through 0x0AA6 (34-byte entries), all through the game packet
// table into the guild record, against a bare loop that reads the same entries into member records
// with the same names, appends them and shares the contribution out (with the position names)
// once a packet. Target: the handlers take at most 2 times the bare loop (counter "x_bare", the
// median over runs taken in turns).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench_target.h"
#include "context/guildinfo.h"
#include "core/lebytes.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kListMembers = 500;
constexpr size_t kJoins = 100;
constexpr size_t kEntryBytes = 80;
constexpr size_t kCompactBytes = 34;
constexpr double kLimit = 2.0;

void PutHead(uint8_t* r, size_t i) {
  StoreLE32(r, static_cast<uint32_t>(2000000 + i));
  StoreLE32(r + 4, static_cast<uint32_t>(150000 + i));
  StoreLE16(r + 14, static_cast<uint16_t>(i % 30));
  StoreLE16(r + 16, static_cast<uint16_t>(1 + i % 99));
  StoreLE32(r + 18, static_cast<uint32_t>(1000 * (i % 7)));
  StoreLE32(r + 22, static_cast<uint32_t>(i % 2));
  StoreLE32(r + 26, static_cast<uint32_t>(i % 5));
}

std::vector<uint8_t> MemberList() {
  std::vector<uint8_t> p(4 + kListMembers * kEntryBytes, 0);
  StoreLE16(p.data(), 0x0A86);
  StoreLE16(p.data() + 2, static_cast<uint16_t>(p.size()));
  for (size_t i = 0; i < kListMembers; ++i) {
    uint8_t* r = p.data() + 4 + i * kEntryBytes;
    PutHead(r, i);
    std::fill(r + 30, r + 40, static_cast<uint8_t>('m'));
  }
  return p;
}

std::vector<std::vector<uint8_t>> Joins() {
  std::vector<std::vector<uint8_t>> out;
  for (size_t j = 0; j < kJoins; ++j) {
    std::vector<uint8_t> p(2 + kCompactBytes, 0);
    StoreLE16(p.data(), 0x0AA6);
    PutHead(p.data() + 2, kListMembers + j);
    out.push_back(p);
  }
  return out;
}

GuildMemberInfo BareHead(const uint8_t* r) {
  GuildMemberInfo m;
  m.accountId = static_cast<int32_t>(LoadLE32(r));
  m.charId = static_cast<int32_t>(LoadLE32(r + 4));
  m.headStyle = static_cast<int16_t>(LoadLE16(r + 8));
  m.headColour = static_cast<int16_t>(LoadLE16(r + 10));
  m.sex = static_cast<int16_t>(LoadLE16(r + 12));
  m.job = static_cast<int16_t>(LoadLE16(r + 14));
  m.level = static_cast<int16_t>(LoadLE16(r + 16));
  m.contribution = static_cast<int32_t>(LoadLE32(r + 18));
  m.online = static_cast<int32_t>(LoadLE32(r + 22));
  m.positionId = static_cast<int32_t>(LoadLE32(r + 26));
  return m;
}

// The shares and each member's position name, as the guild windows show them.
void BareShares(std::vector<GuildMemberInfo>& members, std::map<int32_t, std::string>& positionNames) {
  int64_t total = 0;
  for (const GuildMemberInfo& m : members) total += m.contribution;
  for (GuildMemberInfo& m : members) {
    m.share = total == 0 ? 0.0f : static_cast<float>(m.contribution * 100.0 / static_cast<double>(total));
    m.positionName = positionNames[m.positionId];
  }
}

void BareRun(const std::vector<uint8_t>& list, const std::vector<std::vector<uint8_t>>& joins,
             std::vector<GuildMemberInfo>& members, const std::string& fallback) {
  std::map<int32_t, std::string> positionNames;
  members.clear();
  for (size_t i = 0; i < kListMembers; ++i) {
    const uint8_t* r = list.data() + 4 + i * kEntryBytes;
    GuildMemberInfo m = BareHead(r);
    m.memberText.assign(reinterpret_cast<const char*>(r + 30), strnlen(reinterpret_cast<const char*>(r + 30), 50));
    m.name = fallback;
    members.push_back(m);
  }
  BareShares(members, positionNames);
  for (const std::vector<uint8_t>& p : joins) {
    GuildMemberInfo m = BareHead(p.data() + 2);
    m.lastLogin = static_cast<int32_t>(LoadLE32(p.data() + 32));
    m.name = fallback;
    members.push_back(m);
    BareShares(members, positionNames);
  }
}

void BM_GuildMembers(benchmark::State& state) {
  static const std::vector<uint8_t> list = MemberList();
  static const std::vector<std::vector<uint8_t>> joins = Joins();
  SetMsgStringForTest(kMsgUnknownName, "Unknown");
  const std::string fallback = std::string("Unknown") + "<NAMELESS>";
  CGameMode mode;
  std::vector<double> ratios;
  double passTotal = 0, bareTotal = 0;
  size_t turn = 0;
  std::vector<GuildMemberInfo> bare;
  bare.reserve(kListMembers + kJoins);
  for (auto _ : state) {
    GuildInfo.Reset();
    GuildInfo.pageRequested[1] = 1;
    auto viaTable = [&] {
      const auto start = Clock::now();
      DispatchGamePacket(mode, list.data(), list.size());
      for (const std::vector<uint8_t>& p : joins) DispatchGamePacket(mode, p.data(), p.size());
      return Seconds(Clock::now() - start);
    };
    auto viaBare = [&] {
      const auto start = Clock::now();
      BareRun(list, joins, bare, fallback);
      benchmark::DoNotOptimize(bare.data());
      return Seconds(Clock::now() - start);
    };
    const auto [passTime, bareTime] = TimedInTurns(turn, viaTable, viaBare);
    passTotal += passTime;
    bareTotal += bareTime;
    if (bareTime > 0) ratios.push_back(passTime / bareTime);
    state.SetIterationTime(passTime);
    if (GuildInfo.members.size() != kListMembers + kJoins) {
      state.SkipWithError("the guild record does not hold every member");
      break;
    }
  }
  GuildInfo.Reset();
  GuildInfo.members.clear();
  SetMsgStringForTest(kMsgUnknownName, nullptr);
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_us"] = n > 0 ? bareTotal / n * 1e6 : 0;
  state.counters["pass_over_bare_sums"] = bareTotal > 0 ? passTotal / bareTotal : 0;
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  TargetReport(state).AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
}

BENCHMARK(BM_GuildMembers)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
