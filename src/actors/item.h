#pragma once
// A dropped item lying on the map. The world steps it like any object; it leaves only when the
// server removes it (its step never reports an end).
#include <cstdint>

#include "actors/gameobject.h"

class CItem : public CGameObject {
 public:
  bool Update() override { return true; }

  int32_t m_id = 0;  // the item id that packets name
  CVec3 m_pos{};     // where it lies on the map
};
