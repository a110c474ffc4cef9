#pragma once
// The image of a player character that a skill leaves standing: a copy of the character's look,
// job, place, action and frame that holds for about 105 ticks, launches its vanishing effect at
// its 110th and then fades in steps of four ticks. The world's object list owns it and ends it
// once its alpha has run out.
#include <cstdint>

#include "actors/actorcopy.h"
#include "actors/pccopy.h"

class CHalluPC : public CPcCopy {
 public:
  static constexpr int32_t kVanishEffect = actorcopy::kVanishEffect;
  static constexpr int32_t kVanishTick = actorcopy::kVanishTick;
  static constexpr int32_t kFadeFromTick = actorcopy::kFadeFromTick;

  // A copy of the source as it stands now.
  explicit CHalluPC(const CPc& source);

  bool Update() override;
  void Render(const CMatrix& view) override;
};
