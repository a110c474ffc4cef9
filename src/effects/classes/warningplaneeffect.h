#pragma once
// Red squares lying flat on the cells of a skill's area, pulsing between alpha 50 and 250. The
// packet handler that makes the effect adds the squares and sets the end time; before that the
// effect is idle and undrawn.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;

class CWarningPlaneEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1114;
  // The area comes from a packet and a script: no more squares than this.
  static constexpr size_t kMostPlanes = 4096;
  static constexpr int32_t kStartAlpha = 150;
  static constexpr int32_t kLowAlpha = 50;
  static constexpr int32_t kHighAlpha = 250;

  CWarningPlaneEffect() : CEffect(kKind) {}
  ~CWarningPlaneEffect() override;

  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  // One square at the point; nothing when the pool gives none or the area is full.
  void AddPlane(float x, float y, float z);
  // The clock's millisecond at which the effect ends (0: not set).
  void SetEndTimeMs(uint32_t endTime) { m_endTime = endTime; }
  uint32_t GetEndTimeMs() const { return m_endTime; }

  const std::vector<CParticle*>& Planes() const { return m_planes; }

 private:
  std::vector<CParticle*> m_planes;
  bool m_rising = false;
  uint32_t m_endTime = 0;
};
