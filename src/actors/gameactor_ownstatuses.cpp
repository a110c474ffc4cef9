// The statuses whose visuals (message 110) are more than a row of statusvisuals.tsv: one small step
// each, found by status in a table.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "3dlib/renderoptions.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/gameactor.h"
#include "actors/pc.h"
#include "actors/statustables.h"
#include "actors/statusvisualsteps.h"
#include "context/actorviewstate.h"
#include "context/jobrulesset.h"
#include "context/optionbits.h"
#include "context/ownplayervalues.h"
#include "effects/classes/effect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "world/view.h"

// Named apart: the unity build compiles this file with others of the folder.
namespace ownstatus {

using statusvisual::DeleteClass;
using statusvisual::HasClass;
using statusvisual::IsRegistered;
using statusvisual::Launch;
using statusvisual::MakeClass;
using statusvisual::RemoveEvery;
using statusvisual::RemoveOne;
using statusvisual::SetDarkening;
using statusvisual::StopOne;

// What a status message brings: the status, on or off (and the value it came as), its two values.
struct OwnStatus {
  int32_t status;
  bool on;
  intptr_t a2;
  int32_t value, value2;
};

using OwnStatusStep = void (*)(CGameActor& actor, const OwnStatus& s);

struct OwnStatusRow {
  int32_t status;
  OwnStatusStep step;
};

// The screen the local player's status 34 turns over, and the one status 264 flashes.
constexpr int32_t kScreenTurned = 2;
constexpr int32_t kScreenTurnedValue = 10000;
constexpr int32_t kScreenFlash = 1;
// A player character's look value that shows the effects of statuses 87 and 235.
constexpr int32_t kLookBit87 = 0x10;

bool IsLocalPlayer(const CGameActor& actor) { return actor.IsPlayer(); }

// Every attached copy of each effect removed, then, when on, each launched again.
void ReplaceEach(CGameActor& actor, std::initializer_list<int32_t> effects, bool on) {
  for (int32_t effect : effects) {
    RemoveEvery(actor, effect);
    if (on) Launch(actor, effect);
  }
}

void SetScreenEffect(int32_t kind, int32_t value) {
  RenderOptions.ScreenEffectKind = kind;
  RenderOptions.ScreenEffectValue = value;
}

// Off after a pose that held the state: the actor stands, pickable and frozen no more.
void StandAgain(CGameActor& actor) {
  actor.m_state = kActorStateStand;
  actor.m_depthByPerspective = 0;
  actor.m_isPickable = 1;
  actor.ChangeState(kActorStateStand, 1);
  actor.m_isMotionFrozen = 0;
}

// Status 29: the actor lies as the dead do, its state held, until it goes off.
void LieStill(CGameActor& actor, const OwnStatus& s) {
  if (s.on) {
    actor.m_isStateLocked = 1;
    actor.SetAction(actor.ActionForState(kActorStateDead), 4, 1);
    actor.m_isMotionFrozen = 1;
  } else {
    actor.m_isStateLocked = 0;
    StandAgain(actor);
  }
}

// Status 34: the local player's screen turns over.
void TurnScreen(CGameActor& actor, const OwnStatus& s) {
  if (!IsLocalPlayer(actor)) return;
  SetScreenEffect(kScreenTurned, s.on ? kScreenTurnedValue : 0);
  if (CView* view = ActorHooks.view()) view->m_up = {0, s.on ? -1.0f : 1.0f, 0};
}

// Status 86: effect 203, and 166 with its display values.
void Effects86(CGameActor& actor, const OwnStatus& s) {
  ReplaceEach(actor, {203}, s.on);
  RemoveEvery(actor, 166);
  if (!s.on) return;
  if (CKesEffect* effect = Launch(actor, 166))
    effect->HandleMessage(nullptr, kObjectMsgDisplayValues, 0xFFFE, 128, 0, 0);
}

// Statuses 87 and 235: the effects 254 and 1132 over the head, kept in a player character's look.
void ShowHeadEffects(CGameActor& actor, const OwnStatus& s) {
  while (actor.HasEffect(254)) {
    const bool removed = StopOne(actor, 254);
    StopOne(actor, 1132);
    if (!removed) break;
  }
  bool show = s.on;
  if (IsLocalPlayer(actor) || CGameActor::IsPlayerJob(actor.GetSpriteJob())) {
    if (auto* pc = dynamic_cast<CPc*>(&actor)) {
      pc->m_pcValue40 = s.on ? (pc->m_pcValue40 | kLookBit87) : (pc->m_pcValue40 & ~kLookBit87);
      show = (pc->m_pcValue40 & kLookBit87) != 0;
    }
  }
  if (!show) return;
  actor.LaunchEffect(254, {}, 0);
  actor.LaunchEffect(1132, {}, 0);
}

// Status 97: effect 655 while on; each copy that goes leaves effect 656.
void Effect655(CGameActor& actor, const OwnStatus& s) {
  if (s.on) {
    if (!actor.HasEffect(655)) actor.LaunchEffect(655, {}, 0);
    return;
  }
  while (actor.HasEffect(655) && StopOne(actor, 655)) actor.LaunchEffect(656, {}, 0);
}

// Status 133: effect 442 ends, with 443 when it was there.
void End442(CGameActor& actor, const OwnStatus&) {
  if (actor.HasEffect(442)) Launch(actor, 443);
  actor.StopEffect(442, false);
}

// Status 134: the bounce off a wall.
void WallBounce(CGameActor& actor, const OwnStatus&) {
  actor.PlaySoundAtActor("effect\\T_\xBA\xAE\xC6\xA8\xB1\xE8.wav");  // "T_벽튕김"
  Launch(actor, 426);
  RemoveOne(actor, 442);
}

// Statuses 149 and 1056 to 1059: the local player's map darkens; off, effect 424 goes.
void DarkenWith424(CGameActor& actor, const OwnStatus& s) {
  if (IsLocalPlayer(actor)) SetDarkening(s.on);
  if (!s.on) RemoveEvery(actor, 424);
}

// Status 160: the local player's map darkens.
void Darken(CGameActor& actor, const OwnStatus& s) {
  if (IsLocalPlayer(actor)) SetDarkening(s.on);
}

// Status 152: the local player's blindness of a level 2 to 11.
void Blindness(CGameActor& actor, const OwnStatus& s) {
  if (IsLocalPlayer(actor) && s.value >= 2 && s.value <= 11) statusvisual::ShowBlindness(actor, 473 + s.value);
}

// Status 277 to 281: the raised value's line over the head, and effect 456.
void RaisedValue(CGameActor& actor, const OwnStatus& s) {
  static constexpr const char* kTexts[] = {"FLEE UP!", "ATK UP!", "HP UP!", "SP UP!", "DEX UP!"};
  actor.HandleMessage(nullptr, kActorMsgShowChat, reinterpret_cast<intptr_t>(kTexts[s.status - 277]), 0, 0, 0);
  Launch(actor, 456);
}

// Status 339: on with a value outside 1 to 10 changes nothing; off deletes the twenty.
void ClassVariant(CGameActor& actor, const OwnStatus& s) {
  if (!s.on || (s.value >= 1 && s.value <= 10)) statusvisual::ShowClassVariant(actor, s.on ? s.value : 0);
}

// Status 350: effect 833 with its first vector.
void Effect833(CGameActor& actor, const OwnStatus& s) {
  // The vector stays valid for as long as the effect keeps the message.
  static const CVec3 kFirstVector{2.0f, 0.0f, 0.0f};
  RemoveEvery(actor, 833);
  if (!s.on) return;
  if (CKesEffect* effect = Launch(actor, 833)) {
    effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&kFirstVector), 0, 0, 0);
  }
}

