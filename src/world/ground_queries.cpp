// The ground's geometric queries: height ranges, cells under a point, the corners of cells and half
// cells, and the surfaces a ray passes through.
#include <algorithm>
#include <cmath>

#include "resources/attrres.h"
#include "world/ground.h"

namespace {

constexpr float kNoHeight = 999999.0f;

// The attribute cell's four heights into the corners' y values; false without that cell.
bool AttrHeights(const C3dAttr* attr, int32_t x, int32_t y, CVec3 out[4]) {
  const CAttrCell* cell = attr ? attr->GetCell(x, y) : nullptr;
  if (!cell) return false;
  for (int k = 0; k < 4; ++k) out[k].y = cell->h[k];
  return true;
}

int32_t FloorToInt(float v) {
  const float f = std::floor(v);
  if (!(f > -1.0e9f && f < 1.0e9f)) return f > 0 ? 1000000000 : -1000000000;
  return static_cast<int32_t>(f);
}

}  // namespace

void C3dGround::GetCellHeightRange(int32_t, int32_t, float& lowest, float& highest) const { lowest = highest = 0; }

void C3dGround::GetRectHeightRange(const CellRect&, float& lowest, float& highest) const { lowest = highest = 0; }

bool C3dGround::GetSubCellCorners(CVec3 out[4], int32_t x, int32_t y) const { return AttrHeights(m_attr, x, y, out); }

void C3dGround15::GetCellHeightRange(int32_t column, int32_t row, float& lowest, float& highest) const {
  const GroundCell* cell = GetCell(column, row);
  if (!cell) {
    lowest = highest = 0;
    return;
  }
  lowest = kNoHeight;
  highest = -kNoHeight;
  if (!cell->top) return;
  for (const GroundVertex& v : cell->top->vertices) {
    lowest = std::min(lowest, v.position.y);
    highest = std::max(highest, v.position.y);
  }
}

void C3dGround15::GetRectHeightRange(const CellRect& rect, float& lowest, float& highest) const {
  lowest = highest = 0;
  const auto inside = [&](int32_t column, int32_t row) { return GetCell(column, row) != nullptr; };
  // A rectangle one column or one row wide counts as none.
  if (!inside(rect.left, rect.top) || !inside(rect.right, rect.bottom) || rect.left >= rect.right ||
      rect.top >= rect.bottom) {
    return;
  }
  lowest = kNoHeight;
  highest = -kNoHeight;
  for (int32_t row = rect.top; row <= rect.bottom; ++row) {
    for (int32_t column = rect.left; column <= rect.right; ++column) {
      const GroundSurface* top = GetCell(column, row)->top;
      if (!top) continue;
      for (const GroundVertex& v : top->vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
      }
    }
  }
}

void C3dGround15::MarkSurfacesHitByRay(const CRay& ray, int32_t column, int32_t row, float distance) {
  const GroundCell* cell = GetCell(column, row);
  if (!cell) return;
  for (GroundSurface* surface : {cell->top, cell->front, cell->side}) {
    if (!surface) continue;
    const GroundVertex* v = surface->vertices;
    float u, w, t;
    if (IntersectRayTriangle(ray, v[0].position, v[1].position, v[2].position, u, w, t) && t < distance) {
      surface->seeThrough = 1;
    }
    if (!surface->seeThrough && IntersectRayTriangle(ray, v[1].position, v[3].position, v[2].position, u, w, t) &&
        t < distance) {
      surface->seeThrough = 1;
    }
  }
}

bool C3dGround15::GetSubCellCorners(CVec3 out[4], int32_t x, int32_t y) const {
  // The quarter of the ground cell under attribute cell (x, y), corners 0 to 3 at (x, y),
  // (x + 1, y), (x, y + 1) and (x + 1, y + 1), each at the attribute cell's own height.
  if (!GetSubCellQuad(x, y, out)) return false;
  const float right = out[1].x, left = out[0].x, bottom = out[2].z, top = out[0].z;
  for (int k = 0; k < 4; ++k) {
    CVec3& corner = out[k];
    if (x % 2 == 1 && corner.x < right) corner.x = (corner.x + right) / 2;
    if (x % 2 == 0 && corner.x > left) corner.x = (corner.x + left) / 2;
    if (y % 2 == 1 && corner.z < bottom) corner.z = (corner.z + bottom) / 2;
    if (y % 2 == 0 && corner.z > top) corner.z = (corner.z + top) / 2;
  }
  return true;
}

bool C3dGround15::GetSubCellQuad(int32_t x, int32_t y, CVec3 out[4]) const {
  if (x < 0 || y < 0) return false;
  const GroundCell* cell = GetCell(x / 2, y / 2);
  if (!cell) return false;
  for (int k = 0; k < 4; ++k) out[k] = {cell->corners[k].x, 0, cell->corners[k].z};
  return AttrHeights(m_attr, x, y, out);
}

bool C3dGround15::GetHalfCellQuad(int32_t x, int32_t y, CVec3 out[4]) const {
  if (x < 0 || y < 0 || x > 2 * m_width || y > 2 * m_height) return false;
  const float half = m_cellSize / 2;
  const float x0 = static_cast<float>(x - m_width) * half, x1 = static_cast<float>(x - m_width + 1) * half;
  const float z0 = static_cast<float>(y - m_height) * half, z1 = static_cast<float>(y - m_height + 1) * half;
  out[0] = {x0, 0, z0};
  out[1] = {x1, 0, z0};
  out[2] = {x0, 0, z1};
  out[3] = {x1, 0, z1};
  return AttrHeights(m_attr, x, y, out);
}

void C3dGround15::WorldToCell(float x, float z, int32_t& column, int32_t& row) const {
  const float size = m_cellSize != 0 ? m_cellSize : 1.0f;
  column = m_width / 2 + FloorToInt(x / size);
  row = m_height / 2 + FloorToInt(z / size);
}

void C3dGround15::GetCellColourAt(float x, float, float z, int32_t out[3]) const {
  int32_t column, row;
  WorldToCell(x, z, column, row);
  const GroundCell* cell = GetCell(column, row);
  for (int i = 0; i < 3; ++i) out[i] = cell ? cell->color[i] : 255;
}
