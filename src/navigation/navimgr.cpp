#include "navigation/navimgr.h"

void CNaviMgr::StartNaviToMap(const std::string& mapName, int32_t x, int32_t y) {
  m_target = NaviTarget{NaviTarget::kMapCell, mapName, 0, 0, 0, x, y, 0};
  ++m_targetCount;
}

void CNaviMgr::StartNaviByLink(const std::string& mapName, int32_t kind, int32_t optionBits, int32_t flag,
                               int32_t value1, int32_t value2, int32_t value3) {
  m_target = NaviTarget{NaviTarget::kLink, mapName, kind, optionBits, flag, value1, value2, value3};
  ++m_targetCount;
}

void CNaviMgr::SetTargetFromMap(const std::string& name, int32_t kind, int32_t value) {
  m_target = NaviTarget{NaviTarget::kFromMap, name, kind, 0, 0, value, 0, 0};
  ++m_targetCount;
}
