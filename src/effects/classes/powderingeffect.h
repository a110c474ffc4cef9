#pragma once
// A square field of green smoke puffs and glittering sparkles, 3, 5 or 7 a side by the parameter;
// every puff and sparkle fades in and out and starts again at a new place while the master lives,
// and once it is gone each finishes its fade and stops. The effect ends with the last one.
#include <cstdint>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;
class CSpriteParticle;

class CPowderingEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1104;
  // A puff's or sparkle's own values.
  static constexpr int kStateValue = 0;
  static constexpr int kFadeValue = 1;
  static constexpr int kTopAlphaValue = 2;
  static constexpr int32_t kFadingIn = 0;
  static constexpr int32_t kFadingOut = 1;
  static constexpr int32_t kFinished = 2;

  CPowderingEffect() : CEffect(-1) {}
  ~CPowderingEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;
  void OnStart() override;

  // The side of the field for a parameter: 3, 5 or 7, or 0 (nothing built).
  static int32_t FieldSide(int32_t parameter);
  // A puff's alpha step: its top alpha over its fade length, whole.
  static int32_t SmokeStep(const CParticle& puff);
  int32_t Side() const { return m_side; }
  const std::vector<CParticle*>& Smoke() const { return m_smoke; }
  const std::vector<CSpriteParticle*>& Sparkles() const { return m_sparkles; }

 private:
  void BuildSmoke();
  void BuildSparkles();
  void InitSmoke(CParticle& puff);
  void InitSparkle(CSpriteParticle& sparkle);
  void UpdateSmoke(CParticle& puff);
  void UpdateSparkle(CSpriteParticle& sparkle);
  // A place in the field along one axis: -trunc(w / 2) + 1 to w - trunc(w / 2), w = 5 n.
  float FieldOffset() const;

  std::vector<CParticle*> m_smoke;
  std::vector<CSpriteParticle*> m_sparkles;
  int32_t m_side = 0;
};
