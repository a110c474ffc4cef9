#pragma once
// The private airplane routes: start and end maps and the items they need. Not built yet: no route.
#include "core/syslib/singleton.h"

class CPrivateAirplaneMgr : public CSingleton<CPrivateAirplaneMgr> {
 public:
  // Made empty, then loaded; kept only when the load succeeds.
  static bool CreateInstance() {
    if (!CSingleton::CreateInstance()) return false;
    if (GetInstance()->Load()) return true;
    DestroyInstance();
    return false;
  }
  bool Load() { return true; }
};

inline CPrivateAirplaneMgr* InstanceCPrivateAirplaneMgr() { return CPrivateAirplaneMgr::GetInstance(); }
