// The guild requests: the master's emblem, positions and break-up, leaving and expelling with a
// reason, founding (the name checks), invitations, the notice, alliances and hostility, and the
// members' log-in lines.
#include <string>
#include <vector>

#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/guildinfo.h"
#include "context/loginvalues.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/playerguildstatus.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/socialpackets.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindows.h"
#include "world/world.h"

namespace {

using A = intptr_t;

constexpr int kMsgOtherGuildName = 366;
constexpr int kMsgMemberLoggedIn = 485;
constexpr int kMsgMemberLoggedOut = 486;
constexpr int kMsgSpaceInGuildName = 2427;
constexpr int kMsgForbiddenGuildName = 3335;
constexpr int kMsgSpecialSignInGuildName = 1124;
using requests::kMsgNameTooLong;
constexpr int kMsgInClan = 2605;
constexpr int kMsgGuildInvited = 382;
using requests::kColourNotice;
using requests::kColourYellow;
constexpr int kChatKindGuild = 4;
constexpr int32_t kServiceTypeNoSigns = 12;
constexpr int32_t kGuildNoticeOn = 1;
constexpr const char* kSpaceFallback = "Can NOT use space in Guild Name !!";
constexpr const char* kNoMessageMark = "NO MSG";
// The double-byte space (CP949).
constexpr std::string_view kWideSpace = "\xA1\xA1";

using requests::Text;

uint32_t OwnAccountId() { return ContextPlayer()->m_accountId; }
uint32_t OwnCharId() { return ContextLogin()->charId; }

A ReqGuildEmblemUpload(CGameMode&, A a1, A a2, A, A) {
  if (!PlayerGuildStatus.isMaster || !a1 || a2 < 0) return 0;
  if (static_cast<size_t>(a2) > requests::kListPacketLimit) {
    plat::LogWarning("guild emblem of %lld bytes is too long: not sent", static_cast<long long>(a2));
    return 0;
  }
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2));
  requests::SendVariableWithin(requests::BuildGuildEmblem(bytes), requests::kListPacketLimit);
  return 0;
}

A ReqGuildMemberPositions(CGameMode&, A, A, A, A) {
  if (!PlayerGuildStatus.isMaster) return 0;
  std::vector<std::array<int32_t, 3>> records;
  for (const auto& [key, values] : GuildInfo.pendingMemberPositions) records.push_back(values);
  std::vector<uint8_t> packet = requests::BuildGuildMemberPositions(records);
  if (!requests::FitsPacketLimit(packet, requests::kListPacketLimit)) return 0;
  requests::SendVariable(packet);
  GuildInfo.pendingMemberPositions.clear();
  return 0;
}

A ReqGuildPositionInfo(CGameMode&, A, A, A, A) {
  if (!PlayerGuildStatus.isMaster) return 0;
  std::vector<requests::GuildPositionEdit> records;
  for (const auto& [key, position] : GuildInfo.pendingPositionEdits) {
    records.push_back({static_cast<uint32_t>(position.positionId), position.rightBit0 != 0, position.rightBit4 != 0,
                       position.rightBit8 != 0, static_cast<uint32_t>(position.positionValue1),
                       static_cast<uint32_t>(position.positionValue2), position.name});
  }
  std::vector<uint8_t> packet = requests::BuildGuildPositions(records);
  if (!requests::FitsPacketLimit(packet, requests::kListPacketLimit)) return 0;
  requests::SendVariable(packet);
  GuildInfo.pendingPositionEdits.clear();
  return 0;
}

A ReqGuildCheckMaster(CGameMode&, A, A, A, A) { return requests::SendIdOnly(kPacketGuildRightsRequest); }

A ReqGuildBreak(CGameMode&, A a1, A, A, A) {
  if (!PlayerGuildStatus.isMaster || !Text(a1)) return 0;
  if (GuildInfo.guildName != Text(a1)) {
    requests::MessageBox(GetMsgString(kMsgOtherGuildName));
    return 0;
  }
  requests::SendBuilt(requests::BuildGuildBreak(Text(a1)));
  return 0;
}

