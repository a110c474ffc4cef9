#include "world/mappropertymgr.h"

const int32_t* CMapPropertyMgr::GetProperty(int32_t mapType, int32_t index) const {
  auto type = m_properties.find(mapType);
  if (type == m_properties.end()) return nullptr;
  auto value = type->second.find(index);
  return value == type->second.end() ? nullptr : &value->second;
}
