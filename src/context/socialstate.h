#pragma once
// Friends and guild: the friend list and its notices, the guild's id and values, the shared id list,
// and the characters whose names are to be asked for.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "context/achievementprogress.h"
#include "context/partymemberrecord.h"
#include "data/skillinforecord.h"

struct SocialState {
  int32_t m_guildId = 0;
  int32_t m_guildInfoValues[6] = {};
  int32_t m_bFriendLoginNotice = 1;
  int32_t GetFriendCount() const { return static_cast<int32_t>(m_friendList.size()); }
  void ClearFriendList() { m_friendList.clear(); }
  void AddAuxId(int32_t id) { m_auxIdList.push_back(id); }
  void ClearAuxIdList() { m_auxIdList.clear(); }
  size_t GetAuxIdCount() const { return m_auxIdList.size(); }
  // The characters whose names are to be asked for (items made by them show a name not yet known).
  void AddNameLookupId(uint32_t characterId) { m_nameLookupIds.insert(characterId); }
  std::set<uint32_t> m_nameLookupIds;
  std::vector<CPartyMemberRecord> m_friendList;
  std::vector<int32_t> m_auxIdList;
  std::vector<SkillInfoRecord> m_keyedEntryList;

  // Greets every friend through the game mode's whispers.
  void BuildHiText(const char* text);
  // Updates the entry of the record's character id, or appends the record when there is none.
  void SetFriendEntry(CPartyMemberRecord record);
  int32_t RemoveFriendById(uint32_t charId);
  CPartyMemberRecord& GetFriendAt(CPartyMemberRecord& out, int32_t n) const;
  void RemoveAuxId(int32_t id);
  bool UpsertKeyedEntry(const SkillInfoRecord& record);
  SkillInfoRecord& FindKeyedEntry(SkillInfoRecord& out, int32_t id) const;
  void ClearGuildInfoFields();
  // The friend (messenger) window rebuilds from the list, when it is open.
  void RefreshFriendWindow();
  bool IsIdInAuxIdList(int32_t id) const;
  bool IsFriendName(const std::string& name) const;
  bool IsNameInSharedList(const std::string& name) const;
  bool IsNameInGuildMemberCopy(const std::string& name) const;
  bool IsIdInSharedList(int32_t id) const;
  bool IsIdInGuildMemberCopy(int32_t id) const;
  bool IsFriendNameLike(const std::string& name) const;

  void Reset() { *this = SocialState(); }
};

// The context's own, null before the context is made (contextaccess.cpp); for code that needs no
// more of the context.
SocialState* ContextSocial();
