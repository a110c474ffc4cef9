// The standing image of a player character: it holds, launches its vanishing effect, then fades.
#include "actors/hallupc.h"

#include "actors/actorcopy.h"

CHalluPC::CHalluPC(const CPc& source) : CPcCopy(source) {
  m_isUnpickable = 1;
  SetCostume(source.m_costume, 1);
}

bool CHalluPC::Update() {
  ShrinkWithSource();
  return actorcopy::LiveStandingImage(*this);
}

void CHalluPC::Render(const CMatrix& view) { RenderCopy(view, 0); }
