#pragma once
// The party list as the party packets give it (partymembers.cpp): anew from a whole party, or one
// member's news with its mini-map mark. The party name passes the word filter before it is kept.
#include <cstdint>
#include <span>
#include <string_view>

#include "modes/game/partymemberentry.h"

class CGameMode;

void RebuildPartyList(CGameMode& mode, std::string_view partyName, std::span<const PartyMemberEntry> entries);
void AddPartyMember(CGameMode& mode, const PartyMemberEntry& member, std::string_view partyName, uint8_t option1,
                    uint8_t option2);
