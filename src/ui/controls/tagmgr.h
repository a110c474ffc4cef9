#pragma once
// Chat markup tags. Minimal form: holds nothing.
#include "core/syslib/singleton.h"

class CTagMgr : public CSingleton<CTagMgr> {};

inline CTagMgr* InstanceCTagMgr() { return CTagMgr::GetInstance(); }
