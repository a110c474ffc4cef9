#include "effects/particles/spriteparticle.h"

#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"

namespace {

template <class T>
void Hold(T*& held, const char* name) {
  if (held) static_cast<CRes*>(held)->Release();
  held = nullptr;
  CResourceCache* cache = InstanceCResourceCache();
  CRes* res = cache && name ? cache->GetRes(name) : nullptr;
  held = dynamic_cast<T*>(res);
  if (held) res->AddRef();
}

template <class T>
void GiveBack(T*& held) {
  if (held) static_cast<CRes*>(held)->Release();
  held = nullptr;
}

}  // namespace

void CSpriteParticle::Reset() {
  CParticle::Reset();
  // The resources of the last use go back: a parked particle that is handed out again holds none.
  ReleaseResources();
  for (float& value : m_spriteValues) value = 0.0f;
  m_spriteValue = 0.0f;
  m_frameDelay = 0.0f;
  m_actionIndex = 0;
  m_motionIndex = 0;
  m_playMode = kLoop;
}

void CSpriteParticle::SetSprName(const char* name) { Hold(m_sprRes, name); }

void CSpriteParticle::SetActName(const char* name) { Hold(m_actRes, name); }

void CSpriteParticle::ReleaseResources() {
  GiveBack(m_sprRes);
  GiveBack(m_actRes);
}

bool CSpriteParticle::AdvanceMotion() {
  if (m_playMode == kFrozen) return true;
  const int count = m_actRes->GetMotionCount(m_actionIndex);
  const int delay = static_cast<int>(m_frameDelay);
  if (delay == 0 || (m_age >= delay && m_age % delay == 0)) ++m_motionIndex;
  if (m_motionIndex < count) return true;
  switch (m_playMode) {
    case kLoop: m_motionIndex = 0; break;
    case kEndAfterLast: m_life = kEndedLife; return false;
    case kHoldLast: m_motionIndex = count - 1; break;
    default: break;
  }
  return true;
}

void CSpriteParticle::Render() {
  if (!m_sprRes || !m_actRes) return;
  if (!AdvanceMotion()) return;
}
