#pragma once
// Character-linked settings kept on the web service. Minimal form: nothing is uploaded.
#include "core/syslib/singleton.h"

class CCharacterLinkedUserDataMgr : public CSingleton<CCharacterLinkedUserDataMgr> {
 public:
  void Save() {}
};

inline CCharacterLinkedUserDataMgr* InstanceCCharacterLinkedUserDataMgr() { return CCharacterLinkedUserDataMgr::GetInstance(); }
