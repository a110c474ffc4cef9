// Skill actions (the skill family of the actor messages): a skill used on an actor or a ground-skill
// object (37) plays the user's skill motion at the speed the server gave, its action effect and hit
// effects, and queues one timed hit record per hit on the target (message 27, 130 or 133, Part
// 12.112), each landing at the frame of the user's attack; a skill used on a cell (38) turns the user
// toward the cell and puts the skill's ground effect there. SetMotionSpeed, which both use, is here.
//
// What differs per skill is data (skillactions.tsv): the sets that take another path, the first
// hits, the hit effects, the extras after the first hit and the ground effects. The few skills
// whose further hits change from hit to hit are worked out below.
#include <algorithm>
#include <cstring>
#include <optional>

#include "actors/actorcombat.h"
#include "actors/actoreffectview.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "actors/inrange.h"
#include "actors/skillactions.h"
#include "context/actorviewstate.h"
#include "context/contextaccess.h"
#include "context/jobrulesset.h"
#include "context/skilloperations.h"
#include "context/skillstate.h"
#include "core/shell/gamerequestids.h"
#include "core/sound/soundmgr.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/effectidtable.h"
#include "effects/scripted/keseffect.h"
#include "resources/actres.h"
#include "resources/attrres.h"
#include "world/world.h"

namespace {

constexpr int32_t kLauncherExtraFrames = 10;
constexpr int32_t kDefaultActionEffect = 16;
constexpr int32_t kCellPoseAction = 88;
constexpr int32_t kMaxHits = 36;

bool SkillContext() { return HasClientContext(); }

int32_t VariantSwitch() {
  const ActorViewState* context = ContextActorView();
  return context ? context->m_classEffectVariant : 0;
}

void PlayWave(const char* wave, float x, float y, float z) {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(wave, x, y, z, 250, 40, 1.0f);
}

void AimEffect(CKesEffect* effect, const CVec3& at) {
  CVec3 point = at;
  if (effect) effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&point), 0, 0, 0);
}

// What the conditions of a step test.
struct StepScene {
  int32_t level = 0;
  bool doram = false;
  bool otherTarget = false;
  const CGameActor* user = nullptr;
  // The effects the user carried before the steps began (kLacks).
  bool Lacks(int32_t effect) const { return user && !user->HasEffect(effect); }
};

bool Applies(const SkillStepRow& step, const StepScene& scene, const std::vector<bool>& lacked, size_t index) {
  switch (step.when) {
    case SkillWhen::kAlways: return true;
    case SkillWhen::kVariant: return VariantSwitch() != 0;
    case SkillWhen::kNoVariant: return VariantSwitch() == 0;
    case SkillWhen::kVariant1: return VariantSwitch() == 1;
    case SkillWhen::kNotVariant1: return VariantSwitch() != 1;
    case SkillWhen::kLevel: return scene.level >= step.low && scene.level <= step.high;
    case SkillWhen::kDoram: return scene.doram;
    case SkillWhen::kNotDoram: return !scene.doram;
    case SkillWhen::kLacks: return lacked[index];
    case SkillWhen::kOtherTarget: return scene.otherTarget;
  }
  return false;
}

// The lacked-effect conditions of a skill's steps, tested before any of them runs.
std::vector<bool> LackedBefore(std::span<const SkillStepRow> steps, const StepScene& scene) {
  std::vector<bool> lacked(steps.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].when == SkillWhen::kLacks) lacked[i] = scene.Lacks(steps[i].low);
  }
  return lacked;
}

// The skill steps of one actor.
class SkillSteps {
 public:
  explicit SkillSteps(CGameActor& self) : m_self(self), m_world(ActorHooks.world()) {}

  void OnActor(const SkillRecord& r);
  void OnCell(const GroundSkillRecord& g);

 private:
  void Extras(int32_t skill, CGameActor* target, const CVec3& targetPos);
  void FurtherHits(int32_t skill, int32_t n, int32_t damage, HitRecord h, CGameObject* target);
  void Ground(int32_t skill, int32_t level, const CVec3& point);
  void Launch(int32_t effectId, const CVec3& point, int32_t durationOf, int32_t frames);

  CGameActor& m_self;
  CWorld* m_world;
};

