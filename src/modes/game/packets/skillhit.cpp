// Skills used on an actor (three forms) or on a ground cell: the caster (or the ground skill
// object of the caster's id) takes the record of the use, the mode shows the skill's call-out or a
// monster plays its action, and the rows of skillhitsteps.tsv add what the actors do not show
// themselves: effects, class effects, launchers, arrows and sounds.
#include <cstdint>
#include <numbers>

#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/jobrulesset.h"
#include "context/playerstate.h"
#include "context/skilloperations.h"
#include "core/shell/gamerequestids.h"
#include "core/sound/soundmgr.h"
#include "core/syslib/random.h"
#include "effects/classes/effect.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/skillhitsteps.h"
#include "modes/game/packets/skillplaces.h"
#include "network/packetids.h"
#include "world/world.h"

// Named apart: the unity build compiles the folder's files together.
namespace skillhit {

constexpr int32_t kSkillIgnoredOnPlayer = 2242;
constexpr int32_t kSkillCasterState7 = 2203;
// The psychic wave makes one pass more than its level and one more again; a level past what a
// skill has would make tens of thousands of effects from one packet.
constexpr int32_t kMaxPsychicPasses = 20;
constexpr int32_t kPsychicPassDelay = 500;
constexpr int32_t kRingFar = 10;

const PlayerState* Context() { return ContextPlayer(); }

using skillplaces::IsSimplified;

// Who used a skill: the player or a world actor, else (for the hits) a ground skill object of the
// id, which takes the record but is no caster for what follows.
struct Caster {
  CGameActor* actor = nullptr;
  CSkill* object = nullptr;
  bool isWorldActor = false;  // found in the world's actor list (not the player)
  int32_t spriteJob = -1;
};

Caster FindCaster(CGameMode& mode, uint32_t id, bool orSkillObject) {
  Caster caster;
  const CWorld* world = GameModeWorld(mode);
  const PlayerState* context = Context();
  if (!world) return caster;
  if (context && id == context->m_accountId) {
    caster.actor = world->m_player;
  } else {
    caster.actor = world->FindActor(static_cast<int32_t>(id));
    caster.isWorldActor = caster.actor != nullptr;
  }
  if (!caster.actor && orSkillObject) caster.object = world->FindSkill(id);
  if (caster.actor) caster.spriteJob = caster.actor->GetSpriteJob();
  return caster;
}

CGameActor* FindTarget(CGameMode& mode, uint32_t id) {
  const CWorld* world = GameModeWorld(mode);
  return world ? world->FindActorOrPlayer(static_cast<int32_t>(id)) : nullptr;
}

void SendRecord(const Caster& caster, int message, const void* record) {
  CGameObject* receiver = caster.actor ? static_cast<CGameObject*>(caster.actor) : caster.object;
  if (receiver) receiver->HandleMessage(nullptr, message, reinterpret_cast<intptr_t>(record), 0, 0, 0);
}

bool IsMonsterCaster(const Caster& caster) { return caster.actor && JobRules::IsMonster(caster.actor); }

// The monster's action for the skill; the hits on actors play it on a world actor.
void MonsterAction(const Caster& caster, int32_t skill, bool play) {
  if (!HasClientContext()) return;
  int32_t action = -1, loopType = 0;
  ContextGetMonsterActionInfo(ContextGetJobName(caster.spriteJob, -1), skill, action, loopType);
  if (play && action != -1 && caster.isWorldActor) caster.actor->SetAction(action * 8 - 8, 1, loopType == 0 ? 1 : 0);
}

void SkillUsed(CGameMode& mode, const Caster& caster, int32_t skill, int32_t level) {
  SendGameModeMsg(mode, kReqSkillShout, skill, reinterpret_cast<intptr_t>(caster.actor), level, 0);
}

// ---- the steps ----
struct StepPlace {
  CGameMode& mode;
  CGameActor* caster;
  CGameActor* target;
  int32_t hitCount;
  CVec3 cell;  // the ground cell's world position (ground skills)
  int32_t cellX, cellY;
  int32_t level;
};

CGameActor* ObjectOf(const StepPlace& place, SkillStepOn on) {
  return on == SkillStepOn::kCaster ? place.caster : on == SkillStepOn::kTarget ? place.target : nullptr;
}

void Launch(CGameActor* on, int32_t effectId) {
  if (on) on->LaunchEffect(effectId, CVec3(), 0.0f);
}

// A class effect of the kind with the actor (or none) as master at the position, handed the value
// unless there is none.
CEffect* CreateKind(CGameActor* master, int32_t kind, const CVec3& position, int32_t value) {
  CEffectMgr* effects = InstanceCEffectMgr();
  if (!effects) return nullptr;
  CEffect* effect = effects->CreateEffect(master ? master->m_gid : 0, kind, position, 0, CEffect::kNoParam, false);
  if (!effect) return nullptr;
  if (value != kSkillStepNoValue) effect->SetStartDelay(value);
  return effect;
}

void PlayWave(const char* wave) {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(wave, 0, 0, 0, 250, 40, 1.0f);
}

using skillplaces::CellPosition;
using skillplaces::FacingQuarter;

void Facing(const StepPlace& place, const SkillHitStep& row) {
  if (!place.caster) return;
  int32_t kind = row.values[0] + FacingQuarter(place.caster->m_direction + GameModeViewRotation(place.mode));
  if (IsSimplified()) kind += row.values[1];
  const CEffectMgr* effects = InstanceCEffectMgr();
  if (effects && effects->FindEffect(place.caster->m_gid, kind)) return;
  CreateKind(place.caster, kind, CVec3(), row.values[2]);
}

void Scatter(const StepPlace& place, int32_t firstKind) {
  const float step = static_cast<float>(Rand() % 5 + 8) * 10.0f;
  for (int i = 0; i < 3; ++i) {
    const float radius = static_cast<float>(Rand() % 10) + 5.0f;
    CMatrix turn;
    turn.MakeYRotation(static_cast<float>(i) * step * std::numbers::pi_v<float> / 180.0f);
    const CVec3 offset = turn.Rotate(CVec3{radius, 0, 0});
    const CVec3& at = place.target->m_pos;
    CreateKind(nullptr, firstKind + Rand() % 3, CVec3{at.x + offset.x, at.y + offset.y, at.z + offset.z},
               kSkillStepNoValue);
  }
}

void Ring(const StepPlace& place, int32_t kindA, int32_t kindB) {
  for (int32_t value = 90; value <= 360; value += 90) {
    int32_t dx = Rand() % 3 * 5, dz = Rand() % 3 * 5;
    const int32_t quarter = Rand() % 4;
    if (dx == kRingFar && dz == kRingFar) {
      if (Rand() % 2 == 0) {
        dx = 5;
      } else {
        dz = 5;
      }
    }
    if (quarter == 0 || quarter == 2) dx = -dx;
    if (quarter == 1 || quarter == 2) dz = -dz;
    const CVec3& t = place.target->m_pos;
    const CVec3 at{t.x + static_cast<float>(dx), t.y, t.z + static_cast<float>(dz)};
    CreateKind(nullptr, kindA, at, value);
    CreateKind(nullptr, kindB, at, value);
  }
  CreateKind(place.target, kindA, CVec3(), kSkillStepNoValue);
  CreateKind(place.target, kindB, CVec3(), kSkillStepNoValue);
}

void Arrows(const StepPlace& place, float value) {
  if (!place.caster) return;
  static constexpr int32_t kAround[8][2] = {{1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};
  const CVec3 from = place.caster->m_pos;
  GameModeCreateArrowEffect2(place.mode, from, from, value);
  for (const auto& d : kAround) {
    GameModeCreateArrowEffect2(place.mode, from, CellPosition(place.mode, place.cellX + d[0], place.cellY + d[1]),
                               value);
  }
}

void Psychic(const StepPlace& place, int32_t kindA, int32_t kindB) {
  // Levels up to -2 make no pass; more than 20 are not made.
  const int32_t passes = place.level + 2 > kMaxPsychicPasses ? kMaxPsychicPasses : place.level + 2;
  for (int32_t k = 0; k < passes; ++k) {
    CreateKind(nullptr, kindA, place.cell, kPsychicPassDelay * k);
    CreateKind(nullptr, kindB, place.cell, kPsychicPassDelay * k);
  }
}

bool RowApplies(const SkillHitStep& row) {
  switch (row.variant) {
    case SkillStepVariant::kNormal: return !IsSimplified();
    case SkillStepVariant::kSimplified: return IsSimplified();
    default: return true;
  }
}

// One row; false when the skill's later rows are not to run.
bool RunStep(const StepPlace& place, const SkillHitStep& row) {
  CGameActor* on = ObjectOf(place, row.on);
  const int32_t* v = row.values;
  switch (row.step) {
    case SkillStep::kEffect: Launch(on, v[0]); break;
    case SkillStep::kEffectIfDistinct:
      if (place.caster != place.target) Launch(on, v[0]);
      break;
    case SkillStep::kEffectIfPlayer:
      if (on && on->IsPlayer()) Launch(on, v[0]);
      break;
    case SkillStep::kEffectAtCount:
      if (place.hitCount == v[1]) Launch(on, v[0]);
      break;
    case SkillStep::kState:
      if (on) on->ChangeState(v[0], 1);
      break;
    case SkillStep::kKind:
      if (on) CreateKind(on, v[0], CVec3(), v[1]);
      break;
    case SkillStep::kFacing: Facing(place, row); break;
    case SkillStep::kFacingKind:
      if (place.caster && on) CreateKind(on, v[0], CVec3(), v[1]);
      break;
    case SkillStep::kScatter:
      if (on) Scatter(place, v[0]);
      break;
    case SkillStep::kRing:
      if (on) Ring(place, v[0], v[1]);
      break;
    case SkillStep::kSound: PlayWave(row.text); break;
    case SkillStep::kLauncher: {
      const int32_t count = v[2] == kSkillStepNoValue ? 1 : v[2];
      for (int32_t i = 0; i < count; ++i) GameModeCreateEffectLauncher(place.mode, place.cell, v[0], v[1], 0);
      break;
    }
    case SkillStep::kArrows: Arrows(place, static_cast<float>(v[0])); break;
    case SkillStep::kPsychic: Psychic(place, v[0], v[1]); break;
    case SkillStep::kEffectAtCell: {
      CKesEffect* effect = on ? on->LaunchEffect(v[0], CVec3(), 0.0f) : nullptr;
      if (!effect) return false;
      // A scripted effect takes its start vector by address.
      effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&place.cell), 0, 0, 0);
      break;
    }
    case SkillStep::kShake: SendGameModeMsg(place.mode, kReqCameraShake, 0, 0, 0, 0); break;
    case SkillStep::kKindAtCaster:
      if (on) CreateKind(on, v[0], on->m_pos, kSkillStepNoValue);
      break;
  }
  return true;
}

