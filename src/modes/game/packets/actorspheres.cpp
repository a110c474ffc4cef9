// The spheres that circle an actor and its orbs: the sphere count in its two older forms and with a
// mode, and the orb kind. Which sphere an actor shows depends on its sprite job; a few jobs show a
// class effect that keeps the count itself in place of a scripted effect told the count.
#include <cstdint>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/interfacestate.h"
#include "effects/classes/effect.h"
#include "effects/classes/richscoineffect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "world/world.h"

namespace {

constexpr size_t kSphereActorAt = 2;
constexpr size_t kSphereCountAt = 6;
constexpr size_t kSphereModeAt = 8;
constexpr size_t kOrbKindAt = 6;
constexpr size_t kOrbCountAt = 8;
constexpr int32_t kCommonSphereEffect = 228;
constexpr uint32_t kSphereHiddenOptionBits = 0x2 | 0x4;
constexpr int16_t kSphereModeRestart = 0;
constexpr int16_t kSphereModeKeep = 1;

// What a sprite job shows as its spheres: a scripted effect id, or (classKind non-zero) a class
// effect of that kind, in the plain form (0x01D0) and the shown form (0x01E1).
struct SphereLook {
  int32_t effectId;
  int32_t classKind;
};
struct SphereJobRow {
  int32_t job;
  SphereLook plain, shown;
};
constexpr int32_t kSpiritClassKind = 1135;
constexpr int32_t kSoulClassKind = 1225;
constexpr SphereJobRow kSphereJobs[] = {
    {4038, {504, 0}, {504, 0}},
    {24, {629, 0}, {629, 0}},
    {4228, {629, 0}, {629, 0}},
    {4215, {0, kSpiritClassKind}, {629, 0}},
    {4229, {0, kSpiritClassKind}, {629, 0}},
    {4240, {0, kSoulClassKind}, {kCommonSphereEffect, 0}},
    {4242, {0, kSoulClassKind}, {kCommonSphereEffect, 0}},
};

SphereLook SphereLookOf(const CGameActor& actor, bool shownForm) {
  const int32_t job = actor.GetSpriteJob();
  for (const SphereJobRow& row : kSphereJobs) {
    if (row.job == job) return shownForm ? row.shown : row.plain;
  }
  return {kCommonSphereEffect, 0};
}

bool SpheresShown() {
  const InterfaceState* context = ContextInterface();
  return context && context->m_isEffectOn != 0;
}

bool IsSphereHidden(const CGameActor& actor) { return (actor.m_option & kSphereHiddenOptionBits) != 0; }

CGameActor* SphereActor(CGameMode& mode, uint32_t id) {
  CWorld* world = GameModeWorld(mode);
  return world ? world->FindActorOrPlayer(static_cast<int32_t>(id)) : nullptr;
}

void StopSpheres(CGameActor& actor, const SphereLook& look) {
  if (look.classKind == 0) {
    actor.HandleMessage(nullptr, kEffectMsgStop, look.effectId, 0, 0, 0);
  } else if (CEffectMgr* effects = InstanceCEffectMgr()) {
    effects->DeleteEffect(actor.m_gid, look.classKind);
  }
}

// The scripted sphere effect launched and told its count.
void LaunchCountedSpheres(CGameActor& actor, int32_t effectId, int16_t count) {
  if (CKesEffect* spheres = actor.LaunchEffect(effectId, CVec3{}, 0.0f)) {
    // The effect takes its start vector by address: the count in x.
    const CVec3 start{static_cast<float>(count), 0.0f, 0.0f};
    spheres->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&start), 0, 0, 0);
    plat::LogTrace("game: spheres of %d, %d", actor.m_gid, static_cast<int>(count));
  }
}

