// The social lists from the server: the party list in its older form, a member leaving, a new
// leader, the friend list and a friend's state, the guild's summary and skills, an actor's guild,
// and the members of the chat room the player enters. Entry counts come from the arrived bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/contextaccess.h"
#include "context/guildinfo.h"
#include "context/partymemberrecord.h"
#include "context/partyqueries.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "context/skillstate.h"
#include "context/socialextras.h"
#include "context/socialstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "data/skillinforecord.h"
#include "modes/game/chatroomrequeststate.h"
#include "modes/game/chatroomstate.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/minimapmarks.h"
#include "modes/game/packets/actorlookup.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "ui/controls/signs.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/chatroomrecord.h"
#include "windows/character/uichatroomwnd.h"
#include "windows/social/guildmgr.h"

namespace partyfriends {

constexpr size_t kSocialNameBytes = 24;
constexpr size_t kSocialMapBytes = 16;
constexpr int32_t kSocialLeaderRole = 0;
constexpr int32_t kSocialMemberRole = 1;
constexpr uint32_t kSocialRed = 0x0000FF;
constexpr uint32_t kSocialYellow = 0xFFFF00;
constexpr uint32_t kSocialCyan = 0x00FFFF;
constexpr int32_t kLeaderLineKind = 11;

// The entries of `size` bytes from `at` to the arrived length; a partial last entry is left out.
size_t EntriesFrom(const PacketView& packet, size_t at, size_t size) {
  return packet.Length() > at ? (packet.Length() - at) / size : 0;
}

std::string SocialText(const PacketView& packet, size_t at, size_t bytes) {
  return std::string(packet.FixedText(at, bytes));
}

void FilterSocialName(std::string& name) {
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(name.c_str())) filter->Filter(name);
}

void TellSocialWindow(int id, int message, intptr_t a1 = 0, intptr_t a2 = 0) {
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* window = windows ? windows->FindWindowById(id) : nullptr) {
    window->HandleMessage(nullptr, message, a1, a2, 0, 0);
  }
}

// A line in the chat after the chat window came up; the text is never a format.
void SaySocialLine(const std::string& line, uint32_t colour, int32_t kind = 0) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), colour, kind, 0);
}

// ---- The party list, older form (0x00FB) ----

constexpr size_t kOldListNameAt = 4;
constexpr size_t kOldListEntriesAt = 28;
constexpr size_t kOldListEntryBytes = 46;
constexpr size_t kOldEntryNameAt = 4;
constexpr size_t kOldEntryMapAt = 28;
constexpr size_t kOldEntryRoleAt = 44;
constexpr size_t kOldEntryStateAt = 45;

void HandlePartyList(CGameMode&, const PacketView& packet) {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  ContextParty()->ClearPartyList();
  SocialExtras.m_partyMemberDetails.clear();
  std::string partyName = SocialText(packet, kOldListNameAt, kSocialNameBytes);
  FilterSocialName(partyName);
  ContextParty()->m_partyName = partyName;
  const size_t count = EntriesFrom(packet, kOldListEntriesAt, kOldListEntryBytes);
  if (packet.Length() <= kOldListEntriesAt) return;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kOldListEntriesAt + i * kOldListEntryBytes;
    CPartyMemberRecord record;
    record.m_isValid = 1;
    record.m_accountId = packet.U32(at);
    record.m_name = SocialText(packet, at + kOldEntryNameAt, kSocialNameBytes);
    record.m_mapName = SocialText(packet, at + kOldEntryMapAt, kSocialMapBytes);
    record.m_role = packet.U8(at + kOldEntryRoleAt);
    record.m_isOffline = packet.U8(at + kOldEntryStateAt);
    if (record.m_accountId == context->m_accountId && record.m_role == kSocialLeaderRole) {
      RequestValues.m_isPartyLeader = 1;
    }
    ContextParty()->UpdatePartyMemberRecord(std::move(record));
  }
  ContextRefreshPartyWindows();
}

// ---- A member left (0x0105) ----

constexpr size_t kLeftAccountAt = 2;
constexpr size_t kLeftNameAt = 6;
constexpr size_t kLeftResultAt = 30;
constexpr uint8_t kLeftByChoice = 0;
constexpr uint8_t kLeftExpelled = 1;
constexpr uint8_t kLeaveRefusedHere = 2;
constexpr uint8_t kExpelRefusedHere = 3;
constexpr int kMsgLeaveRefusedHere = 1872;
constexpr int kMsgExpelRefusedHere = 1873;
constexpr int kMsgYouLeftTheParty = 84;

