// Effects the server shows on actors: a class effect or a scripted one by id, the recovery numbers
// with their colours, the numbered effects, effect 347, the values, the link of two actors and the
// text over an actor, the end of an effect, the actor state word, and the player's path reset.
#include <cstdint>
#include <iterator>
#include <limits>

#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/interfacestate.h"
#include "context/jobrulesset.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/snapshotstate.h"
#include "core/saturating.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "world/world.h"

namespace {

constexpr size_t kEffectActorAt = 2;
constexpr size_t kEffectIdAt = 6;
constexpr size_t kRecoveryAmountAt = 10;
// The class kinds of three effects with the simplified effects on.
struct SimplifiedKind {
  int32_t effectId, kind;
};
constexpr SimplifiedKind kSimplifiedKinds[] = {{90, 1162}, {92, 1163}, {95, 1161}};
// A homunculus that shows effect 568 grows one level.
constexpr int32_t kHomunLevelUpEffect = 568;
// The recovery numbers' colours by effect id (0xAARRGGBB), and what 331 and 332 recover.
struct RecoveryColour {
  int32_t effectId;
  uint32_t colour;
};
constexpr RecoveryColour kRecoveryColours[] = {
    {331, 0xFF00FF00}, {657, 0xFF00FF00}, {332, 0xFF0000FF}, {658, 0xFF0000FF}, {659, 0xFFFF0000},
    {660, 0xFFFF00FF}, {661, 0xFF000000}, {662, 0xFFFFFFFF}, {663, 0xFFFFFF00}, {664, 0xFFFF55B1}};
constexpr int32_t kRecoveryHpEffect = 331;
constexpr int32_t kRecoverySpEffect = 332;
constexpr intptr_t kRecoveryNumberKind = 114;
// The numbered effects of 0x019B by kind (0 none).
constexpr int32_t kNumberedEffects[] = {371, 158, 155, 154, 0, 305, 306, 338, 337, 582};
constexpr int32_t kEffect347 = 347;
// 0x08D2: two values for the actor.
constexpr size_t kValuesFirstAt = 6;
constexpr size_t kValuesSecondAt = 8;
// 0x01D1: two actors linked (on non-zero) or let go; the first is held in a pose, the second on
// its frame, both darkened while linked.
constexpr size_t kLinkSecondAt = 6;
constexpr size_t kLinkOnAt = 10;
constexpr int32_t kLinkedKey = 3;
constexpr int32_t kLinkPoseAction = 96;
constexpr int32_t kLinkPoseFrame = 4;
constexpr uint32_t kLinkHeldMs = 99999999;
constexpr uint32_t kLinkReleasedMs = 1;
constexpr int kLinkShade = 64;
constexpr int kLinkFullColour = 255;
// 0x028A: option word, level, appearance flags.
constexpr size_t kStateOptionAt = 6;
constexpr size_t kStateLevelAt = 10;
constexpr size_t kStateFlagsAt = 14;
// 0x08B3: the text over the actor, into a buffer of its size with its NUL.
constexpr size_t kTextActorAt = 4;
constexpr size_t kTextAt = 8;
constexpr size_t kActorTextBufferSize = 256;

bool EffectsShown() {
  const InterfaceState* context = ContextInterface();
  return context && context->m_isEffectOn != 0;
}

CGameActor* ActorOrPlayer(CGameMode& mode, uint32_t id) {
  CWorld* world = GameModeWorld(mode);
  return world ? world->FindActorOrPlayer(static_cast<int32_t>(id)) : nullptr;
}

// The class effect of the kind on the actor, or the scripted effect of the id when no class has
// the kind.
void ShowEffectOn(CGameActor& actor, int32_t kind, int32_t effectId) {
  CEffectMgr* effects = InstanceCEffectMgr();
  if (effects && effects->CreateEffect(actor.m_gid, kind, actor.m_pos, 0, CEffect::kNoParam, false)) return;
  actor.LaunchEffect(effectId, CVec3{}, 0.0f);
}

void HandleActorEffect(CGameMode& mode, const PacketView& p) {
  CGameActor* actor = ActorOrPlayer(mode, p.U32(kEffectActorAt));
  if (!actor) return;
  const int32_t effectId = p.I32(kEffectIdAt);
  int32_t kind = effectId;
  const InterfaceState* context = ContextInterface();
  if (context && context->m_isMinEffect == 1) {
    for (const SimplifiedKind& s : kSimplifiedKinds) kind = s.effectId == effectId ? s.kind : kind;
  }
  ShowEffectOn(*actor, kind, effectId);
  if (effectId == kHomunLevelUpEffect && JobRules::IsHomunBaseJob(actor->m_job)) {
    if (actor->m_level < std::numeric_limits<int16_t>::max()) ++actor->m_level;
    actor->ResetAttachedEffects();
    actor->CheckMarkerState();
  }
}

void HandleRecoveryEffect(CGameMode& mode, const PacketView& p) {
  const uint32_t id = p.U32(kEffectActorAt);
  CGameActor* actor = ActorOrPlayer(mode, id);
  if (!actor) return;
  const int32_t effectId = p.I32(kEffectIdAt);
  const int32_t amount = p.I32(kRecoveryAmountAt);
  const RecoveryColour* colour = nullptr;
  for (const RecoveryColour& c : kRecoveryColours) colour = c.effectId == effectId ? &c : colour;
  if (!colour) return;
  PlayerState* context = ContextPlayer();
  SnapshotValues* snapshot = ContextSnapshot();
  if (context && id == context->m_accountId && (effectId == kRecoveryHpEffect || effectId == kRecoverySpEffect)) {
    int32_t& stored = effectId == kRecoveryHpEffect ? context->m_hp : snapshot->m_sp;
    const int32_t now = AddSaturated(stored, amount);
    if (now != stored) {
      stored = now;
      ContextRefreshVitalsDisplay();
    }
  }
  actor->HandleMessage(nullptr, kActorMsgShowNumber, amount, static_cast<intptr_t>(colour->colour), kRecoveryNumberKind,
                       0);
  ShowEffectOn(*actor, effectId, effectId);
}

// Only actors of the world: the player's own id finds nothing.
void HandleNumberedActorEffect(CGameMode& mode, const PacketView& p) {
  CWorld* world = GameModeWorld(mode);
  CGameActor* actor = world ? world->FindActor(static_cast<int32_t>(p.U32(kEffectActorAt))) : nullptr;
  const int32_t kind = p.I32(kEffectIdAt);
  if (!actor || kind < 0 || kind >= static_cast<int32_t>(std::size(kNumberedEffects))) return;
  if (kNumberedEffects[kind] != 0) actor->LaunchEffect(kNumberedEffects[kind], CVec3{}, 0.0f);
}

void HandleEffect347(CGameMode& mode, const PacketView& p) {
  const uint32_t id = p.U32(kEffectActorAt);
  CGameActor* actor = ActorOrPlayer(mode, id);
  if (EffectsShown() && actor && id != 0) actor->LaunchEffect(kEffect347, CVec3{}, 0.0f);
}

// The player by the own id, any other actor of the world (the context's own lookup holds no actors).
void HandleActorValues(CGameMode& mode, const PacketView& p) {
  CGameActor* actor = ActorOrPlayer(mode, p.U32(kEffectActorAt));
  if (actor) actor->HandleMessage(nullptr, kActorMsgJumpToCell, p.I16(kValuesFirstAt), p.I16(kValuesSecondAt), 0, 0);
}

// While the actor has the effect it is told to stop it, and while the manager holds the kind for
// the id it is deleted; a pass that takes nothing away ends each loop.
void HandleRemoveEffect(CGameMode& mode, const PacketView& p) {
  const uint32_t id = p.U32(kEffectActorAt);
  const int32_t effectId = p.I32(kEffectIdAt);
  if (CGameActor* actor = ActorOrPlayer(mode, id)) {
    while (actor->HasEffect(effectId)) {
      const size_t before = actor->m_effectList.size();
      actor->HandleMessage(nullptr, kEffectMsgStop, effectId, 0, 0, 0);
      if (actor->m_effectList.size() >= before) break;
    }
  }
  CEffectMgr* effects = InstanceCEffectMgr();
  while (effects && effects->HasEffect(static_cast<int32_t>(id), effectId)) {
    const size_t before = effects->PendingDeletions();
    effects->DeleteEffect(static_cast<int32_t>(id), effectId);
    if (effects->PendingDeletions() <= before) break;
  }
}

void SetLinkLook(CGameActor& actor, bool linked) {
  const int colour = linked ? kLinkShade : kLinkFullColour;
  actor.m_shadeFlags[1] = linked ? 1 : 0;
  actor.SetArgb(-1, colour, colour, colour);
  actor.m_keyedValues.Set(kLinkedKey, linked ? 1 : 0);
}

void HoldLinkPose(CGameActor& actor, uint32_t durationMs) {
  actor.SetPoseOverride(kLinkPoseAction, kLinkPoseFrame, kLinkPoseFrame, kLinkPoseAction, kLinkPoseFrame, 1, durationMs,
                        0);
}

// A link is made only between two actors that exist; a release lets go of whichever is there.
void HandleActorLink(CGameMode& mode, const PacketView& p) {
  CGameActor* first = ActorOrPlayer(mode, p.U32(kEffectActorAt));
  CGameActor* second = ActorOrPlayer(mode, p.U32(kLinkSecondAt));
  const bool on = p.U32(kLinkOnAt) != 0;
  if (on && (!first || !second)) return;
  if (first) {
    HoldLinkPose(*first, on ? kLinkHeldMs : kLinkReleasedMs);
    SetLinkLook(*first, on);
  }
  if (second) {
    second->m_shadeFlags[0] = on ? 1 : 0;
    SetLinkLook(*second, on);
  }
}

void HandleActorState(CGameMode& mode, const PacketView& p) {
  GameModeApplyActorStateEffects(mode, p.U32(kEffectActorAt), p.I32(kStateOptionAt),
                                 static_cast<int16_t>(p.I32(kStateLevelAt)), p.I32(kStateFlagsAt));
}

// The text is cut to the buffer with its NUL and read up to its first NUL.
void HandleActorText(CGameMode& mode, const PacketView& p) {
  if (p.Length() <= kTextAt) return;
  CGameActor* actor = ActorOrPlayer(mode, p.U32(kTextActorAt));
  if (!actor) return;
  char text[kActorTextBufferSize] = {};
  p.CopyFixedText(kTextAt, p.Length() - kTextAt, text, sizeof text);
  actor->HandleMessage(nullptr, kActorMsgShowChat, reinterpret_cast<intptr_t>(text), 0, 0, 0);
}

void HandlePlayerPathReset(CGameMode& mode, const PacketView&) {
  CWorld* world = GameModeWorld(mode);
  if (world && world->m_player) world->m_player->HandleMessage(nullptr, kActorMsgPlayerClearPath, 0, 0, 0, 0);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketActorEffect, HandleActorEffect);
REGISTER_PACKET_HANDLER(kPacketRecoveryEffect, HandleRecoveryEffect);
REGISTER_PACKET_HANDLER(kPacketNumberedActorEffect, HandleNumberedActorEffect);
REGISTER_PACKET_HANDLER(kPacketActorEffect347, HandleEffect347);
REGISTER_PACKET_HANDLER(kPacketActorValues, HandleActorValues);
REGISTER_PACKET_HANDLER(kPacketRemoveEffect, HandleRemoveEffect);
REGISTER_PACKET_HANDLER(kPacketActorLink, HandleActorLink);
REGISTER_PACKET_HANDLER(kPacketActorState, HandleActorState);
REGISTER_PACKET_HANDLER(kPacketActorText, HandleActorText);
REGISTER_PACKET_HANDLER(kPacketPlayerPathReset, HandlePlayerPathReset);
