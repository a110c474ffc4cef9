// A skill used by an actor on an actor, a cell or a ground skill object, in its two widths: the
// source's motion and the mode's announcement, the source turned toward what it aimed at and, when
// the use succeeded, the skill's row of skilluserows.tsv (or the skill-effect tables' caster
// effects for a skill without one).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

#include "actors/abletomakeeffect.h"
#include "actors/actoreffectview.h"
#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/appearancequeries.h"
#include "context/companionstate.h"
#include "context/contextaccess.h"
#include "context/instantvar.h"
#include "context/interfacestate.h"
#include "context/jobrulesset.h"
#include "context/playerstate.h"
#include "context/skilloperations.h"
#include "core/config/clientinfo.h"
#include "core/math3d.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "core/syslib/random.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "effects/classes/effect.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/rollingcutter.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/skilluserows.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "resources/attrres.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

// Named apart: the unity build compiles the folder's files together.
namespace skilluse {

CClientContext* Context() { return InstanceCClientContext(); }

struct SkillUse {
  int32_t skill;
  int32_t level;
  uint32_t targetId;
  uint32_t sourceId;
  uint8_t result;
};

bool IsOwn(uint32_t id) {
  const PlayerState* context = ContextPlayer();
  return context && id == context->m_accountId;
}

CGameActor* ActorOf(CGameMode& mode, uint32_t id) {
  CWorld* world = GameModeWorld(mode);
  if (!world) return nullptr;
  return IsOwn(id) ? world->m_player : world->FindActor(static_cast<int32_t>(id));
}

// ---- motion, announcement and facing ----
constexpr int32_t kSkillStateFirst = 249;
constexpr int32_t kSkillStateSecond = 8220;
constexpr int32_t kSkillAlwaysMonsterAction = 9;
constexpr int32_t kSkillAnnouncesTargetA = 334;
constexpr int32_t kSkillAnnouncesTargetB = 335;
constexpr int kStateSkillPose = 2;
constexpr int kStateStand = 1;
constexpr int kStateStandInSkill = 7;
constexpr int32_t kNoMotionSkills[] = {263, 272, 273, 371, 2327, 2328, 2329, 2579};
constexpr int32_t kGroundFacingSkills[] = {12, 18, 21, 70, 79, 83, 85, 89, 110, 478, 723, 733, 769, 5006, 5028, 5042};
constexpr int32_t kSkillGroundObjectA = 124;
constexpr int32_t kSkillGroundObjectB = 131;
constexpr int32_t kSkillHomunculusRest = 244;

template <size_t N>
bool IsOneOf(const int32_t (&list)[N], int32_t skill) {
  return std::find(std::begin(list), std::end(list), skill) != std::end(list);
}

void SourceMotion(CGameMode& mode, CGameActor& source, const SkillUse& use) {
  CClientContext* context = Context();
  if (use.skill == kSkillStateFirst || use.skill == kSkillStateSecond) source.ChangeState(kStateSkillPose, 1);
  const bool monster = JobRules::IsMonster(&source);
  int32_t action = -1;
  if (monster || use.skill == kSkillAlwaysMonsterAction) {
    int32_t loopType = 0;
    if (context) {
      ContextGetMonsterActionInfo(ContextGetJobName(source.GetSpriteJob(), -1), use.skill, action, loopType);
    }
    if (action != -1) source.SetAction(action * 8 - 8, 1, loopType == 0 ? 1 : 0);
    if (monster) SendGameModeMsg(mode, kReqSkillShout, use.skill, reinterpret_cast<intptr_t>(&source), use.level, 0);
  } else {
    const bool announcesTarget = use.skill == kSkillAnnouncesTargetA || use.skill == kSkillAnnouncesTargetB;
    const intptr_t third = announcesTarget ? static_cast<intptr_t>(use.targetId) : use.level;
    SendGameModeMsg(mode, kReqSkillShout, use.skill, reinterpret_cast<intptr_t>(&source), third, 0);
  }
  if (action != -1 || IsOneOf(kNoMotionSkills, use.skill) || !context) return;
  int32_t effect = 0, state = 0;
  ContextGetSkillActionType(use.skill, effect, state);
  if (state == kStateStand && source.m_state != kStateStand) state = kStateStandInSkill;
  source.ChangeState(state, 1);
}

void CloseHomunculusWindows() {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->CloseWindowById(kWindowIdHomunInfo);
    windows->CloseWindowById(kWindowIdHomunSkillList);
  }
  if (CompanionState* context = ContextCompanions()) {
    context->ResetHomunCounters();
    // The homunculus rests: it is no longer out, as when it dies.
    context->m_homunActive = 0;
  }
}

