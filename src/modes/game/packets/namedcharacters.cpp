// Player characters the server places by name outside the appearance packets (0x0A89, 0x0B05), and
// the objects it says are gone: actors, ground items or ground skill objects (0x0B30), or one actor
// alone (0x0A8A).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "actors/actornamecardholder.h"
#include "actors/gameactor.h"
#include "actors/pc.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/packedmoves.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "world/world.h"

namespace namedcharacters {

// ---- 0x0A89, 0x0B05: a named character ----

constexpr size_t kNamedIdAt = 2;
constexpr size_t kNamedJobAt = 6;
constexpr size_t kNamedXAt = 10;
constexpr size_t kNamedYAt = 12;
constexpr size_t kNamedSexAt = 14;
constexpr size_t kNamedHeadAt = 15;
constexpr size_t kNamedWeaponAt = 17;
constexpr size_t kNamedShieldAt = 21;
constexpr size_t kNamedLowerAt = 25;
constexpr size_t kNamedMiddleAt = 27;
constexpr size_t kNamedUpperAt = 29;
constexpr size_t kNamedHeadPaletteAt = 31;
constexpr size_t kNamedBodyPaletteAt = 33;
constexpr size_t kNamedGarmentAt = 35;
constexpr size_t kNamedNameAt = 37;
constexpr size_t kNamedNameBytes = 24;
constexpr size_t kNamedLastAt = 61;  // 0x0B05 only
constexpr int32_t kNamedDirection = 4;

ActorStandRecord NamedStandRecord(const PacketView& p, bool withLast) {
  ActorStandRecord r{};
  r.id = p.I32(kNamedIdAt);
  r.job = p.I32(kNamedJobAt);
  r.sex = GetJobFixedSex(r.job, p.U8(kNamedSexAt));
  r.cellX = p.I16(kNamedXAt);
  r.cellY = p.I16(kNamedYAt);
  r.dir = kNamedDirection;
  r.head = p.I16(kNamedHeadAt);
  r.pc11 = p.I32(kNamedWeaponAt);
  r.pc12 = p.I32(kNamedShieldAt);
  r.pc13 = p.I16(kNamedLowerAt);
  r.pc20 = p.I16(kNamedMiddleAt);
  r.pc21 = p.I16(kNamedUpperAt);
  r.pc22 = p.I16(kNamedHeadPaletteAt);
  r.pc23 = p.I16(kNamedBodyPaletteAt);
  r.pc29 = p.I16(kNamedGarmentAt);
  if (withLast) r.pc31 = p.I16(kNamedLastAt);
  return r;
}

void PlaceNamedCharacter(CGameMode& mode, const PacketView& packet, bool withLast) {
  ActorStandRecord record = NamedStandRecord(packet, withLast);
  const std::string name(packet.FixedText(kNamedNameAt, kNamedNameBytes));
  if (!name.empty()) GameModeNameCards(mode).UpdateName(static_cast<uint32_t>(record.id), name);
  CWorld* world = GameModeWorld(mode);
  if (!world) return;
  CGameActor* actor = world->FindActor(record.id);
  if (actor) {
    actor->HandleMessage(nullptr, kActorMsgEnterStanding2, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  } else {
    actor = new CPc();
    world->m_objectList.push_back(actor);
    world->m_actorList.push_back(actor);
    actor->HandleMessage(nullptr, kActorMsgSpawnStanding2, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
  actor->m_isNamedPlacement = 1;
  plat::LogTrace("game: named character %d placed on %d %d", record.id, record.cellX, record.cellY);
}

void HandleNamedCharacter(CGameMode& mode, const PacketView& packet) { PlaceNamedCharacter(mode, packet, false); }
void HandleNamedCharacterEx(CGameMode& mode, const PacketView& packet) { PlaceNamedCharacter(mode, packet, true); }

// ---- 0x0B30, 0x0A8A: objects gone ----

constexpr size_t kGoneIdsAt = 4;
constexpr size_t kGoneIdBytes = 4;
constexpr size_t kGoneOneAt = 2;

bool RemoveGoneActor(CGameMode& mode, CWorld& world, uint32_t id) {
  if (!world.RemoveActor(static_cast<int32_t>(id))) return false;
  SendGameModeMsg(mode, kReqClearActorReport, static_cast<intptr_t>(static_cast<int32_t>(id)));
  return true;
}

void RemovePendingItemId(CGameMode& mode, int32_t id) { std::erase(GameModePickupList(mode), id); }

void HandleObjectsGone(CGameMode& mode, const PacketView& packet) {
  CWorld* world = GameModeWorld(mode);
  if (!world) return;
  // The count comes from the bytes that arrived; a partial last id is left out.
  for (size_t at = kGoneIdsAt; at + kGoneIdBytes <= packet.Length(); at += kGoneIdBytes) {
    const uint32_t id = packet.U32(at);
    if (RemoveGoneActor(mode, *world, id)) continue;
    if (world->RemoveItem(static_cast<int32_t>(id))) {
      RemovePendingItemId(mode, static_cast<int32_t>(id));
      continue;
    }
    world->RemoveSkill(id);
  }
}

void HandleObjectGone(CGameMode& mode, const PacketView& packet) {
  if (CWorld* world = GameModeWorld(mode)) RemoveGoneActor(mode, *world, packet.U32(kGoneOneAt));
}

}  // namespace namedcharacters

REGISTER_PACKET_HANDLER(kPacketNamedCharacter, namedcharacters::HandleNamedCharacter);
REGISTER_PACKET_HANDLER(kPacketNamedCharacterEx, namedcharacters::HandleNamedCharacterEx);
REGISTER_PACKET_HANDLER(kPacketObjectsGone, namedcharacters::HandleObjectsGone);
REGISTER_PACKET_HANDLER(kPacketObjectGone, namedcharacters::HandleObjectGone);
