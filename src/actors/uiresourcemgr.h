#pragma once
// Sprite paths of the interface. Minimal form: holds nothing.
#include "core/syslib/singleton.h"

class CUIResourceMgr : public CSingleton<CUIResourceMgr> {};

inline CUIResourceMgr* InstanceCUIResourceMgr() { return CUIResourceMgr::GetInstance(); }
