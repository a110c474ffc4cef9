// The steps of a ground skill unit by kind: an effect kept alive, an effect renewed before the
// last one ends, the ground spread of launchers over the range, one class effect.
#include <algorithm>

#include "actors/effectsceneview.h"
#include "context/chatstate.h"
#include "core/shell/gamerequestids.h"
#include "core/sound/soundmgr.h"
#include "core/syslib/random.h"
#include "effects/classes/effect.h"
#include "effects/classes/groundunitkinds.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/effectidtable.h"
#include "effects/scripted/keseffect.h"

namespace {

constexpr int32_t kHeldEffectExtension = 21;
constexpr int32_t kSpreadLead = 20;
constexpr float kSpreadStep = 6.0f;
constexpr int32_t kRaisedSpreadEffects[] = {959, 975};
constexpr float kRaisedSpreadLift = 20.0f;
constexpr int kListenerFar = 250;
constexpr int kListenerNear = 40;

bool SkillUnitMinimalEffects() {
  const ChatState* chat = ContextChat();
  return chat && chat->m_chatSwitches.m_isMinEffect2 != 0;
}

// The counter value at which a renewal fires: the id's duration less the lead, at least 1, so an
// id shorter than its lead still renews instead of never.
uint32_t SkillUnitThreshold(int32_t durationId, int32_t lead) {
  const int64_t threshold = static_cast<int64_t>(GetEffectDuration(durationId)) - lead;
  return static_cast<uint32_t>(std::max<int64_t>(threshold, 1));
}

// A step of the unit's jitter: rand() % 11 as a float.
float SkillUnitJitter() { return static_cast<float>(Rand() % 11); }

}  // namespace

void CSkill::PlayAtListener(const char* wave) const {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(wave, 0, 0, 0, kListenerFar, kListenerNear, 1.0f);
}

bool CSkill::Update() {
  UpdateStatusWindows();
  ProcessDelayedMessages();
  if (const GroundUnitStep* row = FindGroundUnitStep(m_job)) {
    switch (row->pattern) {
      case GroundUnitPattern::kHeld:
        StepHeld(row->effectId);
        if (row->extra == GroundUnitUpdateExtra::kShake) AskGameMode(kReqCameraShake);
        break;
      case GroundUnitPattern::kRenew:
        if (m_tickCounter < SkillUnitThreshold(row->durationId, row->lead)) break;
        m_tickCounter = 0;
        Renew(row->effectId, row->classKind);
        if (row->sound) PlayAtListener(row->sound);
        break;
      case GroundUnitPattern::kSpread: SpawnGroundEffects(row->effectId, 0); break;
      case GroundUnitPattern::kOnce: {
        if (m_classEffectMade) break;
        const int32_t param = row->extra == GroundUnitUpdateExtra::kRangeParam ? m_range * 2 : CEffect::kNoParam;
        CEffectMgr* effects = InstanceCEffectMgr();
        if (!effects || !effects->CreateEffect(m_gid, row->classKind, m_pos, 0, param, true)) break;
        m_classEffectMade = true;
        if (row->extra == GroundUnitUpdateExtra::kKeepsKind) m_effectId = row->classKind;
        break;
      }
    }
  }
  ++m_tickCounter;
  return true;
}

void CSkill::StepHeld(int32_t effectId) {
  // The held effect may have ended on its own: only one still attached is the unit's.
  if (m_heldEffect && !IsEffectAttached(m_heldEffect)) m_heldEffect = nullptr;
  if (!m_heldEffect) m_heldEffect = LaunchEffect(effectId, {}, 0);
  if (m_heldEffect) m_heldEffect->SetDuration(m_heldEffect->GetDuration() + kHeldEffectExtension);
}

void CSkill::Renew(int32_t effectId, int32_t classKind) {
  const GroundUnitStep* row = FindGroundUnitStep(m_job);
  const bool minimal = row && row->extra == GroundUnitUpdateExtra::kMinEffect;
  if (classKind != kGroundUnitNone && (!minimal || SkillUnitMinimalEffects())) {
    const bool own = row && row->extra == GroundUnitUpdateExtra::kOwnMaster;
    // A renewing class effect of the unit itself is one per unit, reused, never one per renewal.
    if (CEffectMgr* effects = InstanceCEffectMgr()) {
      effects->CreateEffect(own ? m_gid : 0, classKind, own ? CVec3{} : m_pos, 0, CEffect::kNoParam, own);
    }
    if (minimal) return;
  }
  if (effectId != kGroundUnitNone) LaunchEffect(effectId, {}, 0);
}

void CSkill::SpawnGroundEffects(int32_t effectId, int32_t period) {
  CEffectMgr* effects = InstanceCEffectMgr();
  if (effects && effects->IsRegisteredKind(effectId)) {
    effects->CreateEffect(m_gid, effectId, {}, 0, CEffect::kNoParam, true);
  }
  const int32_t p = period > 0 ? period : GetEffectDuration(effectId);
  if (m_tickCounter < static_cast<uint32_t>(std::max<int64_t>(static_cast<int64_t>(p) - kSpreadLead, 1))) return;
  m_tickCounter = 0;
  const int32_t r = std::clamp(m_range, 0, kMaxSpreadRange);
  const bool raised = std::find(std::begin(kRaisedSpreadEffects), std::end(kRaisedSpreadEffects), effectId) !=
                      std::end(kRaisedSpreadEffects);
  for (int32_t dx = -r; dx <= r; ++dx) {
    for (int32_t dz = -r; dz <= r; ++dz) {
      CVec3 at;
      at.x = m_pos.x + kSpreadStep * static_cast<float>(dx) + SkillUnitJitter() * 0.2f - 1.0f;
      at.z = m_pos.z + kSpreadStep * static_cast<float>(dz) + SkillUnitJitter() * 0.2f - 1.0f;
      const float h = GroundHeight(at.x, at.z) + (raised ? kRaisedSpreadLift : 0.0f);
      at.y = h - SkillUnitJitter() * 0.4f;
      SceneLaunchTimedEffect(at, effectId, p, 0);
    }
  }
}
