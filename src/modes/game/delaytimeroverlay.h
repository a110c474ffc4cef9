#pragma once
// The cooldown pies: one timer's translucent square whose edge sweeps clockwise from twelve
// o'clock (TimerEntry), and the queue of the skill bars' pies until the window manager draws them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/gfx_types.h"

struct RenderPoly;

class CDelayTimerOverlay {
 public:
  // One timer with its pie. Mode 0 (cooldown) draws the part still to run; mode 1 (status) the
  // part that has run, and for its last minute restarts as a one-minute countdown in orange.
  struct TimerEntry {
    static constexpr int kVertexCount = 24;
    static constexpr uint32_t kCooldownColor = 0xAA000000;
    static constexpr uint32_t kStatusColor = 0xAAFFFFFF;
    static constexpr uint32_t kLastMinuteColor = 0xAAFF6633;
    static constexpr uint32_t kLastMinuteMs = 60000;

    // The coordinate that moves along the square's edge in one 45-degree sector.
    struct Edge {
      float base = 0;     // its value where the sector starts
      float current = 0;  // where the sweep left it
      float halfExtent = 0;
      bool grows = false;
    };

    TimerEntry() = default;
    TimerEntry(int32_t key, int32_t x, int32_t y, uint32_t total, uint32_t start, uint32_t offset,
               int32_t countdownMode);

    // The sweep at now: the last-minute switch, the sector, the vertices drawn; returns the moving
    // coordinate of the sector reached.
    float UpdateSweep(uint32_t now, uint32_t nowAgain);
    uint32_t Elapsed(uint32_t now) const { return now + offset - start; }

    int32_t key = 0;
    int32_t x = 0, y = 0;
    uint32_t total = 0;
    uint32_t start = 0;
    uint32_t offset = 0;
    int32_t countdownMode = 0;
    int32_t switched = 0;
    uint32_t sector = 0;
    uint32_t vertexCount = kVertexCount;
    float sweepAngle = 0;
    std::map<uint32_t, Edge> edges;
    gfx::ScreenVertex vertices[kVertexCount] = {};
    uint32_t colour = kCooldownColor;
  };

  void Queue(RenderPoly* pie) { m_pies.push_back(pie); }
  // Hands the pies queued so far to the frame renderer (interface quads) and empties the queue.
  void Flush();
  size_t QueuedCount() const { return m_pies.size(); }

 private:
  std::vector<RenderPoly*> m_pies;  // from the renderer's pool: this frame only
};

CDelayTimerOverlay* InstanceCDelayTimerOverlay();
