// The collision boxes of a placed model: is a point inside one, where is the nearest way out, and
// what height do the boxes' faces offer under a point.
#include <cmath>

#include "world/modelinstance.h"

namespace {

// The twelve triangles of a box over its corners.
constexpr int kTriangles[12][3] = {{0, 1, 2}, {2, 3, 0}, {5, 4, 7}, {7, 6, 5}, {1, 5, 6}, {6, 2, 1},
                                   {4, 0, 3}, {3, 7, 4}, {4, 5, 1}, {1, 0, 4}, {3, 2, 6}, {6, 7, 3}};
constexpr float kPushMargin = 0.5f;

bool Contains(const CollisionBox& box, const CVec3& p) {
  const CVec3& h = box.halfExtents;
  return std::fabs(p.x) <= h.x && std::fabs(p.y) <= h.y && std::fabs(p.z) <= h.z;
}

float Edge(const CVec3& p, const CVec3& a, const CVec3& b) {
  return (p.x - a.x) * (b.z - a.z) - (p.z - a.z) * (b.x - a.x);
}

// The height of the triangle's plane at (x, z) when (x, z) lies strictly inside its projection.
bool HeightInTriangle(const CVec3& p, const CVec3& a, const CVec3& b, const CVec3& c, float& y) {
  if (!(Edge(p, a, b) > 0 && Edge(p, b, c) > 0 && Edge(p, c, a) > 0)) return false;
  const CVec3 n = Cross(b - a, c - a);
  if (std::fabs(n.y) < 1e-6f) return false;
  y = a.y - (n.x * (p.x - a.x) + n.z * (p.z - a.z)) / n.y;
  return true;
}

}  // namespace

int C3dModelInstance::IsInBoxes(const CVec3& point) {
  UpdateTransform();
  const CVec3 model = m_inverse.Transform(point);
  for (const CollisionBox& box : m_boxes) {
    if (Contains(box, box.inverse.Transform(model))) return 1;
  }
  return 0;
}

void C3dModelInstance::PushOutOfBoxes(CVec3& point) {
  UpdateTransform();
  const CVec3 model = m_inverse.Transform(point);
  for (const CollisionBox& box : m_boxes) {
    CVec3 p = box.inverse.Transform(model);
    if (!Contains(box, p)) continue;
    const CVec3& h = box.halfExtents;
    CMatrix back;
    back.Multiply(box.matrix, m_matrix);
    if (box.floor) {
      // Onto the top of something to stand on, where the point stood.
      p.y = -h.y - kPushMargin;
      point.y = back.Transform(p).y;
      return;
    }
    // Out through the nearer side face, toward the side the point lies on (+ on the centre plane). The
    // depths compare as whole units; truncating in float keeps a box too large for an int comparable.
    if (std::trunc(std::fabs(h.x) - std::fabs(p.x)) < std::trunc(std::fabs(h.z) - std::fabs(p.z))) {
      p.x = (p.x < 0 ? -1.0f : 1.0f) * (h.x + kPushMargin);
    } else {
      p.z = (p.z < 0 ? -1.0f : 1.0f) * (h.z + kPushMargin);
    }
    point = back.Transform(p);
    return;
  }
}

void C3dModelInstance::GetHeightOnBoxes(const CVec3& point, float& height) {
  UpdateTransform();
  const bool mirror = IsMirrored();
  for (const CollisionBox& box : m_boxes) {
    for (const auto& t : kTriangles) {
      const CVec3& a = box.corners[t[0]];
      const CVec3& b = box.corners[mirror ? t[2] : t[1]];
      const CVec3& c = box.corners[mirror ? t[1] : t[2]];
      float y;
      if (HeightInTriangle(point, a, b, c, y) && y > point.y - 1 && y < height) height = y;
    }
  }
}
