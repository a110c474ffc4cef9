#pragma once
// Champion monsters. Loading them is not built yet.
#include "core/syslib/singleton.h"

class CChampionMonsterMgr : public CSingleton<CChampionMonsterMgr> {
 public:
  bool Load() { return true; }
};

inline CChampionMonsterMgr* InstanceCChampionMonsterMgr() { return CChampionMonsterMgr::GetInstance(); }
