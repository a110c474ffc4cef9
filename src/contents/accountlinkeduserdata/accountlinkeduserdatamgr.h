#pragma once
// Account-linked settings kept on the web service. Uploading them is not built yet.
#include "core/syslib/singleton.h"

class CAccountLinkedUserDataMgr : public CSingleton<CAccountLinkedUserDataMgr> {
 public:
  void Save() {}
  // Uploads started and not yet completed; shutdown waits while there are any.
  int UploadsInFlight() const { return 0; }
};

inline CAccountLinkedUserDataMgr* InstanceCAccountLinkedUserDataMgr() { return CAccountLinkedUserDataMgr::GetInstance(); }
