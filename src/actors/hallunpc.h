#pragma once
// The image of a non-player character or monster that a skill leaves standing: a copy of the
// actor's job, place, pose and flags that holds for about 105 ticks, launches its vanishing effect
// at its 110th and then fades in steps of four ticks. It reads nothing of its source after it was
// made.
#include <cstdint>

#include "actors/actorcopy.h"
#include "actors/npc.h"

class CHalluNPC : public CNpc {
 public:
  static constexpr uint32_t kFadeStep = actorcopy::kFadeStep;
  static constexpr int32_t kVanishEffect = actorcopy::kVanishEffect;
  static constexpr int32_t kVanishTick = actorcopy::kVanishTick;
  static constexpr int32_t kFadeFromTick = actorcopy::kFadeFromTick;

  explicit CHalluNPC(const CGameActor& source);

  bool Update() override;
  void Render(const CMatrix& view) override;
  // 0 tints (alpha 180), 1 masks the alpha and sets the fade step, 2 stores the extra value, 3
  // freezes the motion; the others are the NPC's.
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_extraValue = 0;
  uint32_t m_fadeStep = kFadeStep;
  int32_t m_tickCount = 0;
};
