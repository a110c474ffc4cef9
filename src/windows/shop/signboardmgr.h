#pragma once
// Sign boards over non-player characters. Loading them is not built yet.
#include "core/syslib/singleton.h"

class CSignBoardMgr : public CSingleton<CSignBoardMgr> {
 public:
  bool Load() { return true; }
};

inline CSignBoardMgr* InstanceCSignBoardMgr() { return CSignBoardMgr::GetInstance(); }
