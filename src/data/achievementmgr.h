#pragma once
// The achievement tables. Minimal form: the tables stay empty.
#include "data/loadedsingleton.h"

class CAchievementMgr : public CLoadedSingleton<CAchievementMgr> {
 public:
  bool LoadFile() { return true; }
};

inline CAchievementMgr* InstanceCAchievementMgr() { return CAchievementMgr::GetInstance(); }
