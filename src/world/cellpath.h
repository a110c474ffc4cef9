#pragma once
// A timed path of cells: the result of a path search and the schedule of a move. Each step has its
// cell, the direction of the step that reaches it and the time the mover arrives there; segment i is
// the move from step i to step i + 1. Actors ask which cell they are heading for, the game mode for
// the interpolated position. Times are milliseconds compared as unsigned values.
#include <cstdint>
#include <vector>

struct CellStep {
  int32_t x = 0;
  int32_t y = 0;
  int32_t direction = 0;  // 0 to 7, odd values diagonal
  uint32_t time = 0;
  bool operator==(const CellStep&) const = default;
};

class CCellPath {
 public:
  // The segment under way at time: its index, with the next arrival time and cell; -1 before a
  // schedule exists (no steps, or step 0 at time 0) and after the last arrival.
  int32_t GetStepAt(uint32_t time, uint32_t& nextTime, float& x, float& y) const;
  // The position in cells and the direction at time: the segment's index, or -1 after the last step.
  // A mover keeps the direction of its previous step during the first half of each segment. A path
  // of fewer than two steps has no segment: -1 and nothing written.
  int32_t GetTimedPathPoint(uint32_t time, float& x, float& y, int32_t& direction);
  // start + (time per cell x the distance from the start position to step 1), truncated.
  uint32_t GetFirstStepTime(uint32_t startTime, int32_t timePerCell) const;
  // The last step's time into out; -1 and nothing written for an empty path.
  int32_t GetEndTime(uint32_t& out) const;
  int32_t GetLastDirection() const { return m_steps.empty() ? -1 : m_steps.back().direction; }
  uint32_t GetDuration() const { return m_steps.empty() ? 0 : m_steps.back().time - m_steps.front().time; }
  bool IsEmpty() const { return m_steps.empty(); }
  void ClearSteps() { m_steps.clear(); }
  void ResetCursor() { m_cursor = 0; }
  int32_t GetCursor() const { return m_cursor; }
  void SetCursor(int32_t cursor) { m_cursor = cursor; }
  float GetStartX() const { return m_startX; }
  void SetStartX(float x) { m_startX = x; }
  float GetStartY() const { return m_startY; }
  void SetStartY(float y) { m_startY = y; }

  std::vector<CellStep> m_steps;

 private:
  int32_t m_cursor = 0;
  float m_startX = 0;
  float m_startY = 0;
};
