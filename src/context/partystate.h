#pragma once
// The player's party as the client context keeps it (CClientContext::m_party): the members, the
// party's name and value, the mini-party placements, the recruitment store and the booking
// window's flag, and the world the list asks about the members' actors, with the list operations; a
// handler that reads or writes only the party includes this header.
#include <cstdint>
#include <string>
#include <vector>

#include "context/contexttypes.h"
#include "context/partymemberrecord.h"
#include "data/seekpartyinfo.h"

class IPartyWorld;

struct PartyState {
  std::vector<CPartyMemberRecord> m_partyList;  // keyed by account id, in the order of joining
  std::string m_partyName;
  int32_t m_partyValue = 0;
  // How the party shares experience (0 each takes, 1 even share, 2 cannot change), as last told.
  int32_t m_expShareOption = 0;
  // The party's options as the settings window shows them: experience sharing, then the two item
  // options the party list carries (each 0 or 1).
  int32_t m_partyOption1 = 0;
  int32_t m_partyOption2 = 0;
  int32_t m_partyOption3 = 0;
  // The world of the running game mode, which the party list asks about the members' actors; null
  // without a game mode (partyworld.h).
  IPartyWorld* m_partyWorld = nullptr;
  std::vector<MiniPartyEntry> m_miniPartyList;
  // The mini-party file was read for the character of that name: only then is it written back.
  bool m_miniPartyRead = false;
  std::string m_miniPartyReadFor;
  SeekPartyInfo m_seekPartyInfo;   // the party recruitment store
  uint8_t m_partyBookingFlag = 0;  // window 164 is open
  // Every party invitation is refused (the server's setting, as it last told it).
  uint8_t m_refuseAllInvitations = 0;

  // The list operations (clientcontext_party.cpp).
  void UpdatePartyMemberRecord(CPartyMemberRecord record);
  void SetPartyMemberValue(uint32_t accountId, int32_t value);
  void SetPartyMemberPair(uint32_t accountId, uint16_t a, uint16_t b);
  void SetPartyMemberState(uint32_t accountId, int32_t value);
  void RemovePartyMemberByName(const std::string& name);
  void ClearPartyList();
  CPartyMemberRecord& FindPartyMemberById(CPartyMemberRecord& out, uint32_t accountId) const;
  CPartyMemberRecord& FindPartyMemberByName(CPartyMemberRecord& out, const std::string& name) const;
  CPartyMemberRecord& GetPartyMemberAt(CPartyMemberRecord& out, int32_t n) const;
  uint32_t FindPartyMemberIdByName(const std::string& name) const;
  int32_t GetPartyMemberCount() const { return static_cast<int32_t>(m_partyList.size()); }
  int32_t CountOnlinePartyMembers() const;
  // The world of the running game mode, which the party list asks about the members' actors; null
  // without a game mode.
  IPartyWorld* GetPartyWorld() const { return m_partyWorld; }
  void SetPartyWorld(IPartyWorld* world) { m_partyWorld = world; }
  void ClearMiniPartyList() { m_miniPartyList.clear(); }
  MiniPartyEntry& FindMiniPartyInfo(MiniPartyEntry& out, int32_t id) const;
  // Appends {1, member, value}; an entry the member already has stays as it is.
  void AddMiniPartyEntry(int32_t memberId, int32_t value);
  void RemoveMiniPartyEntry(int32_t memberId);
  // Sets the first entry of the member; nothing when it has none.
  void SetMiniPartyValue(int32_t memberId, int32_t value);
  bool HasMiniPartyEntries() const { return !m_miniPartyList.empty(); }

  void Reset() { *this = PartyState(); }
};

// The context's m_party, null before the context is made (contextaccess.cpp).
PartyState* ContextParty();
