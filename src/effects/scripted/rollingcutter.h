#pragma once
// The rolling cutter's spin: while it runs its master turns on the spot, 12 degrees a world update
// for 60 updates, and the last of overlapping spins turns the master back to the facing it had when
// the first began. The master's keyed values count the running spins (key 1) and keep that facing
// times 1000 (key 0); the one who starts a spin sets them (StartRollingCutterSpin).
#include <cstdint>

#include "core/math3d.h"
#include "effects/scripted/keseffect.h"

class ActorEffectView;

class CRollingCutterKesEffect : public CKesEffect {
 public:
  static constexpr int32_t kSpinDuration = 60;
  static constexpr float kTurnPerUpdate = 12.0f;
  static constexpr uint32_t kKeyFacing = 0;
  static constexpr uint32_t kKeyRunningSpins = 1;
  static constexpr double kFacingScale = 1000.0;

  // The base's duration is the id table's, which gives 837 the same 60; the spin counts its own
  // and answers it as the effect's duration.
  int32_t GetSpinDuration() const { return m_spinDuration; }
  int32_t GetSpinCounter() const { return m_spinCounter; }
  const CVec3& GetPosition() const { return m_position; }
  bool Update() override;
  int32_t GetDuration() const override { return m_spinDuration; }

 private:
  int32_t m_spinDuration = kSpinDuration;
  int32_t m_spinCounter = 0;
  CVec3 m_position;
};

// A rolling-cutter skill use on the carrier: the cast light (kind 1466 with the minimal effects,
// else 1299), then the spin, and, once the spin is made, the keyed values it counts down.
void StartRollingCutterSpin(ActorEffectView& carrier);
