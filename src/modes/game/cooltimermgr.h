#pragma once
// The timers of timed statuses by key, and the pies of both users: the skill bars' cooldowns go to
// the interface queue (CDelayTimerOverlay, drawn by the window manager), the status icons' to the
// world queue (drawn at the end of the status icons). Both queues hold one frame's pies.
#include <cstdint>
#include <map>
#include <vector>

#include "core/syslib/singleton.h"
#include "modes/game/delaytimeroverlay.h"

struct RenderPoly;

class CCooltimerMgr : public CSingleton<CCooltimerMgr> {
 public:
  using TimerEntry = CDelayTimerOverlay::TimerEntry;

  // A status timer (mode 1) in place of the key's.
  void AddTimer(uint32_t key, uint32_t total, uint32_t start, uint32_t offset);
  TimerEntry* FindTimer(uint32_t key);
  void RemoveTimer(uint32_t key) { m_timers.erase(key); }
  size_t TimerCount() const { return m_timers.size(); }

  // Builds the entry's pie around (cx, cy) and queues it: mode 0 to the interface queue while
  // 0 < y < limit (6 for 0), moved by the entry's place, 12 and the offsets; mode 1 to the world
  // queue, moved by the entry's place. An entry at x or y 0 or less, or without alpha, queues nothing.
  void BuildFan(float cx, float cy, float halfWidth, float halfHeight, TimerEntry& entry, int32_t limit,
                int32_t offsetX, int32_t offsetY);
  void FlushUiQueue();
  void FlushWorldQueue();
  void ClearWorldQueue() { m_worldQueue.clear(); }
  size_t WorldQueuedCount() const { return m_worldQueue.size(); }

  // The pies' clock: the replay's during playback, else the millisecond timer.
  static uint32_t Now();

 private:
  void QueueWorldFan(TimerEntry& entry);
  // A batch of the renderer's pool with the entry's vertices moved by (dx, dy); null without one.
  static RenderPoly* MakeBatch(const TimerEntry& entry, float dx, float dy);

  std::vector<RenderPoly*> m_worldQueue;
  std::map<uint32_t, TimerEntry> m_timers;
};

inline CCooltimerMgr* InstanceCCooltimerMgr() { return CCooltimerMgr::GetInstance(); }
