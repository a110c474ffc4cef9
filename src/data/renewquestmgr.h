#pragma once
// The player's quests: the ongoing quests the server reports, with the texts, descriptions and
// rewards the quest script adds to them, and the quests the scripts recommend. Works in the client
// context's Lua state (reached through the data hooks), where Init registers the five functions the
// quest scripts call and loads those scripts.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/syslib/singleton.h"

struct QuestObjective {
  static constexpr uint32_t kByConditions = 31999;  // no single target: condition flags and levels
  uint32_t targetId = kByConditions;
  uint16_t currentCount = 0;
  std::string name;  // at most 50 bytes
  uint16_t targetCount = 0;
  int64_t key = 0;
  uint32_t conditionFlags = 0;
  int16_t lowestLevel = -1;
  int16_t highestLevel = -1;
};

// What a quest and a recommended quest both show: its title lines and the NPC who gives it.
struct QuestHeadline {
  uint8_t active = 1;
  std::string title;
  std::string iconName;
  std::string kindText;
  std::string subtitle;
  std::string npcSpriteName;
  std::string npcMapName;
  int32_t npcX = 0;
  int32_t npcY = 0;
};

struct QuestInfoRecord : QuestHeadline {
  static constexpr int kMaxObjectives = 3;
  uint8_t trackerFlag = 1;
  std::vector<std::string> descriptions;
  int16_t endYear = 0;
  int16_t endMonth = 0;
  int16_t endDay = 0;
  int16_t endHour = 0;
  int16_t endMinute = 0;
  int8_t objectiveCount = 0;  // 0 to 3
  QuestObjective objectives[kMaxObjectives];
  std::string detailText1;
  std::string detailText2;
  std::vector<std::pair<uint32_t, uint32_t>> rewards;  // item id, count
};

struct RecommendedQuestRecord : QuestHeadline {
  std::string imageName;  // a picture of "유저인터페이스\renew_questui\"
  std::vector<std::string> textLists[3];
};

class CRenewQuestMgr : public CSingleton<CRenewQuestMgr> {
 public:
  static constexpr size_t kSavedHeadBytes = 24;
  static constexpr size_t kSavedObjectiveBytes = 44;
  static constexpr size_t kSavedNameBytes = 23;  // of the 24-byte name field, with its zero

  // Registers the quest scripts' functions in the context's Lua state, loads the quest scripts and
  // fills the recommended table; the result is the last script call's.
  bool Init();
  bool Clear();

  // The kind text of a quest icon name ("EPISODE QUEST" ... "NORMAL QUEST").
  static const char* KindTextOf(const std::string& iconName);

  // Fills the record from the quest script (texts cut to the basic window's width while it is
  // open), stores a copy under the id in place of an earlier one, then lets the script add the
  // descriptions and rewards. The result is the last script call's.
  bool QueryOngoingQuestInfo(uint32_t questId, QuestInfoRecord& record);
  // The record, or a shared record of defaults (an empty title) when the id is absent.
  const QuestInfoRecord& FindQuest(uint32_t questId) const;
  QuestInfoRecord* FindQuestOrNull(uint32_t questId);
  bool SetQuestActive(uint32_t questId, uint8_t active);
  void RemoveQuest(uint32_t questId) { m_quests.erase(questId); }
  // The quest id's record, made with its defaults when absent.
  QuestInfoRecord& QuestFor(uint32_t questId) { return m_quests[questId]; }
  void ClearOngoingQuests() { m_quests.clear(); }
  const std::map<uint32_t, QuestInfoRecord>& GetQuests() const { return m_quests; }
  // The tracker and the quest window show the table anew.
  void RefreshQuestWindows();

  const RecommendedQuestRecord& FindRecommendedQuest(uint32_t questId) const;
  RecommendedQuestRecord* FindRecommendedQuestOrNull(uint32_t questId);
  void SetRecommendedQuestInfo(uint32_t questId, const RecommendedQuestRecord& record);
  RecommendedQuestRecord& RecommendedFor(uint32_t questId) { return m_recommended[questId]; }
  const std::map<uint32_t, RecommendedQuestRecord>& GetRecommendedQuests() const { return m_recommended; }

  // The one-line text of an objective described by conditions: the texts of its condition bits in
  // a fixed order, each followed by a blank, then its level range.
  static std::string BuildQuestText(uint32_t conditionFlags, int32_t lowestLevel, int32_t highestLevel);

  // What the quest displays show, as the player ticks it: the tracker flag of an ongoing quest and
  // the active flag of a recommended one; false when the table has no such quest.
  bool SetQuestSimpleView(uint32_t questId, uint8_t flag);
  bool SetRecommendedActive(uint32_t questId, uint8_t flag);
  // The quests unticked (flag 0), as the Lua files that Init loads back at the next start.
  bool SaveOngoingSimpleViewList() const;
  bool SaveRecommendedActiveList() const;
  // The bytes of such a file: the table defined empty, then defined with the quest ids.
  static std::string BuildViewList(const char* tableName, std::span<const uint32_t> questIds);

  // The ongoing table as one byte block (the replays carry it): a count, then per quest a 24-byte
  // head and a 44-byte entry per objective.
  uint32_t GetSavedStateSize() const;
  std::vector<uint8_t> SaveState() const;
  // Reads a block as far as its length holds whole quests; a quest the table lacks is asked of the
  // script. At most three objectives of a quest are kept.
  void LoadState(std::span<const uint8_t> block);

 private:
  std::map<uint32_t, QuestInfoRecord> m_quests;
  std::map<uint32_t, RecommendedQuestRecord> m_recommended;
};

inline CRenewQuestMgr* InstanceCRenewQuestMgr() { return CRenewQuestMgr::GetInstance(); }
