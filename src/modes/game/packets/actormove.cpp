// Actors moving and small changes of their state: movement orders for other actors and for the
// player, the attack-style action, facing, emotions, the self effect, hit-point gauges, status
// values, timed gauges, the party and guild members' marks and maps, a placement at a cell, the
// group and font bytes, and a ground item that went away. Each finds its
// actor (the player for the player's own id) and hands it a small record as an actor message.
#include <cstdint>
#include <string>
#include <string_view>

#include "actors/actormessages.h"
#include "actors/actornamecardholder.h"
#include "actors/actorstates.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/companionstate.h"
#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/playerpacketvalues.h"
#include "context/playerstate.h"
#include "context/servertimesync.h"
#include "context/snapshotstate.h"
#include "context/socialstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/ownstaterefresh.h"
#include "modes/game/packets/packedmoves.h"
#include "modes/game/packets/petname.h"
#include "platform/log.h"
#include "resources/attrres.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

constexpr int16_t kIgnoredActionDamage = -30000;
constexpr int32_t kActionSourceMotion = 432;
constexpr int32_t kActionTargetMotion = 288;

// The player for the player's own id (the account id), else the world's actor of the id.
CGameActor* FindMoveActor(CGameMode& mode, uint32_t id) {
  const CWorld* world = GameModeWorld(mode);
  return world ? world->FindActorOrPlayer(static_cast<int32_t>(id)) : nullptr;
}

CGameActor* WorldPlayer(CGameMode& mode) {
  const CWorld* world = GameModeWorld(mode);
  return world ? world->m_player : nullptr;
}

bool IsPlayerId(uint32_t id) {
  const PlayerState* context = ContextPlayer();
  return context && id == context->m_accountId;
}

void SyncTime(uint32_t tick) {
  if (CClientContext* context = InstanceCClientContext()) SyncServerTime(*context, tick);
}

MoveRecord PacketMoveRecordOf(const PacketView& packet, size_t moveOffset, uint32_t tick) {
  const PackedMove m = DecodePackedMove(packet.Bytes(moveOffset, 6));
  return MoveRecord{static_cast<int32_t>(tick), m.startX, m.startY, m.subX, m.subY, m.goalX, m.goalY};
}

void Send(CGameActor* actor, int message, intptr_t a1 = 0, intptr_t a2 = 0) {
  if (actor) actor->HandleMessage(nullptr, message, a1, a2, 0, 0);
}

void HandleOtherActorMoves(CGameMode& mode, const PacketView& packet) {
  const uint32_t tick = packet.U32(12);
  MoveRecord record = PacketMoveRecordOf(packet, 6, tick);
  CGameActor* actor = FindMoveActor(mode, packet.U32(2));
  // The tick keeps the server clock whether or not the actor is in sight.
  SyncTime(tick);
  if (actor) {
    plat::LogTrace("game: actor %u walks from %d %d to %d %d", packet.U32(2), record.startX, record.startY,
                   record.goalX, record.goalY);
  }
  Send(actor, kActorMsgMove, reinterpret_cast<intptr_t>(&record));
}

void HandlePlayerMoves(CGameMode& mode, const PacketView& packet) {
  const uint32_t tick = packet.U32(2);
  SyncTime(tick);
  MoveRecord record = PacketMoveRecordOf(packet, 6, tick);
  plat::LogTrace("game: player walks from %d %d to %d %d", record.startX, record.startY, record.goalX, record.goalY);
  Send(WorldPlayer(mode), kActorMsgMove, reinterpret_cast<intptr_t>(&record));
}

void HandleActorAction(CGameMode& mode, const PacketView& packet) {
  const int16_t damage = packet.I16(18);
  if (damage == kIgnoredActionDamage) return;
  ActionRecord record{};
  record.damage = damage;
  record.actionType = packet.U8(22);
  record.targetId = packet.I32(6);
  record.startTime = packet.I32(10);
  record.count = packet.I16(20);
  // The two speeds take the record's places 7 and 8, the fixed motions 9 and 10.
  record.cellX = packet.I16(14);
  record.cellY = packet.I16(16);
  record.attackMotion = kActionSourceMotion;
  record.attackedMotion = kActionTargetMotion;
  Send(FindMoveActor(mode, packet.U32(2)), kActorMsgAction, reinterpret_cast<intptr_t>(&record));
}

void HandleActorFacing(CGameMode& mode, const PacketView& packet) {
  CGameActor* actor = FindMoveActor(mode, packet.U32(2));
  if (!actor) return;
  actor->m_direction = static_cast<float>((static_cast<int32_t>(packet.U8(8)) + 4) * 45);
  Send(actor, kActorMsgHeadDirection, packet.I16(6));
}

void HandleActorName(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  const std::string name(packet.FixedText(6, 24));
  GameModeNameCards(mode).UpdateName(id, name);
  NoteOwnPetName(id, name);
}

void HandleActorSelfEffect(CGameMode& mode, const PacketView& packet) {
  Send(FindMoveActor(mode, packet.U32(2)), kActorMsgPlayEffect68);
}

