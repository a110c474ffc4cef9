#pragma once
// Chat markup tags. Not built yet: no tag is kept; only the singleton exists.
#include "core/syslib/singleton.h"

class CTagMgr : public CSingleton<CTagMgr> {};

inline CTagMgr* InstanceCTagMgr() { return CTagMgr::GetInstance(); }
