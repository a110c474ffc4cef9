// The guild's pages: the player's affiliation, the information page, the member lists and the
// members who join, the positions with their rights and names, and the members' positions. Change
// packets of a list wait for its page: the full list that follows already holds them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "actors/player.h"
#include "context/guildinfo.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "context/windownotices.h"
#include "core/shell/gamerequestids.h"
#include "data/playernamedictionary.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/guildmembers.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/playerguildstatus.h"
#include "network/packetids.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/windowids.h"
#include "windows/social/guildmgr.h"
#include "world/world.h"

namespace guildpages {

// The guild window's pages past the first (0, the information page, reads no list of its own).
constexpr int kPageMembers = 1;
constexpr int kPagePositions = 2;
constexpr int kPageAffiliation = 3;

constexpr int kWndMsgMemberPositionsMoved = 106;

constexpr uint32_t kRightBit0 = 1u << 0;
constexpr uint32_t kRightBit4 = 1u << 4;
constexpr uint32_t kRightBit8 = 1u << 8;

void FilterGuildText(std::string& text) {
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(text.c_str())) filter->Filter(text);
}

std::string OwnCharacterName() {
  const PlayerState* context = ContextPlayer();
  return context ? context->GetCharacterName() : std::string();
}

void AskPageOnce(CGameMode& mode, int page) {
  if (GuildInfo.pageRequested[page]) return;
  GuildInfo.pageRequested[page] = 1;
  SendGameModeMsg(mode, kReqGuildPage, page);
}

// ---- 0x016C: the player's guild and rights ----

constexpr size_t kAffiliationGuildAt = 2;
constexpr size_t kAffiliationEmblemAt = 6;
constexpr size_t kAffiliationRightsAt = 10;
constexpr size_t kAffiliationMasterAt = 14;

void HandleGuildAffiliation(CGameMode& mode, const PacketView& packet) {
  const uint32_t guildId = packet.U32(kAffiliationGuildAt);
  const uint32_t rights = packet.U32(kAffiliationRightsAt);
  GuildInfo.guildId = static_cast<int32_t>(guildId);
  GuildInfo.infoValues3[GuildInfoData::kRightBit0] = (rights & kRightBit0) ? 1 : 0;
  GuildInfo.infoValues3[GuildInfoData::kRightBit4] = (rights & kRightBit4) ? 1 : 0;
  SetGuildMasterFlag(packet.U8(kAffiliationMasterAt));
  PlayerGuildStatus.guildId = guildId;
  // The guild key and the guild chat ask the context whether the player has a guild.
  if (SocialState* social = ContextSocial()) social->m_guildId = static_cast<int32_t>(guildId);
  PlayerGuildStatus.inviteRight = (rights & kRightBit0) ? 1 : 0;
  PlayerGuildStatus.expelRight = (rights & kRightBit4) ? 1 : 0;
  if (CWorld* world = GameModeWorld(mode); world && world->m_player) {
    world->m_player->SetGuildInfo(static_cast<int32_t>(guildId), packet.I32(kAffiliationEmblemAt));
  }
  AskPageOnce(mode, kPageAffiliation);
  AskPageOnce(mode, kPageMembers);
}

// ---- 0x0150 and 0x0A84: the information page ----

constexpr size_t kInfoGuildAt = 2;
constexpr size_t kInfoLevelAt = 6;
constexpr size_t kInfoMembersAt = 10;  // 0x0A84: the members online
constexpr size_t kInfoMaxMembersAt = 14;
constexpr size_t kInfoAverageLevelAt = 18;
constexpr size_t kInfoExperienceAt = 22;
constexpr size_t kInfoValuesAt = 26;
constexpr size_t kInfoEmblemAt = 42;
constexpr size_t kInfoNameAt = 46;
constexpr size_t kInfoNameBytes = 24;
constexpr size_t kInfoMasterAt = 70;
constexpr size_t kInfoMasterBytes = 24;
constexpr size_t kInfoTerritoryAt = 94;
constexpr size_t kInfoTerritoryBytes = 16;
constexpr size_t kInfo2TerritoryAt = 70;
constexpr size_t kInfo2TerritoryBytes = 20;
constexpr size_t kInfo2MasterIdAt = 90;

// The numbers both pages share; the count at offset 10 goes where the caller says.
void StoreGuildNumbers(const PacketView& packet, size_t countSlot) {
  GuildInfo.guildId = packet.I32(kInfoGuildAt);
  GuildInfo.infoValues1[GuildInfoData::kLevel] = packet.I32(kInfoLevelAt);
  GuildInfo.infoValues1[countSlot] = packet.I32(kInfoMembersAt);
  GuildInfo.infoValues1[GuildInfoData::kMaxMembers] = packet.I32(kInfoMaxMembersAt);
  GuildInfo.infoValues1[GuildInfoData::kAverageLevel] = packet.I32(kInfoAverageLevelAt);
  GuildInfo.infoValues2[GuildInfoData::kExperience] = packet.I32(kInfoExperienceAt);
  for (size_t i = 0; i < GuildInfoData::kGuildValueCount; ++i) {
    GuildInfo.infoValues2[GuildInfoData::kGuildValuesAt + i] = packet.I32(kInfoValuesAt + 4 * i);
  }
}

