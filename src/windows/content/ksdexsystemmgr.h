#pragma once
// In-game mail. Not built yet: no mail is kept; the singleton holds the number that the inbox
// window prints at its top right (status 824 of the player sets it).
#include <cstdint>

#include "core/syslib/singleton.h"

class CKsdexSystemMgr : public CSingleton<CKsdexSystemMgr> {
 public:
  void SetInboxNumber(int32_t number) { m_inboxNumber = number; }
  int32_t GetInboxNumber() const { return m_inboxNumber; }

 private:
  int32_t m_inboxNumber = 0;
};

inline CKsdexSystemMgr* InstanceCKsdexSystemMgr() { return CKsdexSystemMgr::GetInstance(); }
