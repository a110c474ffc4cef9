#pragma once
// Map properties: per map type, a table of 32-bit values by property index. The map property table
// fills it at start-up; windows ask it whether the current map allows what they offer.
#include <cstdint>
#include <map>

#include "core/syslib/singleton.h"

class CMapPropertyMgr : public CSingleton<CMapPropertyMgr> {
 public:
  // Inserts or replaces one value.
  void SetProperty(int32_t mapType, int32_t index, int32_t value) { m_properties[mapType][index] = value; }
  // The stored value, or null when the map type or the index is absent.
  const int32_t* GetProperty(int32_t mapType, int32_t index) const;
  void Clear() { m_properties.clear(); }

 private:
  std::map<int32_t, std::map<int32_t, int32_t>> m_properties;
};

inline CMapPropertyMgr* InstanceCMapPropertyMgr() { return CMapPropertyMgr::GetInstance(); }