void FinishInfoPage(const PacketView& packet) {
  if (CGuildMgr* guilds = InstanceCGuildMgr()) guilds->SetEmblemVersion(GuildInfo.guildId, packet.I32(kInfoEmblemAt));
  GuildInfo.RefreshWindows();
}

void HandleGuildInfoPage(CGameMode&, const PacketView& packet) {
  std::string name(packet.FixedText(kInfoNameAt, kInfoNameBytes));
  FilterGuildText(name);
  GuildInfo.guildName = name;
  GuildInfo.masterName = std::string(packet.FixedText(kInfoMasterAt, kInfoMasterBytes));
  SetGuildMasterFlag(GuildInfo.masterName == OwnCharacterName() ? 1 : 0);
  GuildInfo.guildText = std::string(packet.FixedText(kInfoTerritoryAt, kInfoTerritoryBytes));
  StoreGuildNumbers(packet, GuildInfoData::kMemberCount);
  FinishInfoPage(packet);
}

// The newer page names the master by id; another master never clears the flag here.
void HandleGuildInfoPage2(CGameMode&, const PacketView& packet) {
  const int32_t masterId = packet.I32(kInfo2MasterIdAt);
  const std::string master = GuildMemberName(masterId);
  std::string name(packet.FixedText(kInfoNameAt, kInfoNameBytes));
  FilterGuildText(name);
  if (master == OwnCharacterName()) SetGuildMasterFlag(1);
  GuildInfo.guildName = name;
  GuildInfo.masterName = master;
  GuildInfo.masterCharId = masterId;
  GuildInfo.guildText = std::string(packet.FixedText(kInfo2TerritoryAt, kInfo2TerritoryBytes));
  StoreGuildNumbers(packet, GuildInfoData::kOnlineCount);
  FinishInfoPage(packet);
}

// ---- 0x0154, 0x0A86, 0x0182, 0x0A85: the members ----

constexpr size_t kJoinedEntryAt = 2;
constexpr size_t kJoinedNameAt = kJoinedEntryAt + guildmembers::kNameAt;

void FinishMembers() {
  GuildInfo.RecomputeShares();
  GuildInfo.RefreshWindows();
}

template <bool kNamed>
void HandleMemberList(CGameMode&, const PacketView& packet) {
  constexpr size_t kBytes = kNamed ? guildmembers::kNamedEntryBytes : guildmembers::kEntryBytes;
  const size_t count = ListRecordCount(packet, kBytes);
  GuildInfo.infoValues1[GuildInfoData::kMemberCount] = static_cast<int32_t>(count);
  GuildInfo.members.clear();
  for (size_t i = 0; i < count; ++i) {
    const size_t at = itemrecords::kListRecordsAt + i * kBytes;
    GuildMemberInfo member = ReadGuildMemberEntry(packet, at);
    member.name = kNamed ? std::string(packet.FixedText(at + guildmembers::kNameAt, guildmembers::kNameBytes))
                         : GuildMemberName(member.charId);
    GuildInfo.AddMember(member);
  }
  FinishMembers();
}

void HandleGuildMemberJoined(CGameMode&, const PacketView& packet) {
  if (!GuildInfo.pageRequested[kPageMembers]) return;
  GuildMemberInfo member = ReadGuildMemberEntry(packet, kJoinedEntryAt);
  member.name = std::string(packet.FixedText(kJoinedNameAt, guildmembers::kNameBytes));
  GuildInfo.PutMember(member);
  if (CPlayerNameDictionary* names = InstanceCPlayerNameDictionary()) {
    names->SetName(static_cast<uint32_t>(member.charId), member.name);
  }
  FinishMembers();
}

void HandleGuildMemberJoined2(CGameMode&, const PacketView& packet) {
  if (!GuildInfo.pageRequested[kPageMembers]) return;
  GuildMemberInfo member = ReadGuildMemberEntry(packet, kJoinedEntryAt);
  member.name = GuildMemberName(member.charId);
  GuildInfo.PutMember(member);
  FinishMembers();
}

// ---- 0x0160, 0x0166, 0x0174: the positions ----

constexpr size_t kPositionBytes = 16;
constexpr size_t kPositionNameBytes = 28;
constexpr size_t kPositionChangeBytes = 40;
constexpr size_t kPositionIdAt = 0;
constexpr size_t kPositionRightsAt = 4;
constexpr size_t kPositionValue1At = 8;
constexpr size_t kPositionValue2At = 12;
constexpr size_t kPositionChangeNameAt = 16;
constexpr size_t kPositionNamesNameAt = 4;
constexpr size_t kPositionNameTextBytes = 24;

