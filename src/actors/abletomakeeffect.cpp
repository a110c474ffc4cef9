#include "actors/abletomakeeffect.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "3dlib/mathtables.h"
#include "actors/actorframe.h"
#include "actors/actorhooks.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "core/crash/crashstate.h"
#include "core/lua/luabridge.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/rollingcutter.h"
#include "world/world.h"

namespace {

// Beyond this a launch angle is one turn of many: held there before it becomes a whole degree.
constexpr float kMostLaunchAngle = 1.0e6f;

bool ManagerKnows(int32_t effectId) {
  const CEffectMgr* manager = InstanceCEffectMgr();
  return manager && manager->IsRegisteredKind(effectId);
}

bool IsForceRenderEffect(int32_t effectId) {
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  bool force = false;
  if (context) CallLuaFunction(luaBridge, "IsForceRenderEffect", "d>b", effectId, &force);
  return force;
}

// The end an effect reports of itself (message 23 from its destructor, most of them): found by its
// address among the owner's listed or held effects, without asking the sender's class, its entries
// taken off the list, its master told to forget it as Forget does. False when the sender is none of
// them (Forget then takes it as whatever effect it is).
bool ForgetKnownEndedEffect(CAbleToMakeEffect& owner, CGameObject* sender) {
  if (!sender) return false;
  CKesEffect* effect = nullptr;
  std::list<CKesEffect*>& listed = owner.m_effectList;
  for (auto it = listed.begin(); it != listed.end();) {
    if (*it && static_cast<CGameObject*>(*it) == sender) {
      effect = *it;
      it = listed.erase(it);
    } else {
      ++it;
    }
  }
  for (CKesEffect* held : {owner.m_primaryEffect, owner.m_secondaryEffect}) {
    if (!effect && held && static_cast<CGameObject*>(held) == sender) effect = held;
  }
  if (!effect) return false;
  if (effect->GetMaster() == &owner) effect->HandleMessage(&owner, kEffectMsgMasterGone, 0, 0, 0, 0);
  if (owner.m_primaryEffect == effect) owner.m_primaryEffect = nullptr;
  if (owner.m_secondaryEffect == effect) owner.m_secondaryEffect = nullptr;
  return true;
}

int32_t SenderGid(CGameObject* sender) {
  auto* owner = dynamic_cast<CRenderObject*>(sender);
  return owner ? owner->m_gid : 0;
}

}  // namespace

