// The status visuals (message 110): what an actor shows while a status holds, from the table rows
// of statusvisuals.tsv, or the steps of gameactor_ownstatuses.cpp for the statuses no row gives; the
// level auras (125, 146, 147, 150), the tint (127, 128) and the messages that launch a fixed effect
// (20, 36, 126, 139, 140).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/inrange.h"
#include "actors/statustables.h"
#include "actors/statusvisualsteps.h"
#include "context/actorviewstate.h"
#include "context/externalsettings.h"
#include "context/jobrulesset.h"
#include "context/optionbits.h"
#include "core/sound/soundmgr.h"
#include "effects/classes/effect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "world/weathermgr.h"

namespace statusvisual {

size_t CountAttached(const CGameActor& actor, int32_t effectId) {
  size_t count = 0;
  for (const CKesEffect* effect : actor.m_effectList) count += effect && effect->GetEffectId() == effectId;
  return count;
}

bool StopOne(CGameActor& actor, int32_t effectId, bool senderSelf) {
  const size_t before = CountAttached(actor, effectId);
  actor.StopEffect(effectId, senderSelf);
  return CountAttached(actor, effectId) < before;
}

int RemoveEvery(CGameActor& actor, int32_t effectId) {
  int removed = 0;
  while (actor.HasEffect(effectId) && StopOne(actor, effectId)) ++removed;
  return removed;
}

void RemoveOne(CGameActor& actor, int32_t effectId) {
  if (actor.HasEffect(effectId)) actor.StopEffect(effectId, false);
}

CKesEffect* Launch(CGameActor& actor, int32_t effectId, int32_t preset) {
  CKesEffect* effect = actor.LaunchEffect(effectId, {}, 0);
  if (effect && preset >= 0) effect->HandleMessage(nullptr, kObjectMsgDisplayValues, kPresetFirst, preset, 0, 0);
  return effect;
}

CEffect* MakeClass(CGameActor& actor, int32_t kind, bool atActor) {
  CEffectMgr* manager = InstanceCEffectMgr();
  return manager
             ? manager->CreateEffect(actor.m_gid, kind, atActor ? actor.m_pos : CVec3{}, 0, CEffect::kNoParam, false)
             : nullptr;
}

void DeleteClass(CGameActor& actor, int32_t kind) {
  if (CEffectMgr* manager = InstanceCEffectMgr()) manager->DeleteEffect(actor.m_gid, kind);
}

bool HasClass(const CGameActor& actor, int32_t kind) {
  const CEffectMgr* manager = InstanceCEffectMgr();
  return manager && manager->HasEffect(actor.m_gid, kind);
}

bool IsRegistered(int32_t kind) {
  const CEffectMgr* manager = InstanceCEffectMgr();
  return manager && manager->IsRegisteredKind(kind);
}

void ClassRow(CGameActor& actor, const StatusVisualRow& row, bool on, bool waveAtListener) {
  const bool deleteFirst = (row.flags & kStatusRowDeleteFirst) != 0;
  if (deleteFirst) DeleteClass(actor, row.effect);
  if (!on) {
    if (!deleteFirst) DeleteClass(actor, row.effect);
    return;
  }
  if (row.sound) {
    if (waveAtListener) {
      PlayAtListener(row.sound, 0, 0, 0);
    } else {
      actor.PlaySoundAtActor(row.sound);
    }
  }
  if ((row.flags & kStatusRowOnWhenNone) && HasClass(actor, row.effect)) return;
  if ((row.flags & kStatusRowRegistered) && !IsRegistered(row.effect)) return;
  MakeClass(actor, row.effect, (row.flags & kStatusRowAtActor) != 0);
}

void SetDarkening(bool on) {
  CWeatherMgr* weather = InstanceCWeatherMgr();
  if (!weather) return;
  if (on) {
    weather->StartDarkening();
  } else {
    weather->StopDarkening();
  }
}

void PlayAtListener(const char* wave, float x, float y, float z) {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(wave, x, y, z, 250, 40, 1.0f);
}

void ShowBlindness(CGameActor& actor, int32_t effectId) {
  if (!actor.HasEffect(effectId)) {
    actor.LaunchEffect(487, {}, 0);
    PlayAtListener("effect\\_blind.wav", 0, -100, 0);
  }
  for (int32_t level = 475; level <= 484; ++level) RemoveOne(actor, level);
  actor.LaunchEffect(effectId, {}, 0);
}

void ShowClassVariant(CGameActor& actor, int32_t value) {
  for (int32_t kind = 1300; kind <= 1309; ++kind) DeleteClass(actor, kind);
  for (int32_t kind = 1467; kind <= 1476; ++kind) DeleteClass(actor, kind);
  if (value < 1 || value > 10) return;
  const ActorViewState* view = ContextActorView();
  const bool variant = view && view->m_classEffectVariant == 1;
  MakeClass(actor, value + (variant ? 1466 : 1299), false);
}

}  // namespace statusvisual

