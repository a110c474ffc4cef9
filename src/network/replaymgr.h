#pragma once
// Replay recording and playback. Minimal form: the mode switch only.
#include <cstdint>

extern bool ReplayPlaybackActive;

class CReplayMgr {
 public:
  // Kind 4 stops (mode 1), kind 5 pauses (mode 6), kinds 1 to 8 are their own mode, others give 1.
  bool SetKind(int kind);
  int Mode() const { return m_mode; }

 private:
  int m_mode = 1;
};

CReplayMgr* InstanceCReplayMgr();
