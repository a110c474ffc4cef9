#pragma once
// Chimney smoke over its master: four puffs rise, turn and fade, and start over every 50 updates
// with a fresh tilt, speed and number of puffs shown, for as long as the master exists.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CSpriteParticle;

class CSmokeEffect : public CEffect {
 public:
  static constexpr int32_t kChimneySmoke = 44;
  static constexpr int kPuffCount = 4;
  // A puff drifts while younger than this and starts over when it reaches it.
  static constexpr int32_t kPuffLife = 50;

  CSmokeEffect() : CEffect(kChimneySmoke) {}
  ~CSmokeEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  const std::vector<CSpriteParticle*>& Puffs() const { return m_puffs; }
  int32_t GetVisibleCount() const { return m_visibleCount; }

 private:
  void StepPuff(CSpriteParticle& puff);
  void RestartPuff(CSpriteParticle& puff);

  int32_t m_visibleCount = 1;
  std::vector<CSpriteParticle*> m_puffs;
};
