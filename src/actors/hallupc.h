#pragma once
// The image of a player character that a skill leaves standing: a copy of the character's look,
// job, place, action and frame that holds for about 105 ticks, launches its vanishing effect at
// its 110th and then fades in steps of four ticks. The world's object list owns it and ends it
// once its alpha has run out.
#include <cstdint>

#include "actors/pc.h"

class CHalluPC : public CPc {
 public:
  static constexpr uint32_t kFadeStep = 0x10000000;  // 16 of alpha a step
  static constexpr int32_t kVanishEffect = 793;
  static constexpr int32_t kVanishTick = 110;
  static constexpr int32_t kFadeFromTick = 105;

  // A copy of the source as it stands now.
  explicit CHalluPC(const CPc& source);

  bool Update() override;
  void Render(const CMatrix& view) override;
  // 0 tints (alpha 180), 1 masks the alpha and sets the fade step, 2 stores the extra value, 3
  // freezes the motion; the others are the character's.
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The copy stops reading its source, which is about to go.
  void ForgetSource() { m_source = nullptr; }
  // The source while it is still the world's object of its id (or the player); null once it went.
  const CPc* LiveSource() const;

  int32_t m_extraValue = 0;
  uint32_t m_fadeStep = kFadeStep;
  int32_t m_tickCount = 0;
  const CPc* m_source = nullptr;

 private:
  int32_t m_sourceGid = 0;
};