void LeaveOwnParty(CGameMode& mode, PartyState& context) {
  RequestValues.m_isPartyLeader = 0;
  context.ClearPartyList();
  SocialExtras.m_partyMemberDetails.clear();
  context.m_partyName.clear();
  SaySocialLine(GetMsgString(kMsgYouLeftTheParty), kSocialYellow);
  UIWindows* windows = InstanceUIWindows();
  if (windows) windows->CloseWindowById(kWindowIdPartySetting);
  SendGameModeMsg(mode, kReqClearPartyMarks, 0, 0, 0, 0);
  if (windows && windows->FindWindowById(kWindowIdMemorialDun)) windows->CloseWindowById(kWindowIdMemorialDun);
  context.ClearMiniPartyList();
}

void HandlePartyMemberLeft(CGameMode& mode, const PacketView& packet) {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  const uint32_t accountId = packet.U32(kLeftAccountAt);
  const std::string name = SocialText(packet, kLeftNameAt, kSocialNameBytes);
  const uint8_t result = packet.U8(kLeftResultAt);
  if (result == kLeaveRefusedHere || result == kExpelRefusedHere) {
    SaySocialLine(GetMsgString(result == kLeaveRefusedHere ? kMsgLeaveRefusedHere : kMsgExpelRefusedHere), kSocialRed);
    return;
  }
  if (result == kLeftByChoice || result == kLeftExpelled) {
    // A name the list does not hold has no mark to clear (id 0 names nobody).
    if (const uint32_t memberId = ContextParty()->FindPartyMemberIdByName(name); memberId != 0) {
      SendGameModeMsg(mode, kReqClearPartyMark, static_cast<intptr_t>(memberId), 0, 0, 0);
    }
    ContextParty()->RemovePartyMemberByName(name);
  }
  if (name == context->GetCharacterName()) LeaveOwnParty(mode, *ContextParty());
  ContextRefreshPartyWindows();
  SetActorMarked(mode, accountId, 0);
}

// ---- A new leader (0x07FC) ----

constexpr size_t kOldLeaderAt = 2;
constexpr size_t kNewLeaderAt = 6;
constexpr int kMsgNewPartyLeader = 1552;
constexpr int kMemorialRefresh = 60;

void HandlePartyLeaderChanged(CGameMode&, const PacketView& packet) {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  const uint32_t oldLeader = packet.U32(kOldLeaderAt);
  const uint32_t newLeader = packet.U32(kNewLeaderAt);
  CPartyMemberRecord member;
  ContextParty()->FindPartyMemberById(member, newLeader);
  if (!member.m_isValid) return;
  ContextParty()->SetPartyMemberState(oldLeader, kSocialMemberRole);
  ContextParty()->SetPartyMemberState(newLeader, kSocialLeaderRole);
  RequestValues.m_isPartyLeader = newLeader == context->m_accountId ? 1 : 0;
  SaySocialLine(FormatMessageText(GetMsgString(kMsgNewPartyLeader), {member.m_name}), kSocialCyan, kLeaderLineKind);
  ContextRefreshPartyWindows();
  TellSocialWindow(kWindowIdMemorialDun, kMemorialRefresh);
}

// ---- The friend list (0x0201) and a friend's state (0x0206) ----

constexpr size_t kFriendEntriesAt = 4;
constexpr size_t kFriendEntryBytes = 8;
constexpr int32_t kFriendOffline = 1;

void HandleFriendList(CGameMode&, const PacketView& packet) {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  ContextSocial()->ClearFriendList();
  if (packet.Length() <= kFriendEntriesAt) return;
  const size_t count = EntriesFrom(packet, kFriendEntriesAt, kFriendEntryBytes);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kFriendEntriesAt + i * kFriendEntryBytes;
    CPartyMemberRecord record;
    record.m_isValid = 1;
    record.m_accountId = packet.U32(at);
    record.m_charId = packet.U32(at + 4);
    record.m_name = GetPlayerNameById(record.m_charId);
    record.m_isOffline = kFriendOffline;
    ContextSocial()->SetFriendEntry(std::move(record));
  }
  ContextSocial()->RefreshFriendWindow();
}

constexpr size_t kStateAccountAt = 2;
constexpr size_t kStateCharAt = 6;
constexpr size_t kStateOnlineAt = 10;
constexpr size_t kStateNameAt = 11;

