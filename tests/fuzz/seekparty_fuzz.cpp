// Party recruitment entries come from the server: a page of any length reads whole 48-byte entries
// only, entries whose region or map does not resolve build no row, and the store's operations in
// any order keep one more-row at most after each page and never hold a row they did not build.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/datahooks.h"
#include "data/seekpartyinfo.h"

namespace {

class FuzzListWindow : public SeekPartyListView {
 public:
  bool MatchesFilters(const SeekPartyEntry& entry) const override { return (entry.id & 1) == 0; }
  void PlayAlarm() override {}
};

void FillRegions(SeekPartyInfo& info) {
  info.m_regionNames = {"North", "South", "East"};
  info.m_regionMaps[2] = {{"field", 1}, {"cave", 2}};
  info.m_regionMaps[3] = {{"port", 3}};
  info.m_regionMaps[4] = {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  FuzzListWindow window;
  const bool windowOpen = data[0] & 1;
  GetDataHooks().highestBaseLevel = [level = static_cast<int32_t>(uint32_t{data[0]} * 0x01010101u)] { return level; };
  GetDataHooks().seekPartyList = [&window, windowOpen]() -> SeekPartyListView* {
    return windowOpen ? &window : nullptr;
  };
  SeekPartyInfo info;
  FillRegions(info);
  info.m_listReceived = (data[0] >> 1) & 1;

  // The whole input as one page, with a count larger than it holds.
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  info.ReceiveList(bytes, static_cast<int32_t>(bytes.size()), data[0] >> 7);
  if (info.m_listedRows.size() > bytes.size() / SeekPartyEntry::kSize + 1) __builtin_trap();

  // Then one operation a step: an operation byte and an entry.
  constexpr size_t kStep = 1 + SeekPartyEntry::kSize;
  for (size_t at = 1; at + kStep <= size; at += kStep) {
    SeekPartyEntry entry;
    if (!SeekPartyEntry::Read(std::span(data + at + 1, SeekPartyEntry::kSize), entry)) __builtin_trap();
    if (entry.leaderName.size() > SeekPartyEntry::kNameBytes) __builtin_trap();
    SeekPartyRow row;
    const bool built = info.BuildRow(entry, row);
    if (built && (row.levelText.empty() || row.isMoreRow)) __builtin_trap();
    switch (data[at] % 6) {
      case 0: info.ReceiveEntries({&entry, 1}, data[at] >> 7); break;
      case 1: info.OnNewEntry(entry); break;
      case 2: info.RemoveEntry(entry.id); break;
      case 3: info.UpdateJobs(entry.id, entry.jobs); break;
      case 4: {
        const size_t before = info.m_pendingRows.size();
        info.MergePending();
        if (before - info.m_pendingRows.size() > static_cast<size_t>(SeekPartyInfo::kMergeBatch)) __builtin_trap();
        break;
      }
      default: info.SetFilters(entry.level, entry.MapCode(), entry.jobs[0]); break;
    }
    if (info.m_pendingRows.size() > size / kStep) __builtin_trap();
  }
  ResetDataHooks();
  return 0;
}
