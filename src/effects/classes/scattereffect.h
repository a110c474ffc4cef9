#pragma once
// Fifty cherry-blossom petals released 40 units above the effect position: they drift down, each
// on its own bearing, and fade out long before the effect ends.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CSpriteParticle;

class CScatterEffect : public CEffect {
 public:
  static constexpr int32_t kPetals = 1002;
  static constexpr int kPetalCount = 50;
  static constexpr int32_t kDuration = 300;
  static constexpr int32_t kStartAlpha = 250;

  CScatterEffect() : CEffect(kPetals) {}
  ~CScatterEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsExpired(); }

  const std::vector<CSpriteParticle*>& Petals() const { return m_petals; }

 private:
  std::vector<CSpriteParticle*> m_petals;
};
