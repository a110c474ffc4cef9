#pragma once
// Two copies of a circle lying on the ground under their actor, half a turn apart, turning 6 degrees
// a step for as long as the actor exists.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;

class CCommonFloorEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1056;
  static constexpr int kCircles = 2;

  CCommonFloorEffect() : CEffect(kKind) {}
  ~CCommonFloorEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  const std::vector<CParticle*>& Circles() const { return m_circles; }

 private:
  std::vector<CParticle*> m_circles;
};
