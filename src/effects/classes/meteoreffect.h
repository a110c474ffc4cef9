#pragma once
// Falling sprite animations that shake the camera as they land: one big meteor (1106, 1112) or a
// rain of 6 to 14 small drops (1099, 1111) on a square around the spot, one after another. The
// effect ends when every drop has played its action once; a drop whose sprite or action did not
// load counts as ended.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CSpriteParticle;

class CMeteorEffect : public CEffect {
 public:
  static constexpr int32_t kRainKind = 1099;
  static constexpr int32_t kBigMeteorKind = 1106;
  static constexpr int32_t kRainKind2 = 1111;
  static constexpr int32_t kBigMeteorKind2 = 1112;
  static constexpr int32_t kShakeAge = 48;
  static constexpr int32_t kDuration = 9999;

  CMeteorEffect() : CEffect(-1) {}
  ~CMeteorEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  // The rain's n for the parameter: 3, 5 or 7, else 1 (2n drops).
  static int32_t RainSizeForParameter(int32_t parameter);
  const std::vector<CSpriteParticle*>& Drops() const { return m_sprites; }
  int32_t GetRainSize() const { return m_rainSize; }

 private:
  void BuildRain();
  CSpriteParticle* NewDrop(int32_t index, const char* spr, const char* act, bool faint);

  std::vector<CSpriteParticle*> m_sprites;
  int32_t m_rainSize = 1;
  int32_t m_shakeFrame = 0;
};
