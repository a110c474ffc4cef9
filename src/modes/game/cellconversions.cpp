// Cells of the map's attribute grid and world positions, and the queries around them. The
// arithmetic is single precision as the server's cells and the actors' positions agree on it; only
// the floor is taken in double precision before it is truncated.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "3dlib/renderer.h"
#include "actors/player.h"
#include "core/shell/shellstate.h"
#include "modes/game/cellundermousememo.h"
#include "modes/game/gamemode.h"
#include "platform/clock.h"
#include "resources/attrres.h"
#include "world/cellpath.h"
#include "world/scenequadnode.h"

namespace {

// Path searches of the player's clicks: 150 ms a cell.
constexpr int32_t kPathTimePerCell = 150;
// The neighbours tried around a cell, in order (the line search tries the cell itself first).
constexpr int32_t kNeighbours[8][2] = {{1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};
constexpr int32_t kLineOffsets[9][2] = {{0, 0}, {1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};
// The world units of one cell length of CellTowardPoint, whatever the grid's cell size.
constexpr float kCellLength = 5.0f;
constexpr size_t kLocationTextSize = 120;
// Cells beyond this on either axis lie off every map by far (float cells stop being whole numbers
// a little above it).
constexpr float kFarthestCell = 1 << 24;

// trunc(floor(value)) with the floor in double precision and the result back in single; false when
// the cell would not fit an integer (a position far off any map, or not a number).
bool FloorToCell(float value, int32_t& cell) {
  const float floored = static_cast<float>(std::floor(static_cast<double>(value)));
  if (!(floored >= static_cast<float>(INT_MIN) && floored < static_cast<float>(INT_MAX))) return false;
  cell = static_cast<int32_t>(floored);
  return true;
}

bool IsBlockingType(int32_t type) { return type == 1 || type == 5; }

}  // namespace

const C3dAttr* CGameMode::UsableGrid() const {
  if (!m_world || !m_world->m_attr) return nullptr;
  const C3dAttr* attr = m_world->m_attr;
  return attr->GetCellSize() > 0 ? attr : nullptr;
}

bool CGameMode::CellToWorld(int32_t x, int32_t y, float& worldX, float& worldZ) const {
  const C3dAttr* attr = UsableGrid();
  if (!attr) return false;
  const float s = static_cast<float>(attr->GetCellSize());
  const float centre = s * 8.0f * 0.0625f;
  worldX = (static_cast<float>(x) - static_cast<float>(attr->GetGridWidth()) * 0.5f) * s + centre;
  worldZ = (static_cast<float>(y) - static_cast<float>(attr->GetGridHeight()) * 0.5f) * s + centre;
  return true;
}

bool CGameMode::CellToWorldF(float x, float y, float& worldX, float& worldZ) const {
  const C3dAttr* attr = UsableGrid();
  // A cell that is no number or beyond any map (from outside, or worked out from such) places
  // nothing: the actor stays where it was.
  if (!attr || !(std::fabs(x) <= kFarthestCell && std::fabs(y) <= kFarthestCell)) return false;
  const float s = static_cast<float>(attr->GetCellSize());
  const float centre = s * 8.0f * 0.0625f;
  worldX = (x - static_cast<float>(attr->GetGridWidth()) * 0.5f) * s + centre;
  worldZ = (y - static_cast<float>(attr->GetGridHeight()) * 0.5f) * s + centre;
  return true;
}

bool CGameMode::CellToWorldWithOffset(int32_t x, int32_t y, int32_t subX, int32_t subY, float& worldX,
                                      float& worldZ) const {
  const C3dAttr* attr = UsableGrid();
  if (!attr) return false;
  const float s = static_cast<float>(attr->GetCellSize());
  worldX = (static_cast<float>(x) - static_cast<float>(attr->GetGridWidth()) * 0.5f) * s +
           static_cast<float>(subX) * s * 0.0625f;
  worldZ = (static_cast<float>(y) - static_cast<float>(attr->GetGridHeight()) * 0.5f) * s +
           static_cast<float>(subY) * s * 0.0625f;
  return true;
}

bool CGameMode::WorldToCell(float worldX, float worldZ, int32_t& x, int32_t& y) const {
  int32_t subX = 0, subY = 0;
  return WorldToCellWithOffset(worldX, worldZ, x, y, subX, subY);
}

bool CGameMode::WorldToCellWithOffset(float worldX, float worldZ, int32_t& x, int32_t& y, int32_t& subX,
                                      int32_t& subY) const {
  const C3dAttr* attr = UsableGrid();
  if (!attr) return false;
  const float s = static_cast<float>(attr->GetCellSize());
  const float cx = static_cast<float>(attr->GetGridWidth() / 2) + worldX / s;
  const float cy = static_cast<float>(attr->GetGridHeight() / 2) + worldZ / s;
  int32_t cellX = 0, cellY = 0, sx = 0, sy = 0;
  if (!FloorToCell(cx, cellX) || !FloorToCell(cy, cellY)) return false;
  if (!FloorToCell((cx - static_cast<float>(cellX)) * 16.0f, sx) ||
      !FloorToCell((cy - static_cast<float>(cellY)) * 16.0f, sy)) {
    return false;
  }
  x = cellX;
  y = cellY;
  subX = sx % 16;
  subY = sy % 16;
  return true;
}

bool CGameMode::GetPlayerCell(int32_t& x, int32_t& y) const {
  if (!m_world || !m_world->m_player) return false;
  return WorldToCell(m_world->m_player->m_pos.x, m_world->m_player->m_pos.z, x, y);
}

int32_t CGameMode::GetMapCellWidth() const { return m_world && m_world->m_attr ? m_world->m_attr->GetGridWidth() : 0; }

int32_t CGameMode::GetMapCellHeight() const {
  return m_world && m_world->m_attr ? m_world->m_attr->GetGridHeight() : 0;
}

bool CGameMode::IsWalkableOnGrid(int32_t x, int32_t y) const {
  const C3dAttr* attr = m_world ? m_world->m_attr : nullptr;
  const CAttrCell* cell = attr ? attr->GetCell(x, y) : nullptr;
  return cell && !IsBlockingType(cell->type);
}

bool CGameMode::HasPathTo(int32_t startX, int32_t startY, int32_t startSubX, int32_t startSubY, int32_t goalX,
                          int32_t goalY) {
  if (!m_world || !m_world->m_attr) return false;
  CCellPath path;
  m_pathSearch->SetAttr(m_world->m_attr);
  return m_pathSearch->FindPath(timeGetTime(), startX, startY, startSubX, startSubY, goalX, goalY, kPathTimePerCell,
                                path, CGridPathSearch::kModeDefault);
}

bool CGameMode::FindReachableCellOnLine(int32_t& x, int32_t& y) {
  if (!m_world || !m_world->m_player) return false;
  int32_t px = 0, py = 0, psx = 0, psy = 0;
  if (!WorldToCellWithOffset(m_world->m_player->m_pos.x, m_world->m_player->m_pos.z, px, py, psx, psy)) return false;
  const int64_t tx = x, ty = y;
  const int64_t dx = px - tx, dy = py - ty;
  const bool steep = std::llabs(dx) < std::llabs(dy);
  if (!steep && tx == px) return false;
  // The line runs along a (rows when steep, else columns) from the target toward the player; the
  // other coordinate follows by integer division toward zero.
  const int64_t from = steep ? ty : tx, to = steep ? py : px;
  const int64_t along = steep ? dy : dx, across = steep ? dx : dy;
  const int64_t step = along >= 1 ? 1 : -1;
  // Rows (or columns) more than one off the grid give no candidate: start at the nearest that can.
  const int64_t limit = steep ? GetMapCellHeight() : GetMapCellWidth();
  int64_t a = from;
  if (step > 0 && a < -1) a = std::min<int64_t>(-1, to);
  if (step < 0 && a > limit) a = std::max<int64_t>(limit, to);
  for (; a != to; a += step) {
    const int64_t e = (a - from) * across / along;
    for (const auto& offset : kLineOffsets) {
      const int64_t lineX = steep ? tx + e : a, lineY = steep ? a : ty + e;
      const int64_t cx = lineX + offset[0], cy = lineY + offset[1];
      if (cx < INT_MIN || cx > INT_MAX || cy < INT_MIN || cy > INT_MAX) continue;
      const auto cellX = static_cast<int32_t>(cx), cellY = static_cast<int32_t>(cy);
      if (!IsWalkableOnGrid(cellX, cellY) || IsCellOccupied(cellX, cellY)) continue;
      if (!HasPathTo(px, py, psx, psy, cellX, cellY)) return false;
      x = cellX;
      y = cellY;
      return true;
    }
  }
  return false;
}

std::string CGameMode::GetLocationText() const {
  int32_t x = 0, y = 0;
  GetPlayerCell(x, y);
  std::string map = m_sceneName.size() > 4 ? m_sceneName.substr(0, m_sceneName.size() - 4) : m_sceneName;
  char text[kLocationTextSize];
  std::snprintf(text, sizeof(text), "Location: %s ( %d , %d )", map.c_str(), x, y);
  return text;
}

bool CGameMode::GetCellOnRay(const CRay& ray, int32_t& x, int32_t& y) const {
  const C3dAttr* attr = m_world ? m_world->m_attr : nullptr;
  if (!attr) return false;
  CSceneRayQuery query;
  query.Collect(ray, &m_world->m_root);
  float best = C3dAttr::kNoHit;
  for (const CSceneQuadNode* leaf : query.m_leaves) {
    const CellRect& rect = leaf->m_attrRect;
    for (int32_t row = rect.top; row <= rect.bottom; ++row) {
      for (int32_t column = rect.left; column <= rect.right; ++column) {
        if (!attr->GetCell(column, row)) continue;
        const float d = attr->IntersectRayCell(ray, column, row);
        if (d < best) {
          best = d;
          x = column;
          y = row;
        }
      }
    }
  }
  return best < C3dAttr::kNoHit;
}

bool CGameMode::GetCellUnderMouse(int32_t& x, int32_t& y) const {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || !m_view) return false;
  CRay ray;
  renderer->UnprojectScreenPoint(ShellState.Mouse.GetXPos(), ShellState.Mouse.GetYPos(), m_view->m_eye,
                                 m_view->m_inverseView, ray);
  CellUnderMouseMemo& memo = GameModeCellUnderMouse(*this);
  const C3dAttr* attr = m_world ? m_world->m_attr : nullptr;
  if (!memo.Holds(ray, m_world.get(), attr)) {
    memo.hit = GetCellOnRay(ray, memo.x, memo.y);
    memo.ray = ray;
    memo.world = m_world.get();
    memo.attr = attr;
    memo.known = true;
  }
  // A ray that meets no cell leaves the cell asked for as it was.
  if (memo.hit) {
    x = memo.x;
    y = memo.y;
  }
  return memo.hit;
}

bool CGameMode::FirstWalkableNeighbour(int32_t x0, int32_t y0, int32_t& x, int32_t& y) const {
  for (const auto& offset : kNeighbours) {
    const int64_t nx = static_cast<int64_t>(x0) + offset[0], ny = static_cast<int64_t>(y0) + offset[1];
    if (nx < INT_MIN || nx > INT_MAX || ny < INT_MIN || ny > INT_MAX) continue;
    if (!IsWalkableOnGrid(static_cast<int32_t>(nx), static_cast<int32_t>(ny))) continue;
    x = static_cast<int32_t>(nx);
    y = static_cast<int32_t>(ny);
    return true;
  }
  return false;
}

bool CGameMode::StepTowardCell(int32_t targetX, int32_t targetY, int32_t& x, int32_t& y) const {
  const int32_t x0 = x, y0 = y;
  const int32_t nx = x0 + (targetX > x0) - (targetX < x0);
  const int32_t ny = y0 + (targetY > y0) - (targetY < y0);
  if (IsWalkableOnGrid(nx, ny)) {
    x = nx;
    y = ny;
    return true;
  }
  return FirstWalkableNeighbour(x0, y0, x, y);
}

bool CGameMode::CellTowardPoint(float x1, float z1, float x2, float z2, int32_t& x, int32_t& y, int32_t n) const {
  const float dx = x1 - x2, dz = z1 - z2;
  const float length = std::sqrt(dx * dx + dz * dz);
  // Coincident points have no direction: the second point's own cell is the one tried.
  float px = x2, pz = z2;
  if (length > 0.0f) {
    px = x2 + dx / length * static_cast<float>(n) * kCellLength;
    pz = z2 + dz / length * static_cast<float>(n) * kCellLength;
  }
  int32_t cx = 0, cy = 0;
  if (!WorldToCell(px, pz, cx, cy)) return false;
  if (IsWalkableOnGrid(cx, cy)) {
    x = cx;
    y = cy;
    return true;
  }
  return FirstWalkableNeighbour(cx, cy, x, y);
}

std::string GetBaseMapName(std::string name) {
  constexpr size_t kInstanceDigits = 3;
  constexpr size_t kMaxLength = 15;
  const size_t at = name.rfind('@');
  if (at != std::string::npos && at >= kInstanceDigits + 1) name.erase(at - kInstanceDigits - 1, kInstanceDigits);
  if (name.size() > kMaxLength) name.resize(kMaxLength);
  return name;
}

int32_t AngleToDirection8(float angle) {
  if (!std::isfinite(angle)) return 0;
  // Bring the whole degrees into 0..359 counted from -180, so that angles below -225 (or of more
  // than one turn) name a direction too.
  double degrees = std::fmod(std::trunc(static_cast<double>(angle)) + 180.0, 360.0);
  if (degrees < 0) degrees += 360.0;
  return static_cast<int32_t>(degrees) / 45;
}
