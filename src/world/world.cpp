#include "world/world.h"

#include "resources/attrres.h"

bool CWorld::GetGroundHeight(float x, float z, float& height) const {
  if (!m_attr) return false;
  height = m_attr->GetHeight(x, z);
  return true;
}

CGameActor* CWorld::FindActor(int32_t id) const {
  auto it = m_actors.find(id);
  return it == m_actors.end() ? nullptr : it->second;
}
