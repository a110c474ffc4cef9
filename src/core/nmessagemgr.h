#pragma once
// Thread message queues. Minimal form: no queues.
#include "core/singleton.h"

class NMessageMgr : public CSingleton<NMessageMgr> {};

inline NMessageMgr* InstanceNMessageMgr() { return NMessageMgr::GetInstance(); }
