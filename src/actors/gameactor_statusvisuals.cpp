// The status visuals (message 110): what an actor shows while a status holds, from the table rows
// of statusvisuals.tsv and the statuses of its own code below; the level auras (125, 146, 147,
// 150), the tint (127, 128) and the messages that launch a fixed effect (20, 36, 126, 139, 140).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

#include "3dlib/renderoptions.h"
#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "actors/inrange.h"
#include "actors/pc.h"
#include "actors/statustables.h"
#include "actors/statusvisualsteps.h"
#include "context/clientcontext.h"
#include "context/optionbits.h"
#include "context/ownplayervalues.h"
#include "core/sound/soundmgr.h"
#include "effects/classes/effect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "world/view.h"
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
  if (effect && preset >= 0) effect->HandleMessage(nullptr, 44, kPresetFirst, preset, 0, 0);
  return effect;
}

CEffect* MakeClass(CGameActor& actor, int32_t kind, bool atActor) {
  CEffectMgr* manager = InstanceCEffectMgr();
  return manager ? manager->CreateEffectFor(actor.m_gid, kind, atActor ? actor.m_pos : CVec3{}, -1) : nullptr;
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
  const CClientContext* context = InstanceCClientContext();
  const bool variant = context && context->m_actorView.m_classEffectVariant == 1;
  MakeClass(actor, value + (variant ? 1466 : 1299), false);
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

}  // namespace statusvisual

