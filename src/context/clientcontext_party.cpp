// The party and friend lists, the mini-party placements, the plain id list, the skill records kept
// by id, the raised-level counters, the shortcut name slots and the guild values of the player.
#include <algorithm>

#include "context/listcopies.h"
#include "context/partystate.h"
#include "context/partyworld.h"
#include "context/shortcutstate.h"
#include "context/skillstate.h"
#include "context/socialstate.h"

namespace {

// The party marker effect on a member's actor, and the actor message that takes it off.
constexpr int kPartyMarkerEffect = 160;
constexpr int kActorMsgRemoveEffect = 109;

// The colour of an entry by its position in the list.
uint32_t PositionColor(size_t position) {
  static constexpr uint32_t kColors[] = {0xFF0A3278, 0xFF007878, 0xFF000000, 0xFF780000, 0xFF007800, 0xFF787800,
                                         0xFF780078, 0xFF783200, 0xFF787878, 0xFF000078, 0xFF003232, 0xFF320000,
                                         0xFF003200, 0xFF323200, 0xFF320032, 0xFF780000};
  return position < std::size(kColors) ? kColors[position] : 0xFF323232;
}

// The map file a member is on, always named by its world file.
void ToRswForm(std::string& mapName) {
  if (mapName.size() > 4) mapName.replace(mapName.size() - 3, 3, "rsw");
}

// Takes the marker effect off the member's actor when it has one.
void RemoveMarker(IPartyWorld& world, uint32_t accountId) {
  if (world.ActorHasEffect(accountId, kPartyMarkerEffect)) {
    world.SendActorMessage(accountId, kActorMsgRemoveEffect, kPartyMarkerEffect);
  }
}

constexpr const char* kEmptyNameSlot = "nothing";

}  // namespace

void PartyState::UpdatePartyMemberRecord(CPartyMemberRecord record) {
  ToRswForm(record.m_mapName);
  std::vector<CPartyMemberRecord>& list = m_partyList;
  auto it =
      std::find_if(list.begin(), list.end(), [&](const CPartyMemberRecord& m) { return m.m_name == record.m_name; });
  if (it != list.end()) {
    record.m_listColor = PositionColor(static_cast<size_t>(it - list.begin()));
    *it = std::move(record);
    return;
  }
  record.m_listColor = PositionColor(list.size());
  const uint32_t accountId = record.m_accountId;
  list.push_back(std::move(record));
  // A new member on a map that shows party markers gets one over its actor.
  IPartyWorld* world = GetPartyWorld();
  if (world && world->IsMarkerRuleSet() && world->HasActor(accountId) &&
      !world->ActorHasEffect(accountId, kPartyMarkerEffect)) {
    world->LaunchEffect(accountId, kPartyMarkerEffect);
  }
}

void PartyState::SetPartyMemberValue(uint32_t accountId, int32_t value) {
  for (CPartyMemberRecord& m : m_partyList) {
    if (m.m_accountId == accountId) {
      m.m_value = value;
      return;
    }
  }
}

void PartyState::SetPartyMemberPair(uint32_t accountId, uint16_t a, uint16_t b) {
  for (CPartyMemberRecord& m : m_partyList) {
    if (m.m_accountId == accountId) {
      m.m_pairA = a;
      m.m_pairB = b;
      return;
    }
  }
}

void PartyState::SetPartyMemberState(uint32_t accountId, int32_t value) {
  for (CPartyMemberRecord& m : m_partyList) {
    if (m.m_accountId == accountId) {
      m.m_role = value;
      return;
    }
  }
}

void PartyState::RemovePartyMemberByName(const std::string& name) {
  IPartyWorld* world = GetPartyWorld();
  if (!world) return;  // the list follows the world: without a running game mode nothing changes
  std::vector<CPartyMemberRecord>& list = m_partyList;
  auto it = std::find_if(list.begin(), list.end(), [&](const CPartyMemberRecord& m) { return m.m_name == name; });
  if (it == list.end()) return;
  RemoveMarker(*world, it->m_accountId);
  list.erase(it);
}

void PartyState::ClearPartyList() {
  if (IPartyWorld* world = GetPartyWorld()) {
    for (const CPartyMemberRecord& m : m_partyList) RemoveMarker(*world, m.m_accountId);
  }
  m_partyList.clear();
  m_partyValue = 0;
  m_partyName.clear();
}

CPartyMemberRecord& PartyState::FindPartyMemberById(CPartyMemberRecord& out, uint32_t accountId) const {
  out = CopyFirst(m_partyList, [accountId](const CPartyMemberRecord& m) { return m.m_accountId == accountId; });
  return out;
}

CPartyMemberRecord& PartyState::FindPartyMemberByName(CPartyMemberRecord& out, const std::string& name) const {
  out = CopyFirst(m_partyList, [&name](const CPartyMemberRecord& m) { return m.m_name == name; });
  return out;
}

CPartyMemberRecord& PartyState::GetPartyMemberAt(CPartyMemberRecord& out, int32_t n) const {
  out = CopyAt(m_partyList, n);
  return out;
}

uint32_t PartyState::FindPartyMemberIdByName(const std::string& name) const {
  for (const CPartyMemberRecord& m : m_partyList) {
    if (m.m_name == name) return m.m_accountId;
  }
  return 0;
}