// The class kinds keep the count themselves: the spirit kind is made anew at the actor, the soul
// kind is the actor's one effect made again with the new count (first made at the origin).
void ShowClassSpheres(CGameActor& actor, int32_t kind, int16_t count) {
  CEffectMgr* effects = InstanceCEffectMgr();
  if (!effects) return;
  if (kind == kSoulClassKind) {
    if (CEffect* soul = effects->FindEffect(actor.m_gid, kind)) {
      soul->SetParameter(count);
      soul->OnCreate();
      return;
    }
    effects->CreateEffect(actor.m_gid, kind, CVec3{}, 0, count, false);
    return;
  }
  CEffect* spirits = effects->CreateEffect(actor.m_gid, kind, actor.m_pos, 0, count, false);
  // The coins are built by a second OnCreate once their count is written.
  if (auto* coins = dynamic_cast<CRichsCoinEffect*>(spirits)) {
    coins->SetCount(count);
    coins->OnCreate();
  }
}

void HandleSphereCount(CGameMode& mode, const PacketView& p) {
  const uint32_t id = p.U32(kSphereActorAt);
  CGameActor* actor = SphereActor(mode, id);
  if (!actor) return;
  const SphereLook look = SphereLookOf(*actor, false);
  // The soul kind is only made again below, never stopped first.
  if (look.classKind != kSoulClassKind) StopSpheres(*actor, look);
  if (id == 0) return;
  if (IsSphereHidden(*actor)) {
    StopSpheres(*actor, look);
    return;
  }
  const int16_t count = p.I16(kSphereCountAt);
  if (look.classKind != 0) {
    ShowClassSpheres(*actor, look.classKind, count);
  } else {
    LaunchCountedSpheres(*actor, look.effectId, count);
  }
}

// The count is only shown when the actor has no spheres yet: spheres it shows keep their count.
void HandleSphereCountShown(CGameMode& mode, const PacketView& p) {
  if (!SpheresShown()) return;
  const uint32_t id = p.U32(kSphereActorAt);
  CGameActor* actor = SphereActor(mode, id);
  if (!actor) return;
  const SphereLook look = SphereLookOf(*actor, true);
  if (IsSphereHidden(*actor)) {
    StopSpheres(*actor, look);
    return;
  }
  if (id == 0 || actor->HasEffect(look.effectId)) return;
  LaunchCountedSpheres(*actor, look.effectId, p.I16(kSphereCountAt));
}

void HandleSphereCountMode(CGameMode& mode, const PacketView& p) {
  if (!SpheresShown()) return;
  CGameActor* actor = SphereActor(mode, p.U32(kSphereActorAt));
  if (!actor) return;
  const int16_t count = p.I16(kSphereCountAt);
  const int16_t sphereMode = p.I16(kSphereModeAt);
  if (IsSphereHidden(*actor)) actor->HandleMessage(nullptr, kEffectMsgStop, kCommonSphereEffect, 0, 0, 0);
  if (sphereMode == kSphereModeRestart) {
    actor->HandleMessage(nullptr, kEffectMsgStop, kCommonSphereEffect, 0, 0, 0);
    LaunchCountedSpheres(*actor, kCommonSphereEffect, count);
  } else if (sphereMode == kSphereModeKeep && !actor->HasEffect(kCommonSphereEffect)) {
    LaunchCountedSpheres(*actor, kCommonSphereEffect, count);
  }
}

// The player by the own id, any other actor of the world (the context's own lookup holds no actors).
void HandleOrbKind(CGameMode& mode, const PacketView& p) {
  if (CGameActor* actor = SphereActor(mode, p.U32(kSphereActorAt))) {
    actor->SetOrbEffect(p.I16(kOrbKindAt), p.I16(kOrbCountAt));
  }
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketSphereCount, HandleSphereCount);
REGISTER_PACKET_HANDLER(kPacketSphereCountShown, HandleSphereCountShown);
REGISTER_PACKET_HANDLER(kPacketSphereCountMode, HandleSphereCountMode);
REGISTER_PACKET_HANDLER(kPacketOrbKind, HandleOrbKind);