bool IsOwnUnit(uint32_t id) {
  const CompanionState* context = ContextCompanions();
  return context && context->IsOwnUnitId(static_cast<int32_t>(id));
}

// The 32-bit gauge of 0x0A0E and the 16-bit one of 0x02E0: the own units' gauges have their own
// packets.
void HandleHitPoints32(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  if (IsOwnUnit(id)) return;
  Send(FindMoveActor(mode, id), kActorMsgGaugeOn, packet.I32(6), packet.I32(10));
}

void HandleHitPoints16(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  if (IsOwnUnit(id)) return;
  Send(FindMoveActor(mode, id), kActorMsgGaugeOn, packet.I16(30), packet.I16(32));
}

void SendMemberMark(CGameMode& mode, int message, uint32_t id, int16_t x, int16_t y) {
  SendGameModeMsg(mode, message, static_cast<intptr_t>(static_cast<int32_t>(id)), x, y, 0);
}

void HandlePartyMemberMark(CGameMode& mode, const PacketView& packet) {
  SendMemberMark(mode, kReqSetPartyMark, packet.U32(2), packet.I16(6), packet.I16(8));
}

void HandlePartyMemberMarkLong(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  if (IsPlayerId(id)) return;
  SendMemberMark(mode, kReqSetPartyMark, id, packet.I16(32), packet.I16(34));
}

void HandleGuildMemberMark(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  if (IsPlayerId(id)) return;
  SendMemberMark(mode, kReqSetGuildMark, id, packet.I16(6), packet.I16(8));
}

void HandleEmotion(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  // The ids the player blocked from the actor menu show no emotions either.
  const SocialState* context = ContextSocial();
  if (context && context->IsIdInAuxIdList(static_cast<int32_t>(id))) return;
  Send(FindMoveActor(mode, id), kActorMsgEmotion, packet.U8(6));
}

// A party member's gauge: its actor, the party window and the windows that follow an actor's
// gauge.
void SendMemberHitPoints(CGameMode& mode, uint32_t id, int32_t hp, int32_t maxHp) {
  Send(FindMoveActor(mode, id), kActorMsgGaugeOn, hp, maxHp);
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  UIWindow* party = windows->FindWindowById(kWindowIdMessenger);
  if (!party) party = windows->FindWindowById(kWindowIdMessengerGroup);
  if (party) party->HandleMessage(nullptr, kWndMsgCommand, kActorMsgGaugeOn, static_cast<int32_t>(id), hp, maxHp);
  windows->NotifyKeyedWindows(static_cast<int32_t>(id), hp, maxHp);
}

void HandlePartyMemberHitPoints(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  const CompanionState* context = ContextCompanions();
  if (context && context->IsOwnMercenaryId(static_cast<int32_t>(id))) return;
  SendMemberHitPoints(mode, id, packet.I16(6), packet.I16(8));
}

void HandleMemberHitPoints32(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  if (IsOwnUnit(id)) return;
  SendMemberHitPoints(mode, id, packet.I32(6), packet.I32(10));
}

void HandleStatusValues(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  BodyStateRecord record{packet.I16(6), packet.I16(8), packet.I16(10), packet.U8(12)};
  CClientContext* context = InstanceCClientContext();
  if (!IsPlayerId(id) || !context) {
    Send(FindMoveActor(mode, id), kActorMsgChangeBodyState, reinterpret_cast<intptr_t>(&record));
    return;
  }
  int32_t(&values)[3] = ContextPlayerPackets()->statusValues;
  values[0] = record.bodyState;
  values[1] = record.option;
  values[2] = record.healthState;
  RefreshAfterOwnStateChange(*ContextSnapshot(), *ContextItemLists());
  Send(WorldPlayer(mode), kActorMsgChangeBodyState, reinterpret_cast<intptr_t>(&record));
}

void HandleMemberMap(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(6);
  const std::string_view map = packet.FixedText(10, 16);
  CGameActor* actor = FindMoveActor(mode, id);
  const PlayerState* context = ContextPlayer();
  if (context && map == context->m_currentMapName) {
    SendGameModeMsg(mode, kReqClearGuildMark, static_cast<int32_t>(id), 0, 0, 0);
    if (actor) actor->m_isAway = 0;
  } else if (actor) {
    actor->m_isAway = 1;
  }
}

// A cell off the grid places nothing: the actor stays where it is.
void HandlePlaceAtCell(CGameMode& mode, const PacketView& packet) {
  CGameActor* actor = FindMoveActor(mode, packet.U32(2));
  const int32_t cellX = packet.I16(6), cellY = packet.I16(8);
  if (!actor || cellX < 0 || cellY < 0 || cellX >= GameModeMapCellWidth(mode) || cellY >= GameModeMapCellHeight(mode))
    return;
  float x = 0, z = 0;
  if (!GameModeCellToWorld(mode, cellX, cellY, x, z)) return;
  const CWorld* world = GameModeWorld(mode);
  const float height = world && world->m_attr ? world->m_attr->GetHeight(x, z) : actor->m_pos.y;
  actor->m_pos = CVec3{x, height, z};
  actor->m_slideTo[0] = x;
  actor->m_slideTo[1] = z;
}

