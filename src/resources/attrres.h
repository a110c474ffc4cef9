#pragma once
// Cell attribute files (".gat"): the walkable grid of a map, 5 world units per cell, with the heights
// of each cell's four corners and its type. The world, the path finder, the camera, the actors and
// the effects ask it for heights, cell types and ray hits.
#include <cstdint>
#include <vector>

#include "core/math3d.h"
#include "resources/res.h"

// One cell as stored: corner heights (low X low Z, high X low Z, low X high Z, high X high Z), then
// the type.
struct CAttrCell {
  float h[4];
  int32_t type;
};
static_assert(sizeof(CAttrCell) == 20);

// The last ground height one asker got at one place: an actor asks where it stands at its step and
// again for its shadow, and a standing one at every frame. Serial 0 holds nothing.
struct AttrHeightMemo {
  uint32_t serial = 0;
  float x = 0, z = 0, height = 0;
};

class C3dAttr : public CRes {
 public:
  static constexpr int kCellSize = 5;
  // The answer of a ray that misses a cell, and the start values of a height range.
  static constexpr float kNoHit = 999999.0f;

  CRes* Clone() const override { return new C3dAttr(); }
  bool Load(const char* path) override;
  void Reset() override;
  // Parses a whole file's bytes with Load's results: false (and the box) for a wrong magic or a grid
  // that does not fit the bytes; true with an empty grid for an unsupported version.
  bool Parse(const uint8_t* data, size_t size);

  // Null outside the grid.
  const CAttrCell* GetCell(int x, int y) const;
  // The type under a world position; 1 (blocked) outside the grid.
  int GetCellTypeAt(float x, float z) const;
  // The bilinear height under a world position; 0 outside the grid.
  float GetHeight(float x, float z) const;
  // The same, answered from the memo while it holds this grid's heights at this place, and kept in
  // it otherwise.
  float GetHeight(float x, float z, AttrHeightMemo& memo) const {
    if (memo.serial == m_serial && memo.x == x && memo.z == z) return memo.height;
    memo = {m_serial, x, z, GetHeight(x, z)};
    return memo.height;
  }
  // rect: first column, first row, last column, last row (inclusive). Cells outside are skipped; an
  // empty rectangle leaves min 999999 and max -999999.
  void GetHeightRange(const int32_t rect[4], float& min, float& max) const;
  bool IsWalkableCell(int x, int y) const;
  // The server changes a cell's type; false (nothing written) outside the grid.
  bool SetCellType(int x, int y, int32_t type);
  // Distance along the ray to the nearer of the cell's two triangles; 999999 on a miss, 0 for a cell
  // outside the grid.
  float IntersectRayCell(const CRay& ray, int x, int y) const;

  // Cells along X and along Z.
  int GetGridWidth() const { return m_width; }
  int GetGridHeight() const { return m_height; }
  // World units along one cell's side.
  int GetCellSize() const { return m_cellSize; }
  void SetCellSize(int cellSize) {
    m_cellSize = cellSize;
    m_serial = NextSerial();
  }

 private:
  // Column and row of a world position (truncated toward zero); false outside the grid.
  bool CellAt(float x, float z, int& column, int& row, float& offsetX, float& offsetZ) const;

  int32_t m_width = 0;
  int32_t m_height = 0;
  int32_t m_cellSize = kCellSize;
  std::vector<CAttrCell> m_cells;
  // Changes with every grid parsed or reset (across all grids), so that no memo outlives its heights.
  uint32_t m_serial = NextSerial();
  static uint32_t NextSerial();
};
