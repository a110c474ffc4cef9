#pragma once
// Clan information. Not built yet: nothing is kept; only the singleton exists.
#include "core/syslib/singleton.h"

class CClanInfoMgr : public CSingleton<CClanInfoMgr> {};

inline CClanInfoMgr* InstanceCClanInfoMgr() { return CClanInfoMgr::GetInstance(); }
