#pragma once
// The web transfer library. Minimal form: loads nothing.
#include "core/syslib/singleton.h"

class CCURLMgr : public CSingleton<CCURLMgr> {};

inline CCURLMgr* InstanceCCURLMgr() { return CCURLMgr::GetInstance(); }
