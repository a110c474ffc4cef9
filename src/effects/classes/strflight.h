#pragma once
// A looping .str animation that waits out its start delay and then flies in a straight line from
// the effect's place to its source's, both raised by the lift, in so many steps (sped up for a
// short flight) from 4 units along the way. A flight of length 0 ends at once, undrawn. The cart's
// cannonball and the triangle shot's arrow fly so, each turning its animation its own way.
#include <cstdint>

#include "core/math3d.h"
#include "effects/classes/effect.h"

class CEZ2STRParticle;

class CStrFlight : public CEffect {
 public:
  // Milliseconds a step takes off the start delay.
  static constexpr int32_t kDelayStep = 16;
  static constexpr float kShortFlight = 40.0f;
  static constexpr float kLead = 4.0f;
  static constexpr float kLift = 10.0f;

  ~CStrFlight() override;

  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;
  void SetStartDelay(int milliseconds) override { m_startDelay = milliseconds; }

  int32_t StepCounter() const { return m_stepCounter; }
  int32_t StartDelay() const { return m_startDelay; }
  float SpeedFactor() const { return m_speedFactor; }
  const CVec3& CurrentPoint() const { return m_currentPoint; }
  const CVec3& StepVector() const { return m_stepVector; }

 protected:
  // A flight of that many steps at full speed.
  explicit CStrFlight(float steps) : CEffect(-1), m_steps(steps) {}

  // The animation (its minimal-effects form while that option is 1) at the effect's place and the
  // flight to the raised source, which goes into target; false, and the flight ended, when there
  // is no way to go or no source (hasSource false).
  bool Launch(const char* str, const char* minimalStr, bool hasSource, CVec3& target);
  CEZ2STRParticle* Flyer() const { return m_flyer; }

 private:
  float m_steps;
  CEZ2STRParticle* m_flyer = nullptr;
  int32_t m_stepCounter = 0;
  int32_t m_startDelay = 0;
  float m_speedFactor = 1.0f;
  CVec3 m_currentPoint{};
  CVec3 m_stepVector{};
  CVec3 m_startPoint{};
  bool m_noFlight = false;
};
