#pragma once
// What the guild packets share about members: the member entry of the lists (80 bytes; the older
// lists follow it with a 24-byte name), the name a member known only by character id shows, and
// the player's own standing that the guild requests read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context/guildinfo.h"
#include "network/packetview.h"

namespace guildmembers {

inline constexpr size_t kEntryBytes = 80;
inline constexpr size_t kNameBytes = 24;
inline constexpr size_t kNamedEntryBytes = kEntryBytes + kNameBytes;
inline constexpr size_t kNameAt = kEntryBytes;  // of a named entry
inline constexpr size_t kHeadBytes = 30;

}  // namespace guildmembers

// The name of a member known by character id: the player's own, the name cache's, else the
// unknown-name text followed by "<NAMELESS>".
std::string GuildMemberName(int32_t charId);

// The 30 bytes every member entry begins with, from `at`: ids, look, job, level, contribution,
// online state and position. The rest stays empty, the share 0.
GuildMemberInfo ReadGuildMemberHead(const PacketView& packet, size_t at);
// The head and the memo after it (the 80-byte entry).
GuildMemberInfo ReadGuildMemberEntry(const PacketView& packet, size_t at);

// Whether the character is the player's own.
bool IsOwnGuildCharacter(int32_t charId);

// The master flag of the guild record and of the player's guild standing together.
void SetGuildMasterFlag(int32_t flag);