void RunTable(const StepPlace& place, char table, int32_t skill) {
  for (const SkillHitStep& row : SkillHitStepsOf(table, skill)) {
    if (RowApplies(row) && !RunStep(place, row)) return;
  }
}

// ---- 0x0114, 0x0115, 0x01DE ----
struct SkillHitFields {
  int32_t skill;
  uint32_t casterId, targetId;
  uint32_t tick, casterDelay, targetDelay;
  int32_t damage, level, count;
  uint8_t hitType;
  int32_t cellX, cellY;  // -1 for the forms without a cell
};

SkillRecord RecordOf(const SkillHitFields& f) {
  return SkillRecord{
      f.skill, f.damage, f.hitType, static_cast<int32_t>(f.targetId),    static_cast<int32_t>(f.tick),       f.level,
      f.count, f.cellX,  f.cellY,   static_cast<int32_t>(f.casterDelay), static_cast<int32_t>(f.targetDelay)};
}

// The short forms: the record, then the monster's action (played by 0x0114 only) or the call-out.
void ShortSkillHit(CGameMode& mode, const SkillHitFields& fields, bool playAction) {
  const Caster caster = FindCaster(mode, fields.casterId, true);
  const SkillRecord record = RecordOf(fields);
  SendRecord(caster, kActorMsgSkillOnActor, &record);
  if (IsMonsterCaster(caster)) {
    MonsterAction(caster, fields.skill, playAction);
  } else {
    SkillUsed(mode, caster, fields.skill, fields.level);
  }
}

