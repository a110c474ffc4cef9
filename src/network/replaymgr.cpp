#include "network/replaymgr.h"

bool ReplayPlaybackActive = false;

bool CReplayMgr::SetKind(int kind) {
  if (kind == 4) m_mode = 1;
  else if (kind == 5) m_mode = 6;
  else if (kind >= 1 && kind <= 8) m_mode = kind;
  else m_mode = 1;
  if (kind >= 1 && kind <= 3) ReplayPlaybackActive = false;
  else if (kind >= 6 && kind <= 8) ReplayPlaybackActive = true;
  return true;
}

CReplayMgr* InstanceCReplayMgr() {
  static CReplayMgr replay;
  return &replay;
}
