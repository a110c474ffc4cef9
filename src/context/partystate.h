#pragma once
// The player's party as the client context keeps it (CClientContext::m_party): the members, the
// party's name and value, the mini-party placements, the recruitment store and the booking
// window's flag, and the world the list asks about the members' actors. The context's party
// operations work on it; a handler that writes only the party includes this header.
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
  SeekPartyInfo m_seekPartyInfo;   // the party recruitment store
  uint8_t m_partyBookingFlag = 0;  // window 164 is open

  void Reset() { *this = PartyState(); }
};

// The context's m_party, null before the context is made (contextaccess.cpp).
PartyState* ContextParty();
