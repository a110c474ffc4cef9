#pragma once
// One digit of a number shown over the map: a frame of the number sprite that rises, shrinks from
// five times its size to its own and fades out over 120 ticks of 24 ms.
#include "actors/actormessages.h"
#include "actors/renderobject.h"

class CNumEffect : public CRenderObject {
 public:
  // a1: the point (x, height, z); a2: the digit (0 for anything but 0..9); a3: the screen lift.
  static constexpr float kStartScale = 5.0f;

  CNumEffect();
  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  float m_startHeight = 0;
  float m_startScale = 0;
};
