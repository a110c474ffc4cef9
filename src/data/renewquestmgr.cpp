#include "data/renewquestmgr.h"

#include <lua.hpp>

#include <algorithm>

#include "core/config/clientinfo.h"
#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "core/lua/luafunctions.h"
#include "core/text/textutil.h"
#include "data/datahooks.h"
#include "platform/codepage.h"

namespace {

struct KindRow {
  const char* iconPart;
  const char* kind;
};

// The first row whose text the icon name contains decides.
constexpr KindRow kKinds[] = {
    {"ico_ep", "EPISODE QUEST"}, {"ico_dq", "DAILY QUEST"}, {"ico_lq", "LOCAL QUEST"},
    {"ico_jq", "JOB QUEST"},     {"ico_gq", "GUIDE QUEST"}, {"ico_ev", "EVENT QUEST"},
};

const QuestInfoRecord kNoQuest{};
const RecommendedQuestRecord kNoRecommendedQuest{};

uint32_t QuestIdArg(lua_State* state, int index) {
  return static_cast<uint32_t>(static_cast<int64_t>(luaL_checknumber(state, index)));
}

std::string TextArg(lua_State* state, int index) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, index, &length);
  return std::string(text, length);
}

std::string UnescapedArg(lua_State* state, int index) {
  std::string text = TextArg(state, index);
  UnescapeText(text);
  return text;
}

int AddOngoingDescription(lua_State* state) {
  const uint32_t questId = QuestIdArg(state, 1);
  std::string text = UnescapedArg(state, 2);
  if (CRenewQuestMgr* quests = InstanceCRenewQuestMgr())
    quests->QuestFor(questId).descriptions.push_back(std::move(text));
  return 0;
}

int AddOngoingRewardInfo(lua_State* state) {
  const uint32_t questId = QuestIdArg(state, 1);
  const uint32_t item = QuestIdArg(state, 2);
  const uint32_t count = QuestIdArg(state, 3);
  if (CRenewQuestMgr* quests = InstanceCRenewQuestMgr()) quests->QuestFor(questId).rewards.emplace_back(item, count);
  return 0;
}

int InsertRecommededQuestInfo(lua_State* state) {
  const uint32_t questId = QuestIdArg(state, 1);
  RecommendedQuestRecord record;
  record.active = 1;
  record.title = TextArg(state, 2);
  record.iconName = TextArg(state, 3);
  record.kindText = CRenewQuestMgr::KindTextOf(record.iconName);
  record.subtitle = TextArg(state, 4);
  record.imageName = TextArg(state, 5);
  record.npcSpriteName = TextArg(state, 6);
  record.npcMapName = TextArg(state, 7);
  record.npcX = CheckScriptInt(state, 8);
  record.npcY = CheckScriptInt(state, 9);
  if (CRenewQuestMgr* quests = InstanceCRenewQuestMgr()) quests->SetRecommendedQuestInfo(questId, record);
  return 0;
}

int AddRecommendedQuestInfo(lua_State* state) {
  const uint32_t questId = QuestIdArg(state, 1);
  const int32_t list = CheckScriptInt(state, 2);
  std::string text = UnescapedArg(state, 3);
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests) return 0;
  RecommendedQuestRecord& record = quests->RecommendedFor(questId);
  // Only the three lists exist: the text of another list number is dropped.
  if (list >= 0 && list < 3) record.textLists[list].push_back(std::move(text));
  return 0;
}

int SetRecommendedQuestActive(lua_State* state) {
  const uint32_t questId = QuestIdArg(state, 1);
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (RecommendedQuestRecord* record = quests ? quests->FindRecommendedQuestOrNull(questId) : nullptr) {
    record->active = 0;
  }
  return 0;
}

constexpr ScriptFunctionEntry kQuestFunctions[] = {
    {"AddOngoingDescription", AddOngoingDescription},         {"AddOngoingRewardInfo", AddOngoingRewardInfo},
    {"InsertRecommededQuestInfo", InsertRecommededQuestInfo}, {"AddRecommendedQuestInfo", AddRecommendedQuestInfo},
    {"SetRecommendedQuestActive", SetRecommendedQuestActive},
};

struct QuestScript {
  const char* name;
  bool data;  // from the data files; otherwise a loose file of the client folder
};

CLuaBridge* QuestScripts() { return GetDataHooks().dataScripts(); }

std::string Text(const char* text) { return text ? text : ""; }