// Status 360: effect 744, and no gauge while on.
void Effect744(CGameActor& actor, const OwnStatus& s) {
  ReplaceEach(actor, {744}, s.on);
  actor.m_gaugeSwitch = s.on ? 0 : 1;
}

// Statuses 363 to 367: the five balls.
void TetraBall(CGameActor& actor, const OwnStatus& s) { actor.SetTetraBall(s.status - 363, s.on ? 1 : 0, s.value); }

// Status 394: effect 809, with 819 stopped beside every copy that goes.
void Effect809(CGameActor& actor, const OwnStatus& s) {
  while (actor.HasEffect(809)) {
    const bool removed = StopOne(actor, 809);
    StopOne(actor, 819);
    if (!removed) break;
  }
  if (s.on) Launch(actor, 809);
}

// Statuses 416 and 417: frozen and greyed while on.
void GreyAndFrozen(CGameActor& actor, const OwnStatus& s) {
  const int level = s.on ? 0x40 : 0xFF;
  actor.m_isMotionFrozen = s.on ? 1 : 0;
  actor.m_isColorLocked = 0;
  actor.SetArgb(-1, level, level, level);
  actor.m_isColorLocked = s.on ? 1 : 0;
}

// Status 422: every copy of effect 823 goes; a monster shows none of its own.
void Manhole(CGameActor& actor, const OwnStatus& s) {
  RemoveEvery(actor, 823);
  if (!s.on) return;
  actor.PlaySoundAtActor("effect\\manhole.wav");
  if (!CGameActor::IsMonsterJob(actor.GetSpriteJob())) Launch(actor, 823);
}

