// The lists of entry: 0x0AC2 of 300 mail headers (16-byte titles) into the mail manager's boxes and
// 0x09F8 of 100 quests with three hunts each into the quest manager, both through the game packet
// table, against a bare loop that walks the same entries into the same maps with the same fields
// (the expiry from the calendar clock, the end date from the local calendar, the monsters' names).
// Target: the handlers take at most 2 times the bare loop (counter "x_bare", the median over runs
// taken in turns).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "bench_target.h"
#include "core/lebytes.h"
#include "data/renewquestmgr.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"
#include "platform/clock.h"
#include "windows/content/ksdexsystemmgr.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kMails = 300;
constexpr size_t kTitleBytes = 16;
constexpr size_t kMailEntryBytes = 41 + kTitleBytes;
constexpr size_t kQuests = 100;
constexpr size_t kHunts = 3;
constexpr size_t kHuntBytes = 44;
constexpr size_t kQuestBytes = 15 + kHunts * kHuntBytes;
constexpr double kLimit = 2.0;

std::vector<uint8_t> MailListBytes() {
  std::vector<uint8_t> p(5 + kMails * kMailEntryBytes, 0);
  StoreLE16(p.data(), 0x0AC2);
  StoreLE16(p.data() + 2, static_cast<uint16_t>(p.size()));
  p[4] = 1;
  for (size_t i = 0; i < kMails; ++i) {
    uint8_t* e = p.data() + 5 + i * kMailEntryBytes;
    e[0] = static_cast<uint8_t>(i % 3);
    StoreLE32(e + 1, static_cast<uint32_t>(7000 + i));
    e[10] = 4;
    std::memcpy(e + 11, "Guide Maren", 11);
    StoreLE32(e + 35, static_cast<uint32_t>(3600 + i));
    StoreLE16(e + 39, kTitleBytes);
    std::fill(e + 41, e + 41 + kTitleBytes, static_cast<uint8_t>('t'));
  }
  return p;
}

std::vector<uint8_t> QuestListBytes() {
  std::vector<uint8_t> p(8 + kQuests * kQuestBytes, 0);
  StoreLE16(p.data(), 0x09F8);
  StoreLE16(p.data() + 2, static_cast<uint16_t>(p.size()));
  StoreLE32(p.data() + 4, kQuests);
  for (size_t i = 0; i < kQuests; ++i) {
    uint8_t* q = p.data() + 8 + i * kQuestBytes;
    StoreLE32(q, static_cast<uint32_t>(5000 + i));
    q[4] = 1;
    StoreLE32(q + 9, static_cast<uint32_t>(1700000000 + i * 60));
    StoreLE16(q + 13, kHunts);
    for (size_t h = 0; h < kHunts; ++h) {
      uint8_t* e = q + 15 + h * kHuntBytes;
      StoreLE32(e, static_cast<uint32_t>(i * 10 + h));
      StoreLE32(e + 8, static_cast<uint32_t>(1002 + h));
      StoreLE16(e + 12, 0xFFFF);
      StoreLE16(e + 14, 0xFFFF);
      StoreLE16(e + 18, 10);
      std::memcpy(e + 20, "Bloblet", 7);
    }
  }
  return p;
}

std::string BareText(const uint8_t* at, size_t size) {
  const char* text = reinterpret_cast<const char*>(at);
  return std::string(text, strnlen(text, size));
}

void BareMails(const std::vector<uint8_t>& p, std::map<int64_t, CKsdexMailRecord> (&boxes)[3]) {
  for (auto& box : boxes) box.clear();
  for (size_t at = 5; at < p.size();) {
    const uint8_t* e = p.data() + at;
    const size_t titleLength = LoadLE16(e + 39);
    CKsdexMailRecord m;
    m.opened = e[9];
    m.attachFlags = e[10];
    m.sender = BareText(e + 11, 24);
    m.expiry = plat::Clock().UnixTime() + static_cast<int32_t>(LoadLE32(e + 35));
    m.title.assign(reinterpret_cast<const char*>(e + 41), titleLength);
    const int64_t id = static_cast<int64_t>(uint64_t{LoadLE32(e + 1)} | uint64_t{LoadLE32(e + 5)} << 32);
    if (e[0] < 3) boxes[e[0]].emplace(id, m);
    at += 41 + titleLength;
  }
}

