// The social answers: the outcome of a party invitation, one party member's record, and the
// outcome of a friend request. Only chat lines, the context's lists and the mini map's marks change.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "context/partymemberrecord.h"
#include "context/partyqueries.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "context/socialstate.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/socialoutcomes.h"
#include "network/packetids.h"
#include "ui/forbiddenwordfilter.h"

namespace partyinvites {

constexpr size_t kSocialNameBytes = 24;

// ---- The invitation's outcome (0x00FD, 0x02C5) ----

constexpr size_t kInvitedNameAt = 2;
constexpr size_t kInviteOutcomeAt = 26;

void SayInviteOutcome(const PacketView& packet, int32_t outcome) {
  ShowSocialChatWindow();
  if (const SocialOutcomeRow* row = FindSocialOutcome(SocialOutcomeTable::kPartyInvite, outcome)) {
    SaySocialOutcome(*row, std::string(packet.FixedText(kInvitedNameAt, kSocialNameBytes)));
  }
}

void HandlePartyInviteReply(CGameMode&, const PacketView& packet) {
  SayInviteOutcome(packet, packet.U8(kInviteOutcomeAt));
}
void HandlePartyInviteReplyWide(CGameMode&, const PacketView& packet) {
  SayInviteOutcome(packet, static_cast<int32_t>(packet.U32(kInviteOutcomeAt)));
}

// ---- A party member's record (0x0104) ----

constexpr size_t kMemberAccountAt = 2;
constexpr size_t kMemberRoleAt = 6;
constexpr size_t kMemberStateAt = 14;
constexpr size_t kPartyNameAt = 15;
constexpr size_t kMemberNameAt = 39;
constexpr size_t kMemberMapAt = 63;
constexpr size_t kMemberMapBytes = 16;
constexpr uint8_t kMemberOffline = 1;
constexpr int32_t kLeaderRole = 0;
constexpr size_t kMapExtensionBytes = 4;  // ".gat", ".rsw"

// A map name without its file extension, so that "prontera.gat" and "prontera.rsw" (or the
// context's "prontera") name one map.
std::string_view MapStem(std::string_view name) {
  if (name.size() > kMapExtensionBytes && name[name.size() - kMapExtensionBytes] == '.') {
    name.remove_suffix(kMapExtensionBytes);
  }
  return name;
}

void HandlePartyMemberInfo(CGameMode& mode, const PacketView& packet) {
  PlayerState* context = ContextPlayer();
  PartyState* party = ContextParty();
  if (!context) return;
  std::string partyName(packet.FixedText(kPartyNameAt, kSocialNameBytes));
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(partyName.c_str())) filter->Filter(partyName);
  party->m_partyName = partyName;

  CPartyMemberRecord record;
  record.m_isValid = 1;
  record.m_accountId = packet.U32(kMemberAccountAt);
  record.m_name = std::string(packet.FixedText(kMemberNameAt, kSocialNameBytes));
  record.m_mapName = std::string(packet.FixedText(kMemberMapAt, kMemberMapBytes));
  record.m_role = packet.I32(kMemberRoleAt);
  record.m_isOffline = packet.U8(kMemberStateAt);
  if (record.m_accountId != context->m_accountId) {
    // A member gone offline or on another map has no place on this map's mini map.
    if (record.m_isOffline == kMemberOffline || MapStem(record.m_mapName) != MapStem(context->m_currentMapName)) {
      SendGameModeMsg(mode, kReqClearPartyMark, static_cast<intptr_t>(record.m_accountId), 0, 0, 0);
    }
  } else if (record.m_role == kLeaderRole) {
    RequestValues.m_isPartyLeader = 1;
  }
  ContextUpdatePartyMemberRecord(std::move(record));
  ContextRefreshPartyWindows();
}

// ---- The friend request's outcome (0x0209) ----

constexpr size_t kFriendOutcomeAt = 2;
constexpr size_t kFriendAccountAt = 4;
constexpr size_t kFriendCharAt = 8;
constexpr size_t kFriendNameAt = 12;
constexpr int16_t kFriendAdded = 0;

void HandleFriendAddResult(CGameMode&, const PacketView& packet) {
  ShowSocialChatWindow();
  const int16_t outcome = packet.I16(kFriendOutcomeAt);
  const std::string name(packet.FixedText(kFriendNameAt, kSocialNameBytes));
  const SocialOutcomeRow* row = FindSocialOutcome(SocialOutcomeTable::kFriendAdd, outcome);
  if (!row) return;
  SaySocialOutcome(*row, name);
  if (outcome != kFriendAdded) return;
  SocialState* context = ContextSocial();
  if (!context) return;
  CPartyMemberRecord added;
  added.m_isValid = 1;
  added.m_accountId = packet.U32(kFriendAccountAt);
  added.m_charId = packet.U32(kFriendCharAt);
  added.m_name = name;
  context->SetFriendEntry(std::move(added));
  context->RefreshFriendWindow();
}

}  // namespace partyinvites

REGISTER_PACKET_HANDLER(kPacketPartyInviteReply00FD, partyinvites::HandlePartyInviteReply);
REGISTER_PACKET_HANDLER(kPacketPartyInviteReply02C5, partyinvites::HandlePartyInviteReplyWide);
REGISTER_PACKET_HANDLER(kPacketPartyMemberInfo, partyinvites::HandlePartyMemberInfo);
REGISTER_PACKET_HANDLER(kPacketFriendAddResult, partyinvites::HandleFriendAddResult);