// Statuses 434, 439, 441 and 451: their effect stopped, launched again when the message's value is 1.
void EffectOnValueOne(CGameActor& actor, const OwnStatus& s) {
  const int32_t effect = s.status == 434 ? 879 : s.status == 439 ? 865 : s.status == 441 ? 867 : 871;
  actor.StopEffect(effect, false);
  if (s.a2 == 1) Launch(actor, effect);
}

// Status 435: the sleep mark.
void Sleep(CGameActor& actor, const OwnStatus& s) {
  actor.HandleMessage(nullptr, s.on ? kActorMsgSleepOn : kActorMsgSleepOff, 0, 0, 0, 0);
}

// Status 571 (the effect manager's CreateLightningOnActor): nothing when the value skips it;
// otherwise the attached status effects go, and on makes the lightning (kind 200) at the actor.
void Lightning(CGameActor& actor, const OwnStatus& s) {
  if (s.value != 0) return;
  actor.ResetAttachedEffects();
  if (!s.on) return;
  if (CEffect* lightning = MakeClass(actor, 200, true)) lightning->SetColor(0xFF5050FF);
}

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

// Status 613: baby-sized while on; off, a mounted sprite job dismounts.
void BabySize(CGameActor& actor, const OwnStatus& s) {
  if (s.on) {
    actor.SetIsBaby(1);
    if (actor.m_state == kActorStateScripted25) actor.ChangeState(kActorStateStand, 1);
  } else {
    actor.SetIsBaby(0);
    Dismount(actor);
  }
  actor.SetJobSprite(actor.GetSpriteJob());
  actor.SetBodyPalette(actor.m_bodyPalette);
}

// Statuses 621, 651 and 665: the three appearance jobs; a dead actor lies again in its own look.
void AppearanceJob(CGameActor& actor, const OwnStatus& s) {
  const int32_t which = s.status == 621 ? 0 : s.status == 651 ? 1 : 2;
  if (s.on) {
    actor.SetAppearanceJob(s.value, which);
    return;
  }
  actor.SetAppearanceJob(-1, which);
  if (actor.m_state == kActorStateDead) actor.SetAction(actor.ActionForState(kActorStateDead), 4, 1);
}

// Status 646: effect 394 with its parameters.
void Effect394(CGameActor& actor, const OwnStatus& s) {
  RemoveEvery(actor, 394);
  if (!s.on) return;
  if (CKesEffect* effect = Launch(actor, 394)) {
    const uint32_t params[4] = {180, 180, static_cast<uint32_t>(-1), 0};
    effect->HandleMessage(nullptr, kObjectMsgEffectParams, reinterpret_cast<intptr_t>(params), 0, 0, 0);
  }
}

// Status 659: the class effect 1005 and effect 963. The class's animation kind (SetStrKind 10)
// belongs to a class not built: the kind makes it with its own.
void Effects659(CGameActor& actor, const OwnStatus& s) {
  DeleteClass(actor, 1005);
  if (s.on && IsRegistered(1005)) MakeClass(actor, 1005, false);
  ReplaceEach(actor, {963}, s.on);
}

// Status 673: the cart of a look; a hidden actor keeps the look and shows no cart.
void CartLook(CGameActor& actor, const OwnStatus& s) {
  if (!s.on) {
    actor.m_cartLook = 0;
    actor.HandleMessage(nullptr, kActorMsgCartOff, 0, 0, 0, 0);
    return;
  }
  if (s.value == actor.m_cartLook) return;
  actor.m_cartLook = s.value;
  const uint32_t o = actor.m_option;
  if (IsOptionBit1(o) || IsOptionBit2(o) || IsOptionBit6(o)) return;
  actor.HandleMessage(nullptr, kActorMsgCartOff, 0, 0, 0, 0);
  actor.HandleMessage(nullptr, kActorMsgCartOn, 0, 0, 0, 0);
}

