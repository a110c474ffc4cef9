// A rising digit: its height, size and alpha follow the time since it started.
#include "actors/numeffect.h"

#include <cmath>

#include "actors/actormessages.h"
#include "actors/actortime.h"

namespace {

constexpr float kNumTickMs = 24.0f;
constexpr float kNumLowered = 12.0f;
constexpr float kNumRise = 0.18f;    // up is -y
constexpr float kNumShrink = 0.24f;  // scale lost a tick
constexpr float kNumFade = 2.0f;     // alpha lost a tick
constexpr float kNumLifeTicks = 120.0f;
// "이팩트\숫자.spr" and ".act".
constexpr const char* kNumSpr = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA.spr";
constexpr const char* kNumAct = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA.act";

}  // namespace

CNumEffect::CNumEffect() {
  SetSprRes(kNumSpr);
  SetActRes(kNumAct);
  m_baseAction = 0;
  m_isScreenFixedDepth = 1;
}

intptr_t CNumEffect::HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) {
  if (message != kObjectMsgStart || !a1) return 0;
  m_pos = *reinterpret_cast<const CVec3*>(a1);
  m_pos.y -= kNumLowered;
  m_startHeight = m_pos.y;
  m_curMotion = a2 >= 0 && a2 <= 9 ? static_cast<int32_t>(a2) : 0;
  m_offsetY = static_cast<int32_t>(a3);
  m_scale = m_startScale = kStartScale;
  m_isVisible = 1;
  m_stateStartTime = ActorNow();
  return 0;
}

bool CNumEffect::Update() {
  m_curAction = m_baseAction;
  const float t = static_cast<float>(ActorNow() - m_stateStartTime) / kNumTickMs;
  m_pos.y = m_startHeight - kNumRise * t;
  const float alpha = std::fmax(0.0f, 255.0f - kNumFade * t);
  SetArgb(static_cast<int>(alpha), -1, -1, -1);
  if (m_scale > 1.0f) {
    m_scale = m_startScale - kNumShrink * t;
    if (m_scale < 1.0f) m_scale = 1.0f;
  }
  return t <= kNumLifeTicks;
}
