#pragma once
// Sign boards over non-player characters. Minimal form: loads nothing.
#include "core/syslib/singleton.h"

class CSignBoardMgr : public CSingleton<CSignBoardMgr> {
 public:
  bool Load() { return true; }
};

inline CSignBoardMgr* InstanceCSignBoardMgr() { return CSignBoardMgr::GetInstance(); }
