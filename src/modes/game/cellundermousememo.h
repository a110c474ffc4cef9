#pragma once
// The ground cell under the pointer, kept with the ray it was found on: the frame's input asks for
// it several times in every frame, and a pointer and a camera that stand still ask along the same
// ray, through the same world, every time.
#include <cstdint>

#include "core/math3d.h"
#include "modes/game/gamemodeparts.h"

class C3dAttr;
class CWorld;

struct CellUnderMouseMemo {
  bool known = false;
  CRay ray;
  const CWorld* world = nullptr;
  const C3dAttr* attr = nullptr;
  bool hit = false;
  int32_t x = 0, y = 0;

  // Whether the answer kept is the one for this ray through this world and grid (the same bits).
  bool Holds(const CRay& asked, const CWorld* inWorld, const C3dAttr* onGrid) const {
    return known && world == inWorld && attr == onGrid && SameBits(ray, asked);
  }
  void Reset() { *this = CellUnderMouseMemo(); }
};

inline CellUnderMouseMemo& GameModeCellUnderMouse(const CGameMode& mode) {
  return GameModePart<CellUnderMouseMemo>(mode);
}