// A packed cell (x in the high half, y in the low one) off the ground's grid gives no point.
bool CellPoint(CGameMode& mode, uint32_t packed, float& x, float& z) {
  const int32_t cx = static_cast<int32_t>(packed >> 16);
  const int32_t cy = static_cast<int32_t>(packed & 0xFFFF);
  const CWorld* world = GameModeWorld(mode);
  const C3dAttr* attr = world ? world->m_attr : nullptr;
  if (!attr || cx >= attr->GetGridWidth() || cy >= attr->GetGridHeight()) return false;
  return GameModeCellToWorld(mode, cx, cy, x, z);
}

void Face(CGameMode& mode, CGameActor* source, CGameActor* target, const SkillUse& use) {
  if (use.skill == kSkillGroundObjectA || use.skill == kSkillGroundObjectB) {
    CWorld* world = GameModeWorld(mode);
    CSkill* ground = world ? world->FindSkill(use.targetId) : nullptr;
    if (ground && source) source->FaceToward(ground->m_pos.x, ground->m_pos.z);
    return;
  }
  if (use.skill == kSkillHomunculusRest && IsOwn(use.sourceId)) CloseHomunculusWindows();
  if (IsOneOf(kGroundFacingSkills, use.skill)) {
    float x = 0, z = 0;
    if (source && CellPoint(mode, use.targetId, x, z)) source->FaceToward(x, z);
    return;
  }
  if (source && target && source != target) source->FaceToward(target->m_pos.x, target->m_pos.z);
}

// ---- the row ----
constexpr int32_t kMaxClampedLevel = 10;
constexpr int kNumberKind = 114;
constexpr int kLineKindSkillChat = 15;
constexpr int kSoundFar = 250;
constexpr int kSoundNear = 40;
// A ground skill object carries no effect of its own: one stands at its place this long.
constexpr int32_t kGroundEffectFrames = 3000;

struct Place {
  CGameMode& mode;
  const SkillUse& use;
  CGameActor* source;
  CGameActor* target;
  CGameActor* player;
  CSkill* ground;
  int32_t clamped;
};

CAbleToMakeEffect* On(const Place& place, SkillUseOn on) {
  switch (on) {
    case SkillUseOn::kSource: return place.source;
    case SkillUseOn::kTarget: return place.target;
    case SkillUseOn::kPlayer: return place.player;
    case SkillUseOn::kGround: return nullptr;  // a ground skill object carries no scripted effect
    case SkillUseOn::kNone: return nullptr;
  }
  return nullptr;
}

int32_t ValueOf(const Place& place, int32_t value) {
  if (value == kSkillUseLevel) return place.use.level;
  if (value == kSkillUseClamped) return place.clamped;
  return value;
}

intptr_t FloatBits(float value) { return static_cast<intptr_t>(std::bit_cast<uint32_t>(value)); }

void Start(CKesEffect* effect, const CVec3& vector) {
  if (effect) effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&vector), 0, 0, 0);
}

// The start vector an aim names; false when it names an actor that is missing.
bool AimVector(const Place& place, int32_t aim, CVec3& out) {
  const auto id = [](const CGameActor* a) { return static_cast<float>(static_cast<uint32_t>(a->m_gid)); };
  switch (aim) {
    case kSkillUseAimAtTarget:
      if (!place.target) return false;
      out = place.target->m_pos;
      return true;
    case kSkillUseAimAtSource:
      if (!place.source) return false;
      out = place.source->m_pos;
      return true;
    case kSkillUseAimTargetId:
      if (!place.target) return false;
      out = CVec3{0, id(place.target), 0};
      return true;
    case kSkillUseAimSourceId:
      if (!place.source) return false;
      out = CVec3{0, id(place.source), 0};
      return true;
    case kSkillUseAimBothIds:
      out = CVec3{static_cast<float>(place.use.sourceId), static_cast<float>(place.use.targetId), 0};
      return true;
    case kSkillUseAimTwo: out = CVec3{2.0f, 0, 0}; return true;
    default: return false;
  }
}

