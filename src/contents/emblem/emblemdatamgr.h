#pragma once
// Guild emblem transfers. Minimal form: holds nothing.
#include "core/syslib/singleton.h"

class CEmblemDataMgr : public CSingleton<CEmblemDataMgr> {};

inline CEmblemDataMgr* InstanceCEmblemDataMgr() { return CEmblemDataMgr::GetInstance(); }
