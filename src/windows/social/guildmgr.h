#pragma once
// The guild manager. Minimal form: holds nothing.
#include "core/singleton.h"

class CGuildMgr : public CSingleton<CGuildMgr> {};

inline CGuildMgr* InstanceCGuildMgr() { return CGuildMgr::GetInstance(); }