void HandleSkillHitV1(CGameMode& mode, const PacketView& p) {
  ShortSkillHit(mode,
                {p.U16(2), p.U32(4), p.U32(8), p.U32(12), p.U32(16), p.U32(20), p.I16(24), p.I16(26), p.I16(28),
                 p.U8(30), -1, -1},
                true);
}

void HandleSkillHitAtCell(CGameMode& mode, const PacketView& p) {
  ShortSkillHit(mode,
                {p.U16(2), p.U32(4), p.U32(8), p.U32(12), p.U32(16), p.U32(20), p.I16(28), p.I16(30), p.I16(32),
                 p.U8(34), p.I16(24), p.I16(26)},
                false);
}

void HandleSkillHit(CGameMode& mode, const PacketView& p) {
  const SkillHitFields f{p.U16(2),  p.U32(4),  p.U32(8),  p.U32(12), p.U32(16), p.U32(20),
                         p.I32(24), p.I16(28), p.I16(30), p.U8(32),  -1,        -1};
  const PlayerState* context = Context();
  if (f.skill == kSkillIgnoredOnPlayer && context && f.targetId == context->m_accountId) return;
  CGameActor* target = FindTarget(mode, f.targetId);
  const Caster caster = FindCaster(mode, f.casterId, true);
  const SkillRecord record = RecordOf(f);
  SendRecord(caster, kActorMsgSkillOnActor, &record);
  const StepPlace place{mode, caster.actor, target, f.count, CVec3(), -1, -1, f.level};
  if (caster.actor && target) RunTable(place, 'A', f.skill);
  if (caster.actor && f.skill == kSkillCasterState7) caster.actor->ChangeState(kActorStateAttackVariant, 1);
  if (target) RunTable(place, 'B', f.skill);
  if (IsMonsterCaster(caster)) {
    MonsterAction(caster, f.skill, true);
  } else {
    SkillUsed(mode, caster, f.skill, f.level);
  }
}

