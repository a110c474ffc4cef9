#pragma once
// Town information. Minimal form: loads nothing.
#include "core/syslib/singleton.h"

class CTownInfoMgr : public CSingleton<CTownInfoMgr> {
 public:
  bool Load() { return true; }
};

inline CTownInfoMgr* InstanceCTownInfoMgr() { return CTownInfoMgr::GetInstance(); }
