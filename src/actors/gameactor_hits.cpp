// Attacks, hits and damage numbers (the attack family of the actor messages): an attacker's action
// (11) queues one timed hit record per hit on its target (27, 130, 133); when a record's time comes
// the target takes it back as a hit message (26, 39, 93, 94, 96, 97, 111, 129, 132, 148): the hit
// sound, the hit effects, the number over it (88, one digit record per glyph in the store of the
// hits' digits) or a sign, its flash and its flinch. Beside them the miss sign (89), the signs 92,
// 95 and 131, the target id (81) and the attack pose (108).
//
// Records arrive by address and are copied whole before they are read: a record is never read past
// its own size, and a timed record is delivered only as one of the hit messages (or the pose).
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "actors/actorcombat.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "actors/inrange.h"
#include "actors/knowntarget.h"
#include "actors/player.h"
#include "context/actorviewstate.h"
#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/idrules.h"
#include "context/interfacestate.h"
#include "context/jobrulesset.h"
#include "context/playerstate.h"
#include "core/syslib/random.h"
#include "effects/classes/effect.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "world/world.h"

ActorCombatData ActorCombat;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kBlue = 0xFF1E90FF;
constexpr uint32_t kGainColorValue = CMsgEffect::kGainColorValue;  // the digits make it a rising green

constexpr int32_t kNoNumber = -29999;
constexpr int32_t kNoSoundNoColor = -2;
constexpr int32_t kTurnEffect = 122;
constexpr int32_t kScatteredSpark = 1567;
constexpr int32_t kCastEndEffect = 131;

// The number kinds of message 88.
constexpr int32_t kNumberPlain = 14;
constexpr int32_t kNumberSmall = 16;
constexpr int32_t kNumberPerHit = 21;
constexpr int32_t kNumberTotal = 22;
constexpr int32_t kNumberGain = 0;

// The game mode's status object kinds of the signs.
constexpr int32_t kSignKind92 = 12;
constexpr int32_t kSignKind95 = 13;
constexpr int32_t kSignKind131 = 22;

constexpr int32_t kMaxShown = 999999;

// A target that is not a player character: drawn as a non-player sprite or a monster.
bool IsMonsterLike(int32_t spriteJob) { return InRange(spriteJob, 45, 999) || CGameActor::IsMonsterJob(spriteJob); }

// The attackers whose hits carry the second effect 434.
bool CarriesEffect434(int32_t job) {
  return InRange(job, 4046, 4048) || job == 4225 || job == 4226 || job == 4238 || InRange(job, 4239, 4244);
}

// The extra delay of the attack frame of a few monsters.
int32_t AttackFrameExtra(int32_t job) {
  switch (job) {
    case 1016:
    case 1420: return 192;
    case 1285:
    case 1830: return 912;
    case 1286:
    case 1287:
    case 1829: return 408;
    default: return 0;
  }
}

bool HitContext() { return HasClientContext(); }

void SendHitRecord(CGameObject* target, CGameObject* sender, int message, const HitRecord& record, int32_t a2) {
  if (target) target->HandleMessage(sender, message, reinterpret_cast<intptr_t>(&record), a2, 0, 0);
}

}  // namespace

void CGameActor::QueueHitRecord(const HitRecord& record) {
  DelayedMsg entry;
  entry.message = record.msg;
  static_assert(sizeof entry.record == sizeof record);
  std::memcpy(entry.record.data(), &record, sizeof record);
  entry.dueTime = record.hitTime;
  entry.targetGid = record.targetId;
  entry.source = record.attackerId;
  entry.value = record.damage;
  m_delayedMsgs.Push(entry);
}

namespace {

// The hits of one actor: each operation is one message of the family on it.
class HitSteps {
 public:
  // The world of the step or frame that runs (read once for it), else the hook's.
  explicit HitSteps(CGameActor& self) : m_self(self), m_world(ActorWorld()) {}

  void TakeAction(const ActionRecord& a);
  void Queue(int message, HitRecord record, int32_t total);
  void Hit(int message, HitRecord h);
  void ShowNumber(int32_t value, uint32_t color, int32_t kind);
  void ShowMissSign(uint32_t color);
  void AttachSign(int32_t kind);
  void AttackPose();
  void CheckDieAfterQueue();

 private:
  void PlayHitEffect(int32_t id, bool second, const CGameActor* attacker);
  void PlayHitSound(int message, const CGameActor* attacker);
  void Flinch(int message, float factor);
  void AttachStatusObject(CGameObject* object);

