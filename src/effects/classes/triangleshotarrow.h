#pragma once
// An arrow, a looping animation, that flies straight from the effect's position to its source
// object in eight steps (fewer for short shots), after an optional start delay.
#include <cstdint>

#include "effects/classes/effect.h"

class CEZ2STRParticle;

class CTriangleShotArrow : public CEffect {
 public:
  static constexpr int32_t kKind = 1324;
  static constexpr float kSteps = 8.0f;
  static constexpr float kShortShot = 40.0f;
  static constexpr int32_t kDelayStep = 16;

  CTriangleShotArrow();
  ~CTriangleShotArrow() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  // A shot without a source, or whose source stands on its start, ends at once.
  bool IsAlive() override;
  void SetStartDelay(int milliseconds) override { m_startDelay = milliseconds; }

  // The animation's turn on screen for a flight of that screen angle (degrees, camera included).
  static float ArrowTurn(float screenDegrees);
  const CEZ2STRParticle* Arrow() const { return m_arrow; }
  float SpeedFactor() const { return m_speedFactor; }
  const CVec3& StepVector() const { return m_stepVector; }
  int32_t StepCounter() const { return m_stepCounter; }
  int32_t StartDelay() const { return m_startDelay; }

 private:
  CEZ2STRParticle* m_arrow = nullptr;
  int32_t m_stepCounter = 0;
  int32_t m_startDelay = 0;
  float m_speedFactor = 1.0f;
  CVec3 m_currentPosition{};
  CVec3 m_stepVector{};
  CVec3 m_basePosition{};
  bool m_noFlight = false;
};
