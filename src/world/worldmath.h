#pragma once
// The small sums the world's model nodes, model instances and camera share: boxes grown point by
// point and the angles of the map files, which are in degrees.
#include <algorithm>

#include "core/math3d.h"

namespace worldmath {

// A box starts inside out at this size, so that its first point sets both corners.
inline constexpr float kBoxStart = 100000.0f;

// Grows the box (min, max) to hold the point.
inline void Extend(const CVec3& p, CVec3& min, CVec3& max) {
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

inline float Radians(float degrees) { return degrees / 180.0f * 3.141592f; }

}  // namespace worldmath