int32_t PartyState::CountOnlinePartyMembers() const {
  const std::vector<CPartyMemberRecord>& list = m_partyList;
  return static_cast<int32_t>(
      std::count_if(list.begin(), list.end(), [](const CPartyMemberRecord& m) { return m.m_isOffline == 0; }));
}

void SocialState::SetFriendEntry(CPartyMemberRecord record) {
  // A friend's update replaces its entry; only a new friend is appended, so the list never holds
  // the same character twice.
  for (size_t i = 0; i < m_friendList.size(); ++i) {
    if (m_friendList[i].m_charId == record.m_charId) {
      record.m_listColor = PositionColor(i);
      m_friendList[i] = std::move(record);
      return;
    }
  }
  record.m_listColor = PositionColor(m_friendList.size());
  m_friendList.push_back(std::move(record));
}

int32_t SocialState::RemoveFriendById(uint32_t charId) {
  auto it = std::find_if(m_friendList.begin(), m_friendList.end(),
                         [charId](const CPartyMemberRecord& m) { return m.m_charId == charId; });
  if (it == m_friendList.end()) return 0;
  m_friendList.erase(it);
  return 1;
}

CPartyMemberRecord& SocialState::GetFriendAt(CPartyMemberRecord& out, int32_t n) const {
  out = CopyAt(m_friendList, n);
  return out;
}

void PartyState::AddMiniPartyEntry(int32_t memberId, int32_t value) {
  std::vector<MiniPartyEntry>& list = m_miniPartyList;
  const bool known =
      std::any_of(list.begin(), list.end(), [memberId](const MiniPartyEntry& e) { return e.id == memberId; });
  if (!known) list.push_back({1, memberId, value});
}

void PartyState::RemoveMiniPartyEntry(int32_t memberId) {
  std::erase_if(m_miniPartyList, [memberId](const MiniPartyEntry& e) { return e.id == memberId; });
}

void PartyState::SetMiniPartyValue(int32_t memberId, int32_t value) {
  std::vector<MiniPartyEntry>& list = m_miniPartyList;
  auto it = std::find_if(list.begin(), list.end(), [memberId](const MiniPartyEntry& e) { return e.id == memberId; });
  if (it != list.end()) it->value = value;
}

MiniPartyEntry& PartyState::FindMiniPartyInfo(MiniPartyEntry& out, int32_t id) const {
  const std::vector<MiniPartyEntry>& list = m_miniPartyList;
  auto it = std::find_if(list.begin(), list.end(), [id](const MiniPartyEntry& e) { return e.id == id; });
  if (it == list.end()) {
    out.flag = 0;
  } else {
    out = *it;
  }
  return out;
}

void SocialState::RemoveAuxId(int32_t id) {
  auto it = std::find(m_auxIdList.begin(), m_auxIdList.end(), id);
  if (it != m_auxIdList.end()) m_auxIdList.erase(it);
}

bool SocialState::UpsertKeyedEntry(const SkillInfoRecord& record) {
  for (SkillInfoRecord& entry : m_keyedEntryList) {
    if (entry.id == record.id) {
      entry.level = record.level;
      entry.spCost = record.spCost;
      entry.upgradable = record.upgradable;
      return false;
    }
  }
  m_keyedEntryList.push_back(record);
  return true;
}

SkillInfoRecord& SocialState::FindKeyedEntry(SkillInfoRecord& out, int32_t id) const {
  auto it = std::find_if(m_keyedEntryList.begin(), m_keyedEntryList.end(),
                         [id](const SkillInfoRecord& e) { return e.id == id; });
  out = it == m_keyedEntryList.end() ? SkillInfoRecord() : *it;
  return out;
}

void SkillState::NoteCounterRaise(const SkillInfoRecord& record) {
  const int32_t newLevel = record.level;
  if (newLevel == 0) return;
  for (const auto& page : m_skillTreeLists) {
    auto it = std::find_if(page.begin(), page.end(), [&](const SkillInfoRecord& r) { return r.id == record.id; });
    if (it == page.end()) continue;
    if (it->level < newLevel) {
      m_counterRaiseMap[record.id] = {it->level, newLevel};
      m_counterRaisedIds[record.id] = 1;
    }
    return;
  }
}

void SkillState::ClearCounters() {
  m_counterRaiseMap.clear();
  m_counterRaisedIds.clear();
  m_counterRemovals.clear();
}

void SkillState::FlushCounterRemovals() {
  for (int32_t id : m_counterRemovals) RemoveCounterEntry(id);
  m_counterRemovals.clear();
}

void SkillState::RemoveCounterEntry(int32_t id) {
  // An id the raise map lacks stays in the flag map.
  if (m_counterRaiseMap.erase(id) != 0) m_counterRaisedIds.erase(id);
}

void SkillState::RemoveCounterRaisedId(int32_t id) { m_counterRaisedIds.erase(id); }

void ShortcutState::ResetNameSlots() {
  for (int i = 0; i < 9; ++i) m_nameSlots[i] = kEmptyNameSlot;
}

const std::string& ShortcutState::GetStringArrayText(int32_t n) const {
  static const std::string kNone;
  return n >= 0 && n < kNameSlotCount ? m_nameSlots[n] : kNone;
}

void SocialState::ClearGuildInfoFields() { std::fill(std::begin(m_guildInfoValues), std::end(m_guildInfoValues), 0); }
