#pragma once
// A tuna circling its master at radius 10, showing one of eight view directions.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CSpriteParticle;

class CTunaPartyEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1097;
  static constexpr int kOrbitValue = 0;  // A, radians

  CTunaPartyEffect() : CEffect(kKind) {}
  ~CTunaPartyEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  // The picture of eight for an orbit angle (radians) under a camera heading (degrees).
  static int32_t MotionFor(float orbitRadians, float cameraHeading);
  const std::vector<CSpriteParticle*>& Sprites() const { return m_sprites; }

 private:
  std::vector<CSpriteParticle*> m_sprites;
};
