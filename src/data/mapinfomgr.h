#pragma once
// Map display names. Minimal form: holds nothing.
#include "core/syslib/singleton.h"

class CMapInfoMgr : public CSingleton<CMapInfoMgr> {};

inline CMapInfoMgr* InstanceCMapInfoMgr() { return CMapInfoMgr::GetInstance(); }
