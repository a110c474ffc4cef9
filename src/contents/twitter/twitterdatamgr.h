#pragma once
// Screenshot posting. Not built yet: nothing is posted; only the singleton exists.
#include "core/syslib/singleton.h"

class CTwitterDataMgr : public CSingleton<CTwitterDataMgr> {};

inline CTwitterDataMgr* InstanceCTwitterDataMgr() { return CTwitterDataMgr::GetInstance(); }
