#include "resources/attrres.h"

#include <algorithm>
#include <atomic>

#include "core/file/file.h"
#include "core/lebytes.h"
#include "core/shell/errorbox.h"
#include "resources/mapformat.h"

namespace {

// "Block Attr 이 지원되지 않는 옛버젼의 GAT 파일입니다. 새 버젼의 VELDMAKER 에서 교정하세요" in the
// client's code page: the file is an old one without block attributes.
constexpr const char* kOldFormatText =
    "Block Attr \xC0\xCC \xC1\xF6\xBF\xF8\xB5\xC7\xC1\xF6 \xBE\xCA\xB4\xC2 \xBF\xBE\xB9\xF6\xC1\xAF\xC0\xC7 GAT "
    "\xC6\xC4\xC0\xCF\xC0\xD4\xB4\xCF\xB4\xD9. \xBB\xF5 \xB9\xF6\xC1\xAF\xC0\xC7 VELDMAKER \xBF\xA1\xBC\xAD "
    "\xB1\xB3\xC1\xA4\xC7\xCF\xBC\xBC\xBF\xE4";

// Truncation toward zero; values that no int can hold (or NaN) give a cell far outside any grid.
int TruncToCell(float v) {
  if (!(v > -1.0e9f && v < 1.0e9f)) return -1000000000;
  return static_cast<int>(v);
}

}  // namespace

bool C3dAttr::Load(const char* path) {
  CFile file;
  // A missing file reads as no bytes and fails on its magic, as a damaged one does.
  file.Open(path, 0);
  return Parse(file.GetBuffer(), file.GetSize());
}

bool C3dAttr::Parse(const uint8_t* data, size_t size) {
  LEReader in(data, size);
  if (!mapformat::HasMagic(in, "HVAT")) {
    ShowErrorBox(kOldFormatText, MB_OK);
    return false;
  }
  uint8_t major = 0, minor = 0;
  in.U8(major);
  in.U8(minor);
  if (major != 1 || minor > 2) {
    ShowErrorBox("C3dAttr::Unsupported Version", MB_OK);
    return true;
  }
  int32_t width = 0, height = 0;
  if (!in.I32(width) || !in.I32(height) || width < 0 || height < 0 ||
      !mapformat::Fits(in, int64_t{width} * height, sizeof(CAttrCell))) {
    ShowErrorBox(kOldFormatText, MB_OK);
    return false;
  }
  Reset();
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  m_cells.resize(count);
  in.Words32(m_cells.data(), count * (sizeof(CAttrCell) / 4));
  m_width = width;
  m_height = height;
  m_serial = NextSerial();
  return true;
}

void C3dAttr::Reset() {
  m_width = 0;
  m_height = 0;
  m_serial = NextSerial();
}

uint32_t C3dAttr::NextSerial() {
  // Grids load on the map loader's thread too. Never 0, the empty memo's.
  static std::atomic<uint32_t> serials{0};
  uint32_t serial = ++serials;
  while (serial == 0) serial = ++serials;
  return serial;
}

const CAttrCell* C3dAttr::GetCell(int x, int y) const {
  if (x < 0 || x >= m_width || y < 0 || y >= m_height) return nullptr;
  return &m_cells[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_width)];
}

bool C3dAttr::SetCellType(int x, int y, int32_t type) {
  if (x < 0 || x >= m_width || y < 0 || y >= m_height) return false;
  m_cells[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_width)].type = type;
  return true;
}

bool C3dAttr::CellAt(float x, float z, int& column, int& row, float& offsetX, float& offsetZ) const {
  const float s = static_cast<float>(m_cellSize);
  const float a = static_cast<float>(m_height) * s * 0.5f + z;
  const float b = static_cast<float>(m_width) * s * 0.5f + x;
  row = TruncToCell(a / s);
  column = TruncToCell(b / s);
  if (column < 0 || column >= m_width || row < 0 || row >= m_height) return false;
  offsetZ = a - static_cast<float>(row) * s;
  offsetX = b - static_cast<float>(column) * s;
  return true;
}

int C3dAttr::GetCellTypeAt(float x, float z) const {
  int column, row;
  float fx, fz;
  // Asked every frame by walkers near the edge: outside is simply blocked, without a box.
  if (!CellAt(x, z, column, row, fx, fz)) return 1;
  return GetCell(column, row)->type;
}

float C3dAttr::GetHeight(float x, float z) const {
  int column, row;
  float fx, fz;
  if (!CellAt(x, z, column, row, fx, fz)) return 0.0f;
  const CAttrCell& c = *GetCell(column, row);
  const float s = static_cast<float>(m_cellSize);
  const float left = c.h[0] + (c.h[2] - c.h[0]) * fz / s;
  const float right = c.h[1] + (c.h[3] - c.h[1]) * fz / s;
  return left + fx * (right - left) / s;
}

void C3dAttr::GetHeightRange(const int32_t rect[4], float& min, float& max) const {
  min = kNoHit;
  max = -kNoHit;
  // Clipping to the grid visits exactly the cells inside.
  const int32_t left = std::max(rect[0], 0), top = std::max(rect[1], 0);
  const int32_t right = std::min(rect[2], m_width - 1), bottom = std::min(rect[3], m_height - 1);
  // A grid empty in one direction holds no cell, however long the other side is.
  if (left > right || top > bottom) return;
  for (int32_t x = left; x <= right; ++x) {
    for (int32_t y = top; y <= bottom; ++y) {
      for (float h : GetCell(x, y)->h) {
        if (h > max) max = h;
        if (h < min) min = h;
      }
    }
  }
}

bool C3dAttr::IsWalkableCell(int x, int y) const {
  const CAttrCell* cell = GetCell(x, y);
  return cell && cell->type != 1 && cell->type != 5;
}

float C3dAttr::IntersectRayCell(const CRay& ray, int x, int y) const {
  const CAttrCell* cell = GetCell(x, y);
  if (!cell) return 0.0f;
  const float s = static_cast<float>(m_cellSize);
  const float x0 = static_cast<float>(x - m_width / 2) * s, x1 = x0 + s;
  const float z0 = static_cast<float>(y - m_height / 2) * s, z1 = z0 + s;
  const CVec3 a{x0, cell->h[0], z0}, b{x1, cell->h[1], z0}, c{x0, cell->h[2], z1}, d{x1, cell->h[3], z1};
  float result = kNoHit, u, v, t;
  if (IntersectRayTriangle(ray, a, b, c, u, v, t)) result = std::min(t, kNoHit);
  if (IntersectRayTriangle(ray, b, d, c, u, v, t)) result = std::min(t, result);
  return result;
}
