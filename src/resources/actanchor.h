#pragma once
// Lining up two layers of one character: the body, the head and the headgears each carry attach
// points in their action frames, and a layer sits where its first point meets the first point of
// the layer it hangs on. Frames without points, or whose first points mean different things (their
// attributes differ), do not line up and the layer stays where its own frame puts it.
#include <cstdint>

#include "resources/actres.h"

// The offset that moves `from`'s first attach point onto `onto`'s; false (nothing written) when the
// two frames do not line up, or when the points lie further apart than an offset holds (a file's
// points are any 32-bit numbers).
inline bool AnchorOffset(const CActFrame& onto, const CActFrame& from, int32_t& dx, int32_t& dy) {
  if (onto.m_attachPoints.empty() || from.m_attachPoints.empty()) return false;
  const CAttachPoint& a = onto.m_attachPoints[0];
  const CAttachPoint& b = from.m_attachPoints[0];
  if (a.m_attr != b.m_attr) return false;
  const int64_t x = int64_t{a.m_x} - b.m_x, y = int64_t{a.m_y} - b.m_y;
  if (x != static_cast<int32_t>(x) || y != static_cast<int32_t>(y)) return false;
  dx = static_cast<int32_t>(x);
  dy = static_cast<int32_t>(y);
  return true;
}

inline bool FramesLineUp(const CActFrame& a, const CActFrame& b) {
  int32_t dx = 0, dy = 0;
  return AnchorOffset(a, b, dx, dy);
}
