#pragma once
// A telekinesis animation looping on its actor while it lifts the actor 20 units off the ground,
// half a unit an update, and holds it there; deleting the effect sets the actor down with a sound.
#include <cstdint>

#include "effects/classes/effect.h"

class CEZ2STRParticle;

class CHalvornControlEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1201;
  // Negative y is up.
  static constexpr float kLiftLimit = -20.0f;
  static constexpr float kLiftStep = 0.5f;
  static constexpr int kLiftValue = 0;

  CHalvornControlEffect() : CEffect(kKind) {}
  ~CHalvornControlEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  const CEZ2STRParticle* Animation() const { return m_animation; }

 private:
  CEZ2STRParticle* m_animation = nullptr;
  bool m_setDown = false;
};
