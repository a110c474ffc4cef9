#include "data/mapname.h"

std::string NormalizeInstancedMapName(const std::string& mapName) {
  const size_t at = mapName.rfind('@');
  if (at == std::string::npos || at < 4) return mapName;
  std::string name = mapName;
  name.erase(at - 4, 3);
  return name;
}
