#include "data/seekpartyinfo.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/hooks/gamehooks.h"
#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "core/schedule/timestamp.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/bookingjobs.h"
#include "data/datahooks.h"
#include "data/msgstringtable.h"

namespace {

// An entry names its region by a signed byte (script region byte + 1, at most 128) and its map by
// an unsigned byte: regions and maps beyond those are never referred to, so the enumeration ends
// there even when a script answers every number.
constexpr int32_t kFirstScriptRegion = 2;
constexpr int32_t kAnyPlaceRegion = 1;
constexpr int32_t kLastScriptRegion = 128;
constexpr int32_t kMaxMapsPerRegion = 256;
constexpr int kLevelSpan = 15;

bool MergeKeepsFirst(std::map<int32_t, SeekPartyRow>& rows, int32_t id, const SeekPartyRow& row) {
  return rows.emplace(id, row).second;
}

}  // namespace

bool SeekPartyEntry::Read(std::span<const uint8_t> bytes, SeekPartyEntry& out) {
  if (bytes.size() < kSize) return false;
  const uint8_t* p = bytes.data();
  out.id = static_cast<int32_t>(LoadLE32(p));
  // The name field may lack its zero: it ends at the field's end then.
  const char* name = reinterpret_cast<const char*>(p + 4);
  out.leaderName.assign(name, std::find(name, name + kNameBytes, '\0'));
  out.time = LoadLE32(p + 28);
  out.level = static_cast<int16_t>(LoadLE16(p + 32));
  out.mapIndex = p[34];
  out.region = static_cast<int8_t>(p[35]);
  for (int i = 0; i < kJobCount; ++i) out.jobs[i] = static_cast<int16_t>(LoadLE16(p + 36 + 2 * i));
  return true;
}

void PlaySeekPartyAlarm() {
  if (CSoundMgr* sound = InstanceCSoundMgr()) {
    sound->PlaySound(SeekPartyInfo::kAlarmWave, 0.0f, 0.0f, 0.0f, 250, 40, 1.0f);
  }
  Hooks().managerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(SeekPartyInfo::kMsgAlarm)),
                         SeekPartyInfo::kAlarmColour, SeekPartyInfo::kAlarmChatKind, 0);
}

bool SeekPartyFiltersPass(const SeekPartyEntry& entry, int32_t levelFilter, int32_t mapFilter, int32_t jobFilter) {
  if (levelFilter > 0 && (entry.level < levelFilter || entry.level > int64_t{levelFilter} + kLevelSpan)) return false;
  if (mapFilter > 0 && entry.MapCode() != mapFilter) return false;
  if (jobFilter > 0) return std::find(entry.jobs.begin(), entry.jobs.end(), jobFilter) != entry.jobs.end();
  return true;
}

int32_t SeekPartyInfo::LoadRegionNames() {
  CLuaBridge* scripts = GetDataHooks().dataScripts();
  int failures = 0;
  int32_t region = kFirstScriptRegion;
  for (; region <= kLastScriptRegion && failures < kMaxFailedQueries; ++region) {
    int32_t unused = 0;
    const char* name = nullptr;
    if (!CallLuaFunction(scripts, "queryRegionInfo", "d>ds", region, &unused, &name)) {
      ++failures;
      continue;
    }
    failures = 0;
    if (!name) return region;
    m_regionNames.emplace_back(name);
  }
  // Ended by the bound: the run of failing calls names no region.
  return region - failures;
}

std::vector<SeekPartyMap> SeekPartyInfo::QueryRegionMaps(int32_t region) const {
  CLuaBridge* scripts = GetDataHooks().dataScripts();
  std::vector<SeekPartyMap> maps;
  int failures = 0;
  for (int32_t map = 1; map <= kMaxMapsPerRegion && failures < kMaxFailedQueries; ++map) {
    int32_t unused1 = 0, unused2 = 0, red = 0, green = 0, blue = 0;
    const char* name = nullptr;
    if (!CallLuaFunction(scripts, "queryMapInfo", "dd>ddsddd", region, map, &unused1, &unused2, &name, &red, &green,
                         &blue)) {
      ++failures;
      continue;
    }
    failures = 0;
    if (!name) break;
    const uint32_t colour = (static_cast<uint32_t>(blue) & 0xFF) << 16 | (static_cast<uint32_t>(green) & 0xFF) << 8 |
                            (static_cast<uint32_t>(red) & 0xFF);
    maps.push_back({name, colour});
  }
  return maps;
}

void SeekPartyInfo::LoadAnyPlace() {
  int32_t unused = 0;
  const char* name = nullptr;
  m_anyPlaceName.clear();
  m_anyPlaceMaps.clear();
  if (!CallLuaFunction(GetDataHooks().dataScripts(), "queryRegionInfo", "d>ds", kAnyPlaceRegion, &unused, &name) ||
      !name) {
    return;
  }
  m_anyPlaceName = name;
  m_anyPlaceMaps = QueryRegionMaps(kAnyPlaceRegion);
}

void SeekPartyInfo::LoadMapList() {
  const int32_t end = LoadRegionNames();
  for (int32_t region = kFirstScriptRegion; region < end; ++region)
    m_regionMaps.emplace(region, QueryRegionMaps(region));
  LoadAnyPlace();
}