// Status 730: three copies of effect 1040.
void Effect1040(CGameActor& actor, const OwnStatus& s) {
  RemoveEvery(actor, 1040);
  if (!s.on) return;
  for (int i = 0; i < 3; ++i) Launch(actor, 1040);
}

// Status 755: the class effects 1075 and, unless the actor's id is excluded, 1061.
void Class1075(CGameActor& actor, const OwnStatus& s) {
  actor.StopEffect(1075, true);
  if (!s.on) return;
  const ActorViewState* context = ContextActorView();
  bool excluded = false;
  if (context) {
    for (int32_t id : context->m_effect1061ExcludedIds) excluded = excluded || id == actor.m_gid;
  }
  if (!excluded && IsRegistered(1061)) MakeClass(actor, 1061, true);
  if (IsRegistered(1075)) MakeClass(actor, 1075, true);
}

// Status 856: the sprite switch, and the names that follow it.
void SpriteSwitch(CGameActor& actor, const OwnStatus& s) {
  actor.m_spriteSwitch = s.value;
  if (IsLocalPlayer(actor)) OwnPlayer.spriteSwitch = s.value;
  actor.SetJobSprite(actor.GetSpriteJob());
  actor.UpdateImfName();
  actor.UpdateHeadPaletteName();
  actor.UpdateBodyPaletteName();
}

// Status 893: scripted state 47 while on; off, the actor stands unless a statue holds it.
void Pose47(CGameActor& actor, const OwnStatus& s) {
  if (s.on) {
    actor.ChangeState(kActorStateScripted47, 1);
  } else if (!actor.m_isStatueHeld) {
    actor.ChangeState(kActorStateStand, 1);
  }
}

// Status 933: a statue in scripted state 48, frozen, until it goes off.
void Statue(CGameActor& actor, const OwnStatus& s) {
  if (s.on) {
    actor.ChangeState(kActorStateScripted48, 1);
    actor.m_isMotionFrozen = 1;
    actor.m_isStatueHeld = 1;
    return;
  }
  StandAgain(actor);
  actor.m_isStatueHeld = 0;
}

// Status 1125: the class effect 1362 with its wave, once.
void Class1362(CGameActor& actor, const OwnStatus& s) {
  if (s.on) {
    if (HasClass(actor, 1362)) return;
    MakeClass(actor, 1362, false);
    actor.PlaySoundAtActor("effect\\s\xC6\xF7\xC0\xCC\xC1\xF0\xB9\xF6\xBD\xBA\xC5\xCD.wav");  // "s포이즌버스터"
  } else if (CEffectMgr* manager = InstanceCEffectMgr()) {
    manager->DeleteEffect(actor.m_gid, 1362);
  }
}

void Effects367And474(CGameActor& actor, const OwnStatus& s) { ReplaceEach(actor, {367, 474}, s.on); }

void Effect369(CGameActor& actor, const OwnStatus& s) {
  actor.StopEffect(369, false);
  if (s.on) Launch(actor, 369);
}

void Effect396(CGameActor& actor, const OwnStatus& s) { ReplaceEach(actor, {396}, s.on); }

// Status 121: effect 395 stopped as well.
void Effects395And396(CGameActor& actor, const OwnStatus& s) {
  actor.StopEffect(395, false);
  Effect396(actor, s);
}

void Launch546(CGameActor& actor, const OwnStatus& s) {
  if (s.on) Launch(actor, 546);
}

void Effects418And544(CGameActor& actor, const OwnStatus& s) { ReplaceEach(actor, {418, 544}, s.on); }

// Status 264: the local player's screen flashes.
void ScreenFlash(CGameActor& actor, const OwnStatus&) {
  if (IsLocalPlayer(actor)) SetScreenEffect(kScreenFlash, 1);
}

void Effect909(CGameActor& actor, const OwnStatus& s) {
  if (s.on && !actor.HasEffect(909)) Launch(actor, 909);
}

void HideName(CGameActor& actor, const OwnStatus& s) { actor.m_hideNameMode = s.on ? 1 : 0; }

// Status 696: the clan emblem of the second value.
void ClanEmblem(CGameActor& actor, const OwnStatus& s) { actor.SetClanMembership(s.value2 != 0 ? 1 : 0, s.value2); }

