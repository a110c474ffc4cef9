#pragma once
// The elemental balls (fire, water, wind, earth) that circle an actor: one effect of kinds 1262 to
// 1265 holds all of the actor's balls, up to five, whatever their elements; its kind is the element
// of the ball it was made with. Actors add and remove balls slot by slot (CGameActor::SetTetraBall).
// Each ball is a looping animation; after every change the balls restart spread over the loop by
// their slot numbers.
#include <cstdint>

#include "effects/classes/effect.h"

class CEZ2STRParticle;

class CTetraBallEffect : public CEffect {
 public:
  static constexpr int kSlots = 5;
  static constexpr int32_t kFire = 1262;
  static constexpr int32_t kWater = 1263;
  static constexpr int32_t kWind = 1264;
  static constexpr int32_t kEarth = 1265;

  CTetraBallEffect();
  ~CTetraBallEffect() override;

  // Made with one ball of its kind in slot 0; a second creation for its master returns it.
  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  // A ball of the kind into the slot, in place of the one there; a ball the pool cannot give
  // leaves the slot as it was. Slots outside 0..4 hold nothing.
  void SetBall(int32_t kind, int slot);
  // The slot emptied (an empty slot changes nothing).
  void FreeBall(int slot);
  int CountBalls() const;
  // The ball of slot 0 moved into the slot (nothing for slot 0): the creator puts the first ball
  // where it belongs.
  void MoveFirstBall(int slot);
  // The slot's ball, null when it is empty.
  const CEZ2STRParticle* Ball(int slot) const { return IsSlot(slot) ? m_balls[slot] : nullptr; }
  // The animation a ball of the kind plays; null for a kind without one.
  static const char* AnimationOf(int32_t kind);

 private:
  static bool IsSlot(int slot) { return slot >= 0 && slot < kSlots; }
  CEZ2STRParticle* MakeBall(int32_t kind);
  // The balls restart spread over their loop after every change.
  void ArrangeBalls();
  CEZ2STRParticle* m_balls[kSlots] = {};
};
