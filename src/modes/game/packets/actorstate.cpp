// The last step of every packet that describes an actor whole: its level, and the effects that its
// appearance flags keep attached (auras, glows, marks). It creates no actor.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/optionbits.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/gamemode.h"
#include "world/world.h"

namespace {

constexpr int32_t kEffectColouredGlow = 166;
constexpr intptr_t kGlowColourAll = 65535;

struct GlowBit {
  int32_t bit;
  int32_t effect;
  int32_t colour;  // message 44's colour value for effect 166; 0 for none
};
// The first set bit of the group decides.
constexpr GlowBit kPlayerGlowBits[] = {{0x1, kEffectColouredGlow, 130},
                                       {0x2, kEffectColouredGlow, 128},
                                       {0x4, kEffectColouredGlow, 169},
                                       {0x4000, 617, 0}};

struct LaunchBit {
  int32_t bit;
  int32_t effect;
  int32_t companion;  // launched with it when it was absent; 0 for none
  bool onlyWhenAbsent;
};
constexpr LaunchBit kPlayerLaunchBits[] = {
    {0x8, 203, 0, false},    {0x10, 254, 1132, true},  {0x1000, 418, 544, true}, {0x2000, 419, 0, false},
    {0x8000, 424, 0, false}, {0x20000, 586, 0, false}, {0x10000, 655, 0, false}, {0x40, 474, 0, false},
    {0x100, 382, 0, false},  {0x80, 368, 0, false},    {0x200, 394, 0, false},   {0x400, 396, 0, false},
};

struct FollowBit {
  int32_t bit;
  int32_t effect;
  int32_t companion;  // launched and stopped with it
  int32_t afterStop;  // launched once it was stopped; 0 for none
};
constexpr FollowBit kOtherFollowBits[] = {
    {0x2, 420, 0, 540},     {0x4, 427, 0, 0},    {0x10, 254, 1132, 0},
    {0x10000, 655, 0, 656}, {0x8000, 667, 0, 0}, {0x800, 375, 0, 0},
};

constexpr int32_t kPlayerHiddenStops[] = {203, 254, 1132, 418, 586};
constexpr int32_t kOtherHiddenStops[] = {203, 254, 1132, 418};
constexpr int32_t kShadedBit = 0x20;
constexpr int32_t kPlayerLateBit = 0x800;
constexpr int32_t kPlayerLateEffect = 375;

bool IsPlayerSpriteJob(int32_t job) { return (job >= 0 && job <= 30) || (job >= 4001 && job <= 5999); }

CKesEffect* LaunchIfAbsent(CGameActor& actor, int32_t effect) {
  if (actor.HasEffect(effect)) return nullptr;
  return actor.LaunchEffect(effect, CVec3{}, 0.0f);
}

void StopOnce(CGameActor& actor, int32_t effect) { actor.HandleMessage(nullptr, kEffectMsgStop, effect, 0, 0, 0); }

// Stops every attached effect of the id. Each stop takes one off the list, so the list's size
// bounds the turns even when a stop takes nothing off.
void StopAll(CGameActor& actor, int32_t effect) {
  for (size_t turns = actor.m_effectList.size() + 1; turns > 0 && actor.HasEffect(effect); --turns) {
    StopOnce(actor, effect);
  }
}

constexpr int32_t kHeldPoseJobs[] = {15, 4016, 4038, 4070, 4077};
constexpr uint32_t kHeldPoseMs = 99999999;

// Darkened: the drawing reads the two shade flags; the colour keeps its alpha.
void Shade(CGameActor& actor) {
  actor.m_shadeFlags[1] = 1;
  actor.SetArgb(-1, 64, 64, 64);
}

// Some jobs hold a crouching pose instead of the first shade.
void ShadePlayer(CGameActor& actor) {
  const int32_t job = actor.GetSpriteJob();
  if (std::find(std::begin(kHeldPoseJobs), std::end(kHeldPoseJobs), job) != std::end(kHeldPoseJobs)) {
    actor.SetPoseOverride(96, 4, 4, 96, 4, 1, kHeldPoseMs, 0);
  } else {
    actor.m_shadeFlags[0] = 1;
  }
  Shade(actor);
}

void ApplyPlayerFlags(CGameActor& actor, int32_t flags) {
  if (IsOptionBit1(actor.m_option) || IsOptionBit2(actor.m_option)) {
    for (int32_t effect : kPlayerHiddenStops) StopOnce(actor, effect);
    return;
  }
  for (const GlowBit& glow : kPlayerGlowBits) {
    if (!(flags & glow.bit)) continue;
    CKesEffect* made = LaunchIfAbsent(actor, glow.effect);
    if (made && glow.colour) made->HandleMessage(nullptr, kObjectMsgDisplayValues, kGlowColourAll, glow.colour, 0, 0);
    break;
  }
  for (const LaunchBit& b : kPlayerLaunchBits) {
    if (!(flags & b.bit)) continue;
    if (b.onlyWhenAbsent && actor.HasEffect(b.effect)) continue;
    LaunchIfAbsent(actor, b.effect);
    if (b.companion) LaunchIfAbsent(actor, b.companion);
  }
  if (flags & kShadedBit) ShadePlayer(actor);
  if (flags & kPlayerLateBit) LaunchIfAbsent(actor, kPlayerLateEffect);
}

void ApplyOtherFlags(CGameActor& actor, int32_t flags) {
  if (IsOptionBit1(actor.m_option) || IsOptionBit2(actor.m_option)) {
    for (int32_t effect : kOtherHiddenStops) StopOnce(actor, effect);
    return;
  }
  if (flags & kShadedBit) {
    actor.m_shadeFlags[0] = 1;
    Shade(actor);
  }
  for (const FollowBit& b : kOtherFollowBits) {
    const bool attached = actor.HasEffect(b.effect);
    if ((flags & b.bit) && !attached) {
      LaunchIfAbsent(actor, b.effect);
      if (b.companion) LaunchIfAbsent(actor, b.companion);
    } else if (!(flags & b.bit) && attached) {
      StopAll(actor, b.effect);
      if (b.companion) StopAll(actor, b.companion);
      if (b.afterStop) LaunchIfAbsent(actor, b.afterStop);
    }
  }
}

}  // namespace

void CGameMode::ApplyActorStateEffects(uint32_t actorId, int32_t option, int16_t level, int32_t flags) {
  CGameActor* actor = m_world ? m_world->FindActor(static_cast<int32_t>(actorId)) : nullptr;
  if (!actor) return;
  actor->m_level = level;
  if (!IsOptionBit6(static_cast<uint32_t>(option))) actor->CheckMarkerState();
  // Player characters only gain effects here; the others' effects follow their bits both ways.
  if (IsPlayerSpriteJob(actor->GetSpriteJob())) {
    ApplyPlayerFlags(*actor, flags);
  } else {
    ApplyOtherFlags(*actor, flags);
  }
}
