#pragma once
// Character-linked settings kept on the web service. Uploading them is not built yet.
#include "core/syslib/singleton.h"

class CCharacterLinkedUserDataMgr : public CSingleton<CCharacterLinkedUserDataMgr> {
 public:
  void Save() {}
};

inline CCharacterLinkedUserDataMgr* InstanceCCharacterLinkedUserDataMgr() { return CCharacterLinkedUserDataMgr::GetInstance(); }
