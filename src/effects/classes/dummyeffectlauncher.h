#pragma once
// An invisible effect owner standing at a point: message 14 (position address, effect id, duration
// in ms, value) launches the effect there, and the launcher ends when the duration has passed, its
// effect with it.
#include <cstdint>

#include "actors/abletomakeeffect.h"
#include "actors/actormessages.h"

class CDummyEffectLauncher : public CAbleToMakeEffect {
 public:
  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_effectId = 0;
  uint32_t m_duration = 0;
  int32_t m_value = 0;
  uint32_t m_startTime = 0;
  bool m_started = false;
};