// The name as the 24-byte field holds it: whole characters of at most 23 bytes and a zero.
void WriteName(LEWriter& out, const std::string& name) {
  uint8_t field[CRenewQuestMgr::kSavedNameBytes + 1] = {};
  const size_t fit = plat::CodePageOf(949).FitBytes(name.data(), name.size(), CRenewQuestMgr::kSavedNameBytes);
  std::copy_n(name.data(), fit, field);
  out.Bytes(field, sizeof(field));
}

uint16_t U16At(const uint8_t* p) { return LoadLE16(p); }
int16_t I16At(const uint8_t* p) { return static_cast<int16_t>(LoadLE16(p)); }

void ReadObjective(const uint8_t* entry, QuestObjective& objective) {
  objective.key = static_cast<int32_t>(LoadLE32(entry));
  objective.conditionFlags = LoadLE32(entry + 4);
  objective.targetId = LoadLE32(entry + 8);
  objective.lowestLevel = I16At(entry + 12);
  objective.highestLevel = I16At(entry + 14);
  objective.currentCount = U16At(entry + 16);
  objective.targetCount = U16At(entry + 18);
  const char* name = reinterpret_cast<const char*>(entry + 20);
  objective.name.assign(name, std::find(name, name + 24, '\0'));
}

}  // namespace

const char* CRenewQuestMgr::KindTextOf(const std::string& iconName) {
  for (const KindRow& row : kKinds) {
    if (iconName.find(row.iconPart) != std::string::npos) return row.kind;
  }
  return "NORMAL QUEST";
}

bool CRenewQuestMgr::Init() {
  CLuaBridge* bridge = QuestScripts();
  if (!bridge || !bridge->IsOpen()) return false;
  for (const ScriptFunctionEntry& entry : kQuestFunctions) lua_register(bridge->GetState(), entry.name, entry.function);
  const bool tessel = ClientInfo.ServerType == 1;
  const QuestScript scripts[] = {
      {"Lua Files\\DataInfo\\QuestInfo_f", true},
      {"savedata\\OngoingSimpleViewList", false},
      {"savedata\\RecommendedActiveList", false},
      {tessel ? "system\\OngoingQuestInfoList_Tessel" : "system\\OngoingQuestInfoList_True", false},
      {tessel ? "system\\RecommendedQuestInfoList_Tessel" : "system\\RecommendedQuestInfoList_True", false},
  };
  for (const QuestScript& script : scripts) {
    if (script.data) bridge->LoadScript(script.name, true, false);
    else bridge->LoadScript(script.name, false, true);
  }
  CallLuaFunction(bridge, "RecommendedQuestInfoLoad", "");
  return CallLuaFunction(bridge, "RecommendedQuestActiveLoad", "");
}

bool CRenewQuestMgr::Clear() {
  m_quests.clear();
  m_recommended.clear();
  return true;
}

bool CRenewQuestMgr::QueryOngoingQuestInfo(uint32_t questId, QuestInfoRecord& record) {
  CLuaBridge* bridge = QuestScripts();
  bool tracker = false;
  const char* texts[7] = {};
  int32_t x = 0, y = 0;
  if (CallLuaFunction(bridge, "GetOngoingQuestInfoByID", "d>bsssssssdd", questId, &tracker, &texts[0], &texts[1],
                      &texts[2], &texts[3], &texts[4], &texts[5], &texts[6], &x, &y)) {
    // Copied at once: the texts live in the Lua state only until its next call.
    record.title = Text(texts[0]);
    record.iconName = Text(texts[1]);
    record.subtitle = Text(texts[2]);
    record.npcSpriteName = Text(texts[3]);
    record.npcMapName = Text(texts[4]);
    record.detailText1 = Text(texts[5]);
    record.detailText2 = Text(texts[6]);
    record.npcX = x;
    record.npcY = y;
    record.trackerFlag = tracker ? 1 : 0;
    record.kindText = KindTextOf(record.iconName);
  }
  record.title = GetDataHooks().fitQuestText(record.title, true);
  record.subtitle = GetDataHooks().fitQuestText(record.subtitle, false);
  m_quests.erase(questId);
  m_quests.emplace(questId, record);
  CallLuaFunction(bridge, "GetOngoingDescription", "d", questId);
  return CallLuaFunction(bridge, "GetOngoingRewardInfo", "d", questId);
}

const QuestInfoRecord& CRenewQuestMgr::FindQuest(uint32_t questId) const {
  auto it = m_quests.find(questId);
  return it == m_quests.end() ? kNoQuest : it->second;
}