std::string SeekPartyInfo::JobsText(std::span<const int16_t, SeekPartyEntry::kJobCount> jobs) {
  std::string text;
  for (const int16_t job : jobs) {
    if (job < 0) continue;
    text += GetMsgString(BookingJobNameMessage(job));
    text += ',';
  }
  if (text.size() > 2) text.pop_back();
  return text;
}

bool SeekPartyInfo::BuildRow(const SeekPartyEntry& entry, SeekPartyRow& row) const {
  const int32_t region = entry.region;
  const int32_t nameIndex = region == 0 ? 0 : region - 1;
  if (nameIndex < 0 || nameIndex >= static_cast<int32_t>(m_regionNames.size())) return false;
  const auto maps = m_regionMaps.find(region + 1);
  if (maps == m_regionMaps.end() || entry.mapIndex >= maps->second.size()) return false;

  TimeStampFields local;
  CTimeStamp(static_cast<int32_t>(entry.time)).ToLocalTime(local);
  char text[32];
  std::snprintf(text, sizeof text, " %02d : %02d ", local.hour, local.minute);
  row.timeText = text;
  row.leaderName = entry.leaderName;
  const int32_t top = std::min<int32_t>(entry.level + kLevelSpan, GetDataHooks().highestBaseLevel());
  std::snprintf(text, sizeof text, "%02d~%02d", entry.level, top);
  row.levelText = text;
  row.locationText = m_regionNames[nameIndex] + " " + maps->second[entry.mapIndex].name;
  row.jobsText = JobsText(entry.jobs);
  row.leaderName2 = entry.leaderName;
  row.isMoreRow = 0;
  return true;
}

void SeekPartyInfo::ReceiveList(std::span<const uint8_t> page, int32_t count, uint8_t more) {
  const size_t whole = page.size() / SeekPartyEntry::kSize;
  const size_t taken = count > 0 ? std::min(whole, static_cast<size_t>(count)) : 0;
  std::vector<SeekPartyEntry> entries(taken);
  for (size_t i = 0; i < taken; ++i) SeekPartyEntry::Read(page.subspan(i * SeekPartyEntry::kSize), entries[i]);
  ReceiveEntries(entries, more);
}

void SeekPartyInfo::ReceiveEntries(std::span<const SeekPartyEntry> entries, uint8_t more) {
  m_moreAvailable = more;
  bool further = more != 0;
  SeekPartyRow row;
  for (const SeekPartyEntry& entry : entries) {
    if (!BuildRow(entry, row)) continue;
    MergeKeepsFirst(m_listedRows, entry.id, row);
    m_lastId = entry.id;
    // Once the server has no further page, the held-back rows join the list.
    if (!further) further = MergePending();
  }
  // The row after the largest id has no key: no more-row then.
  if (further && m_lastId != std::numeric_limits<int32_t>::max()) {
    SeekPartyRow moreRow;
    moreRow.isMoreRow = 1;
    m_listedRows.emplace(m_lastId + 1, moreRow);
  }
}

void SeekPartyInfo::OnNewEntry(const SeekPartyEntry& entry) {
  if (SeekPartyListView* list = GetDataHooks().seekPartyList()) {
    if (!list->MatchesFilters(entry)) return;
    if (m_moreAvailable) {
      SeekPartyRow row;
      if (BuildRow(entry, row)) MergeKeepsFirst(m_pendingRows, entry.id, row);
    } else {
      ReceiveEntries({&entry, 1}, 0);
    }
    list->PlayAlarm();
    return;
  }
  if (m_listReceived && !MatchesFilters(entry)) return;
  if (m_alarmEnabled) PlaySeekPartyAlarm();
}

void SeekPartyInfo::RemoveEntry(int32_t id) {
  m_listedRows.erase(id);
  m_pendingRows.erase(id);
}

void SeekPartyInfo::UpdateJobs(int32_t id, std::span<const int16_t, SeekPartyEntry::kJobCount> jobs) {
  auto found = m_listedRows.find(id);
  if (found == m_listedRows.end()) {
    found = m_pendingRows.find(id);
    if (found == m_pendingRows.end()) return;
  }
  found->second.jobsText = JobsText(jobs);
}

bool SeekPartyInfo::MergePending() {
  for (int moved = 0; !m_pendingRows.empty();) {
    auto first = m_pendingRows.begin();
    MergeKeepsFirst(m_listedRows, first->first, first->second);
    if (m_pendingRows.size() == 1) {
      m_pendingRows.clear();
      return false;
    }
    m_pendingRows.erase(first);
    if (++moved == kMergeBatch) return true;
  }
  return false;
}

void SeekPartyInfo::ClearRows() {
  m_listedRows.clear();
  m_pendingRows.clear();
}

void SeekPartyInfo::Reset() {
  m_moreAvailable = 1;
  m_lastId = -1;
  ClearRows();
}

void SeekPartyInfo::SetFilters(int32_t level, int32_t mapCode, int32_t job) {
  m_levelFilter = level;
  m_mapFilter = mapCode;
  m_jobFilter = job;
}
