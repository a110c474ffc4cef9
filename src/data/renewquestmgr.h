#pragma once
// Quest information. Loading it is not built yet.
#include "core/syslib/singleton.h"

class CRenewQuestMgr : public CSingleton<CRenewQuestMgr> {
 public:
  bool Init() { return true; }
};

inline CRenewQuestMgr* InstanceCRenewQuestMgr() { return CRenewQuestMgr::GetInstance(); }