void SkillSteps::OnActor(const SkillRecord& r) {
  const bool context = SkillContext();
  const int32_t skill = r.skill;
  const int32_t count = r.count >= 1 && r.count <= kMaxHits ? r.count : 1;
  const int32_t total = skill == 56 ? count : r.level;
  const int32_t d = r.damage / count;
  m_self.m_targetGid = r.targetId;
  CGameActor* targetActor = m_world ? m_world->FindActorOrPlayer(r.targetId) : nullptr;
  CSkill* targetSkill = !targetActor && m_world ? m_world->FindSkill(static_cast<uint32_t>(r.targetId)) : nullptr;
  CGameObject* target = targetActor ? static_cast<CGameObject*>(targetActor) : targetSkill;
  CVec3 p;
  if (targetActor) {
    p = targetActor->m_pos;
    CGameObject* follower = nullptr;
    if (IsSkillInSet(SkillSet::kAimBird, skill)) follower = m_self.m_linkedObjects[0];
    if (IsSkillInSet(SkillSet::kAimSlot1, skill)) follower = m_self.m_linkedObjects[1];
    if (follower) follower->HandleMessage(&m_self, kObjectMsgMoveToward, reinterpret_cast<intptr_t>(&p), 0, 0, 0);
  } else if (targetSkill) {
    p = targetSkill->m_pos;
  }
  int32_t type = r.actionType;
  const int32_t n = type == 8 || type == 9 || type == 13 ? count : 1;
  if (skill == 2288) m_self.SetSkipArrow(1);
  if (type < 4 || type > 14 || type == 7 || type == 10 || type == 11 || type == 12) return;

  ActorEffectView userView(m_self);
  std::optional<ActorEffectView> targetView;
  if (targetActor) targetView.emplace(*targetActor);
  auto playHitEffects = [&] {
    if (context) ContextPlaySkillHitEffects(skill, n, &userView, targetView ? &*targetView : nullptr);
  };
  auto hitRecord = [&](int32_t msg, uint32_t delay, int32_t effect1, int32_t effect2) {
    HitRecord h{};
    h.targetId = m_self.m_targetGid;
    h.msg = msg;
    h.damage = d;
    h.hitTime = ActorNow() + delay;
    h.attackerId = m_self.m_gid;
    h.cellX = r.cellX;
    h.cellY = r.cellY;
    h.effect1 = effect1;
    h.effect2 = effect2;
    h.total = total;
    h.attackedFactor = static_cast<float>(r.attackedMotion) / 288.0f;
    h.blue = 0;
    return h;
  };
  if (type == 5 || type == 14) {
    playHitEffects();
    if (target && !IsSkillInSet(SkillSet::kQueuedNormally, skill)) {
      const int32_t delay = MotionTruncMs(m_self.m_attackMotion * m_self.m_motionSpeed * 24);
      const HitRecord h =
          hitRecord(type == 5 ? kActorMsgSkillHit : kActorMsgSkillHitNoFlinch, static_cast<uint32_t>(delay), -1, -1);
      target->HandleMessage(&m_self, kActorMsgQueueHit, reinterpret_cast<intptr_t>(&h), 0, 0, 0);
      return;
    }
    if (!target && IsSkillInSet(type == 5 ? SkillSet::kType5EndsAlone : SkillSet::kType14EndsAlone, skill)) return;
  }
  int32_t actionEffect = kDefaultActionEffect, state = kActorStateAttackVariant;
  if (context) ContextGetSkillActionType(skill, actionEffect, state);
  if (!IsSkillInSet(SkillSet::kKeepMotionSpeed, skill)) m_self.SetMotionSpeed(r.attackMotion);
  if (!IsSkillInSet(SkillSet::kKeepState, skill)) m_self.ChangeState(state, 1);
  if (SkillShowsActionEffect(skill) && total != -2) {
    if (CKesEffect* e = m_self.LaunchEffect(actionEffect, {}, 0)) {
      e->HandleMessage(nullptr, kObjectMsgDisplayValues, n, 0, 0, 0);
    }
  }
  if (type != 5 && type != 14) playHitEffects();
  if (target && target != &m_self) m_self.FaceToward(p.x, p.z);
  const int32_t job = m_self.GetSpriteJob();
  int32_t delay = MotionTruncMs(m_self.m_attackMotion * m_self.m_motionSpeed * 24);
  if (job == 1016 || job == 1420) delay += 192;
  if (!target) return;

  const int32_t effectA = context ? ContextSkills()->GetSkillTableValueA(skill) : -1;
  int32_t effectB = context ? ContextSkills()->GetSkillTableValueB(skill) : -1;
  if (effectB == 186 && total >= 2 && total <= 5) effectB = 185 + total;
  if (CKesEffect* e = m_self.LaunchEffect(effectA, {}, 0)) {
    e->HandleMessage(nullptr, kObjectMsgDisplayValues, n, 0, 0, 0);
    AimEffect(e, p);
  }
  int32_t effect1 = InRange(skill, 411, 472) || skill >= 493 ? -1 : 0;
  int32_t effect2 = effectB;
  if (const SkillHitEffectRow* row = FindSkillHitEffect(skill)) {
    effect1 = row->effect1;
    if (!row->keepsEffect2) effect2 = row->effect2;
  }
  if (skill == 54 && d != 0) effect1 = 152, effect2 = -1;
  if (skill == 170) type = 10;
  int32_t msg = kActorMsgSkillHit;
  switch (type) {
    case 4:
    case 9: msg = kActorMsgHitNoFlinch; break;
    case 6: msg = kActorMsgSkillHitNoFlinch; break;
    case 10: msg = kActorMsgHitMarked; break;
    case 13: msg = kActorMsgMultiHitMarked; break;
    default: break;
  }
  HitRecord h = hitRecord(msg, static_cast<uint32_t>(delay), effect1, effect2);

  // The first hit.
  int message = kActorMsgQueueHit;
  int32_t firstTotal = n == 1 ? 0 : d;
  if (const SkillFirstHitRow* first = FindSkillFirstHit(skill)) {
    h.hitTime += static_cast<uint32_t>(first->delay);
    message = first->message;
    if (first->totalIsDamage) firstTotal = d;
  }
  target->HandleMessage(&m_self, message, reinterpret_cast<intptr_t>(&h), firstTotal, 0, 0);
  h.effect2 = -1;
  Extras(skill, targetActor, p);
  if ((type == 6 || type == 8 || type == 9 || type == 13) && n > 1) FurtherHits(skill, n, d, h, target);
}

