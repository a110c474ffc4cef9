#pragma once
// A short list of the boxes of a canvas that changed, kept apart: two small changes far from each
// other stay two small boxes, where one box around both would take in everything between them.
// Boxes that meet become one; when the list is full, the new box joins the one it grows least.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/wintypes.h"

class DirtyBoxes {
 public:
  static constexpr size_t kMost = 64;

  static bool IsEmpty(const RECT& box) { return box.left >= box.right || box.top >= box.bottom; }
  static int64_t Area(const RECT& box) {
    return IsEmpty(box) ? 0 : int64_t{box.right - box.left} * int64_t{box.bottom - box.top};
  }
  static RECT Join(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
  }
  // Overlapping or touching along an edge.
  static bool Meet(const RECT& a, const RECT& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
  }

  void Add(RECT box) {
    if (IsEmpty(box)) return;
    for (;;) {
      // A box that meets one already there grows it (and may then meet others).
      bool joined = false;
      for (size_t i = 0; i < m_count; ++i) {
        if (!Meet(box, m_boxes[i])) continue;
        box = Join(box, m_boxes[i]);
        m_boxes[i] = m_boxes[--m_count];
        joined = true;
        break;
      }
      if (joined) continue;
      if (m_count < kMost) break;
      size_t best = 0;
      int64_t bestGrowth = INT64_MAX;
      for (size_t i = 0; i < m_count; ++i) {
        const int64_t growth = Area(Join(box, m_boxes[i])) - Area(m_boxes[i]);
        if (growth < bestGrowth) bestGrowth = growth, best = i;
      }
      box = Join(box, m_boxes[best]);
      m_boxes[best] = m_boxes[--m_count];
    }
    m_boxes[m_count++] = box;
  }
  void Clear() { m_count = 0; }
  bool Empty() const { return m_count == 0; }
  size_t Size() const { return m_count; }
  const RECT* begin() const { return m_boxes.data(); }
  const RECT* end() const { return m_boxes.data() + m_count; }
  const RECT& operator[](size_t i) const { return m_boxes[i]; }
  // One box around all of them (empty when there are none).
  RECT Bounds() const {
    RECT all{};
    for (size_t i = 0; i < m_count; ++i) all = i == 0 ? m_boxes[0] : Join(all, m_boxes[i]);
    return all;
  }
  int64_t TotalArea() const {
    int64_t total = 0;
    for (size_t i = 0; i < m_count; ++i) total += Area(m_boxes[i]);
    return total;
  }

 private:
  std::array<RECT, kMost> m_boxes{};
  size_t m_count = 0;
};
