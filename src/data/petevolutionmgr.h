#pragma once
// Pet evolution targets and the automatic-feeding list. Reading them is not built yet: the tables
// stay empty.
#include "data/loadedsingleton.h"

class CPetEvolutionMgr : public CLoadedSingleton<CPetEvolutionMgr> {
 public:
  bool LoadFile() { return true; }
};

inline CPetEvolutionMgr* InstanceCPetEvolutionMgr() { return CPetEvolutionMgr::GetInstance(); }
