#pragma once
// Town information. Loading it is not built yet.
#include "core/syslib/singleton.h"

class CTownInfoMgr : public CSingleton<CTownInfoMgr> {
 public:
  bool Load() { return true; }
};

inline CTownInfoMgr* InstanceCTownInfoMgr() { return CTownInfoMgr::GetInstance(); }
