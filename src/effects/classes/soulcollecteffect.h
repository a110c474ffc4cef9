#pragma once
// A ring of glowing souls circling the master, one per collected soul (the parameter); only the
// newest five show. The creator changes the count by setting the parameter and calling OnCreate.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;

class CSoulCollectEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1225;
  // The count comes from a packet: no more souls than this.
  static constexpr int32_t kMostSouls = 100;
  static constexpr int32_t kShownSouls = 5;
  static constexpr int32_t kOrbitToolId = 18;
  static constexpr int kSoulTag = 2;
  static constexpr int kLayerTag = 3;

  CSoulCollectEffect();
  ~CSoulCollectEffect() override;

  // Adds or gives back souls until there are as many as the parameter (none for a negative one).
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  float OrbitAngle() const { return GetToolFloat(kOrbitToolId); }
  void SetOrbitAngle(float degrees) { SetToolFloat(kOrbitToolId, degrees); }
  const std::vector<CParticle*>& Particles() const { return m_particles; }

 private:
  void UpdateSoul(CParticle& particle);

  std::vector<CParticle*> m_particles;
};
