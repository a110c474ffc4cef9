#pragma once
// Clan information. Minimal form: holds nothing.
#include "core/syslib/singleton.h"

class CClanInfoMgr : public CSingleton<CClanInfoMgr> {};

inline CClanInfoMgr* InstanceCClanInfoMgr() { return CClanInfoMgr::GetInstance(); }
