#pragma once
// A ground skill object (a trap, a ground skill's area): a scene object with a key that the packets
// name and a holding count that keeps it from being removed while above 0. The world steps it like
// any object; it leaves only through its removal (its step never reports an end).
#include <cstdint>

#include "actors/gameobject.h"

class CSkill : public CGameObject {
 public:
  CSkill() { m_worldLists = kWorldListSkill; }
  bool Update() override { return true; }

  uint32_t m_key = 0;
  uint32_t m_creatorId = 0;  // the actor that made the unit
  uint32_t m_holdCount = 0;
  // Where it lies and its sprite job (the kind of unit: a trap, a ground area).
  CVec3 m_pos{};
  int32_t m_job = 0;
};
