#pragma once
// A twisting root that stands at its master, animating, until the master is gone.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CSpriteParticle;

class CRootTwistEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1110;

  CRootTwistEffect() : CEffect(kKind) {}
  ~CRootTwistEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }
  void OnStart() override;

  const std::vector<CSpriteParticle*>& Sprites() const { return m_sprites; }

 private:
  std::vector<CSpriteParticle*> m_sprites;
};
