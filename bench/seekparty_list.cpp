// Recruitment list pages: ReceiveList of 100-entry pages (entries read, six texts formatted, rows
// stored by id, the more-row) into a store that is emptied before each page, against reading the
// same entries and formatting the same six texts per entry with snprintf into fixed buffers, in
// the same run. The target: the store takes at most 2 times the bare formatting.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_target.h"
#include "core/lebytes.h"
#include "core/schedule/timestamp.h"
#include "data/datahooks.h"
#include "data/msgstringtable.h"
#include "data/seekpartyinfo.h"

namespace {

constexpr int kPages = 200;
constexpr int kEntriesPerPage = 100;
constexpr double kLimit = 2.0;
constexpr int32_t kBaseLevel = 99;

std::vector<uint8_t> Pages() {
  std::vector<uint8_t> bytes;
  LEWriter w(bytes);
  for (int i = 0; i < kPages * kEntriesPerPage; ++i) {
    w.I32(i);
    char name[SeekPartyEntry::kNameBytes] = {};
    std::snprintf(name, sizeof name, "Leader%d", i);
    w.Bytes(name, sizeof name);
    w.U32(1700000000u + static_cast<uint32_t>(i) * 61u);
    w.U16(static_cast<uint16_t>(1 + i % 98));
    w.U8(static_cast<uint8_t>(i % 3));
    w.U8(static_cast<uint8_t>(1 + i % 2));
    for (int j = 0; j < SeekPartyEntry::kJobCount; ++j) w.U16(static_cast<uint16_t>(j < 1 + i % 4 ? (i + j) % 9 : -1));
  }
  return bytes;
}

void FillRegions(SeekPartyInfo& info) {
  info.m_regionNames = {"Rune-Midgard", "Schwarzwald"};
  info.m_regionMaps[2] = {{"Prontera Field", 1}, {"Payon Forest", 2}, {"Geffen Tower", 3}};
  info.m_regionMaps[3] = {{"Juno Field", 4}, {"Einbroch Mine", 5}, {"Lighthalzen", 6}};
}

// The six texts of an entry into fixed buffers, as a bare loop would.
struct BareRow {
  char time[16], name[32], level[16], location[96], jobs[256], name2[32];
};

void FormatBare(const SeekPartyInfo& info, const uint8_t* p, BareRow& row) {
  const uint32_t time = LoadLE32(p + 28);
  const auto level = static_cast<int16_t>(LoadLE16(p + 32));
  const int region = static_cast<int8_t>(p[35]);
  TimeStampFields local;
  CTimeStamp(static_cast<int32_t>(time)).ToLocalTime(local);
  std::snprintf(row.time, sizeof row.time, " %02d : %02d ", local.hour, local.minute);
  std::snprintf(row.name, sizeof row.name, "%.24s", reinterpret_cast<const char*>(p + 4));
  std::snprintf(row.level, sizeof row.level, "%02d~%02d", level, std::min(level + 15, kBaseLevel));
  std::snprintf(row.location, sizeof row.location, "%s %s", info.m_regionNames[region - 1].c_str(),
                info.m_regionMaps.at(region + 1)[p[34]].name.c_str());
  size_t used = 0;
  row.jobs[0] = 0;
  for (int j = 0; j < SeekPartyEntry::kJobCount; ++j) {
    const auto job = static_cast<int16_t>(LoadLE16(p + 36 + 2 * j));
    if (job < 0) continue;
    used += static_cast<size_t>(std::snprintf(row.jobs + used, sizeof row.jobs - used, "%s,",
                                              GetMsgString(job <= 4 ? 1711 + job : 1624 + job)));
    used = std::min(used, sizeof row.jobs - 1);
  }
  if (used > 2) row.jobs[used - 1] = 0;
  std::snprintf(row.name2, sizeof row.name2, "%s", row.name);
}

void BM_ReceiveListAgainstBareFormatting(benchmark::State& state) {
  LoadMsgStringTable();
  GetDataHooks().highestBaseLevel = [] { return kBaseLevel; };
  const std::vector<uint8_t> bytes = Pages();
  const size_t pageBytes = kEntriesPerPage * SeekPartyEntry::kSize;
  SeekPartyInfo info;
  FillRegions(info);
  BareRow bare{};
  double bareTotal = 0, storeTotal = 0;
  size_t rows = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (size_t at = 0; at < bytes.size(); at += SeekPartyEntry::kSize) {
      FormatBare(info, bytes.data() + at, bare);
      benchmark::DoNotOptimize(bare);
    }
    const double bareTime = Seconds(std::chrono::steady_clock::now() - start);

    start = std::chrono::steady_clock::now();
    rows = 0;
    for (size_t at = 0; at < bytes.size(); at += pageBytes) {
      info.ClearRows();
      info.ReceiveList({bytes.data() + at, pageBytes}, kEntriesPerPage, 1);
      rows += info.m_listedRows.size();
    }
    benchmark::DoNotOptimize(rows);
    const double storeTime = Seconds(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(storeTime);
    bareTotal += bareTime;
    storeTotal += storeTime;
  }
  ResetDataHooks();
  state.counters["bare_ms"] = bareTotal * 1000 / static_cast<double>(state.iterations());
  state.counters["store_ms"] = storeTotal * 1000 / static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(rows);
  TargetReport(state).AtMost("ratio", bareTotal > 0 ? storeTotal / bareTotal : 0, kLimit);
}

BENCHMARK(BM_ReceiveListAgainstBareFormatting)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
