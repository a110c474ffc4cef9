#pragma once
// Quest information. Minimal form: loads nothing.
#include "core/syslib/singleton.h"

class CRenewQuestMgr : public CSingleton<CRenewQuestMgr> {
 public:
  bool Init() { return true; }
};

inline CRenewQuestMgr* InstanceCRenewQuestMgr() { return CRenewQuestMgr::GetInstance(); }
