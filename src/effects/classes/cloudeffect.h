#pragma once
// A map decoration: one cloud quad that drifts, pulses and fades in and out, then starts over at a
// new random place. Its settings are public values for the code that configures a cloud; as
// created it has base scale 0 and alpha 0 and shows nothing.
#include <cstdint>

#include "effects/classes/effect.h"

class CParticle;

class CCloud : public CEffect {
 public:
  static constexpr int32_t kKind = 1146;

  CCloud() : CEffect(-1) {}
  ~CCloud() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  // One walk of a drift angle toward its target, which is drawn anew past each turning point.
  static void Drift(int32_t& angle, int32_t& target);
  const CParticle* Cloud() const { return m_cloud; }
  float GetAlpha() const { return m_alpha; }

  int32_t m_driftA = 0, m_driftTargetA = 0;
  int32_t m_driftB = 0, m_driftTargetB = 0;
  int32_t m_pulsePhase = 0;
  float m_baseScale = 0.0f;
  float m_pulseAmount = 0.0f;
  uint8_t m_colour[4] = {255, 255, 255, 255};
  int32_t m_fadeInEnd = 0;
  int32_t m_fadeOutStart = 0;
  float m_fadeInStep = 0.0f, m_fadeOutStep = 0.0f;
  float m_baseOffsetX = 0.0f, m_baseOffsetY = 0.0f;
  int32_t m_offsetRangeX = 0, m_offsetRangeY = 0;

 private:
  void Respawn();

  CParticle* m_cloud = nullptr;
  float m_alpha = 0.0f;
};
