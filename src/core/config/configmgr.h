#pragma once
// The first singleton of start-up: the high-resolution counter's frequency.
#include <cstdint>

#include "core/syslib/singleton.h"

class CConfigMgr : public CSingleton<CConfigMgr> {
 public:
  CConfigMgr();
  virtual ~CConfigMgr() = default;

  bool m_valid = true;
  bool m_counterAvailable = false;
  int64_t m_counterFrequency = 1000000;
  int64_t m_counterTicksPerFrame = 1000000 / 60;  // 1/60 s
};

inline CConfigMgr* InstanceCConfigMgr() { return CConfigMgr::GetInstance(); }
