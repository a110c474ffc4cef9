#pragma once
// Champion monsters. Minimal form: loads nothing.
#include "core/syslib/singleton.h"

class CChampionMonsterMgr : public CSingleton<CChampionMonsterMgr> {
 public:
  bool Load() { return true; }
};

inline CChampionMonsterMgr* InstanceCChampionMonsterMgr() { return CChampionMonsterMgr::GetInstance(); }
