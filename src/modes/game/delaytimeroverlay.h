#pragma once
// The cooldown pies drawn over skill and item icons.
//
// Only the list of pies queued since the last flush exists yet; the cooldowns that queue pies are
// missing, so it stays empty.
#include <cstddef>
#include <vector>

struct RenderPoly;

class CDelayTimerOverlay {
 public:
  void Queue(RenderPoly* pie) { m_pies.push_back(pie); }
  // Hands the pies queued so far to the frame renderer (interface quads) and empties the queue.
  void Flush();
  size_t QueuedCount() const { return m_pies.size(); }

 private:
  std::vector<RenderPoly*> m_pies;  // from the renderer's pool: this frame only
};

CDelayTimerOverlay* InstanceCDelayTimerOverlay();
