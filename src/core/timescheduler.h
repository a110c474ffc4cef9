#pragma once
// Timed schedules. Minimal form: nothing is scheduled.
#include "core/singleton.h"

class CTimeScheduler : public CSingleton<CTimeScheduler> {
 public:
  void Process() {}
};

inline CTimeScheduler* InstanceCTimeScheduler() { return CTimeScheduler::GetInstance(); }