// A number the effect manager registers is one of its class effects, made with the object as its
// master; every other number is a scripted effect of the object.
bool LaunchClassKind(const CAbleToMakeEffect& on, int32_t effectId) {
  CEffectMgr* effects = InstanceCEffectMgr();
  if (!effects || !effects->IsRegisteredKind(effectId)) return false;
  effects->CreateEffect(on.m_gid, effectId, on.m_pos, 0, CEffect::kNoParam, false);
  return true;
}

void Launch(const Place& place, CAbleToMakeEffect* on, int32_t effectId, int32_t aim) {
  if (!on) return;
  CVec3 vector;
  const bool aimed = aim != kSkillUseNoValue;
  if (aimed && !AimVector(place, aim, vector)) return;
  if (!aimed && LaunchClassKind(*on, effectId)) return;
  CKesEffect* effect = on->LaunchEffect(effectId, CVec3(), 0.0f);
  if (aimed) Start(effect, vector);
}

void Stop(CAbleToMakeEffect* on, int32_t effectId) {
  if (on) on->HandleMessage(nullptr, kEffectMsgStop, effectId, 0, 0, 0);
}

// Stops every instance; a stop that removes nothing ends the loop.
void StopAll(CAbleToMakeEffect* on, int32_t effectId) {
  while (on && on->HasEffect(effectId)) {
    const size_t before = on->m_effectList.size();
    Stop(on, effectId);
    if (on->m_effectList.size() >= before) return;
  }
}

CEffect* CreateKind(CGameActor* master, int32_t kind, const CVec3& position, int32_t parameter, int32_t sourceId = 0) {
  CEffectMgr* effects = InstanceCEffectMgr();
  return effects ? effects->CreateEffect(master ? master->m_gid : 0, kind, position, sourceId, parameter, false)
                 : nullptr;
}

// A class effect's position source: the actor its row names by id, else none.
int32_t PositionSourceOf(const Place& place, int32_t word) {
  const CGameActor* actor = word == kSkillUseAimTargetId   ? place.target
                            : word == kSkillUseAimSourceId ? place.source
                                                           : nullptr;
  return actor ? actor->m_gid : 0;
}

void PlayWave(const char* wave, const CVec3& relative) {
  if (CSoundMgr* sound = InstanceCSoundMgr()) {
    sound->PlaySound(wave, relative.x, relative.y, relative.z, kSoundFar, kSoundNear, 1.0f);
  }
}

void Sound(const Place& place, const SkillUseStep& step) {
  CVec3 relative;
  if (step.on != SkillUseOn::kNone) {
    const CAbleToMakeEffect* a = On(place, step.on);
    const CAbleToMakeEffect* b = On(place, step.from);
    if (!a || !b) return;
    relative = CVec3{a->m_pos.x - b->m_pos.x, 0, a->m_pos.z - b->m_pos.z};
  } else if (step.values[0] != kSkillUseNoValue) {
    relative = CVec3{static_cast<float>(step.values[0]), static_cast<float>(step.values[1]),
                     static_cast<float>(step.values[2])};
  }
  PlayWave(step.wave, relative);
}

int32_t BandedEffect(const int32_t (&v)[8], int32_t level) {
  if (level >= v[1]) return v[0];
  if (level >= v[3]) return v[2];
  if (level >= v[5]) return v[4];
  return v[6];
}

// The ten aimed effects of a ring, each at a random angle inside its own tenth of the circle.
void Ring(CAbleToMakeEffect& on, const SkillUseStep& step) {
  const int32_t count = step.values[2];
  const int32_t slice = 360 / count;
  for (int32_t i = 0; i < count; ++i) {
    const double degrees = slice * i + Rand() % slice;
    const double a = degrees * std::numbers::pi / 180.0;
    const float radius = static_cast<float>(step.values[1]);
    const CVec3 point{on.m_pos.x + static_cast<float>(std::cos(a)) * radius, on.m_pos.y,
                      on.m_pos.z + static_cast<float>(std::sin(a)) * radius};
    Start(on.LaunchEffect(step.values[0], CVec3(), 0.0f), point);
  }
}