// The message's own steps, in a namespace of their own: the unity build compiles this file with
// others of the folder.
namespace statusvisualmsg {

using statusvisual::ClassRow;
using statusvisual::Launch;
using statusvisual::MakeClass;
using statusvisual::RemoveEvery;
using statusvisual::RemoveOne;

// A first status value to an id that adds to it, wrapping as the client's 32-bit sum does.
int32_t Plus(int32_t base, int32_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(value));
}

void ApplyRow(CGameActor& actor, const StatusVisualRow& row, bool on, int32_t value) {
  switch (row.action) {
    case StatusAction::kReplace:
      if ((row.flags & kStatusRowPlayerJobs) && !CGameActor::IsPlayerJob(actor.GetSpriteJob())) return;
      RemoveEvery(actor, row.effect);
      if (on) Launch(actor, row.effect, row.preset);
      break;
    case StatusAction::kReplaceOne:
      RemoveOne(actor, row.effect);
      if (on) Launch(actor, row.effect, row.preset);
      break;
    case StatusAction::kStack:
      if (on) {
        Launch(actor, row.effect);
      } else {
        RemoveEvery(actor, row.effect);
      }
      break;
    case StatusAction::kHat: {
      const int32_t effect = (row.flags & kStatusRowPlusValue) ? Plus(row.effect, value) : row.effect;
      actor.ApplyHatEffect(actor.m_gid, effect, on);
      break;
    }
    case StatusAction::kClass: ClassRow(actor, row, on, false); break;
    default: break;  // the restore's own actions
  }
}

// The effect pair of a level aura.
struct AuraPair {
  int32_t first, second;
};

AuraPair Overridden(AuraPair pair, int32_t first, int32_t second) {
  if (first > 0) pair.first = first;
  if (second > 0) pair.second = second;
  return pair;
}

// The pair of a level aura message for the actor's sprite job; false: the job shows none.
bool AuraPairOf(int message, int32_t job, AuraPair& out) {
  const ExternalSettings* settings = ContextExternalSettings();
  const ExternalSettings none;
  const ExternalSettings& e = settings ? *settings : none;
  const bool homunculus = JobRules::IsHomunBaseJob(job);
  switch (message) {
    case kActorMsgLevelAura:
      if (JobRules::IsSmallBodyJob(job)) {
        out = Overridden({200, 976}, e.Baby99LvAura, e.Baby99LvAura_sub);
      } else if (job > 4000 || job == 23 || job == 4045 || job == 4128 || job == 4172) {
        out = Overridden({200, 976}, e.SecondHigh99LvAura, e.SecondHigh99LvAura_sub);
      } else if (homunculus) {
        out = Overridden({200, 976}, e.Homun99LvAura, e.Homun99LvAura_sub);
      } else if (job >= 1638) {
        return false;
      } else {
        out = Overridden({200, 976}, e.Default99LvAura, e.Default99LvAura_sub);
      }
      return true;
    case kActorMsgLevelAura2:
    case kActorMsgLevelAura2b:
      if (homunculus) {
        out = Overridden({978, 979}, e.Homun99LvAura, e.Homun99LvAura_sub);
      } else if (message == kActorMsgLevelAura2b) {
        out = Overridden({978, 979}, e.HomunMaxLvAura, e.HomunMaxLvAura_sub);
      } else {
        out = Overridden({1022, 1023}, e.Default150LvAura, e.Default150LvAura_sub);
      }
      return true;
    default: out = Overridden({1226, 1227}, e.Default160LvAura, e.Default160LvAura_sub); return true;
  }
}

