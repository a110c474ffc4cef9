#pragma once
// The ids of the ground skill units in view, as the unit packets list them: the same id may stand
// more than once, an invisible unit of another creator takes its first entry out. The list is held
// to a bound, the oldest entries leaving first, so that a server that never takes units out cannot
// grow it without end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>

struct GroundUnitState {
  static constexpr size_t kMaxVisibleUnits = 4096;

  std::deque<uint32_t> m_visibleUnits;

  void Reset() { *this = GroundUnitState(); }
  // Appends the id; false when the oldest entry had to leave for it.
  bool AddVisible(uint32_t id) {
    m_visibleUnits.push_back(id);
    if (m_visibleUnits.size() <= kMaxVisibleUnits) return true;
    m_visibleUnits.pop_front();
    return false;
  }
  void RemoveFirstVisible(uint32_t id) {
    const auto it = std::find(m_visibleUnits.begin(), m_visibleUnits.end(), id);
    if (it != m_visibleUnits.end()) m_visibleUnits.erase(it);
  }
  bool IsVisible(uint32_t id) const {
    return std::find(m_visibleUnits.begin(), m_visibleUnits.end(), id) != m_visibleUnits.end();
  }
};

// The context's m_groundUnits, null before the context is made (contextaccess.cpp).
GroundUnitState* ContextGroundUnits();
