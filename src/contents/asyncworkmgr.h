#pragma once
// The client's background work manager: web requests and other work items run on two workers.
#include "core/nasyncworkmgr.h"
#include "core/singleton.h"

class CAsyncWorkMgr : public NAsyncWorkMgr, public CSingleton<CAsyncWorkMgr> {
 public:
  explicit CAsyncWorkMgr(int workerCount) : NAsyncWorkMgr(workerCount) {}
};

inline CAsyncWorkMgr* InstanceCAsyncWorkMgr() { return CAsyncWorkMgr::GetInstance(); }