void HandleFriendState(CGameMode&, const PacketView& packet) {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  const uint32_t charId = packet.U32(kStateCharAt);
  ContextUpdateFriendEntry(charId, SocialText(packet, kStateNameAt, kSocialNameBytes));
  if (ContextSetFriendOnlineState(packet.U32(kStateAccountAt), charId, packet.U8(kStateOnlineAt))) {
    ContextSocial()->RefreshFriendWindow();
  }
}

// ---- The guild's summary (0x01B6) ----

constexpr size_t kGuildIdAt = 2;
constexpr size_t kGuildLevelAt = 6;
constexpr size_t kGuildMembersAt = 10;
constexpr size_t kGuildMaxMembersAt = 14;
constexpr size_t kGuildAverageLevelAt = 18;
constexpr size_t kGuildExperienceAt = 22;
constexpr size_t kGuildValuesAt = 26;  // four values
constexpr size_t kGuildEmblemAt = 42;
constexpr size_t kGuildNameAt = 46;
constexpr size_t kGuildMasterAt = 70;
constexpr size_t kGuildTerritoryAt = 94;
constexpr size_t kGuildValueCount = 4;

void HandleGuildInfo(CGameMode&, const PacketView& packet) {
  std::string guildName = SocialText(packet, kGuildNameAt, kSocialNameBytes);
  FilterSocialName(guildName);
  GuildInfo.guildName = guildName;
  GuildInfo.masterName = SocialText(packet, kGuildMasterAt, kSocialNameBytes);
  GuildInfo.guildText = SocialText(packet, kGuildTerritoryAt, kSocialNameBytes);
  const PlayerState* context = ContextPlayer();
  GuildInfo.isMaster = context && GuildInfo.masterName == context->GetCharacterName() ? 1 : 0;
  GuildInfo.guildId = packet.I32(kGuildIdAt);
  // Level, the member count, the count shown beside it (later the online count), the maximum and
  // the average level.
  const int32_t members = packet.I32(kGuildMembersAt);
  GuildInfo.infoValues1[0] = packet.I32(kGuildLevelAt);
  GuildInfo.infoValues1[1] = members;
  GuildInfo.infoValues1[GuildInfoData::kOnlineCount] = members;
  GuildInfo.infoValues1[3] = packet.I32(kGuildMaxMembersAt);
  GuildInfo.infoValues1[4] = packet.I32(kGuildAverageLevelAt);
  // The experience, the four further values and the emblem version.
  GuildInfo.infoValues2[0] = packet.I32(kGuildExperienceAt);
  for (size_t i = 0; i < kGuildValueCount; ++i) GuildInfo.infoValues2[1 + i] = packet.I32(kGuildValuesAt + 4 * i);
  const int32_t emblemVersion = packet.I32(kGuildEmblemAt);
  GuildInfo.infoValues2[1 + kGuildValueCount] = emblemVersion;
  if (CGuildMgr* guilds = InstanceCGuildMgr()) guilds->SetEmblemVersion(GuildInfo.guildId, emblemVersion);
  if (HasClientContext()) ContextRefreshStatusWindows();
}

// ---- The guild's skills (0x0162) ----

constexpr size_t kGuildSkillPointsAt = 4;
constexpr size_t kGuildSkillsAt = 6;
constexpr size_t kGuildSkillBytes = 37;
constexpr size_t kGuildSkillTypeAt = 2;
constexpr size_t kGuildSkillLevelAt = 6;
constexpr size_t kGuildSkillCostAt = 8;
constexpr size_t kGuildSkillUpgradableAt = 36;
constexpr int32_t kFirstGuildSkill = 10000;
constexpr int32_t kLastGuildSkill = 10019;

void HandleGuildSkillList(CGameMode&, const PacketView& packet) {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  ContextSkills()->m_guildSkillList.clear();
  const size_t count = EntriesFrom(packet, kGuildSkillsAt, kGuildSkillBytes);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kGuildSkillsAt + i * kGuildSkillBytes;
    SkillInfoRecord record;
    record.known = 1;
    record.id = packet.U16(at);
    record.type = packet.I32(at + kGuildSkillTypeAt);
    record.level = packet.I16(at + kGuildSkillLevelAt);
    record.spCost = packet.I16(at + kGuildSkillCostAt);
    record.upgradable = packet.U8(at + kGuildSkillUpgradableAt);
    record.name = GetSkillIdNameOf(record);
    if (record.id >= kFirstGuildSkill && record.id <= kLastGuildSkill) ContextSkills()->UpdateGuildSkill(record, 0);
  }
  SocialExtras.m_guildSkillPoints = packet.I16(kGuildSkillPointsAt);
  if (UIWindows* windows = InstanceUIWindows()) windows->RefreshItemWindows();
  TellSocialWindow(kWindowIdGuildSkill, kWndMsgRefreshData);
  TellSocialWindow(kWindowIdShortCut, kWndMsgRefreshData);
}