using requests::SendIdValue;
// A page asked for once lets its change packets in (they would otherwise precede its list); a2 set
// asks without the flag (the guild windows' first ask for page 0 when the master is not known).
A ReqGuildPage(CGameMode&, A a1, A a2, A, A) {
  if (!a2 && a1 >= 0 && static_cast<size_t>(a1) < GuildInfoData::kPageCount) GuildInfo.pageRequested[a1] = 1;
  plat::LogTrace("game: guild page %d requested", static_cast<int>(a1));
  return SendIdValue(kPacketGuildPageRequest, a1);
}
A ReqGuildMemberInfo(CGameMode&, A a1, A, A, A) { return SendIdValue(kPacket0157, a1); }
A ReqGuildOpposition(CGameMode&, A a1, A, A, A) { return SendIdValue(kPacket0180, a1); }

A ReqGuildLeave(CGameMode&, A a1, A, A, A) {
  if (!Text(a1)) return 0;
  const std::string reason = requests::PrefixedFieldText(Text(a1), requests::kGuildTextBytes);
  requests::SendBuilt(
      requests::BuildGuildReason(kPacket0159, PlayerGuildStatus.guildId, OwnAccountId(), OwnCharId(), reason));
  return 0;
}

A ReqGuildExpel(CGameMode&, A a1, A a2, A, A) {
  const auto* member = reinterpret_cast<const uint32_t*>(a1);
  if (!member || !Text(a2) || !(PlayerGuildStatus.isMaster || PlayerGuildStatus.expelRight)) return 0;
  const std::string reason = requests::PrefixedFieldText(Text(a2), requests::kGuildTextBytes);
  requests::SendBuilt(requests::BuildGuildReason(kPacket015B, member[0], member[1], member[2], reason));
  return 0;
}

bool HasSpace(const std::string& name) {
  return name.starts_with(kWideSpace) || name.ends_with(kWideSpace) || name.find(' ') != std::string::npos;
}

// A refusal of the guild name as a chat line; false when the name passes these checks.
bool GuildNameRefusedInChat(const std::string& name) {
  if (HasSpace(name)) {
    const char* text = GetMsgString(kMsgSpaceInGuildName);
    const bool missing = !text || std::string_view(text).find(kNoMessageMark) != std::string_view::npos;
    requests::ChatLine(missing ? kSpaceFallback : text, kColourNotice);
    return true;
  }
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(name.c_str())) {
    requests::ChatMessage(kMsgForbiddenGuildName, kColourNotice);
    return true;
  }
  return false;
}

A ReqGuildCreate(CGameMode& mode, A a1, A, A, A) {
  if (!Text(a1)) return 0;
  const std::string name = Text(a1);
  if (GuildNameRefusedInChat(name)) return 0;
  if (ClientInfo.ServiceType == kServiceTypeNoSigns && name.find('#') != std::string::npos) {
    requests::MessageBox(GetMsgString(kMsgSpecialSignInGuildName));
    return 0;
  }
  if (name.size() >= requests::kPacketNameBytes) {
    requests::MessageBox(GetMsgString(kMsgNameTooLong));
    return 0;
  }
  const CWorld* world = GameModeWorld(mode);
  if (world && world->m_player && world->m_player->m_hasClanEmblem) {
    requests::ChatMessage(kMsgInClan, kColourNotice);
    return 0;
  }
  requests::SendBuilt(requests::BuildIdValueName(kPacketGuildFoundingRequest, OwnCharId(), name));
  return 0;
}

A ReqGuildInviteAnswer(CGameMode&, A a1, A a2, A, A) {
  requests::SendBuilt(requests::BuildIdTwoValues(kPacket016B, static_cast<uint32_t>(a1), static_cast<uint32_t>(a2)));
  return 0;
}

A SendWithOwnIds(uint16_t id, A a1) {
  requests::SendBuilt(requests::BuildIdThreeValues(id, static_cast<uint32_t>(a1), OwnAccountId(), OwnCharId()));
  return 0;
}

