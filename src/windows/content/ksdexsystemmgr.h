#pragma once
// In-game mail. Minimal form: holds nothing.
#include "core/syslib/singleton.h"

class CKsdexSystemMgr : public CSingleton<CKsdexSystemMgr> {};

inline CKsdexSystemMgr* InstanceCKsdexSystemMgr() { return CKsdexSystemMgr::GetInstance(); }
