#pragma once
// A lasting poison cloud over its master: a turning ground circle and a ring of 100 rising puffs
// that restart together every 5 seconds of the millisecond clock, 30 rising and 30 ground puffs
// that fade in and out and restart at random places, and a lightning flash that flickers at random
// intervals. It ends with its master.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CMatrix;
class CParticle;
struct ParticleCamera;

class CNewCloudKillEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1196;
  static constexpr uint32_t kPulseMs = 5000;
  static constexpr int kRingPuffs = 100;
  static constexpr int kRisingPuffs = 30;
  static constexpr int kGroundPuffs = 30;
  // The effect values of a particle.
  static constexpr int kStateValue = 0;
  static constexpr int kCellValue = 1;
  static constexpr int kTopAlphaValue = 2;
  static constexpr int kLifetimeValue = 3;

  CNewCloudKillEffect() : CEffect(kKind) {}
  ~CNewCloudKillEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  const std::vector<CParticle*>& Circle() const { return m_circle; }
  const std::vector<CParticle*>& Ring() const { return m_ring; }
  const std::vector<CParticle*>& Rising() const { return m_rising; }
  const std::vector<CParticle*>& Lightning() const { return m_lightning; }
  const std::vector<CParticle*>& GroundPuffs() const { return m_ground; }

 private:
  CParticle* NewPuff(const char* texture, int index);
  static void InitRingCloud(CParticle& p);
  static void InitRisingCloud(CParticle& p);
  static void InitLightning(CParticle& p);
  static void InitGroundCloud(CParticle& p);
  static void ResetCircle(CParticle& p);
  // Each puff's step, with the turns about x its update shares: flat for the circle, the camera's
  // latitude for the rest.
  void UpdateCircle(CParticle& p, const CMatrix& flat) const;
  void UpdateRingCloud(CParticle& p, const CMatrix& tilt) const;
  void UpdateRisingCloud(CParticle& p, const CMatrix& tilt) const;
  void UpdateLightning(CParticle& p, const ParticleCamera& camera, const CMatrix& tilt) const;
  void UpdateGroundCloud(CParticle& p, const CMatrix& tilt) const;

  std::vector<CParticle*> m_circle;
  std::vector<CParticle*> m_ring;
  std::vector<CParticle*> m_rising;
  std::vector<CParticle*> m_lightning;
  std::vector<CParticle*> m_ground;
  uint32_t m_circleTimer = 0;
  uint32_t m_ringTimer = 0;
};
