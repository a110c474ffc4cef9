#pragma once
// The attendance event's period and rewards. Reading them is not built yet: the tables stay empty.
#include "data/loadedsingleton.h"

class CCheckAttendanceMgr : public CLoadedSingleton<CCheckAttendanceMgr> {
 public:
  bool LoadFile() { return true; }
};

inline CCheckAttendanceMgr* InstanceCCheckAttendanceMgr() { return CCheckAttendanceMgr::GetInstance(); }
