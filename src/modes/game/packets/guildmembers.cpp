// The guild member entry, the member name fallback and the player's master flag.
#include "modes/game/packets/guildmembers.h"

#include "context/loginvalues.h"
#include "context/playerstate.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "modes/game/playerguildstatus.h"

namespace {

constexpr size_t kGuildMemberAccountAt = 0;
constexpr size_t kMemberCharacterAt = 4;
constexpr size_t kMemberHeadStyleAt = 8;
constexpr size_t kMemberHeadColourAt = 10;
constexpr size_t kMemberSexAt = 12;
constexpr size_t kMemberJobAt = 14;
constexpr size_t kMemberLevelAt = 16;
constexpr size_t kMemberContributionAt = 18;
constexpr size_t kMemberOnlineAt = 22;
constexpr size_t kMemberPositionAt = 26;
constexpr size_t kMemberMemoAt = guildmembers::kHeadBytes;
constexpr size_t kMemberMemoBytes = 50;
constexpr const char* kNamelessMark = "<NAMELESS>";

}  // namespace

bool IsOwnGuildCharacter(int32_t charId) {
  const LoginContextValues* login = ContextLogin();
  return login && static_cast<int32_t>(login->charId) == charId;
}

std::string GuildMemberName(int32_t charId) {
  if (IsOwnGuildCharacter(charId)) {
    if (const PlayerState* context = ContextPlayer()) return context->GetCharacterName();
  }
  const auto id = static_cast<uint32_t>(charId);
  if (IsPlayerNameKnown(id)) return GetPlayerNameById(id);
  const char* unknown = GetMsgString(kMsgUnknownName);
  return std::string(unknown ? unknown : "") + kNamelessMark;
}

GuildMemberInfo ReadGuildMemberHead(const PacketView& packet, size_t at) {
  GuildMemberInfo member;
  member.accountId = packet.I32(at + kGuildMemberAccountAt);
  member.charId = packet.I32(at + kMemberCharacterAt);
  member.headStyle = packet.I16(at + kMemberHeadStyleAt);
  member.headColour = packet.I16(at + kMemberHeadColourAt);
  member.sex = packet.I16(at + kMemberSexAt);
  member.job = packet.I16(at + kMemberJobAt);
  member.level = packet.I16(at + kMemberLevelAt);
  member.contribution = packet.I32(at + kMemberContributionAt);
  member.online = packet.I32(at + kMemberOnlineAt);
  member.positionId = packet.I32(at + kMemberPositionAt);
  return member;
}

GuildMemberInfo ReadGuildMemberEntry(const PacketView& packet, size_t at) {
  GuildMemberInfo member = ReadGuildMemberHead(packet, at);
  member.memberText = std::string(packet.FixedText(at + kMemberMemoAt, kMemberMemoBytes));
  return member;
}

void SetGuildMasterFlag(int32_t flag) {
  GuildInfo.isMaster = flag;
  PlayerGuildStatus.isMaster = flag ? 1 : 0;
}