  CGameActor& m_self;
  CWorld* m_world;
};

void HitSteps::TakeAction(const ActionRecord& a) {
  m_self.m_targetGid = a.targetId;
  CGameActor* targetActor = m_world ? m_world->FindActorOrPlayer(a.targetId) : nullptr;
  CSkill* targetSkill = !targetActor && m_world ? m_world->FindSkill(static_cast<uint32_t>(a.targetId)) : nullptr;
  CGameObject* target = targetActor ? static_cast<CGameObject*>(targetActor) : targetSkill;
  float faceX = 0, faceZ = 0;
  if (targetActor) {
    faceX = targetActor->m_pos.x, faceZ = targetActor->m_pos.z;
  } else if (targetSkill) {
    faceX = targetSkill->m_pos.x, faceZ = targetSkill->m_pos.z;
  } else {
    // Away from the player, through this actor.
    const CGameActor* player = m_world ? m_world->m_player : nullptr;
    const float px = player ? player->m_pos.x : m_self.m_pos.x, pz = player ? player->m_pos.z : m_self.m_pos.z;
    faceX = 2 * m_self.m_pos.x - px;
    faceZ = 2 * m_self.m_pos.z - pz;
  }
  const int32_t type = a.actionType;
  int32_t count = a.count >= 1 && a.count <= 36 ? a.count : 1;
  if (type != 8 && type != 9 && type != 13) count = 1;
  const int32_t d = a.damage / count;
  switch (type) {
    case 1: m_self.ChangeState(kActorStatePickUp, 1); return;
    case 2: m_self.ChangeState(kActorStateSit, 1); return;
    case 3: m_self.ChangeState(kActorStateStand, 1); return;
    case 0:
    case 4:
    case 8:
    case 9:
    case 10:
    case 11:
    case 13: break;
    default: return;  // 5, 6, 7, 12 and unknown types: nothing
  }
  if (m_self.m_isCasting) {
    m_self.LaunchEffect(kCastEndEffect, {}, 0);
    m_self.m_isCasting = 0;
  }
  m_self.SetMotionSpeed(a.attackMotion);
  const bool self = a.targetId == m_self.m_gid;
  if (!self) {
    // The attack pose faces the target this action found.
    const KnownTargetScope known(m_self, a.targetId, targetActor);
    m_self.ChangeState(kActorStateAttack, 1);
  }
  m_self.FaceToward(faceX, faceZ);
  const int32_t job = m_self.GetSpriteJob();
  const int32_t delay = MotionTruncMs(m_self.m_attackMotion * m_self.m_motionSpeed * 24) + AttackFrameExtra(job);

  HitRecord h{};
  h.effect1 = -1;
  switch (type) {
    case 4:
    case 9: h.msg = kActorMsgHitNoFlinch; break;
    case 10:
      h.msg = kActorMsgHitMarked;
      h.effect1 = 1;
      break;
    case 11: h.msg = kActorMsgHitNoDamage; break;
    case 13:
      h.msg = kActorMsgMultiHitMarked;
      h.effect1 = 1;
      break;
    default: h.msg = kActorMsgHit; break;
  }
  h.effect2 = self ? kNoSoundNoColor : CarriesEffect434(job) ? 434 : 0;
  h.targetId = m_self.m_targetGid;
  h.damage = d;
  h.hitTime = ActorNow() + static_cast<uint32_t>(delay);
  h.attackerId = m_self.m_gid;
  h.cellX = a.cellX;
  h.cellY = a.cellY;
  h.total = 1;
  h.attackedFactor = static_cast<float>(a.attackedMotion) / 288.0f;
  h.blue = a.blue;
  if (!target) return;

  SendHitRecord(target, &m_self, kActorMsgQueueHit, h, count == 1 ? 0 : d);
  int32_t total = d;
  if (a.damage2 != 0 && (CGameActor::IsNpcSpriteJob(job) || job > 4000 || job == 12)) {
    // Two hands: the middle hits land half an interval after the first, the second hand's after
    // an interval and three quarters.
    const uint32_t first = h.hitTime;
    const auto interval = static_cast<uint32_t>(ActorCombat.hitInterval);
    for (int32_t i = 1; i < count; ++i) {
      total += d;
      h.hitTime = first + interval / 2;
      SendHitRecord(target, &m_self, kActorMsgQueueHit, h, total);
    }
    h.damage = a.damage2;
    h.hitTime = first + interval + interval / 4 + interval / 2;
    SendHitRecord(target, &m_self, kActorMsgQueueHit, h, count == 1 ? 0 : total + a.damage2);
    return;
  }
  for (int32_t i = 1; i < count; ++i) {
    h.hitTime += static_cast<uint32_t>(ActorCombat.hitInterval);
    total += d;
    SendHitRecord(target, &m_self, kActorMsgQueueHit, h, total);
  }
}

void HitSteps::Queue(int message, HitRecord record, int32_t total) {
  if (total != 0) {
    if (message == kActorMsgQueueHit) {
      if (record.msg != kActorMsgMultiHitMarked) record.msg = kActorMsgHitRunningTotal;
    } else {
      record.msg = message == kActorMsgQueueSkillHitBlueSign ? kActorMsgSkillHitBlueSign : kActorMsgSkillHitTotal;
    }
    record.total = total;
  }
  // Only a hit (or the attack pose a skill queues on its user) comes back from the queue.
  if (!IsHitMessage(record.msg) && record.msg != kActorMsgAttackPose) return;
  m_self.QueueHitRecord(record);
}

void HitSteps::PlayHitSound(int message, const CGameActor* attacker) {
  const bool context = HitContext();
  if (!context) return;
  const char* wave = nullptr;
  const int32_t ownJob = m_self.GetSpriteJob();
  if (message == kActorMsgSkillHit || message == kActorMsgSkillHitNoFlinch) {
    wave = ContextGetWeaponHitSoundB(-1);
  } else if (JobRules::IsPlayerJobRange(ownJob)) {
    wave = ContextGetWeaponHitSound(ownJob);
  } else {
    int32_t weapon = -1;
    if (attacker) weapon = static_cast<int32_t>(static_cast<uint32_t>(attacker->GetWeaponShield() & 0xFFFFFFFF));
    if (weapon > 1000) weapon = JobRules::GetWeaponClassNum(weapon);
    wave = ContextGetWeaponHitSoundB(weapon);
  }
  if (wave && wave[0]) m_self.PlaySoundAtActor(wave);
}

void HitSteps::PlayHitEffect(int32_t id, bool second, const CGameActor* attacker) {
  if (id < 0) return;
  if (id == kScatteredSpark) {
    CEffectMgr* effects = InstanceCEffectMgr();
    if (!effects) return;
    const int dx = Rand() % 10, dy = Rand() % 10, quadrant = Rand() % 4;
    CVec3 at = m_self.m_pos;
    at.x += quadrant < 2 ? static_cast<float>(dx) : -static_cast<float>(dx);
    at.y += quadrant % 2 == 0 ? static_cast<float>(dy) : -static_cast<float>(dy);
    if (CEffect* spark = effects->CreateEffect(0, kScatteredSpark, at, 0, CEffect::kNoParam, false)) {
      spark->SetRotation(static_cast<float>(Rand() % 360));
    }
    return;
  }
  CEffectMgr* effects = InstanceCEffectMgr();
  if (effects && effects->CreateEffect(m_self.m_gid, id, CVec3(), 0, CEffect::kNoParam, false)) return;
  CKesEffect* effect = m_self.LaunchEffect(id, {}, 0);
  if (!effect) return;
  effect->HandleMessage(nullptr, kObjectMsgDisplayValues, 1, 0, 0, 0);
  if (second && (id == 216 || id == 217) && attacker) {
    CVec3 from = attacker->m_pos;
    effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&from), 0, 0, 0);
  }
}

