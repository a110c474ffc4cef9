// 0x016D and 0x01F2: a guild member logged in or out. The guild record takes the state (0x01F2 also
// the member's look); the chat tells it once the member's name is known, and a member whose name
// is still to come is told when the name arrives. A member gone offline loses the map's mark.
#include <cstdint>
#include <string>

#include "context/guildinfo.h"
#include "core/shell/gamerequestids.h"
#include "data/playernamedictionary.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/screenservices.h"
#include "network/packetids.h"

namespace {

constexpr size_t kOnlineAccountAt = 2;
constexpr size_t kOnlineCharacterAt = 6;
constexpr size_t kOnlineStateAt = 10;
constexpr size_t kOnlineSexAt = 14;
constexpr size_t kOnlineHeadStyleAt = 16;
constexpr size_t kOnlineHeadColourAt = 18;

void TellGuildMemberOnline(CGameMode& mode, int32_t accountId, int32_t characterId, int32_t online) {
  const auto id = static_cast<uint32_t>(characterId);
  if (IsPlayerNameKnown(id)) {
    const std::string name = GetPlayerNameById(id);
    SendGameModeMsg(mode, kReqGuildMemberOnline, reinterpret_cast<intptr_t>(name.c_str()), online, 0, 0);
  } else {
    ScreenServiceState.pendingOnlineNotices[characterId] = online;
    if (CPlayerNameDictionary* names = InstanceCPlayerNameDictionary()) names->RequestName(id);
  }
  if (online == 0) SendGameModeMsg(mode, kReqClearGuildMark, accountId, 0, 0, 0);
}

void HandleGuildMemberOnline(CGameMode& mode, const PacketView& packet) {
  const int32_t accountId = packet.I32(kOnlineAccountAt);
  const int32_t online = packet.I32(kOnlineStateAt);
  GuildInfo.SetMemberOnline(accountId, online);
  TellGuildMemberOnline(mode, accountId, packet.I32(kOnlineCharacterAt), online);
}

void HandleGuildMemberOnlineWithLook(CGameMode& mode, const PacketView& packet) {
  const int32_t characterId = packet.I32(kOnlineCharacterAt);
  const int32_t online = packet.I32(kOnlineStateAt);
  GuildInfo.UpdateMemberStatus(online, characterId, packet.I16(kOnlineSexAt), packet.I16(kOnlineHeadStyleAt),
                               packet.I16(kOnlineHeadColourAt));
  TellGuildMemberOnline(mode, packet.I32(kOnlineAccountAt), characterId, online);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketGuildMemberOnline, HandleGuildMemberOnline);
REGISTER_PACKET_HANDLER(kPacketGuildMemberOnline2, HandleGuildMemberOnlineWithLook);
