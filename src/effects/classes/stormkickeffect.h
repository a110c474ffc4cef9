#pragma once
// A whirlwind around its master that spins the master with it: kind 435 shows a funnel of ten
// turning blade squares inside two layers of cloud bands, kind 1223 the cloud bands alone, smaller.
// Either turns the master four times in its first 48 steps.
#include <cstdint>
#include <vector>

#include "effects/classes/bandcolumns.h"
#include "effects/classes/effect.h"

class CParticle;

class CStormKickEffect : public CEffect {
 public:
  static constexpr int32_t kStormKick = 435;
  static constexpr int32_t kCloudsOnly = 1223;
  static constexpr int kBladeCount = 10;
  static constexpr int kRingCount = 4;
  static constexpr int kColumnCount = 21;
  static constexpr int kColumnTag = 2;
  static constexpr int32_t kTurningSteps = 48;
  // Where a blade and a cloud column keep their own values.
  enum BladeValue { kHeightBase = 0, kHeightStep = 1 };
  enum CloudValue { kTilt = 0, kArc = 1, kLength = 2 };

  CStormKickEffect() : CEffect(kStormKick) {}
  ~CStormKickEffect() override;

  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsExpired(); }

  const std::vector<CParticle*>& Blades() const { return m_blades; }
  const std::vector<CParticle*>& Clouds() const { return m_clouds; }

 private:
  void CreateBlades();
  static void PlaceBlade(CParticle& blade);
  void CreateClouds(int layer);
  void StepCloud(CParticle& cloud);

  BandCursor m_cloudCursor;
  std::vector<CParticle*> m_blades;
  std::vector<CParticle*> m_clouds;
};