void BareQuests(const std::vector<uint8_t>& p, std::map<uint32_t, QuestInfoRecord>& quests) {
  quests.clear();
  for (size_t i = 0; i < kQuests; ++i) {
    const uint8_t* q = p.data() + 8 + i * kQuestBytes;
    QuestInfoRecord r;
    r.active = q[4];
    const time_t end = static_cast<int32_t>(LoadLE32(q + 9));
    std::tm local{};
    localtime_r(&end, &local);
    r.endYear = static_cast<int16_t>(local.tm_year + 1900);
    r.endMonth = static_cast<int16_t>(local.tm_mon + 1);
    r.endDay = static_cast<int16_t>(local.tm_mday);
    r.endHour = static_cast<int16_t>(local.tm_hour);
    r.endMinute = static_cast<int16_t>(local.tm_min);
    r.objectiveCount = kHunts;
    for (size_t h = 0; h < kHunts; ++h) {
      const uint8_t* e = q + 15 + h * kHuntBytes;
      QuestObjective& o = r.objectives[h];
      o.key = static_cast<int32_t>(LoadLE32(e));
      o.conditionFlags = LoadLE32(e + 4);
      o.targetId = LoadLE32(e + 8);
      o.lowestLevel = static_cast<int16_t>(LoadLE16(e + 12));
      o.highestLevel = static_cast<int16_t>(LoadLE16(e + 14));
      o.currentCount = LoadLE16(e + 16);
      o.targetCount = LoadLE16(e + 18);
      o.name = BareText(e + 20, 24);
    }
    quests[LoadLE32(q)] = r;
  }
}

void BM_MailAndQuestLists(benchmark::State& state) {
  static const std::vector<uint8_t> mails = MailListBytes();
  static const std::vector<uint8_t> quests = QuestListBytes();
  const bool madeMails = !InstanceCKsdexSystemMgr() && CKsdexSystemMgr::CreateInstance();
  const bool madeQuests = !InstanceCRenewQuestMgr() && CRenewQuestMgr::CreateInstance();
  CGameMode mode;
  std::vector<double> ratios;
  std::map<int64_t, CKsdexMailRecord> bareBoxes[3];
  std::map<uint32_t, QuestInfoRecord> bareQuests;
  size_t turn = 0;
  for (auto _ : state) {
    InstanceCKsdexSystemMgr()->Clear();
    InstanceCRenewQuestMgr()->ClearOngoingQuests();
    auto viaTable = [&] {
      const auto start = Clock::now();
      DispatchGamePacket(mode, mails.data(), mails.size());
      DispatchGamePacket(mode, quests.data(), quests.size());
      return Seconds(Clock::now() - start);
    };
    auto viaBare = [&] {
      const auto start = Clock::now();
      BareMails(mails, bareBoxes);
      BareQuests(quests, bareQuests);
      benchmark::DoNotOptimize(bareQuests.size());
      return Seconds(Clock::now() - start);
    };
    const auto [passTime, bareTime] = TimedInTurns(turn, viaTable, viaBare);
    if (bareTime > 0) ratios.push_back(passTime / bareTime);
    state.SetIterationTime(passTime);
    if (InstanceCRenewQuestMgr()->GetQuests().size() != kQuests ||
        InstanceCKsdexSystemMgr()->GetMailList(0)->size() != 100) {
      state.SkipWithError("the managers do not hold every entry");
      break;
    }
  }
  InstanceCKsdexSystemMgr()->Clear();
  InstanceCRenewQuestMgr()->ClearOngoingQuests();
  if (madeMails) CKsdexSystemMgr::DestroyInstance();
  if (madeQuests) CRenewQuestMgr::DestroyInstance();
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  TargetReport(state).AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
}

BENCHMARK(BM_MailAndQuestLists)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