void MakeAuraEffect(CGameActor& actor, int32_t effectId) {
  if (!MakeClass(actor, effectId, true)) actor.LaunchEffect(effectId, {}, 0);
}

void LevelAura(CGameActor& actor, int message) {
  actor.m_markerCheck = 1;
  const ActorViewState* view = ContextActorView();
  const int32_t number = view ? view->m_generalMarkerNumber : 0;
  const uint32_t o = actor.m_option;
  // The flag keeps the number's low byte: the two are compared as such (a number of 128 or more,
  // widened with its sign, would never match and would start the aura again at every check).
  if (actor.m_markerFlag == static_cast<uint8_t>(number & 0xFF) || IsOptionBit6(o) || IsOptionBit1(o) ||
      IsOptionBit2(o)) {
    return;
  }
  const int32_t job = actor.GetSpriteJob();
  if (message == kActorMsgLevelAura &&
      (CGameActor::IsMonsterJob(job) || InRange(job, 1324, 1363) || InRange(job, 1938, 1955) || job == 1732)) {
    return;
  }
  actor.m_markerFlag = static_cast<uint8_t>(number & 0xFF);
  AuraPair pair{};
  if (!AuraPairOf(message, job, pair)) return;
  if (view && view->m_auraFirstEffect == 1) MakeAuraEffect(actor, pair.first);
  MakeAuraEffect(actor, pair.second);
}

void TintOn(CGameActor& actor, intptr_t r, intptr_t g, intptr_t b) {
  actor.m_isColorLocked = 1;
  if (!actor.m_savedColor[0] && !actor.m_savedColor[1] && !actor.m_savedColor[2] && !actor.m_savedColor[3]) {
    const uint32_t c = actor.m_color;
    actor.m_savedColor[0] = static_cast<uint8_t>(c >> 24);
    actor.m_savedColor[1] = static_cast<uint8_t>(c >> 16);
    actor.m_savedColor[2] = static_cast<uint8_t>(c >> 8);
    actor.m_savedColor[3] = static_cast<uint8_t>(c);
  }
  const auto red = static_cast<uint8_t>(r), green = static_cast<uint8_t>(g), blue = static_cast<uint8_t>(b);
  actor.m_tintColor[0] = 0xFF;
  actor.m_tintColor[1] = red;
  actor.m_tintColor[2] = green;
  actor.m_tintColor[3] = blue;
  actor.m_color = 0xFF000000u | (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
}

}  // namespace statusvisualmsg

intptr_t CGameActor::OnStatusVisualMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  switch (message) {
    case kActorMsgPlayEffect7: LaunchEffect(7, {}, 0); break;
    case kActorMsgPlayEffect68: LaunchEffect(68, {}, 0); break;
    case kActorMsgPlayEffect336: LaunchEffect(336, {}, 0); break;
    case kActorMsgEffect790On: LaunchEffect(790, {}, 0); break;
    case kActorMsgEffect790Off: StopEffect(790, false); break;
    case kActorMsgStatusVisual: {
      const auto status = static_cast<int32_t>(a1);
      const bool on = a2 != 0;
      const auto value = static_cast<int32_t>(a3), value2 = static_cast<int32_t>(a4);
      const std::span<const StatusVisualRow> rows = StatusRowsOf(kStatusVisualRows, status);
      if (!rows.empty()) {
        for (const StatusVisualRow& row : rows) statusvisualmsg::ApplyRow(*this, row, on, value);
      } else if (!statusvisual::ApplyOwnStatus(*this, status, on, a2, value, value2)) {
        break;
      }
      // An actor whose level aura was asked for checks it again after every status change.
      if (m_markerCheck) CheckMarkerState();
      break;
    }
    case kActorMsgLevelAura:
    case kActorMsgLevelAura2:
    case kActorMsgLevelAura2b:
    case kActorMsgLevelAura3: statusvisualmsg::LevelAura(*this, message); break;
    case kActorMsgTintOn: statusvisualmsg::TintOn(*this, a1, a2, a3); break;
    case kActorMsgTintOff:
      std::fill(std::begin(m_savedColor), std::end(m_savedColor), uint8_t{0});
      m_isColorLocked = 0;
      break;
    default: break;
  }
  return 0;
}