void HandleGroupByte(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  const uint8_t group = packet.U8(30);
  PlayerPacketValues* context = ContextPlayerPackets();
  if (!context) return;
  if (IsPlayerId(id)) {
    context->groupByte = group;
    return;
  }
  CGameActor* actor = FindMoveActor(mode, id);
  if (!actor) return;
  actor->m_groupByte = group;
  if (group != context->groupByte) {
    GameModeAttachWordDisplayWnd(mode, actor);
  } else if (actor->m_extraWnd) {
    if (UIWindows* windows = InstanceUIWindows()) windows->PostDeleteWindow(actor->m_extraWnd);
    actor->m_extraWnd = nullptr;
  }
}

void HandleFontNumber(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  const uint16_t font = packet.U16(6);
  if (IsPlayerId(id)) {
    if (PlayerPacketValues* context = ContextPlayerPackets()) {
      context->fontNumber = static_cast<uint8_t>(font & 0xFF);
    }
  } else if (CGameActor* actor = FindMoveActor(mode, id)) {
    actor->m_fontNumber = font;
  }
}

// The gauge's end is answered to the server (the player's message 83 sends the answer).
void HandlePlayerGauge(CGameMode& mode, const PacketView& packet) {
  const int64_t ms = int64_t{packet.U32(6)} * 1000;
  Send(WorldPlayer(mode), kActorMsgProgressBarOn, static_cast<intptr_t>(ms));
  if (PlayerPacketValues* context = ContextPlayerPackets()) context->gaugeAnswerPending = 1;
}

void HandleEndPlayerGauge(CGameMode& mode, const PacketView&) {
  CGameActor* player = WorldPlayer(mode);
  if (!player) return;
  Send(player, kActorMsgProgressBarOff);
  if (player->m_state == kActorStateFaceTarget) player->ChangeState(kActorStateStand, 1);
}

void HandleActorGauge(CGameMode& mode, const PacketView& packet) {
  const int64_t ms = int64_t{packet.U32(10)} * 1000;
  Send(FindMoveActor(mode, packet.U32(2)), kActorMsgProgressBarOn, static_cast<intptr_t>(ms));
}

void HandleGroundItemGone(CGameMode& mode, const PacketView& packet) {
  const int32_t id = packet.I32(2);
  if (CWorld* world = GameModeWorld(mode)) world->RemoveItem(id);
  // The pick-up request for it will get no answer either way.
  GameModeRemovePickup(mode, id);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketOtherActorMoves, HandleOtherActorMoves);
REGISTER_PACKET_HANDLER(kPacketPlayerMoves, HandlePlayerMoves);
REGISTER_PACKET_HANDLER(kPacketAction, HandleActorAction);
REGISTER_PACKET_HANDLER(kPacketFacing, HandleActorFacing);
REGISTER_PACKET_HANDLER(kPacketActorName, HandleActorName);
REGISTER_PACKET_HANDLER(kPacketActorEffect68, HandleActorSelfEffect);
REGISTER_PACKET_HANDLER(kPacketHitPoints0A0E, HandleHitPoints32);
REGISTER_PACKET_HANDLER(kPacketHitPoints02E0, HandleHitPoints16);
REGISTER_PACKET_HANDLER(kPacketMemberMark0107, HandlePartyMemberMark);
REGISTER_PACKET_HANDLER(kPacketPartyMemberMark, HandlePartyMemberMarkLong);
REGISTER_PACKET_HANDLER(kPacketMemberMark01EB, HandleGuildMemberMark);
REGISTER_PACKET_HANDLER(kPacketEndPlayerGauge, HandleEndPlayerGauge);
REGISTER_PACKET_HANDLER(kPacketEmotion, HandleEmotion);
REGISTER_PACKET_HANDLER(kPacketPartyMemberHitPoints, HandlePartyMemberHitPoints);
REGISTER_PACKET_HANDLER(kPacketHitPoints080E, HandleMemberHitPoints32);
REGISTER_PACKET_HANDLER(kPacketStatusValues, HandleStatusValues);
REGISTER_PACKET_HANDLER(kPacketMemberMap, HandleMemberMap);
REGISTER_PACKET_HANDLER(kPacketPlaceCell, HandlePlaceAtCell);
REGISTER_PACKET_HANDLER(kPacketGroupByte, HandleGroupByte);
REGISTER_PACKET_HANDLER(kPacketFontNumber, HandleFontNumber);
REGISTER_PACKET_HANDLER(kPacketPlayerGauge, HandlePlayerGauge);
REGISTER_PACKET_HANDLER(kPacketActorGauge09D1, HandleActorGauge);
REGISTER_PACKET_HANDLER(kPacketGroundItemGone, HandleGroundItemGone);