void Tint(CGameActor& actor, const OwnStatus& s) {
  if (s.on) actor.HandleMessage(nullptr, kActorMsgTintOn, 50, 150, 255, 0);
}

void Class1056(CGameActor& actor, const OwnStatus& s) {
  actor.StopEffect(1056, true);
  if (s.on && IsRegistered(1056)) MakeClass(actor, 1056, true);
}

void Class1076(CGameActor& actor, const OwnStatus&) { MakeClass(actor, 1076, true); }

// Status 757: the class effect 1074 in place of 1061.
void Class1074(CGameActor& actor, const OwnStatus& s) {
  if (!s.on) return;
  actor.StopEffect(1061, true);
  MakeClass(actor, 1074, true);
}

// Status 982: a doram player character's own look.
void DoramLook(CGameActor& actor, const OwnStatus& s) {
  if (auto* pc = dynamic_cast<CPc*>(&actor); pc && JobRules::IsDoramJob(actor.GetSpriteJob())) {
    pc->m_isDoramLook = s.on ? 1 : 0;
  }
}

// By status, rising.
constexpr OwnStatusRow kOwnStatusRows[] = {
    {29, &LieStill},
    {34, &TurnScreen},
    {86, &Effects86},
    {87, &ShowHeadEffects},
    {97, &Effect655},
    {103, &Effects367And474},
    {105, &Effect369},
    {121, &Effects395And396},
    {122, &Effect396},
    {133, &End442},
    {134, &WallBounce},
    {149, &DarkenWith424},
    {152, &Blindness},
    {159, &Launch546},
    {160, &Darken},
    {165, &Effects418And544},
    {166, &Effects418And544},
    {167, &Effects418And544},
    {232, &Effects418And544},
    {235, &ShowHeadEffects},
    {264, &ScreenFlash},
    {277, &RaisedValue},
    {278, &RaisedValue},
    {279, &RaisedValue},
    {280, &RaisedValue},
    {281, &RaisedValue},
    {339, &ClassVariant},
    {350, &Effect833},
    {360, &Effect744},
    {363, &TetraBall},
    {364, &TetraBall},
    {365, &TetraBall},
    {366, &TetraBall},
    {367, &TetraBall},
    {394, &Effect809},
    {405, &Effect909},
    {416, &GreyAndFrozen},
    {417, &GreyAndFrozen},
    {422, &Manhole},
    {434, &EffectOnValueOne},
    {435, &Sleep},
    {439, &EffectOnValueOne},
    {441, &EffectOnValueOne},
    {451, &EffectOnValueOne},
    {571, &Lightning},
    {613, &BabySize},
    {621, &AppearanceJob},
    {646, &Effect394},
    {651, &AppearanceJob},
    {659, &Effects659},
    {665, &AppearanceJob},
    {672, &HideName},
    {673, &CartLook},
    {696, &ClanEmblem},
    {710, &Tint},
    {722, &Class1056},
    {730, &Effect1040},
    {754, &Class1076},
    {755, &Class1075},
    {757, &Class1074},
    {856, &SpriteSwitch},
    {893, &Pose47},
    {933, &Statue},
    {982, &DoramLook},
    {1056, &DarkenWith424},
    {1057, &DarkenWith424},
    {1058, &DarkenWith424},
    {1059, &DarkenWith424},
    {1125, &Class1362},
};

constexpr bool RisesByStatus() {
  for (size_t i = 1; i < std::size(kOwnStatusRows); ++i) {
    if (kOwnStatusRows[i - 1].status >= kOwnStatusRows[i].status) return false;
  }
  return true;
}
static_assert(RisesByStatus(), "the own statuses are found by status in a rising table");

}  // namespace ownstatus

namespace statusvisual {

bool ApplyOwnStatus(CGameActor& actor, int32_t status, bool on, intptr_t a2, int32_t value, int32_t value2) {
  using ownstatus::kOwnStatusRows;
  using ownstatus::OwnStatusRow;
  const OwnStatusRow* row = std::lower_bound(std::begin(kOwnStatusRows), std::end(kOwnStatusRows), status,
                                             [](const OwnStatusRow& r, int32_t s) { return r.status < s; });
  if (row == std::end(kOwnStatusRows) || row->status != status) return false;
  row->step(actor, {status, on, a2, value, value2});
  return true;
}

}  // namespace statusvisual
