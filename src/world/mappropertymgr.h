#pragma once
// Map properties. Not built yet: no property is kept; only the singleton exists.
#include "core/syslib/singleton.h"

class CMapPropertyMgr : public CSingleton<CMapPropertyMgr> {};

inline CMapPropertyMgr* InstanceCMapPropertyMgr() { return CMapPropertyMgr::GetInstance(); }
