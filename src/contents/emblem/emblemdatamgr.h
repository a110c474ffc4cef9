#pragma once
// Guild emblem transfers. Not built yet: nothing is transferred; only the singleton exists.
#include "core/syslib/singleton.h"

class CEmblemDataMgr : public CSingleton<CEmblemDataMgr> {};

inline CEmblemDataMgr* InstanceCEmblemDataMgr() { return CEmblemDataMgr::GetInstance(); }
