// A skill the server added, raised, changed or removed: the stored record takes the packet's
// values, the raised levels the skill tree still shows are noted or brought up to date, and the
// record goes back to the list of the player, the homunculus or the mercenary.
#include <cstdint>

#include "context/contextaccess.h"
#include "context/idrules.h"
#include "context/playerstate.h"
#include "context/skilloperations.h"
#include "data/skillinforecord.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/usewaitstate.h"
#include "network/packetids.h"

namespace {

// The raised skill of the three lists (same layout).
constexpr size_t kRaisedIdAt = 2;
constexpr size_t kRaisedLevelAt = 4;
constexpr size_t kRaisedSpAt = 6;
constexpr size_t kRaisedRangeAt = 8;
constexpr size_t kRaisedUpgradableAt = 10;
// The changed skill.
constexpr size_t kChangedIdAt = 2;
constexpr size_t kChangedKindAt = 4;
constexpr size_t kChangedLevelAt = 8;
constexpr size_t kChangedSpAt = 10;
constexpr size_t kChangedRangeAt = 12;
constexpr size_t kChangedFlagAt = 14;

// The added skill.
constexpr size_t kAddedIdAt = 2;
constexpr size_t kAddedKindAt = 4;
constexpr size_t kAddedLevelAt = 8;
constexpr size_t kAddedSpAt = 10;
constexpr size_t kAddedRangeAt = 12;
constexpr size_t kAddedFlagAt = 38;
constexpr size_t kRemovedIdAt = 2;
// The skill whose arrival the level caps remember.
constexpr int32_t kRememberedSkill = 336;

enum class SkillOwner : uint8_t { kPlayer, kHomunculus, kMercenary };

void HandleSkillRaised(CGameMode& mode, const PacketView& packet, SkillOwner owner) {
  GameModeUseWait(mode).m_isSkillRaisePending = 0;
  const bool context = HasClientContext();
  if (!context) return;
  const int32_t id = packet.U16(kRaisedIdAt);
  SkillInfoRecord record = owner == SkillOwner::kPlayer       ? ContextGetCharSkill(id)
                           : owner == SkillOwner::kHomunculus ? ContextGetHomunSkill(id)
                                                              : ContextGetMercenarySkill(id);
  record.id = id;
  record.level = packet.I16(kRaisedLevelAt);
  record.spCost = packet.I16(kRaisedSpAt);
  record.upgradable = packet.U8(kRaisedUpgradableAt);
  record.range = packet.I16(kRaisedRangeAt);
  ContextApplyCounterUpdate(record);
  switch (owner) {
    case SkillOwner::kPlayer: ContextAddOrUpdateCharSkill(record, true); break;
    case SkillOwner::kHomunculus: ContextUpdateHomunSkill(record, true); break;
    case SkillOwner::kMercenary: ContextUpdateMercenarySkill(record, true); break;
  }
}

void HandlePlayerSkillRaised(CGameMode& mode, const PacketView& packet) {
  HandleSkillRaised(mode, packet, SkillOwner::kPlayer);
}
void HandleHomunSkillRaised(CGameMode& mode, const PacketView& packet) {
  HandleSkillRaised(mode, packet, SkillOwner::kHomunculus);
}
void HandleMercSkillRaised(CGameMode& mode, const PacketView& packet) {
  HandleSkillRaised(mode, packet, SkillOwner::kMercenary);
}

// The list is chosen by the id's range; an id of neither companion is the player's and is added.
void HandleSkillChanged(CGameMode& mode, const PacketView& packet) {
  GameModeUseWait(mode).m_isSkillRaisePending = 0;
  const bool context = HasClientContext();
  if (!context) return;
  const int32_t id = packet.U16(kChangedIdAt);
  SkillInfoRecord record = ContextGetSkillInfo(id);
  record.id = id;
  record.type = packet.I32(kChangedKindAt);
  record.level = packet.I16(kChangedLevelAt);
  record.spCost = packet.I16(kChangedSpAt);
  record.upgradable = packet.U8(kChangedFlagAt);
  record.range = packet.I16(kChangedRangeAt);
  ContextApplyCounterUpdate(record);
  if (IdRules::IsHomunSkillId(id)) ContextUpdateHomunSkill(record, true);
  else if (IdRules::IsMercenarySkillId(id)) ContextUpdateMercenarySkill(record, true);
  else ContextAddCharSkill(record, true);
}

// A skill the player gains (an item's or a quest's): its raise is noted for the tree before the
// record joins the player's skills.
void HandleSkillAdded(CGameMode&, const PacketView& packet) {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  SkillInfoRecord record;
  record.known = 1;
  record.id = packet.U16(kAddedIdAt);
  record.type = packet.I32(kAddedKindAt);
  record.level = packet.I16(kAddedLevelAt);
  record.spCost = packet.I16(kAddedSpAt);
  record.upgradable = packet.U8(kAddedFlagAt);
  record.range = packet.I16(kAddedRangeAt);
  record.name = GetSkillIdNameOf(record);
  ContextNoteCounterRaise(record);
  if (record.id == kRememberedSkill) context->m_snapValue1099 = 1;
  ContextAddOrUpdateCharSkill(record, true);
}

void HandleSkillRemoved(CGameMode&, const PacketView& packet) {
  if (HasClientContext()) ContextRemoveCharSkill(packet.U16(kRemovedIdAt));
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketSkillAdded, HandleSkillAdded);
REGISTER_PACKET_HANDLER(kPacketSkillRemoved, HandleSkillRemoved);
REGISTER_PACKET_HANDLER(kPacketSkillRaised010E, HandlePlayerSkillRaised);
REGISTER_PACKET_HANDLER(kPacketSkillRaised0239, HandleHomunSkillRaised);
REGISTER_PACKET_HANDLER(kPacketSkillRaised029E, HandleMercSkillRaised);
REGISTER_PACKET_HANDLER(kPacketSkillChanged, HandleSkillChanged);
