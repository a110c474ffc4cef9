#pragma once
// Party and guild members on the mini map by account id with their cell and colour (requests 63 to
// 65 and 170 to 172 set them; a map entry empties the party's); a guild member who is in the party
// too shows as the party's. The party's colour is the member record's value, the guild's a fixed
// one.
#include <cstdint>

#include "modes/game/flatidmap.h"
#include "modes/game/gamemodeparts.h"

struct MemberMark {
  int32_t x = 0, y = 0;
  uint32_t color = 0;
};

struct MemberMarkState {
  FlatIdMap<uint32_t, MemberMark> m_partyMemberMarks;
  FlatIdMap<uint32_t, MemberMark> m_guildMemberMarks;
  void Reset() { *this = MemberMarkState(); }
};

inline MemberMarkState& GameModeMemberMarks(const CGameMode& mode) { return GameModePart<MemberMarkState>(mode); }
