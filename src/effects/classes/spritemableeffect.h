#pragma once
// Three marbles, green, red and blue, circling their master a third of a turn apart and bobbing;
// each shows one of twelve view directions. They are drawn only while the soul-orb switch is on,
// but keep moving while it is off.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CSpriteParticle;

class CSpriteMableEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1096;
  static constexpr int kMarbleCount = 3;
  static constexpr int kOrbitValue = 0;  // A, radians
  static constexpr int kBobValue = 1;    // B, radians

  CSpriteMableEffect() : CEffect(kKind) {}
  ~CSpriteMableEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  // The picture of twelve for an orbit angle (radians) under a camera heading (degrees).
  static int32_t MotionFor(float orbitRadians, float cameraHeading);
  const std::vector<CSpriteParticle*>& Sprites() const { return m_sprites; }

 private:
  std::vector<CSpriteParticle*> m_sprites;
};
