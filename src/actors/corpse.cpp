#include "actors/corpse.h"

#include "actors/actortime.h"
#include "resources/actres.h"

namespace {

constexpr float kTickMs = 24.0f;
constexpr float kFadeTicks = 255.0f;

}  // namespace

CCorpse::CCorpse() {
  m_isVisible = 1;
  m_depthByPerspective = 1;
  m_stateStartTime = ActorNow();
}

bool CCorpse::Update() {
  const float t = static_cast<float>(ActorNow() - m_stateStartTime) / kTickMs;
  m_curAction = m_baseAction + GetDirection8(m_direction);
  if (const CActRes* act = GetActRes()) {
    const int32_t frames = act->GetMotionCount(m_curAction);
    m_curMotion = frames > 0 ? frames - 1 : 0;
  }
  if (t >= kFadeTicks) return false;
  SetArgb(static_cast<int>(kFadeTicks - t), -1, -1, -1);
  return true;
}
