#pragma once
// The cart's cannonball: a looping .str ball that waits out its start delay and then flies in a
// straight line from its place to its source's, turned along its flight as the camera sees it,
// ending 4 units beyond the target. A flight of length 0 ends at once, undrawn.
#include <cstdint>

#include "core/math3d.h"
#include "effects/classes/effect.h"

class CEZ2STRParticle;

class CCartCannon : public CEffect {
 public:
  static constexpr int32_t kKind = 1357;
  // Milliseconds a step takes off the start delay.
  static constexpr int32_t kDelayStep = 16;
  static constexpr float kSteps = 10.0f;
  static constexpr float kShortFlight = 40.0f;
  static constexpr float kLead = 4.0f;
  static constexpr float kLift = 10.0f;

  CCartCannon() : CEffect(-1) {}
  ~CCartCannon() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;
  void SetStartDelay(int milliseconds) override { m_startDelay = milliseconds; }

  // The ball's turn for a flight heading h degrees (world) under a camera of that target heading.
  static float BallTurn(float flightDegrees, float cameraHeading);

  const CEZ2STRParticle* Ball() const { return m_ball; }
  int32_t GetStepCounter() const { return m_stepCounter; }
  float GetSpeedFactor() const { return m_speedFactor; }
  const CVec3& GetCurrentPoint() const { return m_currentPoint; }
  const CVec3& GetStepVector() const { return m_stepVector; }

 private:
  CEZ2STRParticle* m_ball = nullptr;
  int32_t m_stepCounter = 0;
  int32_t m_startDelay = 0;
  float m_speedFactor = 1.0f;
  CVec3 m_currentPoint{};
  CVec3 m_stepVector{};
  CVec3 m_startPoint{};
  bool m_noFlight = false;
};
