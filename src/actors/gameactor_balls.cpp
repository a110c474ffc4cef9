// The tetra balls an actor carries: one ball effect holds every ball of the actor, slot by slot,
// and the actor keeps the last ball value of each slot.
#include <iterator>

#include "actors/gameactor.h"
#include "effects/classes/tetraballeffect.h"
#include "effects/manager/effectmgr.h"

namespace {

// The actor's ball effect: the first of the four kinds it has that is one.
CTetraBallEffect* FindBallEffect(const CEffectMgr& effects, int32_t gid) {
  for (int32_t kind :
       {CTetraBallEffect::kFire, CTetraBallEffect::kWater, CTetraBallEffect::kWind, CTetraBallEffect::kEarth}) {
    if (auto* balls = dynamic_cast<CTetraBallEffect*>(effects.FindEffect(gid, kind))) return balls;
  }
  return nullptr;
}

}  // namespace

void CGameActor::SetTetraBall(int32_t slot, int32_t state, int32_t value) {
  if (slot < 0 || slot >= static_cast<int32_t>(std::size(m_tetraBallKinds))) return;
  CEffectMgr* effects = InstanceCEffectMgr();
  CTetraBallEffect* balls = effects ? FindBallEffect(*effects, m_gid) : nullptr;
  if (state != 1) {
    if (balls) {
      // The last ball takes the effect with it.
      if (balls->CountBalls() >= 2) {
        balls->FreeBall(slot);
      } else {
        // Out of the finding at once: a ball that comes back before the deletion starts anew.
        effects->DeleteEffect(m_gid, balls->GetKind());
      }
    }
    m_tetraBallKinds[slot] = 0;
    return;
  }
  if (value == 0 || value == m_tetraBallKinds[slot]) return;
  static constexpr int32_t kKinds[4] = {CTetraBallEffect::kFire, CTetraBallEffect::kWind, CTetraBallEffect::kWater,
                                        CTetraBallEffect::kEarth};
  const int32_t kind = kKinds[value & 3];
  if (balls) {
    balls->SetBall(kind, slot);
  } else if (effects) {
    if (auto* made =
            dynamic_cast<CTetraBallEffect*>(effects->CreateEffect(m_gid, kind, m_pos, 0, CEffect::kNoParam, false))) {
      made->MoveFirstBall(slot);
    }
  }
  m_tetraBallKinds[slot] = value;
}
