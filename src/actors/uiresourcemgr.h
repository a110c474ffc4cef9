#pragma once
// Sprite paths of the interface. Not built yet: no path is kept; only the singleton exists.
#include "core/syslib/singleton.h"

class CUIResourceMgr : public CSingleton<CUIResourceMgr> {};

inline CUIResourceMgr* InstanceCUIResourceMgr() { return CUIResourceMgr::GetInstance(); }