CAbleToMakeEffect::~CAbleToMakeEffect() {
  std::list<CKesEffect*> effects;
  effects.swap(m_effectList);
  m_primaryEffect = m_secondaryEffect = nullptr;
  for (CKesEffect* effect : effects) {
    if (effect) effect->HandleMessage(this, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
}

CKesEffect* CAbleToMakeEffect::LaunchEffect(int32_t effectId, const CVec3& offset, float angle) {
  if (effectId < 0 || effectId > kMaxEffectId) return nullptr;
  NoteLaunchedEffect(effectId);
  if (effectId == kEffectCharacterOnly && !m_isCharacter) return nullptr;
  CWorld* world = ActorWorld();
  // The world's object list owns every effect; without a world nobody would delete it.
  if (!world) return nullptr;
  CKesEffect* effect = effectId == kEffectRollingCutter ? new CRollingCutterKesEffect() : new CKesEffect();
  effect->m_forceRender = IsForceRenderEffect(effectId);
  // The angle may come from a packet or a script: one that is no number, or past what an int holds,
  // is not converted as it is (the degree tables fold any int).
  const int a = static_cast<int>(std::isfinite(angle) ? std::clamp(angle, -kMostLaunchAngle, kMostLaunchAngle) : 0.0f);
  const float c = GetCosByDegree(a), s = GetSinByDegree(a);
  const CVec3 turned{offset.x * c - offset.z * s, offset.y, offset.z * c + offset.x * s};
  effect->Init(this, effectId, turned);
  world->m_objectList.push_back(effect);
  m_effectList.push_back(effect);
  return effect;
}

bool CAbleToMakeEffect::HasEffect(int32_t effectId) const {
  return std::any_of(m_effectList.begin(), m_effectList.end(),
                     [&](const CKesEffect* e) { return e && e->GetEffectId() == effectId; });
}

bool CAbleToMakeEffect::IsEffectAttached(const CKesEffect* effect) const {
  return std::find(m_effectList.begin(), m_effectList.end(), effect) != m_effectList.end();
}

void CAbleToMakeEffect::Forget(CKesEffect* effect) {
  m_effectList.remove(effect);
  // An effect that still names this owner (one that reported its end and lives on) must not reach
  // it after the owner is gone: the owner no longer tells it when that happens.
  if (effect && effect->GetMaster() == this) effect->HandleMessage(this, kEffectMsgMasterGone, 0, 0, 0, 0);
  // A held reference goes with the effect whether or not the list still had it.
  if (m_primaryEffect == effect) m_primaryEffect = nullptr;
  if (m_secondaryEffect == effect) m_secondaryEffect = nullptr;
}

void CAbleToMakeEffect::StopHeld(CKesEffect*& held) {
  CKesEffect* effect = held;
  held = nullptr;
  if (!effect || !IsEffectAttached(effect)) return;
  m_effectList.remove(effect);
  effect->HandleMessage(this, kEffectMsgMasterGone, 0, 0, 0, 0);
}

void CAbleToMakeEffect::StopFirstWithId(CGameObject* sender, int32_t effectId) {
  if (sender && ManagerKnows(effectId)) {
    InstanceCEffectMgr()->DeleteEffect(SenderGid(sender), effectId);
    return;
  }
  m_effectList.remove(nullptr);
  auto it = std::find_if(m_effectList.begin(), m_effectList.end(),
                         [&](const CKesEffect* e) { return e->GetEffectId() == effectId; });
  if (it == m_effectList.end()) return;
  CKesEffect* effect = *it;
  m_effectList.erase(it);
  if (m_primaryEffect == effect) m_primaryEffect = nullptr;
  if (m_secondaryEffect == effect) m_secondaryEffect = nullptr;
  effect->HandleMessage(this, kEffectMsgMasterGone, 0, 0, 0, 0);
}

bool CAbleToMakeEffect::ListHasId(int32_t effectId) {
  if (m_effectList.empty()) return false;  // most objects, most frames
  m_effectList.remove(nullptr);
  return HasEffect(effectId);
}

intptr_t CAbleToMakeEffect::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t,
                                          intptr_t) {
  const auto id = static_cast<int32_t>(a1);
  switch (message) {
    case kEffectMsgEnded:
      if (!ForgetKnownEndedEffect(*this, sender)) Forget(dynamic_cast<CKesEffect*>(sender));
      break;
    case kEffectMsgMasterGone: {
      // Effects told that their master is gone no longer report their end: a held reference would
      // outlive its effect.
      m_primaryEffect = m_secondaryEffect = nullptr;
      std::list<CKesEffect*> effects;
      effects.swap(m_effectList);
      for (CKesEffect* effect : effects) {
        if (effect) effect->HandleMessage(this, kEffectMsgMasterGone, 0, 0, 0, 0);
      }
      break;
    }
    case kEffectMsgStopPrimary: StopHeld(m_primaryEffect); break;
    case kEffectMsgStartPrimary:
      if (!m_primaryEffect) {
        // Launched once: a new primary effect is not stopped and launched again.
        m_primaryEffect = LaunchEffect(id, {}, 0);
        if (!m_primaryEffect) break;
      } else if (id > 0) {
        HandleMessage(this, kEffectMsgStop, id, 0, 0, 0);
        m_primaryEffect = LaunchEffect(id, {}, 0);
      }
      if (m_primaryEffect) m_primaryEffect->HandleMessage(nullptr, kEffectMsgSetValue, a2, 0, 0, 0);
      break;
    case kEffectMsgStartSecondary:
      if (!m_secondaryEffect) {
        m_secondaryEffect = LaunchEffect(id, {}, 0);
        if (!m_secondaryEffect) break;
      }
      m_secondaryEffect->HandleMessage(nullptr, kEffectMsgSetValue, a2, 0, 0, 0);
      break;
    case kEffectMsgStopSecondary: StopHeld(m_secondaryEffect); break;
    case kEffectMsgStop: StopFirstWithId(sender, id); break;
    case kEffectMsgQuery: AnswerEffectQuery(sender, a1); break;
    case kEffectMsgValue:
      m_effectList.remove(nullptr);
      for (CKesEffect* effect : std::list<CKesEffect*>(m_effectList)) {
        if (effect->GetEffectId() == id) effect->HandleMessage(this, kEffectMsgValue, a1, a2, 0, 0);
      }
      break;
    default: break;
  }
  return 0;
}

void CAbleToMakeEffect::AnswerEffectQuery(CGameObject* sender, intptr_t a1) {
  auto* queried = reinterpret_cast<int32_t*>(a1);
  if (!queried) return;
  const bool present = sender && ManagerKnows(*queried) ? InstanceCEffectMgr()->HasEffect(SenderGid(sender), *queried)
                                                        : ListHasId(*queried);
  if (present) *queried = -1;
}

bool CAbleToMakeEffect::QueryOwnEffect(int32_t effectId) {
  int32_t queried = effectId;
  HandleMessage(this, kEffectMsgQuery, reinterpret_cast<intptr_t>(&queried), 0, 0, 0);
  return queried == -1;
}
