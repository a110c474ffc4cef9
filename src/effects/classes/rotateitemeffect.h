#pragma once
// An item icon circling the effect's position 8 units up, followed by three fading copies that
// trail it by 5, 10 and 15 degrees.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;

class CRotateItemEffect : public CEffect {
 public:
  static constexpr int32_t kKunaiCircle = 984;
  static constexpr int kIconCount = 4;
  // The frame counter from which the icons move; before it they lie unscaled on the position.
  static constexpr int32_t kStartFrame = 5;

  CRotateItemEffect() : CEffect(kKunaiCircle) {}
  ~CRotateItemEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsExpired(); }

  const std::vector<CParticle*>& Icons() const { return m_icons; }

 private:
  void UpdateIcon(CParticle& icon);

  int32_t m_carriedAlpha = 0;
  float m_carriedAngle = 0.0f;
  std::vector<CParticle*> m_icons;
};
