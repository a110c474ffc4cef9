// Effects and scene objects the mode makes for the actors and the packets: an effect on an owner
// toward a target, missiles and corpses. The world's object list owns each and steps it every tick.
#include "actors/actormessages.h"
#include "actors/corpse.h"
#include "actors/gameactor.h"
#include "effects/classes/arroweffect.h"
#include "effects/classes/mandraattackeffect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/gamemode.h"
#include "world/world.h"

namespace {

// The class effect that brings a second one along.
constexpr int32_t kEffectWithCompanion = 539;
constexpr int32_t kEffectCompanion = 980;
constexpr int32_t kNoColour = -1;

bool CreateClassEffect(int32_t effectId, const CGameActor& owner, const CGameActor& target, int32_t colour) {
  CEffect* effect =
      InstanceCEffectMgr()->CreateEffect(owner.m_gid, effectId, owner.m_pos, target.m_gid, CEffect::kNoParam, false);
  if (!effect) return false;
  if (colour != kNoColour) effect->SetColor(colour);
  return true;
}

}  // namespace

bool CGameMode::LaunchEffectOnObject(int32_t effectId, CGameActor* owner, CGameActor* target, int32_t colour) {
  if (!owner || !target) return false;
  CEffectMgr* manager = InstanceCEffectMgr();
  if (manager && manager->IsRegisteredKind(effectId)) {
    if (!CreateClassEffect(effectId, *owner, *target, colour)) return false;
    if (effectId == kEffectWithCompanion) CreateClassEffect(kEffectCompanion, *owner, *target, colour);
    return true;
  }
  CKesEffect* effect = owner->LaunchEffect(effectId, CVec3{}, 0.0f);
  if (!effect) return false;
  effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&target->m_pos), 0, 0, 0);
  if (colour != kNoColour) effect->HandleMessage(nullptr, kObjectMsgDisplayValues, colour, 0, 0, 0);
  return true;
}

void CGameMode::CreateArrowEffect(const CVec3& from, int32_t targetGid, float delay, int32_t job) {
  if (targetGid == 0 || !m_world) return;
  auto* arrow = new CArrowEffect();
  m_world->m_objectList.push_back(arrow);
  arrow->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&from), targetGid,
                       reinterpret_cast<intptr_t>(&delay), job);
}

void CGameMode::CreateArrowEffect2(const CVec3& from, const CVec3& to, float delay) {
  if (!m_world) return;
  auto* arrow = new CArrowEffect();
  m_world->m_objectList.push_back(arrow);
  arrow->HandleMessage(nullptr, kObjectMsgStartSecond, reinterpret_cast<intptr_t>(&from),
                       reinterpret_cast<intptr_t>(&to), reinterpret_cast<intptr_t>(&delay), 0);
}

void CGameMode::CreateMandraAttackEffect(int32_t targetGid, int32_t job, float delay) {
  if (!m_world) return;
  auto* attack = new CMandraAttackEffect();
  m_world->m_objectList.push_back(attack);
  attack->HandleMessage(nullptr, kObjectMsgStart, targetGid, reinterpret_cast<intptr_t>(&delay), job, 0);
}

CRenderObject* CGameMode::CreateCorpse(const CVec3& position, const char* actName, const char* sprName, int32_t action,
                                       int32_t frame, float direction) {
  if (!m_world) return nullptr;
  auto* corpse = new CCorpse();
  m_world->m_objectList.push_back(corpse);
  corpse->m_pos = position;
  if (actName) corpse->SetActRes(actName);
  if (sprName) corpse->SetSprRes(sprName);
  corpse->m_baseAction = corpse->m_curAction = action;
  corpse->m_curMotion = frame;
  corpse->m_direction = direction;
  return corpse;
}