// ---- An actor's guild (0x01B4) ----

constexpr size_t kActorGuildIdAt = 2;
constexpr size_t kActorGuildAt = 6;
constexpr size_t kActorEmblemAt = 10;

void HandleActorGuild(CGameMode& mode, const PacketView& packet) {
  if (CGameActor* actor = packetactors::FindActorOf(mode, packet.U32(kActorGuildIdAt))) {
    actor->SetGuildInfo(packet.I32(kActorGuildAt), packet.I16(kActorEmblemAt));
  }
}

// ---- The members of the room the player enters (0x00DB) ----

constexpr size_t kRoomIdAt = 4;
constexpr size_t kRoomMembersAt = 8;
constexpr size_t kRoomMemberBytes = 28;
constexpr size_t kRoomMemberNameAt = 4;

ChatRoomValues RoomValuesOf(const ChatRoomRecord& room) {
  ChatRoomValues values;
  values.title = room.title;
  values.password = room.text;
  values.publicFlag = room.type;
  values.memberCount = room.users;
  values.memberLimit = room.limit;
  values.roomId = room.roomId;
  return values;
}

void HandleChatRoomMembers(CGameMode& mode, const PacketView& packet) {
  GameModeChatRoomRequest(mode).m_isChatRoomRequestPending = 0;
  const int32_t roomId = packet.I32(kRoomIdAt);
  const auto owner = GameModeChatRooms(mode).m_chatRoomOwners.find(static_cast<uint32_t>(roomId));
  CGameActor* actor = owner == GameModeChatRooms(mode).m_chatRoomOwners.end()
                          ? nullptr
                          : packetactors::FindActorOf(mode, owner->second);
  if (!actor) return;
  const auto* sign = dynamic_cast<const UIChatRoomTitle*>(actor->m_titleWnd1);
  const bool sameRoom = sign && sign->m_room.roomId == roomId;
  const ChatRoomValues values = sign ? RoomValuesOf(sign->m_room) : ChatRoomValues();
  actor->HandleMessage(nullptr, kActorMsgChatRoomTitleOff, 0, 0, 0, 0);
  if (!sameRoom) return;
  UIWindows* windows = InstanceUIWindows();
  UIWindow* room = windows ? windows->CreateWindowById(kWindowIdChatRoom) : nullptr;
  if (room) {
    room->HandleMessage(nullptr, UIChatRoomWnd::kMsgClearMembers, 0, 0, 0, 0);
    room->HandleMessage(nullptr, UIChatRoomWnd::kMsgRoomValues, reinterpret_cast<intptr_t>(&values), 0, 0, 0);
    const size_t count = EntriesFrom(packet, kRoomMembersAt, kRoomMemberBytes);
    for (size_t i = 0; i < count; ++i) {
      const size_t at = kRoomMembersAt + i * kRoomMemberBytes;
      const std::string name = SocialText(packet, at + kRoomMemberNameAt, kSocialNameBytes);
      room->HandleMessage(nullptr, UIChatRoomWnd::kMsgAddMember, reinterpret_cast<intptr_t>(name.c_str()),
                          packet.I32(at), 0, 0);
    }
  }
  GameChatRoom.m_chatRoom = values;
}

}  // namespace partyfriends

REGISTER_PACKET_HANDLER(kPacketPartyList00FB, partyfriends::HandlePartyList);
REGISTER_PACKET_HANDLER(kPacketPartyMemberLeft, partyfriends::HandlePartyMemberLeft);
REGISTER_PACKET_HANDLER(kPacketPartyLeaderChanged, partyfriends::HandlePartyLeaderChanged);
REGISTER_PACKET_HANDLER(kPacketFriendList, partyfriends::HandleFriendList);
REGISTER_PACKET_HANDLER(kPacketFriendState, partyfriends::HandleFriendState);
REGISTER_PACKET_HANDLER(kPacketGuildInfo, partyfriends::HandleGuildInfo);
REGISTER_PACKET_HANDLER(kPacketGuildSkillList, partyfriends::HandleGuildSkillList);
REGISTER_PACKET_HANDLER(kPacketActorGuild01B4, partyfriends::HandleActorGuild);
REGISTER_PACKET_HANDLER(kPacketChatRoomMembers, partyfriends::HandleChatRoomMembers);
