// Last frame's drawing order, finished by insertion, as the sort of a nearly sorted list.
#include "3dlib/depthorder.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Moves beyond a few per polygon mean the scene changed (a turn of the camera, a new map): a full
// sort is cheaper from there.
constexpr size_t kMovesPerPoly = 8;
constexpr size_t kMovesSlack = 256;

template <class A, class B>
bool DrawsBefore(const A& a, const B& b) {
  return a.key != b.key ? a.key < b.key : std::less<const RenderPoly*>()(a.poly, b.poly);
}

}  // namespace

size_t CDepthOrder::FindGap(const std::vector<DepthKeyedPoly>& list, size_t gap) const {
  // Before the gap each place's key is nearest last frame's at the same place, after it the one
  // `gap` places later: the first place where the later one fits better is where the gap opened.
  for (size_t i = 0; i < list.size(); ++i) {
    const float key = list[i].key;
    if (std::fabs(key - m_lastKeys[i + gap]) < std::fabs(key - m_lastKeys[i])) return i;
  }
  return m_lastKeys.size();  // the places left from the end
}

void CDepthOrder::LayOutAsBefore(const std::vector<DepthKeyedPoly>& list) {
  const auto count = static_cast<uint32_t>(list.size());
  m_work.clear();
  m_work.reserve(list.size());
  // Fewer places than last frame: an actor left, and the places after its own moved up by as many.
  const size_t gap = count < m_lastKeys.size() ? m_lastKeys.size() - count : 0;
  const size_t gapAt = gap ? FindGap(list, gap) : m_lastKeys.size();
  // The places filed last frame in last frame's order, then those new this frame in filing order.
  for (uint32_t last : m_lastOrder) {
    uint32_t index = last;
    if (index >= gapAt) {
      if (index < gapAt + gap) continue;
      index -= static_cast<uint32_t>(gap);
    }
    if (index >= count) continue;
    m_work.push_back({list[index].key, index, list[index].poly});
  }
  for (auto index = static_cast<uint32_t>(m_lastOrder.size() - gap); index < count; ++index) {
    m_work.push_back({list[index].key, index, list[index].poly});
  }
}

bool CDepthOrder::InsertionSort(size_t budget) {
  m_moves = 0;
  for (size_t i = 1; i < m_work.size(); ++i) {
    if (!DrawsBefore(m_work[i], m_work[i - 1])) continue;
    const Entry moving = m_work[i];
    size_t j = i;
    do {
      m_work[j] = m_work[j - 1];
      --j;
      if (++m_moves > budget) {
        m_work[j] = moving;
        return false;
      }
    } while (j > 0 && DrawsBefore(moving, m_work[j - 1]));
    m_work[j] = moving;
  }
  return true;
}

void CDepthOrder::Sort(std::vector<DepthKeyedPoly>& list) {
  LayOutAsBefore(list);
  m_resorted = !InsertionSort(m_work.size() * kMovesPerPoly + kMovesSlack);
  if (m_resorted) std::sort(m_work.begin(), m_work.end(), DrawsBefore<Entry, Entry>);
  m_lastOrder.resize(m_work.size());
  m_lastKeys.resize(m_work.size());
  for (size_t i = 0; i < m_work.size(); ++i) {
    m_lastOrder[i] = m_work[i].index;
    m_lastKeys[m_work[i].index] = m_work[i].key;
    list[i] = {m_work[i].key, m_work[i].poly};
  }
}
