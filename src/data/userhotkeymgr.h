#pragma once
// The user's own key bindings. Not built yet: no binding is kept.
#include "core/syslib/singleton.h"

class CUserHotkeyMgr : public CSingleton<CUserHotkeyMgr> {};

inline CUserHotkeyMgr* InstanceCUserHotkeyMgr() { return CUserHotkeyMgr::GetInstance(); }