// One free class effect in each quadrant around the actor, 10 to 34 units off on each axis.
void Scatter(const CAbleToMakeEffect& on, int32_t kind) {
  constexpr int32_t kSpread = 35;
  constexpr int32_t kNearest = 10;
  constexpr float kDrop = 5.0f;
  constexpr int kXSign[] = {1, 1, -1, -1};
  constexpr int kZSign[] = {1, -1, -1, 1};
  for (int i = 0; i < 4; ++i) {
    int32_t r1 = Rand() % kSpread;
    if (r1 < kNearest) r1 = kNearest;
    int32_t r2 = Rand() % kSpread;
    if (r2 < kNearest) r2 = kNearest;
    const CVec3 point{on.m_pos.x + static_cast<float>(kXSign[i] * r1), on.m_pos.y,
                      on.m_pos.z - kDrop + static_cast<float>(kZSign[i] * r2)};
    CreateKind(nullptr, kind, point, -1);
  }
}

// Nine free class effects in rows from +d to -d, each row from -d to +d. The spacing is figured
// in 64 bits and held to what a float position keeps meaningful.
void Grid(const Place& place, const CAbleToMakeEffect& on, int32_t kind) {
  constexpr int64_t kFarthest = 1 << 20;
  CEffectMgr* effects = InstanceCEffectMgr();
  if (!effects || !effects->IsRegisteredKind(kind)) return;
  const CWorld* world = GameModeWorld(place.mode);
  const int64_t cell = world && world->m_attr ? world->m_attr->GetCellSize() : 0;
  const float d = static_cast<float>(std::clamp(cell * (int64_t{place.use.level} + 2), -kFarthest, kFarthest));
  for (int r = 1; r >= -1; --r) {
    for (int c = -1; c <= 1; ++c) {
      CreateKind(nullptr, kind, CVec3{on.m_pos.x + c * d, on.m_pos.y, on.m_pos.z + r * d}, -1);
    }
  }
}

// The gauge shows level x factor ms, held to what the message's value carries.
void Gauge(const Place& place, CAbleToMakeEffect& on, const SkillUseStep& step) {
  const int64_t ms = std::clamp<int64_t>(int64_t{place.use.level} * step.values[0], 0, INT32_MAX);
  on.HandleMessage(nullptr, kActorMsgProgressBarOn, static_cast<intptr_t>(ms), 0, 0, 0);
  if (auto* actor = dynamic_cast<CGameActor*>(&on)) actor->ChangeState(step.values[1], 1);
  if (&on != place.player) on.HandleMessage(nullptr, kActorMsgProgressBarOff, 0, 0, 0, 0);
}

// The source's companion (the bird some jobs keep) flies toward the ground skill object.
void CompanionMove(const Place& place, CAbleToMakeEffect* on) {
  constexpr size_t kCompanionSlot = 0;
  auto* actor = dynamic_cast<CGameActor*>(on);
  CGameObject* companion = actor ? actor->m_linkedObjects[kCompanionSlot] : nullptr;
  if (!companion || !place.ground) return;
  companion->HandleMessage(nullptr, kObjectMsgMoveToward, reinterpret_cast<intptr_t>(&place.ground->m_pos), 0, 0, 0);
}

void ChatLine(const Place& place, const SkillUseStep& step) {
  if (!IsOwn(place.use.sourceId) || !place.target) return;
  std::string name;
  GameModeActorName(place.mode, name, static_cast<uint32_t>(place.target->m_gid));
  const std::string line = FormatMessageText(GetMsgString(step.values[0]), {name, place.use.level});
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()),
                              static_cast<uint32_t>(step.values[1]), kLineKindSkillChat, 0);
  }
}

