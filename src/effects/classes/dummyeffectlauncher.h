#pragma once
// An invisible effect owner standing at a point: message 14 (position address, effect id,
// lifetime in frames of 24 ms, parameter) starts the effect there, a class effect of the manager
// when the id is one, else a scripted effect on the launcher, which lives its lifetime (300 frames
// when given 0) and ends its effect with it. A launcher of a class effect has nothing to carry and
// ends at its first step.
#include <cstdint>

#include "actors/abletomakeeffect.h"  // it carries scripted effects
#include "world/scenemessages.h"

class CDummyEffectLauncher : public CAbleToMakeEffect {
 public:
  static constexpr uint32_t kFrameMs = 24;
  static constexpr uint32_t kDefaultFrames = 300;
  // The lifetime that hands the parameter to the effect (message 14 with (parameter, 0, 0)).
  static constexpr int32_t kParameterLifetime = 333;

  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_effectId = 0;
  uint32_t m_lifetime = 0;  // frames of 24 ms
  int32_t m_value = 0;
  uint32_t m_startTime = 0;
  bool m_started = false;
  bool m_classEffect = false;  // the manager's: nothing to carry
  CVec3 m_handed;              // what lifetime 333 hands the effect
};
