// The ground mesh from the ground resource: cells with their corners, the three surfaces of each
// cell, and the vertex colours of the map's sun over normals smoothed where neighbours meet at
// exactly the same height.
#include <algorithm>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "resources/gndres.h"
#include "world/ground.h"

// The normals of one cell: the top triangles (0, 1, 2) and (1, 3, 2), the front and the side wall.
struct C3dGround15::CellNormals {
  CVec3 p, q, front, side;
};

namespace {

CVec3 NormalOf(float x, float y, float z) {
  const float length = Sqrt(x * x + y * y + z * z);
  return length > 0 ? CVec3{x / length, y / length, z / length} : CVec3{};
}

// The light of one vertex: alpha 255, the base colour's channels scaled by diffuse x d + ambient.
uint32_t LitColour(uint32_t base, const CVec3& normal, const CVec3& light, const float diffuse[3],
                   const float ambient[3]) {
  const float d = std::max(0.0f, Dot(normal, light));
  const float f[3] = {std::min(1.0f, diffuse[0] * d + ambient[0]), std::min(1.0f, diffuse[1] * d + ambient[1]),
                      std::min(1.0f, diffuse[2] * d + ambient[2])};
  const auto channel = [&](int shift, int i) {
    return static_cast<uint32_t>(static_cast<int>(static_cast<float>((base >> shift) & 0xFF) * f[i])) << shift;
  };
  return 0xFF000000u | channel(16, 0) | channel(8, 1) | channel(0, 2);
}

// Texture coordinates are scaled to the part of the surface that holds the image.
void UsedRatio(const CTexture* texture, float& su, float& sv) {
  su = sv = 1.0f;
  if (!texture) return;
  if (texture->GetWidth() > 0)
    su = static_cast<float>(texture->GetUsedWidth()) / static_cast<float>(texture->GetWidth());
  if (texture->GetHeight() > 0) {
    sv = static_cast<float>(texture->GetUsedHeight()) / static_cast<float>(texture->GetHeight());
  }
}

}  // namespace

void C3dGround::SetSize(int32_t width, int32_t height) {
  m_width = width;
  m_height = height;
  m_waterCounter = 0;
  m_tickWavePhase = 0;
  m_wavePhase = 0;
  m_waveFrame = -1;
}

C3dGround15::~C3dGround15() {
  UnlockTextures();
  ReleaseLightmaps();
}

void C3dGround15::Clear() {
  UnlockTextures();
  m_surfaces.clear();
  m_lightGrid.clear();
  m_cells.clear();
}

void C3dGround15::UnlockTextures() {
  for (CTexture* texture : m_lockedTextures) texture->RemoveLock();
  m_lockedTextures.clear();
}

void C3dGround15::SetSize(int32_t width, int32_t height) {
  Clear();
  width = std::max(width, 0);
  height = std::max(height, 0);
  // A grid with a side of zero has no cells: keeping the other side would make every row loop walk
  // up to two billion empty rows.
  if (width == 0 || height == 0) width = height = 0;
  m_width = width;
  m_height = height;
  m_cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), GroundCell());
  m_lightGrid.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4 * 3, 1.0f);
  m_waterCounter = 0;
  m_tickWavePhase = 0;
  m_wavePhase = 0;
  m_waveFrame = -1;
}

const GroundCell* C3dGround15::GetCell(int32_t column, int32_t row) const {
  if (column < 0 || row < 0 || column >= m_width || row >= m_height) return nullptr;
  return &m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_width) + static_cast<size_t>(column)];
}

void C3dGround15::Build(const CGndRes& resource, const CVec3& light, const float diffuse[3], const float ambient[3]) {
  SetSize(resource.GetWidth(), resource.GetHeight());
  std::vector<CellNormals> normals(m_cells.size());
  m_cellSize = resource.GetCellSize();
  BuildLightmapPages(resource);
  m_surfaces.assign(static_cast<size_t>(std::max(resource.GetSurfaceCount(), 0)), GroundSurface());
  for (int32_t r = 0; r < m_height; ++r) {
    for (int32_t c = 0; c < m_width; ++c) BuildCell(resource, r, c, normals);
  }
  for (int32_t r = 0; r < m_height; ++r) {
    for (int32_t c = 0; c < m_width; ++c) ColourCell(r, c, normals, light, diffuse, ambient);
  }
}

