#pragma once
// Map properties. Minimal form: holds nothing.
#include "core/syslib/singleton.h"

class CMapPropertyMgr : public CSingleton<CMapPropertyMgr> {};

inline CMapPropertyMgr* InstanceCMapPropertyMgr() { return CMapPropertyMgr::GetInstance(); }