GuildPositionInfo ReadPosition(const PacketView& packet, size_t at) {
  GuildPositionInfo position;
  position.positionId = packet.I32(at + kPositionIdAt);
  const uint32_t rights = packet.U32(at + kPositionRightsAt);
  position.rightBit0 = (rights & kRightBit0) ? 1 : 0;
  position.rightBit4 = (rights & kRightBit4) ? 1 : 0;
  position.rightBit8 = (rights & kRightBit8) ? 1 : 0;
  position.positionValue1 = packet.I32(at + kPositionValue1At);
  position.positionValue2 = packet.I32(at + kPositionValue2At);
  return position;
}

std::string ReadPositionName(const PacketView& packet, size_t at) {
  std::string name(packet.FixedText(at, kPositionNameTextBytes));
  FilterGuildText(name);
  return name;
}

void HandleGuildPositionList(CGameMode&, const PacketView& packet) {
  GuildInfo.positions.clear();
  const size_t count = ListRecordCount(packet, kPositionBytes);
  for (size_t i = 0; i < count; ++i) {
    GuildPositionInfo position = ReadPosition(packet, itemrecords::kListRecordsAt + i * kPositionBytes);
    position.name = GuildInfo.positionNames[position.positionId];
    GuildInfo.positions.push_back(position);
  }
  std::stable_sort(GuildInfo.positions.begin(), GuildInfo.positions.end(),
                   [](const GuildPositionInfo& a, const GuildPositionInfo& b) { return a.positionId < b.positionId; });
  GuildInfo.RefreshWindows();
}

void HandleGuildPositionNames(CGameMode&, const PacketView& packet) {
  const size_t count = ListRecordCount(packet, kPositionNameBytes);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = itemrecords::kListRecordsAt + i * kPositionNameBytes;
    GuildInfo.positionNames[packet.I32(at + kPositionIdAt)] = ReadPositionName(packet, at + kPositionNamesNameAt);
  }
  GuildInfo.RefreshWindows();
}

void HandleGuildPositionChanges(CGameMode&, const PacketView& packet) {
  if (!GuildInfo.pageRequested[kPagePositions]) return;
  const size_t count = ListRecordCount(packet, kPositionChangeBytes);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = itemrecords::kListRecordsAt + i * kPositionChangeBytes;
    GuildPositionInfo position = ReadPosition(packet, at);
    position.name = ReadPositionName(packet, at + kPositionChangeNameAt);
    GuildInfo.positionNames[position.positionId] = position.name;
    GuildInfo.UpdatePosition(position);
  }
  GuildInfo.RefreshWindows();
}

// ---- 0x0156: the members' positions ----

constexpr size_t kMemberPositionBytes = 12;
constexpr size_t kMemberPositionAccountAt = 0;
constexpr size_t kMemberPositionCharacterAt = 4;
constexpr size_t kMemberPositionIdAt = 8;
constexpr int32_t kMasterPositionId = 0;

void HandleGuildMemberPositions(CGameMode&, const PacketView& packet) {
  const size_t count = ListRecordCount(packet, kMemberPositionBytes);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = itemrecords::kListRecordsAt + i * kMemberPositionBytes;
    const int32_t charId = packet.I32(at + kMemberPositionCharacterAt);
    const int32_t positionId = packet.I32(at + kMemberPositionIdAt);
    GuildInfo.SetMemberPosition(packet.I32(at + kMemberPositionAccountAt), charId, positionId);
    if (positionId == kMasterPositionId) {
      GuildInfo.masterCharId = charId;
      SetGuildMasterFlag(IsOwnGuildCharacter(charId) ? 1 : 0);
    }
  }
  ContextWindowNotices().Tell(kWindowIdGuildMemberManage, kWndMsgMemberPositionsMoved, 0);
  GuildInfo.RefreshWindows();
}

}  // namespace guildpages

REGISTER_PACKET_HANDLER(kPacketGuildAffiliation, guildpages::HandleGuildAffiliation);
REGISTER_PACKET_HANDLER(kPacketGuildInfoPage, guildpages::HandleGuildInfoPage);
REGISTER_PACKET_HANDLER(kPacketGuildInfoPage2, guildpages::HandleGuildInfoPage2);
REGISTER_PACKET_HANDLER(kPacketGuildMemberList, guildpages::HandleMemberList<true>);
REGISTER_PACKET_HANDLER(kPacketGuildMemberList2, guildpages::HandleMemberList<false>);
REGISTER_PACKET_HANDLER(kPacketGuildMemberJoined, guildpages::HandleGuildMemberJoined);
REGISTER_PACKET_HANDLER(kPacketGuildMemberJoined2, guildpages::HandleGuildMemberJoined2);
REGISTER_PACKET_HANDLER(kPacketGuildPositionList, guildpages::HandleGuildPositionList);
REGISTER_PACKET_HANDLER(kPacketGuildPositionNames, guildpages::HandleGuildPositionNames);
REGISTER_PACKET_HANDLER(kPacketGuildPositionChanges, guildpages::HandleGuildPositionChanges);
REGISTER_PACKET_HANDLER(kPacketGuildMemberPositions, guildpages::HandleGuildMemberPositions);