// ---- 0x0117 ----
void HandleGroundSkillUsed(CGameMode& mode, const PacketView& p) {
  const int32_t skill = p.U16(2);
  const int32_t level = p.I16(8);
  const int32_t cellX = p.I16(10), cellY = p.I16(12);
  const Caster caster = FindCaster(mode, p.U32(4), false);
  GroundSkillRecord record{skill, static_cast<int32_t>(p.U32(14)), cellX, cellY, level};
  SendRecord(caster, kActorMsgSkillOnCell, &record);
  const StepPlace place{mode, caster.actor, nullptr, 0, CellPosition(mode, cellX, cellY), cellX, cellY, level};
  if (IsMonsterCaster(caster)) {
    MonsterAction(caster, skill, false);
    RunTable(place, 'M', skill);
    return;
  }
  SkillUsed(mode, caster, skill, level);
  RunTable(place, 'G', skill);
}

}  // namespace skillhit

REGISTER_PACKET_HANDLER(kPacketSkillHitV1, skillhit::HandleSkillHitV1);
REGISTER_PACKET_HANDLER(kPacketSkillHitAtCell, skillhit::HandleSkillHitAtCell);
REGISTER_PACKET_HANDLER(kPacketSkillHit, skillhit::HandleSkillHit);
REGISTER_PACKET_HANDLER(kPacketGroundSkillUsed, skillhit::HandleGroundSkillUsed);