void HitSteps::Flinch(int message, float factor) {
  if (message == kActorMsgHitNoFlinch || message == kActorMsgSkillHitNoFlinch) return;
  if (!std::isfinite(factor)) factor = 1.0f;
  const bool playerJob = JobRules::IsPlayerJobRange(m_self.GetSpriteJob());
  if (m_self.m_state == kActorStateDead || (playerJob && m_self.m_state == kActorStateAttack)) return;
  m_self.ChangeState(kActorStateHit, 1);
  if (factor > 1.0f) {
    m_self.m_playCount = factor;
  } else {
    // A factor of 0 or less leaves the speed as it is.
    m_self.SetMotionSpeedScaled(playerJob ? m_self.m_motionSpeed * factor : factor);
  }
}

void HitSteps::Hit(int message, HitRecord h) {
  if (message == kActorMsgSkillHit || message == kActorMsgSkillHitNoFlinch) {
    m_self.m_overrideColor = h.effect2 == 198 ? 0xFF042BA4 : h.effect2 == 184 ? 0xFF505050 : kRed;
  }
  float sx = m_self.m_pos.x, sz = m_self.m_pos.z;
  if (h.cellX != -1 && h.cellY != -1) {
    float wx = 0, wz = 0;
    if (ActorHooks.cellToWorld(static_cast<float>(h.cellX), static_cast<float>(h.cellY), wx, wz)) sx = wx, sz = wz;
  }
  m_self.m_slideTo[0] = sx;
  m_self.m_slideTo[1] = sz;
  CGameActor* attacker = m_world ? m_world->FindActorOrPlayer(h.attackerId) : nullptr;
  int32_t v = message == kActorMsgHitNoDamage ? 0 : h.damage;
  bool gain = false;
  if (v < 0 && v != kNoNumber) {
    v = v == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -v;
    gain = true;
  }
  if (v != 0) {
    if (attacker && m_world && attacker == m_world->m_player) {
      m_self.m_lastPlayerDamage = v;
    } else {
      m_self.m_missSignCount = 0;
    }
    m_self.m_createTime = ActorNow();
    if (h.effect2 == kNoSoundNoColor) {
      m_self.m_useOverrideColor = 0;
    } else {
      m_self.m_useOverrideColor = 1;
      PlayHitSound(message, attacker);
    }
    PlayHitEffect(h.effect1, false, attacker);
    if (h.effect2 == kTurnEffect) {
      m_self.m_direction += 90;
      if (m_self.m_direction > 360) m_self.m_direction -= 360;
    } else if (h.effect2 != 0) {
      PlayHitEffect(h.effect2, true, attacker);
    }
    // The number, the sign before it and their colour.
    int32_t value = v, kind = kNumberPlain, sign = 0;
    uint32_t color = kRed;
    const int32_t ownJob = m_self.GetSpriteJob();
    if (gain) {
      color = kGainColorValue, kind = kNumberGain;
    } else if (message == kActorMsgHitMarked) {
      color = kYellow, kind = kNumberSmall, sign = kActorMsgSignKind12;
    } else if (IsMonsterLike(ownJob)) {
      value = h.total, kind = kNumberTotal, color = kWhite;
      switch (message) {
        case kActorMsgSkillHitBlueSign: sign = kActorMsgSignKind22; break;
        case kActorMsgHitRunningTotal:
          m_self.HandleMessage(&m_self, kActorMsgShowNumber, v, h.blue ? kBlue : kWhite, kNumberPerHit, 0);
          color = kYellow;
          break;
        case kActorMsgMultiHitMarked:
          m_self.HandleMessage(&m_self, kActorMsgSignKind12, 0, 0, 0, 0);
          m_self.HandleMessage(&m_self, kActorMsgShowNumber, v, kYellow, kNumberSmall, 0);
          color = kYellow;
          break;
        default: value = v, kind = kNumberPlain; break;
      }
    }
    if (h.blue) color = kBlue;
    if (sign) m_self.HandleMessage(&m_self, sign, 0, 0, 0, 0);
    m_self.HandleMessage(&m_self, kActorMsgShowNumber, value, color, kind, 0);
    if (!gain) Flinch(message, h.attackedFactor);
  } else if (message == kActorMsgHitNoDamage) {
    m_self.HandleMessage(&m_self, kActorMsgSignKind13, 0, 0, 0, 0);
  } else if (attacker) {
    const bool context = HitContext();
    if (IsMonsterLike(attacker->GetSpriteJob())) {
      if (m_self.IsPlayer() && context && (IdRules::HasStatusIcon(19) || IdRules::HasStatusIcon(104))) {
        m_self.HandleMessage(&m_self, kActorMsgPlayEffect336, 0, 0, 0, 0);
      } else {
        attacker->HandleMessage(&m_self, kActorMsgShowMiss, kWhite, 0, 0, 0);
      }
    } else {
      attacker->HandleMessage(&m_self, kActorMsgShowMiss, kRed, 0, 0, 0);
    }
  }
  CheckDieAfterQueue();
}

