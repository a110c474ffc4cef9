#pragma once
// The party recruitment store: the advertisements the server sends (pages, single new ones,
// withdrawals and job updates) turned into display rows of the recruitment list window, the rows
// held back while the list has further pages, the player's filters, the alarm for a matching
// advertisement, and the regions' map names the entries refer to by number.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

// One advertisement as the recruitment packets carry it (48 bytes, little-endian).
struct SeekPartyEntry {
  static constexpr size_t kSize = 48;
  static constexpr size_t kNameBytes = 24;
  static constexpr int kJobCount = 6;

  int32_t id = 0;
  std::string leaderName;  // to its first zero, at most 24 bytes
  uint32_t time = 0;       // seconds since 1970, shown in local time
  int16_t level = 0;
  uint8_t mapIndex = 0;  // within the region
  int8_t region = 0;
  std::array<int16_t, kJobCount> jobs{};  // a negative value is an empty slot

  // Region × 256 + map index, as the two bytes read together: what the map filter compares.
  int16_t MapCode() const {
    return static_cast<int16_t>(static_cast<uint16_t>(mapIndex | (static_cast<uint8_t>(region) << 8)));
  }
  // False when fewer than 48 bytes are given.
  static bool Read(std::span<const uint8_t> bytes, SeekPartyEntry& out);
};

struct SeekPartyRow {
  std::string timeText;
  std::string leaderName;
  std::string levelText;
  std::string locationText;
  std::string jobsText;
  std::string leaderName2;
  uint8_t isMoreRow = 0;  // the row that stands for further entries: its texts are empty
};

struct SeekPartyMap {
  std::string name;
  uint32_t colour = 0;  // 0x00BBGGRR
};

// What the store asks of the open recruitment list window: its own filters and its alarm.
class SeekPartyListView {
 public:
  virtual bool MatchesFilters(const SeekPartyEntry& entry) const = 0;
  virtual void PlayAlarm() = 0;

 protected:
  ~SeekPartyListView() = default;
};

// The alarm of a new matching advertisement: the wave and the chat line.
void PlaySeekPartyAlarm();

// The filter rule: a value of 0 or below is off; levels pass from the level filter to 15 above it,
// the map code must be equal, the job must be one of the six wanted.
bool SeekPartyFiltersPass(const SeekPartyEntry& entry, int32_t levelFilter, int32_t mapFilter, int32_t jobFilter);

class SeekPartyInfo {
 public:
  static constexpr int kMsgFirstBaseJob = 1711;  // + job 0 to 4
  static constexpr int kMsgJobBase = 1624;       // + a job above 4
  static constexpr int kMsgAlarm = 1753;
  static constexpr uint32_t kAlarmColour = 0xFFFF00;
  static constexpr int kAlarmChatKind = 14;
  static constexpr const char* kAlarmWave = "party_alarm.wav";
  // Rows moved from the pending map by one merge.
  static constexpr int kMergeBatch = 11;
  // Without its script functions every query call fails: the enumeration ends after this many
  // failing calls in a row.
  static constexpr int kMaxFailedQueries = 64;

  // Fills the region names and their maps from the data scripts: the regions a recruitment names
  // (from script region 2) and the search's any-place region (1).
  void LoadMapList();
  // False when the entry's region or map does not resolve.
  bool BuildRow(const SeekPartyEntry& entry, SeekPartyRow& row) const;
  // A page of the list: the whole 48-byte entries of the bytes, at most count of them.
  void ReceiveList(std::span<const uint8_t> page, int32_t count, uint8_t more);
  void ReceiveEntries(std::span<const SeekPartyEntry> entries, uint8_t more);
  void OnNewEntry(const SeekPartyEntry& entry);
  void RemoveEntry(int32_t id);
  void UpdateJobs(int32_t id, std::span<const int16_t, SeekPartyEntry::kJobCount> jobs);
  // True when rows stay pending after this batch.
  bool MergePending();
  void EraseListed(int32_t id) { m_listedRows.erase(id); }
  void ClearRows();
  // Leaves the region lists, the filters, the alarm and listReceived as they are.
  void Reset();
  void SetFilters(int32_t level, int32_t mapCode, int32_t job);
  bool MatchesFilters(const SeekPartyEntry& entry) const {
    return SeekPartyFiltersPass(entry, m_levelFilter, m_mapFilter, m_jobFilter);
  }
  static std::string JobsText(std::span<const int16_t, SeekPartyEntry::kJobCount> jobs);

  uint8_t m_alarmEnabled = 0;
  uint8_t m_listReceived = 0;
  std::vector<std::string> m_regionNames;
  // Script region 1, the search's any-place region: its name (empty when the scripts name none)
  // and its maps.
  std::string m_anyPlaceName;
  std::vector<SeekPartyMap> m_anyPlaceMaps;
  std::map<int32_t, std::vector<SeekPartyMap>> m_regionMaps;
  std::map<int32_t, SeekPartyRow> m_listedRows;
  std::map<int32_t, SeekPartyRow> m_pendingRows;
  uint8_t m_moreAvailable = 1;
  int32_t m_lastId = -1;
  uint32_t m_registeredAt = 0;
  int32_t m_levelFilter = -1;
  int32_t m_mapFilter = -1;
  int32_t m_jobFilter = -1;

 private:
  // The first script region after the named ones.
  int32_t LoadRegionNames();
  std::vector<SeekPartyMap> QueryRegionMaps(int32_t region) const;
  void LoadAnyPlace();
};
