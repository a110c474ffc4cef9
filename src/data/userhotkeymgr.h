#pragma once
// The user's own key bindings. Minimal form: holds none.
#include "core/syslib/singleton.h"

class CUserHotkeyMgr : public CSingleton<CUserHotkeyMgr> {};

inline CUserHotkeyMgr* InstanceCUserHotkeyMgr() { return CUserHotkeyMgr::GetInstance(); }
