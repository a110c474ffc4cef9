// Social facts about actors: the player's clan (its information, member counts and leaving), an
// actor's guild with its emblem version, the texts of an actor's name card, health gauges over
// actors, and the release of held outgoing packets.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "actors/actornamecardholder.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/achievementprogress.h"
#include "context/actornamecard.h"
#include "context/contextaccess.h"
#include "context/playeroperations.h"
#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"
#include "data/claninfomgr.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/connection.h"
#include "network/connectionflags.h"
#include "network/packetids.h"
#include "ui/windowids.h"
#include "windows/social/guildmgr.h"
#include "world/world.h"

namespace clan {

CGameActor* FindClanActor(CGameMode& mode, uint32_t id) {
  CWorld* world = GameModeWorld(mode);
  return world ? world->FindActor(static_cast<int32_t>(id)) : nullptr;
}

void RefreshClanWindow() {
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdClanInfoManage)) windows.Tell(kWindowIdClanInfoManage, kWndMsgRefresh, 0);
}

// ---- 0x098A, 0x0988, 0x0989: the player's clan ----

constexpr size_t kClanIdAt = 4;
constexpr size_t kClanNameAt = 8;
constexpr size_t kClanMasterAt = 32;
constexpr size_t kClanMapAt = 56;
constexpr size_t kClanMapBytes = 16;
constexpr size_t kClanAllyCountAt = 72;
constexpr size_t kClanHostileCountAt = 73;
constexpr size_t kClanNamesAt = 74;
constexpr size_t kClanNameBytes = 24;
constexpr size_t kRelationNameChars = 23;
constexpr int32_t kAllyKind = 0;
constexpr int32_t kHostileKind = 1;

void HandleClanInfo(CGameMode&, const PacketView& packet) {
  CClanInfoMgr* clan = InstanceCClanInfoMgr();
  if (!clan) return;
  clan->Reset();
  clan->hasClan = 1;
  clan->clanId = static_cast<int32_t>(packet.U32(kClanIdAt));
  clan->clanName = std::string(packet.FixedText(kClanNameAt, kClanNameBytes));
  clan->masterName = std::string(packet.FixedText(kClanMasterAt, kClanNameBytes));
  clan->mapName = std::string(packet.FixedText(kClanMapAt, kClanMapBytes));
  // The names that arrived whole; those the counts promise past the packet are not read.
  const size_t arrived = packet.Length() < kClanNamesAt ? 0 : (packet.Length() - kClanNamesAt) / kClanNameBytes;
  const size_t allies = packet.U8(kClanAllyCountAt);
  const size_t hostiles = packet.U8(kClanHostileCountAt);
  std::vector<std::string> names;
  for (size_t i = 0; i < allies + hostiles && i < arrived; ++i) {
    std::string name(packet.FixedText(kClanNamesAt + i * kClanNameBytes, kClanNameBytes));
    if (name.size() > kRelationNameChars) name.resize(kRelationNameChars);
    names.push_back(std::move(name));
  }
  const size_t alliesRead = std::min(allies, names.size());
  clan->AddRelations(kAllyKind, std::span<const std::string>(names.data(), alliesRead));
  clan->AddRelations(kHostileKind, std::span<const std::string>(names.data() + alliesRead, names.size() - alliesRead));
  RefreshClanWindow();
}

constexpr size_t kClanFirstCountAt = 2;
constexpr size_t kClanSecondCountAt = 4;

void HandleClanCounts(CGameMode&, const PacketView& packet) {
  CClanInfoMgr* clan = InstanceCClanInfoMgr();
  if (!clan) return;
  clan->onlineCount = packet.U16(kClanFirstCountAt);
  clan->memberCount = packet.U16(kClanSecondCountAt);
}

void HandleClanLeft(CGameMode& mode, const PacketView&) {
  if (CClanInfoMgr* clan = InstanceCClanInfoMgr()) clan->Reset();
  CWorld* world = GameModeWorld(mode);
  if (world && world->m_player) world->m_player->SetClanMembership(0, 0);
  RefreshClanWindow();
}

// ---- 0x0B47: an actor's guild ----

constexpr size_t kActorGuildIdAt = 2;
constexpr size_t kActorGuildVersionAt = 6;
constexpr size_t kActorGuildActorAt = 10;

