#include "world/cellpath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "world/cellpath_step.h"

int32_t CCellPath::GetStepAt(uint32_t time, uint32_t& nextTime, float& x, float& y) const {
  const CellPathStepAt at = FindCellPathStep(m_steps, time);
  if (at.next) {
    nextTime = at.next->time;
    x = static_cast<float>(at.next->x);
    y = static_cast<float>(at.next->y);
  }
  return at.index;
}

int32_t CCellPath::GetTimedPathPoint(uint32_t time, float& x, float& y, int32_t& direction) {
  if (m_steps.size() < 2) return -1;
  if (time < m_steps[0].time) {
    x = static_cast<float>(m_steps[0].x);
    y = static_cast<float>(m_steps[0].y);
    direction = m_steps[1].direction;
    return 0;
  }
  for (size_t i = static_cast<size_t>(std::max(m_cursor, 0)); i + 1 < m_steps.size(); ++i) {
    const CellStep &from = m_steps[i], &to = m_steps[i + 1];
    if (!(from.time <= time && time < to.time)) continue;
    const float ox = i == 0 ? m_startX : static_cast<float>(from.x);
    const float oy = i == 0 ? m_startY : static_cast<float>(from.y);
    const float span = static_cast<float>(to.time - from.time), done = static_cast<float>(time - from.time);
    x = ox + done * (static_cast<float>(to.x) - ox) / span;
    y = oy + done * (static_cast<float>(to.y) - oy) / span;
    direction = time < from.time + (to.time - from.time) / 2 ? from.direction : to.direction;
    m_cursor = static_cast<int32_t>(i);
    return m_cursor;
  }
  // Past the schedule, or a time before the cursor's segment: the last step.
  const CellStep& last = m_steps.back();
  x = static_cast<float>(last.x);
  y = static_cast<float>(last.y);
  direction = last.direction;
  return -1;
}

uint32_t CCellPath::GetFirstStepTime(uint32_t startTime, int32_t timePerCell) const {
  if (m_steps.size() < 2) return startTime;
  const float dx = static_cast<float>(m_steps[1].x) - m_startX, dy = static_cast<float>(m_steps[1].y) - m_startY;
  const float elapsed = static_cast<float>(timePerCell) * std::sqrt(dx * dx + dy * dy);
  // A speed of 0 or less (a server's bad record) takes no time; a huge one is as late as can be.
  if (!(elapsed > 0.0f)) return startTime;
  return startTime + (elapsed >= 4294967040.0f ? UINT32_MAX : static_cast<uint32_t>(elapsed));
}

int32_t CCellPath::GetEndTime(uint32_t& out) const {
  if (m_steps.empty()) return -1;
  out = m_steps.back().time;
  return 0;
}