QuestInfoRecord* CRenewQuestMgr::FindQuestOrNull(uint32_t questId) {
  auto it = m_quests.find(questId);
  return it == m_quests.end() ? nullptr : &it->second;
}

bool CRenewQuestMgr::SetQuestActive(uint32_t questId, uint8_t active) {
  QuestInfoRecord* record = FindQuestOrNull(questId);
  if (!record) return false;
  record->active = active;
  return true;
}

void CRenewQuestMgr::RefreshQuestWindows() { GetDataHooks().refreshQuestWindows(); }

const RecommendedQuestRecord& CRenewQuestMgr::FindRecommendedQuest(uint32_t questId) const {
  auto it = m_recommended.find(questId);
  return it == m_recommended.end() ? kNoRecommendedQuest : it->second;
}

RecommendedQuestRecord* CRenewQuestMgr::FindRecommendedQuestOrNull(uint32_t questId) {
  auto it = m_recommended.find(questId);
  return it == m_recommended.end() ? nullptr : &it->second;
}

void CRenewQuestMgr::SetRecommendedQuestInfo(uint32_t questId, const RecommendedQuestRecord& record) {
  m_recommended.erase(questId);
  m_recommended.emplace(questId, record);
}

uint32_t CRenewQuestMgr::GetSavedStateSize() const {
  uint32_t size = 4;
  for (const auto& [id, quest] : m_quests) {
    const int count = std::max<int>(quest.objectiveCount, 0);
    size += static_cast<uint32_t>(kSavedHeadBytes + kSavedObjectiveBytes * count);
  }
  return size;
}

std::vector<uint8_t> CRenewQuestMgr::SaveState() const {
  std::vector<uint8_t> block;
  block.reserve(GetSavedStateSize());
  LEWriter out(block);
  out.U32(static_cast<uint32_t>(m_quests.size()));
  for (const auto& [id, quest] : m_quests) {
    out.U32(id);
    out.U8(quest.active);
    out.U8(0);
    out.U16(static_cast<uint16_t>(static_cast<int16_t>(quest.objectiveCount)));
    for (int16_t value : {quest.endYear, quest.endMonth, quest.endDay, quest.endHour, quest.endMinute}) {
      out.U16(static_cast<uint16_t>(value));
    }
    out.Zeros(6);
    const int count = std::clamp<int>(quest.objectiveCount, 0, QuestInfoRecord::kMaxObjectives);
    for (int i = 0; i < count; ++i) {
      const QuestObjective& objective = quest.objectives[i];
      out.U32(static_cast<uint32_t>(objective.key));
      out.U32(objective.conditionFlags);
      out.U32(objective.targetId);
      out.U16(static_cast<uint16_t>(objective.lowestLevel));
      out.U16(static_cast<uint16_t>(objective.highestLevel));
      out.U16(objective.currentCount);
      out.U16(objective.targetCount);
      WriteName(out, objective.name);
    }
  }
  return block;
}

void CRenewQuestMgr::LoadState(std::span<const uint8_t> block) {
  LEReader in(block.data(), block.size());
  uint32_t count = 0;
  in.U32(count);
  for (uint32_t n = 0; n < count; ++n) {
    const uint8_t* head = in.Take(kSavedHeadBytes);
    if (!head) break;  // the block ends before the quest its count promised
    const uint32_t questId = LoadLE32(head);
    const int16_t objectives = I16At(head + 6);
    const size_t entryCount = objectives > 0 ? static_cast<size_t>(objectives) : 0;
    const uint8_t* entries = in.Take(kSavedObjectiveBytes * entryCount);
    if (!entries) break;
    if (QuestInfoRecord* known = FindQuestOrNull(questId)) {
      known->active = head[4];
      continue;
    }
    QuestInfoRecord record;
    record.active = head[4];
    record.endYear = I16At(head + 8);
    record.endMonth = I16At(head + 10);
    record.endDay = I16At(head + 12);
    record.endHour = I16At(head + 14);
    record.endMinute = I16At(head + 16);
    // Three slots: a longer list keeps its first three objectives.
    const int kept = std::min<int>(static_cast<int8_t>(head[6]) > 0 ? static_cast<int8_t>(head[6]) : 0,
                                   QuestInfoRecord::kMaxObjectives);
    record.objectiveCount = static_cast<int8_t>(std::min<size_t>(static_cast<size_t>(kept), entryCount));
    for (int i = 0; i < record.objectiveCount; ++i)
      ReadObjective(entries + kSavedObjectiveBytes * i, record.objectives[i]);
    QueryOngoingQuestInfo(questId, record);
  }
  RefreshQuestWindows();
}