// The tile's texture, colour and light map into its surface record. A texture or light-map index
// outside the resource's lists gives none; false for a tile that is not one.
bool C3dGround15::FillSurface(const CGndRes& resource, int32_t tile, GroundSurface*& out) {
  out = nullptr;
  if (tile < 0 || tile >= static_cast<int32_t>(m_surfaces.size())) return false;
  const GndSurface source = resource.GetSurface(tile);
  GroundSurface& surface = m_surfaces[static_cast<size_t>(tile)];
  surface.tileColor = source.color;
  surface.texture = nullptr;
  if (source.texture >= 0 && source.texture < resource.GetTextureCount()) {
    surface.texture = InstanceCTextureCache()->GetTexture(resource.GetTextureName(source.texture).c_str(), 0, 0);
    surface.texture->AddLock();
    m_lockedTextures.push_back(surface.texture);
  }
  float su, sv;
  UsedRatio(surface.texture, su, sv);
  surface.lightmap = source.lightmap < m_lightmaps.size() ? &m_lightmaps[source.lightmap] : nullptr;
  surface.lightmapPage = surface.lightmap ? surface.lightmap->page : nullptr;
  for (int k = 0; k < 4; ++k) {
    GroundVertex& v = surface.vertices[k];
    v.u = source.u[k] * su;
    v.v = source.v[k] * sv;
    v.lightmapU = surface.lightmap ? surface.lightmap->uv[k][0] : 0.0f;
    v.lightmapV = surface.lightmap ? surface.lightmap->uv[k][1] : 0.0f;
  }
  out = &surface;
  return true;
}

void C3dGround15::BuildCell(const CGndRes& resource, int32_t r, int32_t c, std::vector<CellNormals>& normals) {
  const GndCube cube = resource.GetCube(c, r);
  const size_t index = static_cast<size_t>(r) * static_cast<size_t>(m_width) + static_cast<size_t>(c);
  GroundCell& cell = m_cells[index];
  CellNormals& n = normals[index];
  const float size = m_cellSize;
  const float x0 = static_cast<float>(c - m_width / 2) * size, x1 = static_cast<float>(c - m_width / 2 + 1) * size;
  const float z0 = static_cast<float>(r - m_height / 2) * size, z1 = static_cast<float>(r - m_height / 2 + 1) * size;
  const float* h = cube.h;
  std::copy(h, h + 4, cell.heights);
  cell.corners[0] = {x0, 0, z0};
  cell.corners[1] = {x1, 0, z0};
  cell.corners[2] = {x0, 0, z1};
  cell.corners[3] = {x1, 0, z1};

  GroundSurface* surface = nullptr;
  if (FillSurface(resource, cube.top, surface)) {
    surface->vertices[0].position = {x0, h[0], z0};
    surface->vertices[1].position = {x1, h[1], z0};
    surface->vertices[2].position = {x0, h[2], z1};
    surface->vertices[3].position = {x1, h[3], z1};
    if (const GroundLightmap* lightmap = surface->lightmap) {
      for (int i = 0; i < 3; ++i) cell.color[i] = static_cast<uint8_t>(std::min(255, lightmap->centre[i] * 2));
    }
    n.p = NormalOf(h[0] - h[1], size, h[0] - h[2]);
    n.q = NormalOf(h[2] - h[3], size, h[1] - h[3]);
    cell.top = surface;
  }
  if (r < m_height - 1 && FillSurface(resource, cube.front, surface)) {
    const GndCube next = resource.GetCube(c, r + 1);
    surface->vertices[0].position = {x0, h[2], z1};
    surface->vertices[1].position = {x1, h[3], z1};
    surface->vertices[2].position = {x0, next.h[0], z1};
    surface->vertices[3].position = {x1, next.h[1], z1};
    n.front = {0, 0, next.h[0] <= h[2] ? 1.0f : -1.0f};
    cell.front = surface;
  }
  if (c < m_width - 1 && FillSurface(resource, cube.right, surface)) {
    const GndCube right = resource.GetCube(c + 1, r);
    surface->vertices[0].position = {x1, h[3], z1};
    surface->vertices[1].position = {x1, h[1], z0};
    surface->vertices[2].position = {x1, right.h[2], z1};
    surface->vertices[3].position = {x1, right.h[0], z0};
    n.side = {right.h[0] <= h[1] ? 1.0f : -1.0f, 0, 0};
    cell.side = surface;
  }
}

