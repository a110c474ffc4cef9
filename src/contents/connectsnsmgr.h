#pragma once
// The social-network connection: whether the player's account is linked with the social network
// for posts. The flag is set once the authorisation page went to the user's browser (the client
// cannot watch that page there) and cleared when the post service refuses the account.
#include "core/syslib/singleton.h"

class CConnectSnsMgr : public CSingleton<CConnectSnsMgr> {
 public:
  bool IsLinked() const { return m_linked; }
  void SetLinked(bool linked) { m_linked = linked; }

 private:
  bool m_linked = false;
};

inline CConnectSnsMgr* InstanceCConnectSnsMgr() { return CConnectSnsMgr::GetInstance(); }
