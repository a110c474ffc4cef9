// The guild member list and a joining member in their compact form, without names or memos: the
// player's own entry takes the player's name, a joining member the name cache's.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context/guildinfo.h"
#include "context/playerstate.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/guildmembers.h"
#include "modes/game/packets/itemrecords.h"
#include "network/packetids.h"

namespace guildcompact {

constexpr size_t kCompactEntryBytes = 34;
constexpr size_t kCompactLastLoginAt = guildmembers::kHeadBytes;
constexpr size_t kJoinedCompactAt = 2;
constexpr int kPageMembers = 1;

GuildMemberInfo ReadCompactMember(const PacketView& packet, size_t at) {
  GuildMemberInfo member = ReadGuildMemberHead(packet, at);
  member.lastLogin = packet.I32(at + kCompactLastLoginAt);
  return member;
}

void HandleGuildMemberList3(CGameMode&, const PacketView& packet) {
  const size_t count = ListRecordCount(packet, kCompactEntryBytes);
  GuildInfo.infoValues1[GuildInfoData::kMemberCount] = static_cast<int32_t>(count);
  GuildInfo.members.clear();
  const PlayerState* context = ContextPlayer();
  for (size_t i = 0; i < count; ++i) {
    GuildMemberInfo member = ReadCompactMember(packet, itemrecords::kListRecordsAt + i * kCompactEntryBytes);
    if (context && IsOwnGuildCharacter(member.charId)) member.name = context->GetCharacterName();
    GuildInfo.AddMember(member);
  }
  GuildInfo.RecomputeShares();
  GuildInfo.RefreshWindows();
}

// A member who joins again replaces its entry: a second one would count its contribution twice.
void HandleGuildMemberJoined3(CGameMode&, const PacketView& packet) {
  if (!GuildInfo.pageRequested[kPageMembers]) return;
  GuildMemberInfo member = ReadCompactMember(packet, kJoinedCompactAt);
  member.name = GuildMemberName(member.charId);
  GuildInfo.PutMember(member);
  GuildInfo.RecomputeShares();
  GuildInfo.RefreshWindows();
}

}  // namespace guildcompact

REGISTER_PACKET_HANDLER(kPacketGuildMemberList3, guildcompact::HandleGuildMemberList3);
REGISTER_PACKET_HANDLER(kPacketGuildMemberJoined3, guildcompact::HandleGuildMemberJoined3);
