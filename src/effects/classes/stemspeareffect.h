#pragma once
// Four spears that fly from their master towards the source object, 4 updates apart; each is drawn
// for 15 updates and fades from the effect's 10th. The effect ends with the last spear's flight.
#include <cstdint>

#include "effects/classes/companionsprites.h"

class CStemSpearEffect : public CCompanionSpriteEffect {
 public:
  static constexpr int32_t kKind = 1100;
  static constexpr int kSpearCount = 4;

  CStemSpearEffect() : CCompanionSpriteEffect(kKind) {}

  void OnCreate() override;
  void Update() override;
  void Render() override;
  bool IsAlive() override;
};
