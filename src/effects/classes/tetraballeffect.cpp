#include "effects/classes/tetraballeffect.h"

#include "effects/classes/effectkinds.h"

REGISTER_EFFECT_CLASS(CTetraBallEffect);

void CTetraBallEffect::OnCreate() { SetBall(m_kind, 0); }

void CTetraBallEffect::SetBall(int32_t kind, int slot) {
  if (!IsSlot(slot)) return;
  m_balls[slot] = kind;
  ArrangeBalls();
}

void CTetraBallEffect::FreeBall(int slot) {
  if (!IsSlot(slot) || m_balls[slot] == 0) return;
  m_balls[slot] = 0;
  ArrangeBalls();
}

int CTetraBallEffect::CountBalls() const {
  int count = 0;
  for (int32_t ball : m_balls) count += ball != 0 ? 1 : 0;
  return count;
}

void CTetraBallEffect::MoveFirstBall(int slot) {
  if (slot == 0 || !IsSlot(slot)) return;
  m_balls[slot] = m_balls[0];
  m_phases[slot] = m_phases[0];
  m_balls[0] = 0;
  m_phases[0] = 0;
}

int32_t CTetraBallEffect::BallAt(int slot) const { return IsSlot(slot) ? m_balls[slot] : 0; }

float CTetraBallEffect::BallPhase(int slot) const { return IsSlot(slot) ? m_phases[slot] : 0.0f; }

void CTetraBallEffect::ArrangeBalls() {
  const int n = CountBalls();
  if (n <= 1) return;
  for (int i = 0; i < kSlots; ++i) {
    if (m_balls[i] != 0) m_phases[i] = static_cast<float>(i) / static_cast<float>(n);
  }
}
