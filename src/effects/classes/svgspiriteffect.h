#pragma once
// A spirit that flies from its master towards the source object in 16 updates, fading from the
// effect's 10th.
#include <cstdint>

#include "effects/classes/effect.h"

class CSpriteParticle;

class CSvgSpiritEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1128;

  CSvgSpiritEffect() : CEffect(kKind) {}
  ~CSvgSpiritEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  // A spirit the pool could not give ends the effect at its first check.
  bool IsAlive() override;

  const CSpriteParticle* Spirit() const { return m_spirit; }

 private:
  CSpriteParticle* m_spirit = nullptr;
};