void HandleActorGuild(CGameMode& mode, const PacketView& packet) {
  const int32_t guild = packet.I32(kActorGuildIdAt);
  if (CGameActor* actor = FindClanActor(mode, packet.U32(kActorGuildActorAt))) actor->SetGuildId(guild);
  if (guild == 0) return;
  if (CGuildMgr* guilds = InstanceCGuildMgr()) guilds->SetEmblemVersion(guild, packet.I32(kActorGuildVersionAt));
}

// ---- 0x0A30, 0x0AFD: name card texts ----

constexpr size_t kTextsActorAt = 2;
constexpr size_t kTextsAt = 6;
constexpr size_t kTextBytes = 24;
constexpr size_t kTextsTitleAt = 102;
constexpr size_t kPositionActorAt = 4;
constexpr size_t kPositionTextAt = 8;

void HandleActorNameTexts(CGameMode& mode, const PacketView& packet) {
  std::array<std::string, CActorNameCard::kTextCount> texts;
  for (int i = CActorNameCard::kName; i <= CActorNameCard::kGuildPosition; ++i) {
    texts[static_cast<size_t>(i)] =
        std::string(packet.FixedText(kTextsAt + static_cast<size_t>(i) * kTextBytes, kTextBytes));
  }
  const int32_t title = packet.I32(kTextsTitleAt);
  if (AchievementProgress* achievements = ContextAchievements()) achievements->m_lastReceivedTitleId = title;
  if (HasClientContext()) {
    texts[CActorNameCard::kTitleText] = ContextGetTitleString(title);
  }
  GameModeNameCards(mode).ReadNameList(packet.U32(kTextsActorAt), texts, 0);
}

void HandleActorPositionName(CGameMode& mode, const PacketView& packet) {
  // Up to its first NUL, within the bytes that arrived.
  const std::string text = packet.Length() <= kPositionTextAt
                               ? std::string()
                               : std::string(packet.FixedText(kPositionTextAt, packet.Length() - kPositionTextAt));
  GameModeNameCards(mode).SetGuildPosition(packet.U32(kPositionActorAt), text);
}

// ---- 0x0977, 0x0A36: health gauges ----

constexpr size_t kGaugeActorAt = 2;
constexpr size_t kGaugeHpAt = 6;
constexpr size_t kGaugeMaxAt = 10;
constexpr size_t kCoarseValueAt = 6;
constexpr intptr_t kCoarseSteps = 20;

void HandleActorGauge(CGameMode& mode, const PacketView& packet) {
  if (CGameActor* actor = FindClanActor(mode, packet.U32(kGaugeActorAt))) {
    actor->HandleMessage(nullptr, kActorMsgMonsterGauge, packet.I32(kGaugeHpAt), packet.I32(kGaugeMaxAt), 0, 0);
  }
}

void HandleActorGaugeCoarse(CGameMode& mode, const PacketView& packet) {
  if (CGameActor* actor = FindClanActor(mode, packet.U32(kGaugeActorAt))) {
    const auto value = static_cast<int8_t>(packet.U8(kCoarseValueAt));
    actor->HandleMessage(nullptr, kActorMsgMonsterGauge, value, kCoarseSteps, 0, 0);
  }
}

// ---- 0x0B1B: the held packets ----

// The server asks for the held packets to go: they are discarded, as the held queue's reset does.
void HandleHeldPacketsRelease(CGameMode&, const PacketView&) {
  ConnectionFlags.m_flags.Set(ConnectionFlagState::kHoldFlag, 0);
  if (CKesConnection* connection = InstanceCKesConnection()) connection->ResetHeldQueue();
}

}  // namespace clan

REGISTER_PACKET_HANDLER(kPacketClanInfo, clan::HandleClanInfo);
REGISTER_PACKET_HANDLER(kPacketClanCounts, clan::HandleClanCounts);
REGISTER_PACKET_HANDLER(kPacketClanLeft, clan::HandleClanLeft);
REGISTER_PACKET_HANDLER(kPacketActorGuild0B47, clan::HandleActorGuild);
REGISTER_PACKET_HANDLER(kPacketActorNameTexts, clan::HandleActorNameTexts);
REGISTER_PACKET_HANDLER(kPacketActorPositionName, clan::HandleActorPositionName);
REGISTER_PACKET_HANDLER(kPacketActorGauge0977, clan::HandleActorGauge);
REGISTER_PACKET_HANDLER(kPacketActorGaugeCoarse, clan::HandleActorGaugeCoarse);
REGISTER_PACKET_HANDLER(kPacketHeldPacketsRelease, clan::HandleHeldPacketsRelease);
