#pragma once
// One camera-facing soul hovering over its master: 15 units up along the camera's up direction, 20
// over a styled body.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;

class CSoulUnityEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1222;
  static constexpr float kLift = -15.0f;
  static constexpr float kStyledLift = -20.0f;

  CSoulUnityEffect() : CEffect(kKind) {}
  ~CSoulUnityEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  const std::vector<CParticle*>& Particles() const { return m_particles; }

 private:
  std::vector<CParticle*> m_particles;
};
