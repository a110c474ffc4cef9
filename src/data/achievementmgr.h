#pragma once
// The achievement tables. Reading them is not built yet: they stay empty.
#include "data/loadedsingleton.h"

class CAchievementMgr : public CLoadedSingleton<CAchievementMgr> {
 public:
  bool LoadFile() { return true; }
};

inline CAchievementMgr* InstanceCAchievementMgr() { return CAchievementMgr::GetInstance(); }