void SkillSteps::Extras(int32_t skill, CGameActor* target, const CVec3& targetPos) {
  const std::span<const SkillStepRow> steps = SkillExtraSteps(skill);
  if (steps.empty()) return;
  StepScene scene;
  scene.user = &m_self;
  scene.doram = JobRules::IsDoramJob(m_self.GetSpriteJob());
  scene.otherTarget = target != &m_self;
  const std::vector<bool> lacked = LackedBefore(steps, scene);
  const bool context = SkillContext();
  for (size_t i = 0; i < steps.size(); ++i) {
    const SkillStepRow& step = steps[i];
    if (!Applies(step, scene, lacked, i)) continue;
    const int32_t* v = step.values;
    switch (step.kind) {
      case SkillStepKind::kTicks: m_self.SetTicksPerStep(v[0]); break;
      case SkillStepKind::kPair: {
        int32_t duration = v[6];
        if (duration == kSkillScriptTime) duration = context ? ContextActorView()->ActorScriptTime(m_self.m_gid) : -1;
        m_self.StartPairSequence(v[0], v[1], v[2], v[3], v[4], v[5], static_cast<uint32_t>(duration), v[7]);
        break;
      }
      case SkillStepKind::kShake: ActorHooks.gameMessage(kReqCameraShake, 0, 0, 0, 0); break;
      case SkillStepKind::kSound: PlayWave(step.wave, 0, 0, 0); break;
      case SkillStepKind::kUser: {
        CKesEffect* e = m_self.LaunchEffect(v[0], {}, 0);
        if (v[1]) AimEffect(e, targetPos);
        break;
      }
      case SkillStepKind::kTarget:
        if (target) target->LaunchEffect(v[0], {}, 0);
        break;
      case SkillStepKind::kArrival: m_self.m_playArrivalSequence = 1; break;
      default: break;  // the ground steps
    }
  }
}

void SkillSteps::FurtherHits(int32_t skill, int32_t n, int32_t damage, HitRecord h, CGameObject* target) {
  const int message = IsSkillInSet(SkillSet::kTotalVia133, skill) ? kActorMsgQueueSkillHitTotal : kActorMsgQueueHit;
  const int32_t variant = VariantSwitch();
  for (int32_t i = 0; i + 2 <= n; ++i) {
    h.hitTime += static_cast<uint32_t>(ActorCombat.hitInterval + (skill == 56 ? 80 : 0));
    h.damage = damage;
    const int32_t runningTotal = damage * (i + 2);
    auto queuePose = [&](int32_t effect2) {
      HitRecord pose = h;
      pose.msg = kActorMsgAttackPose;
      pose.effect2 = effect2;
      m_self.HandleMessage(&m_self, kActorMsgQueueHit, reinterpret_cast<intptr_t>(&pose), 0, 0, 0);
    };
    switch (skill) {
      case 2022:
        queuePose(122);
        h.effect2 = 122;
        if (i >= 6) h.effect1 = 1;
        break;
      case 272: h.effect2 = 122; break;
      case 372: queuePose(h.effect2); break;
      case 2211: h.effect2 = variant == 1 ? -1 : 1298; break;
      case 2213:
        if (i % 2 == 1) {
          h.effect1 = -1;
        } else {
          h.effect1 = variant == 1 ? 1537 : 1416;
          h.effect2 = variant == 1 ? 1538 : 1417;
        }
        break;
      default: break;
    }
    target->HandleMessage(&m_self, message, reinterpret_cast<intptr_t>(&h), runningTotal, 0, 0);
  }
}

