// The quest texts and lists that the quest windows and the tracker show: the condition text of an
// objective without one target, and the saved lists of the quests the player unticked.
#include <cstdio>
#include <string>
#include <vector>

#include "core/file/file.h"
#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"

namespace {

// The condition bits in the order their texts are written (not the order of the bits).
struct ConditionText {
  int bit;
  int message;
};
constexpr ConditionText kConditionTexts[] = {
    {17, 2263}, {18, 2266}, {19, 2264}, {20, 2265}, {21, 2269}, {22, 2268}, {23, 2267}, {24, 2270},
    {25, 2272}, {26, 2271}, {4, 2275},  {5, 2273},  {6, 2274},  {7, 2282},  {8, 2277},  {9, 2279},
    {10, 2280}, {11, 2278}, {12, 2281}, {13, 2283}, {14, 2276}, {15, 2285}, {16, 2284},
};

// The tracker's level arrows in the client's code page: "▲" and "▼".
constexpr const char* kArrowUp = "\xA1\xE3";
constexpr const char* kArrowDown = "\xA1\xE5";

std::string LevelRange(int32_t lowest, int32_t highest) {
  char text[48] = {};
  if (lowest > 0 && highest == 0) {
    std::snprintf(text, sizeof(text), " Lv.%d%s", lowest, kArrowUp);
  } else if (lowest > 0 && highest != 0 && lowest < highest) {
    std::snprintf(text, sizeof(text), " Lv.%d~Lv.%d", lowest, highest);
  } else if (lowest == 0 && highest > 0) {
    std::snprintf(text, sizeof(text), " Lv.%d%s", highest, kArrowDown);
  }
  return text;
}

constexpr const char* kOngoingTable = "OngoingSimpleViewList";
constexpr const char* kRecommendedTable = "RecommendedActiveList";
constexpr const char* kOngoingFile = "SaveData\\OngoingSimpleViewList.lua";
constexpr const char* kRecommendedFile = "SaveData\\RecommendedActiveList.lua";

template <class Record, class Flag>
std::vector<uint32_t> UntickedIds(const std::map<uint32_t, Record>& table, Flag flag) {
  std::vector<uint32_t> ids;
  for (const auto& [id, record] : table) {
    if (record.*flag == 0) ids.push_back(id);
  }
  return ids;
}

// Opening for writing creates or empties the file; a folder that cannot take it has shown its box.
bool WriteViewList(const char* fileName, const std::string& bytes) {
  CFile file;
  if (!file.Open(fileName, 0x1001, false)) return false;
  file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
  file.Close();
  return true;
}

}  // namespace

std::string CRenewQuestMgr::BuildQuestText(uint32_t conditionFlags, int32_t lowestLevel, int32_t highestLevel) {
  std::string text;
  if (conditionFlags != 0) {
    for (const ConditionText& row : kConditionTexts) {
      if ((conditionFlags >> row.bit) & 1u) {
        text += GetMsgString(row.message);
        text += ' ';
      }
    }
  }
  return text + LevelRange(lowestLevel, highestLevel);
}

bool CRenewQuestMgr::SetQuestSimpleView(uint32_t questId, uint8_t flag) {
  QuestInfoRecord* quest = FindQuestOrNull(questId);
  if (!quest) return false;
  quest->trackerFlag = flag;
  return true;
}

bool CRenewQuestMgr::SetRecommendedActive(uint32_t questId, uint8_t flag) {
  RecommendedQuestRecord* quest = FindRecommendedQuestOrNull(questId);
  if (!quest) return false;
  quest->active = flag;
  return true;
}

std::string CRenewQuestMgr::BuildViewList(const char* tableName, std::span<const uint32_t> questIds) {
  std::string bytes = std::string(tableName) + " = {}\r\n\r\n" + tableName + " = \r\n{\r\n";
  for (uint32_t id : questIds) bytes += "\t" + std::to_string(id) + ",\r\n";
  return bytes + "}";
}

bool CRenewQuestMgr::SaveOngoingSimpleViewList() const {
  return WriteViewList(kOngoingFile,
                       BuildViewList(kOngoingTable, UntickedIds(m_quests, &QuestInfoRecord::trackerFlag)));
}

bool CRenewQuestMgr::SaveRecommendedActiveList() const {
  return WriteViewList(kRecommendedFile,
                       BuildViewList(kRecommendedTable, UntickedIds(m_recommended, &RecommendedQuestRecord::active)));
}
