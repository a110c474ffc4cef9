#include "modes/game/packets/skillplaces.h"

#include <bit>

#include "context/interfacestate.h"
#include "modes/game/gamemodeapi.h"
#include "resources/attrres.h"
#include "world/world.h"

namespace skillplaces {

bool IsSimplified() {
  const InterfaceState* context = ContextInterface();
  return context && context->m_isMinEffect == 1;
}

intptr_t FloatBits(float value) { return static_cast<intptr_t>(std::bit_cast<uint32_t>(value)); }

CVec3 CellPosition(CGameMode& mode, int32_t x, int32_t y) {
  float wx = 0, wz = 0;
  if (!GameModeCellToWorld(mode, x, y, wx, wz)) return CVec3();
  const CWorld* world = GameModeWorld(mode);
  const float height = world && world->m_attr ? world->m_attr->GetHeight(wx, wz) : 0.0f;
  return CVec3{wx, height, wz};
}

int32_t FacingQuarter(float angle) {
  if (angle >= 360.0f) angle -= 360.0f;
  if (angle > 0.0f && angle < 90.0f) return 1;
  if (angle >= 90.0f && angle < 180.0f) return 0;
  if (angle >= 180.0f && angle < 270.0f) return 3;
  return 2;
}

}  // namespace skillplaces
