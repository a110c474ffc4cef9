// The guild storage's log, gathered part by part.
#include "context/guildstoragelog.h"

#include <algorithm>
#include <utility>

GuildStorageLogState GuildStorageLog;

void GuildStorageLogState::AddPart(std::vector<GuildStorageLogEntry> entries) {
  if (complete) Reset();
  for (GuildStorageLogEntry& entry : entries) all.push_back(std::move(entry));
}

void GuildStorageLogState::Finish() {
  // Compared byte by byte as unsigned values, as the time texts are written.
  std::stable_sort(all.begin(), all.end(), [](const GuildStorageLogEntry& a, const GuildStorageLogEntry& b) {
    return a.timeText > b.timeText;
  });
  // Made again from the whole log, so a log received twice never doubles its entries.
  putIn.clear();
  takenOut.clear();
  for (const GuildStorageLogEntry& entry : all) (entry.action == kActionPutIn ? putIn : takenOut).push_back(entry);
  complete = true;
}
