#pragma once
// The playing character's mini-party file and the received guild emblems, kept beside the client
// (clientcontext_savedfiles.cpp, savedfiles.h).
#include <cstdint>
#include <span>

class CClientContext;

// The mini-party file (clientcontext_savedfiles.cpp): this character's lines read into the list
// when the party arrives; when the game mode shuts down, and only once they were read for this
// character, they replace its old lines while the other characters' stay. A line of no record
// that the rewrite drops leaves the file as it was in "<file>.bad".
void SaveMiniPartyInfo(CClientContext& context);
void LoadMiniPartyInfo(CClientContext& context);
// Keeps the emblem as received in the emblem folder, in place of the guild's earlier version on
// this server. The earlier version goes only once the new one is written: false, and nothing
// changed, when the name or the write fails.
bool SaveGuildEmblem(CClientContext& context, std::span<const uint8_t> bytes, int32_t guildId, int32_t version);
