#pragma once
// The spark of a hit: action 0 of the effect sprite, played once at the point the hit names, red
// for a critical hit. The world's object list owns it and drops it after one play.
#include "actors/actormessages.h"
#include "actors/renderobject.h"

class CBlowEffect : public CRenderObject {
 public:
  static constexpr uint32_t kCriticalColor = 0xFFFF0000;

  CBlowEffect();
  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};