// The message's own steps, in a namespace of their own: the unity build compiles this file with
// others of the folder.
namespace statusvisualmsg {

using statusvisual::ClassRow;
using statusvisual::DeleteClass;
using statusvisual::HasClass;
using statusvisual::IsRegistered;
using statusvisual::Launch;
using statusvisual::MakeClass;
using statusvisual::RemoveEvery;
using statusvisual::RemoveOne;
using statusvisual::ShowBlindness;
using statusvisual::ShowClassVariant;
using statusvisual::StopOne;

constexpr int kMsgChat = 7;
constexpr int kMsgCartOn = 51;
constexpr int kMsgCartOff = 52;
constexpr int kMsgSleepOn = 69;
constexpr int kMsgSleepOff = 70;
constexpr int kMsgTintOn = 127;
// The screen the local player's status 34 turns over, and the one status 264 flashes.
constexpr int32_t kScreenTurned = 2;
constexpr int32_t kScreenTurnedValue = 10000;
constexpr int32_t kScreenFlash = 1;
// A player character's look value that shows the effects of statuses 87 and 235.
constexpr int32_t kLookBit87 = 0x10;

CClientContext* Context() { return InstanceCClientContext(); }

bool IsLocalPlayer(const CGameActor& actor) { return actor.IsPlayer(); }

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

// The lightning of status 571 (the effect manager's CreateLightningOnActor): nothing when skipped;
// otherwise the attached status effects go, and on makes the lightning (kind 200) at the actor.
void LightningOnActor(CGameActor& actor, bool on, bool skip) {
  if (skip) return;
  actor.ResetAttachedEffects();
  if (!on) return;
  if (CEffect* lightning = MakeClass(actor, 200, true)) lightning->SetColor(0xFF5050FF);
}

// Status 87 and 235: the effects 254 and 1132 over the head.
void ShowHeadEffects(CGameActor& actor, bool on) {
  while (actor.HasEffect(254)) {
    const bool removed = StopOne(actor, 254);
    StopOne(actor, 1132);
    if (!removed) break;
  }
  bool show = on;
  if (IsLocalPlayer(actor) || CGameActor::IsPlayerJob(actor.GetSpriteJob())) {
    if (auto* pc = dynamic_cast<CPc*>(&actor)) {
      pc->m_pcValue40 = on ? (pc->m_pcValue40 | kLookBit87) : (pc->m_pcValue40 & ~kLookBit87);
      show = (pc->m_pcValue40 & kLookBit87) != 0;
    }
  }
  if (!show) return;
  actor.LaunchEffect(254, {}, 0);
  actor.LaunchEffect(1132, {}, 0);
}

void SetScreenEffect(int32_t kind, int32_t value) {
  RenderOptions.ScreenEffectKind = kind;
  RenderOptions.ScreenEffectValue = value;
}

using statusvisual::SetDarkening;

// Status 613 going off on a mounted sprite job: the job it was mounted as.
void Dismount(CGameActor& actor) {
  const MountJobRow* row = FindMountJob(actor.GetSpriteJob());
  if (!row) return;
  if (row->group == 1) {
    actor.m_job = row->job;
    actor.SetJobSprite(actor.GetSpriteJob());
    actor.ResetAttachedEffects();
    actor.CheckMarkerState();
  } else {
    actor.SetJob(row->job);
  }
}

// The statuses whose visuals are more than a table row. False for a status they do not name.
bool ApplyOwnStatus(CGameActor& actor, int32_t status, bool on, intptr_t a2, int32_t value, int32_t value2) {
  switch (status) {
    case 29:
      if (on) {
        actor.m_isStateLocked = 1;
        actor.SetAction(actor.GetAppearanceJob() > 0 ? 32 : actor.ActionForState(3), 4, 1);
        actor.m_isMotionFrozen = 1;
      } else {
        actor.m_isStateLocked = 0;
        actor.m_state = 0;
        actor.m_depthByPerspective = 0;
        actor.m_isPickable = 1;
        actor.ChangeState(0, 1);
        actor.m_isMotionFrozen = 0;
      }
      return true;
    case 34:
      if (IsLocalPlayer(actor)) {
        SetScreenEffect(kScreenTurned, on ? kScreenTurnedValue : 0);
        if (CView* view = ActorHooks.view()) view->m_up = {0, on ? -1.0f : 1.0f, 0};
      }
      return true;
    case 86:
      RemoveEvery(actor, 203);
      if (on) Launch(actor, 203);
      RemoveEvery(actor, 166);
      if (on) {
        if (CKesEffect* effect = Launch(actor, 166)) effect->HandleMessage(nullptr, 44, 0xFFFE, 128, 0, 0);
      }
      return true;
    case 87:
    case 235: ShowHeadEffects(actor, on); return true;
    case 97:
      if (on) {
        if (!actor.HasEffect(655)) actor.LaunchEffect(655, {}, 0);
      } else {
        while (actor.HasEffect(655) && StopOne(actor, 655)) actor.LaunchEffect(656, {}, 0);
      }
      return true;
    case 103:
      for (int32_t effect : {367, 474}) {
        RemoveEvery(actor, effect);
        if (on) Launch(actor, effect);
      }
      return true;
    case 105:
      actor.StopEffect(369, false);
      if (on) Launch(actor, 369);
      return true;
    case 121: actor.StopEffect(395, false); [[fallthrough]];
    case 122:
      RemoveEvery(actor, 396);
      if (on) Launch(actor, 396);
      return true;
    case 133:
      if (actor.HasEffect(442)) Launch(actor, 443);
      actor.StopEffect(442, false);
      return true;
    case 134:
      actor.PlaySoundAtActor("effect\\T_\xBA\xAE\xC6\xA8\xB1\xE8.wav");  // "T_벽튕김"
      Launch(actor, 426);
      RemoveOne(actor, 442);
      return true;
    case 149:
    case 1056:
    case 1057:
    case 1058:
    case 1059:
      if (IsLocalPlayer(actor)) SetDarkening(on);
      if (!on) RemoveEvery(actor, 424);
      return true;
    case 152:
      if (IsLocalPlayer(actor) && value >= 2 && value <= 11) ShowBlindness(actor, 473 + value);
      return true;
    case 159:
      if (on) Launch(actor, 546);
      return true;
    case 160:
      if (IsLocalPlayer(actor)) SetDarkening(on);
      return true;
    case 165:
    case 166:
    case 167:
    case 232:
      for (int32_t effect : {418, 544}) {
        RemoveEvery(actor, effect);
        if (on) Launch(actor, effect);
      }
      return true;
    case 264:
      if (IsLocalPlayer(actor)) SetScreenEffect(kScreenFlash, 1);
      return true;
    case 277:
    case 278:
    case 279:
    case 280:
    case 281: {
      static constexpr const char* kTexts[] = {"FLEE UP!", "ATK UP!", "HP UP!", "SP UP!", "DEX UP!"};
      actor.HandleMessage(nullptr, kMsgChat, reinterpret_cast<intptr_t>(kTexts[status - 277]), 0, 0, 0);
      Launch(actor, 456);
      return true;
    }
    case 339:
      // On with a value outside 1 to 10 changes nothing; off deletes the twenty.
      if (!on || (value >= 1 && value <= 10)) ShowClassVariant(actor, on ? value : 0);
      return true;
    case 350: {
      // The vector stays valid for as long as the effect keeps the message.
      static const CVec3 kFirstVector{2.0f, 0.0f, 0.0f};
      RemoveEvery(actor, 833);
      if (!on) return true;
      if (CKesEffect* effect = Launch(actor, 833)) {
        effect->HandleMessage(nullptr, 14, reinterpret_cast<intptr_t>(&kFirstVector), 0, 0, 0);
      }
      return true;
    }
    case 360:
      RemoveEvery(actor, 744);
      if (on) Launch(actor, 744);
      actor.m_gaugeSwitch = on ? 0 : 1;
      return true;
    case 363:
    case 364:
    case 365:
    case 366:
    case 367: actor.SetTetraBall(status - 363, on ? 1 : 0, value); return true;
    case 394:
      while (actor.HasEffect(809)) {
        const bool removed = StopOne(actor, 809);
        StopOne(actor, 819);
        if (!removed) break;
      }
      if (on) Launch(actor, 809);
      return true;
    case 405:
      if (on && !actor.HasEffect(909)) Launch(actor, 909);
      return true;
    case 416:
    case 417: {
      const int level = on ? 0x40 : 0xFF;
      actor.m_isMotionFrozen = on ? 1 : 0;
      actor.m_isColorLocked = 0;
      actor.SetArgb(-1, level, level, level);
      actor.m_isColorLocked = on ? 1 : 0;
      return true;
    }
    case 422:
      // Every copy goes; a monster shows none of its own.
      RemoveEvery(actor, 823);
      if (on) {
        actor.PlaySoundAtActor("effect\\manhole.wav");
        if (!CGameActor::IsMonsterJob(actor.GetSpriteJob())) Launch(actor, 823);
      }
      return true;
    case 434:
    case 439:
    case 441:
    case 451: {
      const int32_t effect = status == 434 ? 879 : status == 439 ? 865 : status == 441 ? 867 : 871;
      actor.StopEffect(effect, false);
      if (a2 == 1) Launch(actor, effect);
      return true;
    }
    case 435: actor.HandleMessage(nullptr, on ? kMsgSleepOn : kMsgSleepOff, 0, 0, 0, 0); return true;
    case 571: LightningOnActor(actor, on, value != 0); return true;
    case 613:
      if (on) {
        actor.SetIsBaby(1);
        if (actor.m_state == 25) actor.ChangeState(0, 1);
      } else {
        actor.SetIsBaby(0);
        Dismount(actor);
      }
      actor.SetJobSprite(actor.GetSpriteJob());
      actor.SetBodyPalette(actor.m_bodyPalette);
      return true;
    case 621:
    case 651:
    case 665: {
      const int32_t which = status == 621 ? 0 : status == 651 ? 1 : 2;
      if (on) {
        actor.SetAppearanceJob(value, which);
      } else {
        actor.SetAppearanceJob(-1, which);
        if (actor.m_state == 3) actor.SetAction(actor.ActionForState(3), 4, 1);
      }
      return true;
    }
    case 646:
      RemoveEvery(actor, 394);
      if (on) {
        if (CKesEffect* effect = Launch(actor, 394)) effect->SetParams(180, 180, -1);
      }
      return true;
    case 659:
      // The class's animation kind (SetStrKind 10) belongs to a class not built: the kind makes
      // it with its own.
      DeleteClass(actor, 1005);
      if (on && IsRegistered(1005)) MakeClass(actor, 1005, false);
      RemoveEvery(actor, 963);
      if (on) Launch(actor, 963);
      return true;
    case 672: actor.m_hideNameMode = on ? 1 : 0; return true;
    case 673:
      if (on) {
        if (value == actor.m_cartLook) return true;
        actor.m_cartLook = value;
        const uint32_t o = actor.m_option;
        if (IsOptionBit1(o) || IsOptionBit2(o) || IsOptionBit6(o)) return true;
        actor.HandleMessage(nullptr, kMsgCartOff, 0, 0, 0, 0);
        actor.HandleMessage(nullptr, kMsgCartOn, 0, 0, 0, 0);
      } else {
        actor.m_cartLook = 0;
        actor.HandleMessage(nullptr, kMsgCartOff, 0, 0, 0, 0);
      }
      return true;
    case 696:
      actor.m_hasClanEmblem = value2 != 0 ? 1 : 0;
      actor.m_clanEmblemId = value2;
      return true;
    case 710:
      if (on) actor.HandleMessage(nullptr, kMsgTintOn, 50, 150, 255, 0);
      return true;
    case 722:
      actor.StopEffect(1056, true);
      if (on && IsRegistered(1056)) MakeClass(actor, 1056, true);
      return true;
    case 730:
      RemoveEvery(actor, 1040);
      if (on) {
        for (int i = 0; i < 3; ++i) Launch(actor, 1040);
      }
      return true;
    case 754: MakeClass(actor, 1076, true); return true;
    case 755: {
      actor.StopEffect(1075, true);
      if (!on) return true;
      const CClientContext* context = Context();
      bool excluded = false;
      if (context) {
        for (int32_t id : context->m_actorView.m_effect1061ExcludedIds) excluded = excluded || id == actor.m_gid;
      }
      if (!excluded && IsRegistered(1061)) MakeClass(actor, 1061, true);
      if (IsRegistered(1075)) MakeClass(actor, 1075, true);
      return true;
    }
    case 757:
      if (on) {
        actor.StopEffect(1061, true);
        MakeClass(actor, 1074, true);
      }
      return true;
    case 856:
      actor.m_spriteSwitch = value;
      if (IsLocalPlayer(actor)) OwnPlayer.spriteSwitch = value;
      actor.SetJobSprite(actor.GetSpriteJob());
      actor.UpdateImfName();
      actor.UpdateHeadPaletteName();
      actor.UpdateBodyPaletteName();
      return true;
    case 893:
      if (on) {
        actor.ChangeState(47, 1);
      } else if (!actor.m_isStatueHeld) {
        actor.ChangeState(0, 1);
      }
      return true;
    case 933:
      if (on) {
        actor.ChangeState(48, 1);
        actor.m_isMotionFrozen = 1;
        actor.m_isStatueHeld = 1;
      } else {
        actor.m_state = 0;
        actor.m_depthByPerspective = 0;
        actor.m_isPickable = 1;
        actor.ChangeState(0, 1);
        actor.m_isMotionFrozen = 0;
        actor.m_isStatueHeld = 0;
      }
      return true;
    case 982:
      if (auto* pc = dynamic_cast<CPc*>(&actor); pc && CClientContext::IsDoramJob(actor.GetSpriteJob())) {
        pc->m_isDoramLook = on ? 1 : 0;
      }
      return true;
    case 1125:
      if (on) {
        if (HasClass(actor, 1362)) return true;
        MakeClass(actor, 1362, false);
        actor.PlaySoundAtActor("effect\\s\xC6\xF7\xC0\xCC\xC1\xF0\xB9\xF6\xBD\xBA\xC5\xCD.wav");  // "s포이즌버스터"
      } else if (CEffectMgr* manager = InstanceCEffectMgr()) {
        manager->RequestDelete(manager->FindEffect(actor.m_gid, 1362), 0);
      }
      return true;
    default: return false;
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
  const CClientContext* context = Context();
  const ExternalSettings none;
  const ExternalSettings& e = context ? context->m_externalSettings : none;
  const bool homunculus = CClientContext::IsHomunBaseJob(job);
  switch (message) {
    case 125:
      if (CClientContext::IsSmallBodyJob(job)) {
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
    case 146:
    case 147:
      if (homunculus) {
        out = Overridden({978, 979}, e.Homun99LvAura, e.Homun99LvAura_sub);
      } else if (message == 147) {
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
  CClientContext* context = Context();
  const int32_t number = context ? context->m_actorView.m_generalMarkerNumber : 0;
  const uint32_t o = actor.m_option;
  // The flag keeps the number's low byte: the two are compared as such (a number of 128 or more,
  // widened with its sign, would never match and would start the aura again at every check).
  if (actor.m_markerFlag == static_cast<uint8_t>(number & 0xFF) || IsOptionBit6(o) || IsOptionBit1(o) ||
      IsOptionBit2(o)) {
    return;
  }
  const int32_t job = actor.GetSpriteJob();
  if (message == 125 &&
      (CGameActor::IsMonsterJob(job) || InRange(job, 1324, 1363) || InRange(job, 1938, 1955) || job == 1732)) {
    return;
  }
  actor.m_markerFlag = static_cast<uint8_t>(number & 0xFF);
  AuraPair pair{};
  if (!AuraPairOf(message, job, pair)) return;
  if (context && context->m_actorView.m_auraFirstEffect == 1) MakeAuraEffect(actor, pair.first);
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
    case 20: LaunchEffect(7, {}, 0); break;
    case 36: LaunchEffect(68, {}, 0); break;
    case 126: LaunchEffect(336, {}, 0); break;
    case 139: LaunchEffect(790, {}, 0); break;
    case 140: StopEffect(790, false); break;
    case 110: {
      const auto status = static_cast<int32_t>(a1);
      const bool on = a2 != 0;
      const auto value = static_cast<int32_t>(a3), value2 = static_cast<int32_t>(a4);
      const std::span<const StatusVisualRow> rows = StatusRowsOf(kStatusVisualRows, status);
      if (!rows.empty()) {
        for (const StatusVisualRow& row : rows) statusvisualmsg::ApplyRow(*this, row, on, value);
      } else if (!statusvisualmsg::ApplyOwnStatus(*this, status, on, a2, value, value2)) {
        break;
      }
      // An actor whose level aura was asked for checks it again after every status change.
      if (m_markerCheck) CheckMarkerState();
      break;
    }
    case 125:
    case 146:
    case 147:
    case 150: statusvisualmsg::LevelAura(*this, message); break;
    case 127: statusvisualmsg::TintOn(*this, a1, a2, a3); break;
    case 128:
      std::fill(std::begin(m_savedColor), std::end(m_savedColor), uint8_t{0});
      m_isColorLocked = 0;
      break;
    default: break;
  }
  return 0;
}