A ReqGuildInvite(CGameMode& mode, A a1, A, A, A) {
  const CWorld* world = GameModeWorld(mode);
  const CGameActor* actor = world ? world->FindActor(static_cast<int32_t>(a1)) : nullptr;
  if (!actor || actor->m_hasClanEmblem) return 0;
  return SendWithOwnIds(kPacket0168, a1);
}

A ReqGuildAllyRequest(CGameMode&, A a1, A, A, A) { return SendWithOwnIds(kPacket0170, a1); }

A ReqGuildNotice(CGameMode&, A a1, A a2, A a3, A) {
  if (!Text(a2) || !Text(a3)) return 0;
  const std::string subject = requests::PrefixedFieldText(Text(a2), requests::kGuildSubjectBytes);
  const std::string text = requests::PrefixedFieldText(Text(a3), requests::kGuildNoticeBytes);
  requests::SendBuilt(requests::BuildGuildNotice(static_cast<uint32_t>(a1), subject, text));
  return 0;
}

A ReqGuildAllyAnswer(CGameMode&, A a1, A a2, A, A) {
  requests::SendBuilt(requests::BuildIdTwoValues(kPacket0172, static_cast<uint32_t>(a1), static_cast<uint32_t>(a2)));
  return 0;
}

A ReqGuildAllyDelete(CGameMode&, A a1, A a2, A, A) {
  requests::SendBuilt(requests::BuildIdTwoValues(kPacket0183, static_cast<uint32_t>(a1), static_cast<uint32_t>(a2)));
  return 0;
}

A ReqGuildMemberOnline(CGameMode&, A a1, A a2, A, A) {
  if (!Text(a1) || RequestValues.m_guildNoticeOption != kGuildNoticeOn) return 0;
  const std::string line =
      FormatMessageText(GetMsgString(a2 == 1 ? kMsgMemberLoggedIn : kMsgMemberLoggedOut), {Text(a1)});
  InstanceUIWindows()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), kColourYellow,
                                        kChatKindGuild, 0);
  return 0;
}

A ReqGuildInviteByName(CGameMode&, A a1, A, A, A) {
  if (!Text(a1) || PlayerGuildStatus.guildId == 0 || !PlayerGuildStatus.inviteRight) return 0;
  const std::string name = Text(a1);
  if (name.size() >= requests::kPacketNameBytes) {
    requests::MessageBox(GetMsgString(kMsgNameTooLong));
    return 0;
  }
  requests::SendBuilt(requests::BuildIdName(kPacket0916, name));
  requests::ChatLine(FormatMessageText(GetMsgString(kMsgGuildInvited), {name}).c_str(), kColourYellow);
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(Guildrequests, {
                                          {kReqGuildEmblemUpload, &ReqGuildEmblemUpload},
                                          {kReqGuildMemberPositions, &ReqGuildMemberPositions},
                                          {kReqGuildPositionInfo, &ReqGuildPositionInfo},
                                          {kReqGuildCheckMaster, &ReqGuildCheckMaster},
                                          {kReqGuildBreak, &ReqGuildBreak},
                                          {kReqGuildPage, &ReqGuildPage},
                                          {kReqGuildMemberInfo, &ReqGuildMemberInfo},
                                          {kReqGuildLeave, &ReqGuildLeave},
                                          {kReqGuildExpel, &ReqGuildExpel},
                                          {kReqGuildCreate, &ReqGuildCreate},
                                          {kReqGuildInviteAnswer, &ReqGuildInviteAnswer},
                                          {kReqGuildInvite, &ReqGuildInvite},
                                          {kReqGuildNotice, &ReqGuildNotice},
                                          {kReqGuildAllyRequest, &ReqGuildAllyRequest},
                                          {kReqGuildAllyAnswer, &ReqGuildAllyAnswer},
                                          {kReqGuildOpposition, &ReqGuildOpposition},
                                          {kReqGuildAllyDelete, &ReqGuildAllyDelete},
                                          {kReqGuildMemberOnline, &ReqGuildMemberOnline},
                                          {kReqGuildInviteByName, &ReqGuildInviteByName},
                                      });