// The tile colour of the top surface of cell (row, column); 0 outside the grid or without one.
uint32_t C3dGround15::BaseColour(int32_t row, int32_t column) const {
  const GroundCell* cell = GetCell(column, row);
  return cell && cell->top ? cell->top->tileColor : 0u;
}

void C3dGround15::ColourCell(int32_t r, int32_t c, const std::vector<CellNormals>& normals, const CVec3& light,
                             const float diffuse[3], const float ambient[3]) {
  GroundCell& cell = m_cells[static_cast<size_t>(r) * static_cast<size_t>(m_width) + static_cast<size_t>(c)];
  // A neighbour's normals when it lies inside the grid and its corner k is at exactly height h.
  const auto neighbour = [&](int32_t dr, int32_t dc, int corner, float h) -> const CellNormals* {
    const GroundCell* other = GetCell(c + dc, r + dr);
    if (!other || other->heights[corner] != h) return nullptr;
    return &normals[static_cast<size_t>(r + dr) * static_cast<size_t>(m_width) + static_cast<size_t>(c + dc)];
  };
  const CellNormals& own = normals[static_cast<size_t>(r) * static_cast<size_t>(m_width) + static_cast<size_t>(c)];
  const float* h = cell.heights;
  if (GroundSurface* top = cell.top) {
    struct Share {
      int32_t dr, dc;
      int corner;
      bool p, q;
    };
    // For each corner: the own triangles that hold it, then the neighbours meeting there.
    static constexpr bool kOwnP[4] = {true, true, true, false}, kOwnQ[4] = {false, true, true, true};
    static constexpr Share kShares[4][3] = {
        {{-1, 0, 2, true, true}, {0, -1, 1, true, true}, {-1, -1, 3, false, true}},
        {{0, 1, 0, true, false}, {-1, 0, 3, false, true}, {-1, 1, 2, true, true}},
        {{0, -1, 3, false, true}, {1, 0, 0, true, false}, {1, -1, 1, true, true}},
        {{0, 1, 2, true, true}, {1, 0, 1, true, true}, {1, 1, 0, true, false}},
    };
    static constexpr int32_t kBaseCell[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int k = 0; k < 4; ++k) {
      CVec3 sum = (kOwnP[k] ? own.p : CVec3{}) + (kOwnQ[k] ? own.q : CVec3{});
      for (const Share& s : kShares[k]) {
        if (const CellNormals* other = neighbour(s.dr, s.dc, s.corner, h[k])) {
          if (s.p) sum = sum + other->p;
          if (s.q) sum = sum + other->q;
        }
      }
      const uint32_t base = BaseColour(r + kBaseCell[k][0], c + kBaseCell[k][1]);
      top->vertices[k].color = LitColour(base, Normalize(sum), light, diffuse, ambient);
    }
  }
  if (GroundSurface* front = cell.front) {
    const uint32_t left = BaseColour(r + 1, c), right = BaseColour(r + 1, c + 1);
    for (int k = 0; k < 4; ++k) {
      front->vertices[k].color = LitColour(k % 2 == 0 ? left : right, own.front, light, diffuse, ambient);
    }
  }
  if (GroundSurface* side = cell.side) {
    const uint32_t even = BaseColour(r + 1, c + 1), odd = BaseColour(r, c + 1);
    for (int k = 0; k < 4; ++k) {
      side->vertices[k].color = LitColour(k % 2 == 0 ? even : odd, own.side, light, diffuse, ambient);
    }
  }
}
