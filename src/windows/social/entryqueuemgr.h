#pragma once
// The entry queue. Minimal form: holds nothing.
#include "core/singleton.h"

class CEntryQueueMgr : public CSingleton<CEntryQueueMgr> {};

inline CEntryQueueMgr* InstanceCEntryQueueMgr() { return CEntryQueueMgr::GetInstance(); }