void SkillSteps::Launch(int32_t effectId, const CVec3& point, int32_t durationOf, int32_t frames) {
  const int32_t duration = frames >= 0 ? frames : GetEffectDuration(durationOf) + kLauncherExtraFrames;
  ActorHooks.createEffectLauncher(point, effectId, duration, 0);
}

void SkillSteps::Ground(int32_t skill, int32_t level, const CVec3& point) {
  const std::span<const SkillStepRow> steps = SkillGroundSteps(skill);
  StepScene scene;
  scene.user = &m_self;
  scene.level = level;
  const std::vector<bool> lacked = LackedBefore(steps, scene);
  for (size_t i = 0; i < steps.size(); ++i) {
    const SkillStepRow& step = steps[i];
    if (!Applies(step, scene, lacked, i)) continue;
    const int32_t* v = step.values;
    switch (step.kind) {
      case SkillStepKind::kLauncher: Launch(v[0], point, v[1], v[2]); break;
      case SkillStepKind::kClass:
        if (CEffectMgr* effects = InstanceCEffectMgr()) {
          CVec3 at = point;
          at.y += static_cast<float>(v[1]);
          effects->CreateEffect(0, v[0], at, 0, v[2] ? level : CEffect::kNoParam, false);
        }
        break;
      case SkillStepKind::kSound:
        PlayWave(step.wave, static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
        break;
      case SkillStepKind::kUser: {
        CKesEffect* e = m_self.LaunchEffect(v[0], {}, 0);
        if (v[1]) AimEffect(e, point);
        break;
      }
      case SkillStepKind::kBird:
        if (CGameObject* bird = m_self.m_linkedObjects[0]) {
          CVec3 at = point;
          bird->HandleMessage(&m_self, kObjectMsgMoveToward, reinterpret_cast<intptr_t>(&at), 0, 0, 0);
        }
        break;
      default: break;  // the extras' steps
    }
  }
}

void SkillSteps::OnCell(const GroundSkillRecord& g) {
  const bool context = SkillContext();
  int32_t actionEffect = kDefaultActionEffect, state = kActorStateAttackVariant;
  if (context) ContextGetSkillActionType(g.skill, actionEffect, state);
  CVec3 point = m_self.m_pos;
  float wx = 0, wz = 0;
  if (ActorHooks.cellToWorld(static_cast<float>(g.cellX), static_cast<float>(g.cellY), wx, wz)) {
    point.x = wx;
    point.z = wz;
    if (m_world && m_world->m_attr) point.y = m_world->m_attr->GetHeight(wx, wz);
  }
  m_self.m_targetGid = 0;
  if (IsSkillInSet(SkillSet::kCellPose, g.skill)) {
    m_self.m_curAction = kCellPoseAction;
    const CActRes* act = m_self.GetActRes();
    m_self.m_curMotion = act ? act->GetMotionCount(kCellPoseAction) - 1 : 0;
  } else {
    m_self.FaceToward(point.x, point.z);
    m_self.ChangeState(state, 1);
  }
  if (context && ContextPlaySkillGroundEffects(g.skill, point.x, point.y, point.z)) return;
  Ground(g.skill, g.level, point);
}

}  // namespace

void CGameActor::SetMotionSpeed(int32_t ms) {
  // A time of 0 or less from the server (it would divide by zero later) plays at normal speed.
  float factor = 1.0f;
  if (ms > 0) factor = static_cast<float>(std::min(ms, ActorCombat.attackSpeedCeiling)) / kNormalAttackMotion;
  if (!(factor > 0)) factor = 1.0f;
  m_speedFactor = m_attackSpeedFactor = factor;
}

intptr_t CGameActor::OnSkillMessage(CGameObject*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  if (!a1) return 0;
  SkillSteps steps(*this);
  if (message == kActorMsgSkillOnActor) {
    SkillRecord record;
    std::memcpy(&record, reinterpret_cast<const void*>(a1), sizeof record);
    steps.OnActor(record);
  } else if (message == kActorMsgSkillOnCell) {
    GroundSkillRecord record;
    std::memcpy(&record, reinterpret_cast<const void*>(a1), sizeof record);
    steps.OnCell(record);
  }
  return 0;
}