void HitSteps::CheckDieAfterQueue() {
  if (m_self.m_dieAfterQueue && m_self.QueuedMessageCount() <= 1) {
    m_self.HandleMessage(&m_self, kActorMsgDie, 0, 0, 0, 0);
  }
}

void HitSteps::AttachStatusObject(CGameObject* object) {
  if (!object) return;
  m_self.m_statusObjects.push_back(object);
  object->HandleMessage(&m_self, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
}

void HitSteps::ShowNumber(int32_t value, uint32_t color, int32_t kind) {
  const InterfaceState* context = ContextInterface();
  if (context && (context->GetMapRuleFlagA() || context->GetMapRuleFlagB()) &&
      !ContextPlayer()->IsJobSevenWithFlag(7)) {
    return;  // a convenience only: the server decides what each player is told
  }
  if (value == kNoNumber) return;
  if (m_self.IsPlayer() && context && (IdRules::HasStatusIcon(34) || IdRules::HasStatusIcon(347))) {
    value = 10000 + Rand() % 22001;
  }
  if (value < 0) value = 0;
  int32_t symbol = -1;
  if (!context || !ContextActorView()->m_abbreviateNumbers) {
    if (value > kMaxShown) value = kMaxShown;
  } else if (value >= 100000000) {
    symbol = CMsgEffect::kGlyphMillions;
    value /= 1000000;
  } else if (value >= 1000000) {
    symbol = CMsgEffect::kGlyphThousands;
    value /= 1000;
  }
  // The glyphs from the last: the symbol, then the ones digit up to the highest (at most 11).
  int32_t glyphs[12];
  int32_t n = 0;
  if (symbol >= 0) glyphs[n++] = symbol;
  do {
    glyphs[n++] = value % 10;
    value /= 10;
  } while (value > 0);
  if (!m_world) return;
  // The previous running total goes: no longer drawn, and out of the store at its next step.
  if (kind == kNumberTotal) HitMarks.EndOwnerTotal(m_self);
  HitMarks.AddNumber(m_self, glyphs, n, color, kind);
}

void HitSteps::ShowMissSign(uint32_t color) {
  const InterfaceState* context = ContextInterface();
  if (!context || !context->m_bMakeMissEffect) return;
  CGameObject* sign = ActorHooks.createMessageSign(m_self.m_pos, color, m_self.m_gid);
  if (!sign) return;
  AttachStatusObject(sign);
  ++m_self.m_missSignCount;
}

void HitSteps::AttachSign(int32_t kind) {
  AttachStatusObject(ActorHooks.createStatusObject(kind, m_self.m_pos, m_self.m_gid, 1));
}

void HitSteps::AttackPose() {
  m_self.ChangeState(kActorStateAttack, 1);
  m_self.m_attackMotion = static_cast<float>(m_self.GetAttackMotion());
  m_self.ReportStop();
  m_self.m_stateStartTime = ActorNow();
  m_self.m_curMotion = 4;
  m_self.SetMotionSpeedScaled(1.0f);
  m_self.m_curAction += m_self.GetDirection8(m_self.m_direction);
  CheckDieAfterQueue();
}

}  // namespace