void RunAction(const Place& place, const SkillUseStep& step) {
  CAbleToMakeEffect* on = On(place, step.on);
  const int32_t* v = step.values;
  switch (step.action) {
    case SkillUseAction::kNone: return;
    case SkillUseAction::kEffect: Launch(place, on, v[0], v[1]); return;
    case SkillUseAction::kEffectRestart:
      Stop(on, v[0]);
      Launch(place, on, v[0], kSkillUseNoValue);
      return;
    case SkillUseAction::kEffectUnless:
      if (on && !on->HasEffect(v[0])) Launch(place, on, v[0], v[1]);
      return;
    case SkillUseAction::kEffectIfPlayer:
      if (on && on == place.player) Launch(place, on, v[0], kSkillUseNoValue);
      return;
    case SkillUseAction::kStop: Stop(on, v[0]); return;
    case SkillUseAction::kStopIf:
      if (on && on->HasEffect(v[0])) Stop(on, v[0]);
      return;
    case SkillUseAction::kStopAll: StopAll(on, v[0]); return;
    case SkillUseAction::kKind:
    case SkillUseAction::kKindAt:
    case SkillUseAction::kKindFree: {
      if (step.on == SkillUseOn::kGround && place.ground) {
        CreateKind(nullptr, v[0], place.ground->m_pos, -1);
        return;
      }
      if (!on) return;
      const int32_t parameter = v[1] == kSkillUseNoValue ? -1 : ValueOf(place, v[1]);
      auto* master = step.action == SkillUseAction::kKindFree ? nullptr : dynamic_cast<CGameActor*>(on);
      const CVec3 position = step.action == SkillUseAction::kKind ? CVec3() : on->m_pos;
      CreateKind(master, v[0], position, parameter, PositionSourceOf(place, v[2]));
      return;
    }
    case SkillUseAction::kSound: Sound(place, step); return;
    case SkillUseAction::kShake: SendGameModeMsg(place.mode, kReqCameraShake, 0, 0, 0, 0); return;
    case SkillUseAction::kNumber:
      if (on)
        on->HandleMessage(nullptr, kActorMsgShowNumber, ValueOf(place, v[0]), static_cast<uint32_t>(v[1]), kNumberKind,
                          0);
      return;
    case SkillUseAction::kBanded:
      Launch(place, on, BandedEffect(step.values, place.use.level), kSkillUseNoValue);
      return;
    case SkillUseAction::kSmoke:
      if (on) on->HandleMessage(nullptr, kActorMsgSmoke, 0, 0, 0, 0);
      return;
    case SkillUseAction::kMessage:
      if (on) on->HandleMessage(nullptr, v[0], v[1] == kSkillUseNoValue ? 0 : v[1], 0, 0, 0);
      return;
    case SkillUseAction::kPose:
      if (auto* actor = dynamic_cast<CGameActor*>(on)) {
        actor->SetPoseOverride(v[0], v[1], v[2], v[3], v[4], v[5], static_cast<uint32_t>(v[6]), v[7]);
      }
      return;
    case SkillUseAction::kPosePeriod:
      if (auto* actor = dynamic_cast<CGameActor*>(on)) actor->SetPoseFramePeriod(v[0]);
      return;
    case SkillUseAction::kObjectEffect:
      if (place.source && place.target) {
        GameModeLaunchEffectOnObject(place.mode, v[0], place.source, place.target, ValueOf(place, v[1]));
      }
      return;
    case SkillUseAction::kGauge:
      if (on) Gauge(place, *on, step);
      return;
    case SkillUseAction::kAlternate:
      if (!on) return;
      if (on->HasEffect(v[1])) {
        Launch(place, on, v[2], kSkillUseNoValue);
      } else if (!on->HasEffect(v[0])) {
        Launch(place, on, v[0], kSkillUseNoValue);
      }
      return;
    case SkillUseAction::kLevelEffect:
      StopAll(on, v[0] + place.clamped);
      Launch(place, on, v[0] + place.clamped, kSkillUseNoValue);
      return;
    case SkillUseAction::kRollingCutterSpin:
      if (on) {
        ActorEffectView carrier(*on);
        StartRollingCutterSpin(carrier);
      }
      return;
    case SkillUseAction::kRing:
      if (on) Ring(*on, step);
      return;
    case SkillUseAction::kScatter:
      if (on) Scatter(*on, v[0]);
      return;
    case SkillUseAction::kGrid:
      if (on) Grid(place, *on, v[0]);
      return;
    case SkillUseAction::kChatLine: ChatLine(place, step); return;
    case SkillUseAction::kPairAimed:
      if (place.use.sourceId != 0 && place.use.targetId != 0) Launch(place, on, v[0], kSkillUseAimBothIds);
      return;
    case SkillUseAction::kEffectIfPlayerJob: {
      auto* actor = dynamic_cast<CGameActor*>(on);
      if (actor && JobRules::IsPlayerJobRange(actor->GetSpriteJob())) Launch(place, on, v[0], kSkillUseNoValue);
      return;
    }
    case SkillUseAction::kEffectIfService:
      if (ClientInfo.ServiceType == v[1]) Launch(place, on, v[0], kSkillUseNoValue);
      return;
    case SkillUseAction::kGroundEffect:
      if (place.ground) GameModeCreateEffectLauncher(place.mode, place.ground->m_pos, v[0], kGroundEffectFrames, 0);
      return;
    case SkillUseAction::kCompanionMove: CompanionMove(place, on); return;
    case SkillUseAction::kKindHeld:
      if (auto* master = dynamic_cast<CGameActor*>(on); master && place.source) {
        const int32_t source = PositionSourceOf(place, v[2]);
        if (CEffect* effect = CreateKind(master, v[0], place.source->m_pos, -1, source)) effect->SetStartDelay(v[1]);
      }
      return;
    case SkillUseAction::kEffectUnlessShown:
      if (on && !on->HasEffect(v[0])) {
        CKesEffect* effect = on->LaunchEffect(v[0], CVec3(), 0.0f);
        if (effect) {
          effect->HandleMessage(nullptr, kObjectMsgDisplayValues, v[1], v[2], reinterpret_cast<intptr_t>(&on->m_pos),
                                0);
        }
      }
      return;
  }
}

