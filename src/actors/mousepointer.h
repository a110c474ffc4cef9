#pragma once
// The pointer in the map: a small animated sprite placed on the ground point under the mouse. It
// is drawn at a fixed depth, so that the map never hides it.
#include "actors/actormessages.h"
#include "actors/renderobject.h"

class CMousePointer : public CRenderObject {
 public:
  // Message 1: a1 the address of a ground point (x, z), a2 not null colours it red. Message 2: a1
  // updates before it hides (0 hides it now).

  CMousePointer();
  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_hideCountdown = 0;
};