intptr_t CGameActor::OnAttackMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) {
  HitSteps steps(*this);
  switch (message) {
    case kActorMsgAction:
      if (a1) {
        ActionRecord record;
        std::memcpy(&record, reinterpret_cast<const void*>(a1), sizeof record);
        steps.TakeAction(record);
      }
      break;
    case kActorMsgQueueHit:
    case kActorMsgQueueSkillHitBlueSign:
    case kActorMsgQueueSkillHitTotal:
      if (a1) {
        HitRecord record;
        std::memcpy(&record, reinterpret_cast<const void*>(a1), sizeof record);
        steps.Queue(message, record, static_cast<int32_t>(a2));
      }
      break;
    case kActorMsgSetTarget: m_targetGid = static_cast<int32_t>(a1); break;
    case kActorMsgShowNumber:
      steps.ShowNumber(static_cast<int32_t>(a1), static_cast<uint32_t>(a2), static_cast<int32_t>(a3));
      break;
    case kActorMsgShowMiss: steps.ShowMissSign(static_cast<uint32_t>(a1)); break;
    case kActorMsgSignKind12: steps.AttachSign(kSignKind92); break;
    case kActorMsgSignKind13: steps.AttachSign(kSignKind95); break;
    case kActorMsgSignKind22: steps.AttachSign(kSignKind131); break;
    case kActorMsgAttackPose: steps.AttackPose(); break;
    default:
      if (IsHitMessage(message) && a1) {
        HitRecord record;
        std::memcpy(&record, reinterpret_cast<const void*>(a1), sizeof record);
        steps.Hit(message, record);
      }
      break;
  }
  return 0;
}
