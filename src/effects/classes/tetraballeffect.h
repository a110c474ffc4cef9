#pragma once
// The elemental balls (fire, water, wind, earth) that circle an actor: one effect of kinds 1262 to
// 1265 holds all of the actor's balls, up to five, whatever their elements; its kind is the element
// of the ball it was made with. Actors add and remove balls slot by slot (CGameActor::SetTetraBall).
// Each ball's looping animation comes with the drawing of the class effects; until then a slot keeps
// its ball's kind and the point of the loop it starts from.
#include <cstdint>

#include "effects/classes/effect.h"

class CTetraBallEffect : public CEffect {
 public:
  static constexpr int kSlots = 5;
  static constexpr int32_t kFire = 1262;
  static constexpr int32_t kWater = 1263;
  static constexpr int32_t kWind = 1264;
  static constexpr int32_t kEarth = 1265;

  CTetraBallEffect() : CEffect(kFire) {}
  // Made with one ball of its kind in slot 0.
  void OnCreate() override;

  // A ball of the kind into the slot, in place of the one there. Slots outside 0..4 hold nothing.
  void SetBall(int32_t kind, int slot);
  // The slot emptied (an empty slot changes nothing).
  void FreeBall(int slot);
  int CountBalls() const;
  // The ball of slot 0 moved into the slot (nothing for slot 0): the creator puts the first ball
  // where it belongs.
  void MoveFirstBall(int slot);
  // The kind of the slot's ball, 0 when it is empty.
  int32_t BallAt(int slot) const;
  // Where in its loop the slot's ball started: the slot's number over the number of balls, so that
  // balls of one animation stand apart (0 for a lone ball).
  float BallPhase(int slot) const;

 private:
  static bool IsSlot(int slot) { return slot >= 0 && slot < kSlots; }
  // The balls spread over their loop after every change.
  void ArrangeBalls();
  int32_t m_balls[kSlots] = {};
  float m_phases[kSlots] = {};
};
