// The standing image of a player character: it holds, launches its vanishing effect, then fades.
#include "actors/hallupc.h"

CHalluPC::CHalluPC(const CPc& source) : CPcCopy(source) {
  m_isUnpickable = 1;
  SetCostume(source.m_costume, 1);
}

bool CHalluPC::Update() {
  ShrinkWithSource();
  ++m_tickCount;
  if (IsFadedOut()) return false;
  if (m_tickCount == kVanishTick) LaunchEffect(kVanishEffect, {}, 0);
  if (m_tickCount > kFadeFromTick && m_tickCount % 4 == 0) FadeStep();
  return true;
}

void CHalluPC::Render(const CMatrix& view) { RenderCopy(view, 0); }
