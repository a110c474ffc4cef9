#include "core/config/configmgr.h"

#include "platform/clock.h"

CConfigMgr::CConfigMgr() {
  uint64_t frequency = plat::Clock().CounterFrequency();
  m_counterAvailable = frequency != 0;
  m_counterFrequency = m_counterAvailable ? static_cast<int64_t>(frequency) : 1000000;
  m_counterTicksPerFrame = m_counterFrequency / 60;
}
