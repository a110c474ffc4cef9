#pragma once
// The context's party, friend and guild list operations for code that needs no more of the
// context; each calls the one context's own (contextaccess.cpp), which must be made.
#include <cstdint>
#include <span>
#include <string>

#include "context/contexttypes.h"
#include "context/partymemberrecord.h"

bool ContextIsPartyMemberAccount(int32_t accountId, int32_t onlineOnly);
CPartyMemberRecord& ContextFindPartyMemberById(CPartyMemberRecord& out, uint32_t accountId);
int32_t ContextGetPartyMemberCount();
void ContextRefreshPartyWindows();
void ContextSetPartyMemberPair(uint32_t accountId, uint16_t a, uint16_t b);
// Appends {1, member, value}; an entry the member already has stays as it is.
void ContextAddMiniPartyEntry(int32_t memberId, int32_t value);
void ContextClearMiniPartyList();
void ContextRemoveMiniPartyEntry(int32_t memberId);
// Sets the first entry of the member; nothing when it has none.
void ContextSetMiniPartyValue(int32_t memberId, int32_t value);
// The mini-party file of the playing character (clientcontext_savedfiles.cpp): saved whole when
// the game mode shuts down, its lines of this character appended when the party arrives.
void ContextSaveMiniPartyInfo();
void ContextLoadMiniPartyInfo();
// The friend of the character takes the name; an empty name removes it, after the current mode
// heard of it (mode message 176).
void ContextUpdateFriendEntry(uint32_t charId, const std::string& name);
// Keeps the emblem as received in the emblem folder, in place of the guild's earlier version on
// this server; false when it could not be written (the earlier version stays).
bool ContextSaveGuildEmblem(std::span<const uint8_t> bytes, int32_t guildId, int32_t version);
void ContextUpdatePartyMemberRecord(CPartyMemberRecord record);
void ContextSetPartyMemberValue(uint32_t accountId, int32_t value);
// Marks the friend logged in (state 0) or out and, while the notices are on, says so in the chat;
// 0 when no friend has both ids.
int32_t ContextSetFriendOnlineState(uint32_t accountId, uint32_t charId, int32_t state);
// The skill tree is built anew for the job, then the status windows update.
void ContextRefreshStatusWindows();
// Whether the menu on another player offers adoption: the six conditions in order.
bool ContextCanOfferAdoption(int32_t actorId);
