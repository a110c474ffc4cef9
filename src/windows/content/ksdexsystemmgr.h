#pragma once
// In-game mail. Not built yet: no mail is kept; only the singleton exists.
#include "core/syslib/singleton.h"

class CKsdexSystemMgr : public CSingleton<CKsdexSystemMgr> {};

inline CKsdexSystemMgr* InstanceCKsdexSystemMgr() { return CKsdexSystemMgr::GetInstance(); }