bool HasNeeded(SkillUseNeeds needs, const Place& place) {
  switch (needs) {
    case SkillUseNeeds::kSource: return place.source;
    case SkillUseNeeds::kTarget: return place.target;
    case SkillUseNeeds::kBoth: return place.source && place.target;
    case SkillUseNeeds::kNone: return true;
  }
  return true;
}

bool RunsNow(SkillUseVariant variant) {
  const InterfaceState* context = ContextInterface();
  const bool simplified = context && context->m_isMinEffect == 1;
  return variant == SkillUseVariant::kAlways || (variant == SkillUseVariant::kSimplified) == simplified;
}

void ShowResult(CGameMode& mode, CGameActor* source, CGameActor* target, const SkillUse& use) {
  const auto steps = SkillUseStepsOf(use.skill);
  int32_t clamped = std::max(use.level, 1);
  if (clamped > kMaxClampedLevel && use.skill != kSkillAlwaysMonsterAction) clamped = kMaxClampedLevel;
  if (steps.empty()) {
    CClientContext* context = Context();
    if (!context) return;
    std::optional<ActorEffectView> sourceView, targetView;
    if (source) sourceView.emplace(*source);
    if (target) targetView.emplace(*target);
    ContextPlaySkillCasterEffects(use.skill, use.level, sourceView ? &*sourceView : nullptr,
                                  targetView ? &*targetView : nullptr);
    return;
  }
  CWorld* world = GameModeWorld(mode);
  const Place place{
      mode,   use, source, target, world ? world->m_player : nullptr, world ? world->FindSkill(use.targetId) : nullptr,
      clamped};
  if (!HasNeeded(steps.front().needs, place)) return;
  for (const SkillUseStep& step : steps) {
    if (RunsNow(step.variant)) RunAction(place, step);
  }
}

void HandleSkillUseNotify(CGameMode& mode, const SkillUse& use) {
  plat::LogTrace("game: skill %d of %u on %u, level %d", use.skill, use.sourceId, use.targetId, use.level);
  CGameActor* source = ActorOf(mode, use.sourceId);
  if (source) SourceMotion(mode, *source, use);
  CGameActor* target = ActorOf(mode, use.targetId);
  Face(mode, source, target, use);
  if (use.result == 0) return;
  ShowResult(mode, source, target, use);
}

// ---- 0x011A, 0x09CB ----
void HandleSkillUse16(CGameMode& mode, const PacketView& packet) {
  HandleSkillUseNotify(mode, {packet.U16(2), packet.I16(4), packet.U32(6), packet.U32(10), packet.U8(14)});
}
void HandleSkillUse32(CGameMode& mode, const PacketView& packet) {
  HandleSkillUseNotify(mode, {packet.U16(2), packet.I32(4), packet.U32(8), packet.U32(12), packet.U8(16)});
}

}  // namespace skilluse

REGISTER_PACKET_HANDLER(kPacket011A, skilluse::HandleSkillUse16, 15);
REGISTER_PACKET_HANDLER(kPacket09CB, skilluse::HandleSkillUse32, 17);
