#pragma once
// A twisting root that stands at its master, animating, until the master is gone.
#include <cstdint>

#include "effects/classes/companionsprites.h"

class CRootTwistEffect : public CCompanionSpriteEffect {
 public:
  static constexpr int32_t kKind = 1110;

  CRootTwistEffect() : CCompanionSpriteEffect(kKind) {}

  void OnCreate() override;
  void Update() override;
  void OnStart() override;
};
