#pragma once
// Sound effects and music. Minimal form: a silent manager.
#include "core/singleton.h"

class CSoundMgr : public CSingleton<CSoundMgr> {
 public:
  void FadeOutMusic() {}
  void FadeInMusic() {}
};

inline CSoundMgr* InstanceCSoundMgr() { return CSoundMgr::GetInstance(); }
