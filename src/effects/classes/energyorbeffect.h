#pragma once
// A ring of glowing orbs circling their master (spirit spheres, elemental orbs): each orb is a pair
// of quads that bob and pulse while the ring turns. The actor code makes the effect and then sets
// the number of orbs; the orbs live as long as their master.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;

class CEnergyOrbEffect : public CEffect {
 public:
  static constexpr int32_t kSpiritSpheres = 228;
  static constexpr int32_t kFireOrbs = 735;
  static constexpr int32_t kLightningOrbs = 736;
  static constexpr int32_t kWaterOrbs = 737;
  static constexpr int32_t kStoneOrbs = 738;
  static constexpr int32_t kFogOrbs = 1005;
  static constexpr int32_t kFogOrbCount = 10;
  // Orbs beyond this are no ring any more; a count from the server above it reads this.
  static constexpr int32_t kMaxOrbCount = 100;

  CEnergyOrbEffect() : CEffect(kSpiritSpheres) {}
  ~CEnergyOrbEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  // A new number of orbs builds the ring again, the particles of the old ring given back first so
  // that orbs never pile up; the same number changes nothing.
  void SetOrbCount(int32_t count);
  int32_t GetOrbCount() const { return m_orbCount; }
  const std::vector<CParticle*>& Particles() const { return m_particles; }
  // The kind's texture, colour and sizes on one particle.
  void ApplyKindStyle(CParticle& particle);

 private:
  void PlaceOrbParticle(CParticle& particle) const;

  int32_t m_orbCount = 0;
  int32_t m_particlesPerOrb = 2;
  std::vector<CParticle*> m_particles;
};
