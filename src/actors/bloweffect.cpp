// The hit spark: one play of its action, then gone.
#include "actors/bloweffect.h"

#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "resources/actres.h"

namespace {

constexpr float kBlowTickMs = 24.0f;
// "이팩트\이팩트.spr" and ".act".
constexpr const char* kBlowSpr = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xC0\xCC\xC6\xD1\xC6\xAE.spr";
constexpr const char* kBlowAct = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xC0\xCC\xC6\xD1\xC6\xAE.act";

}  // namespace

CBlowEffect::CBlowEffect() {
  SetSprRes(kBlowSpr);
  SetActRes(kBlowAct);
  m_baseAction = 0;
}

intptr_t CBlowEffect::HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) {
  if (message != kObjectMsgStart || !a1) return 0;
  m_pos = *reinterpret_cast<const CVec3*>(a1);
  m_color = a2 != 0 ? kCriticalColor : 0xFFFFFFFF;
  m_isVisible = 1;
  m_stateStartTime = ActorNow();
  return 0;
}

bool CBlowEffect::Update() {
  m_curAction = m_baseAction;
  const CActRes* act = GetActRes();
  const int32_t frames = act ? act->GetMotionCount(m_curAction) : 0;
  // Without frames (or a speed) there is nothing to play.
  if (frames <= 0 || !(m_motionSpeed > 0)) return false;
  const float t = static_cast<float>(ActorNow() - m_stateStartTime) / kBlowTickMs;
  const float played = t / m_motionSpeed;
  m_curMotion = static_cast<int32_t>(static_cast<int64_t>(played) % frames);
  PlayFrameSounds();
  return played / static_cast<float>(frames) < 1.0f;
}
