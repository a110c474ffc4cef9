#pragma once
// Four spears that fly from their master towards the source object, 4 updates apart; each is drawn
// for 15 updates and fades from the effect's 10th. The effect ends with the last spear's flight.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CSpriteParticle;

class CStemSpearEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1100;
  static constexpr int kSpearCount = 4;

  CStemSpearEffect() : CEffect(kKind) {}
  ~CStemSpearEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  const std::vector<CSpriteParticle*>& Sprites() const { return m_sprites; }

 private:
  std::vector<CSpriteParticle*> m_sprites;
};
