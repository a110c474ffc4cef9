#pragma once
// Screenshot posting. Minimal form: holds nothing.
#include "core/syslib/singleton.h"

class CTwitterDataMgr : public CSingleton<CTwitterDataMgr> {};

inline CTwitterDataMgr* InstanceCTwitterDataMgr() { return CTwitterDataMgr::GetInstance(); }
