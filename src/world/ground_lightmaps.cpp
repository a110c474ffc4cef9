// The ground's light maps, packed 1,024 to a 256 x 256 page, and the light grid of half cells that
// actors tint themselves with.
#include <algorithm>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "resources/attrres.h"
#include "resources/gndres.h"
#include "world/ground.h"

namespace {

constexpr int kPageSide = 256;
constexpr int kBlocksPerRow = 32;
constexpr int kBlocksPerPage = 1024;
constexpr int kPageFormat = 1;  // the renderer's format with alpha

uint32_t TexelArgb(const uint8_t* lightmap, int row, int column) {
  const int t = row * 8 + column;
  const uint8_t* rgb = lightmap + 64 + 3 * t;
  return static_cast<uint32_t>(lightmap[t]) << 24 | static_cast<uint32_t>(rgb[0]) << 16 |
         static_cast<uint32_t>(rgb[1]) << 8 | rgb[2];
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void C3dGround15::ReleaseLightmaps() {
  m_pages.clear();
  m_lightmaps.clear();
  m_lightmapCount = 0;
  m_pageCount = 0;
}

void C3dGround15::BuildLightmapPages(const CGndRes& resource) {
  ReleaseLightmaps();
  m_lightmapCount = std::max(resource.GetLightmapCount(), 0);
  m_lightmaps.assign(static_cast<size_t>(m_lightmapCount), GroundLightmap());
  m_pageCount = (m_lightmapCount + kBlocksPerPage - 1) / kBlocksPerPage;
  std::vector<uint32_t> pixels(static_cast<size_t>(kPageSide) * kPageSide);
  uint8_t lightmap[CGndRes::kLightmapSize];
  for (int32_t p = 0; p < m_pageCount; ++p) {
    for (int32_t i = 0; i < kBlocksPerPage && p * kBlocksPerPage + i < m_lightmapCount; ++i) {
      const int32_t index = p * kBlocksPerPage + i;
      resource.GetLightmap(index, lightmap);
      const int bx = i % kBlocksPerRow, by = i / kBlocksPerRow;
      for (int j = 0; j < 8; ++j) {
        for (int k = 0; k < 8; ++k) {
          pixels[static_cast<size_t>(by * 8 + j) * kPageSide + static_cast<size_t>(bx * 8 + k)] =
              TexelArgb(lightmap, j, k);
        }
      }
      GroundLightmap& record = m_lightmaps[static_cast<size_t>(index)];
      const float left = Clamp01((bx * 8 + 1) / 256.0f), right = Clamp01((bx * 8 + 7) / 256.0f);
      const float top = Clamp01((by * 8 + 1) / 256.0f), bottom = Clamp01((by * 8 + 7) / 256.0f);
      const float uv[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
      std::copy(&uv[0][0], &uv[0][0] + 8, &record.uv[0][0]);
      const uint32_t centre = TexelArgb(lightmap, 4, 4);
      record.centre[0] = static_cast<uint8_t>(centre >> 16);
      record.centre[1] = static_cast<uint8_t>(centre >> 8);
      record.centre[2] = static_cast<uint8_t>(centre);
      record.samples[0] = TexelArgb(lightmap, 1, 1);
      record.samples[1] = TexelArgb(lightmap, 1, 5);
      record.samples[2] = TexelArgb(lightmap, 5, 1);
      record.samples[3] = TexelArgb(lightmap, 5, 5);
    }
    m_pages.emplace_back(CreateTextureByDetail(kPageSide, kPageSide, pixels.data(), kPageFormat, 0, 0));
  }
  for (size_t i = 0; i < m_lightmaps.size(); ++i) m_lightmaps[i].page = m_pages[i / kBlocksPerPage].get();
}

void C3dGround15::SampleLightmap(int32_t x, int32_t y, uint8_t& intensity, uint8_t& r, uint8_t& g, uint8_t& b) const {
  intensity = r = g = b = 255;
  if (x < 0 || y < 0) return;
  const GroundCell* cell = GetCell(x / 2, y / 2);
  if (!cell || !cell->top || !cell->top->lightmap) return;
  const uint32_t sample = cell->top->lightmap->samples[(x % 2) + 2 * (y % 2)];
  intensity = static_cast<uint8_t>(sample >> 24);
  r = static_cast<uint8_t>(sample >> 16);
  g = static_cast<uint8_t>(sample >> 8);
  b = static_cast<uint8_t>(sample);
}

void C3dGround15::BuildLightGrid() {
  // A ground without cells has no grid, however tall its other side claims to be.
  if (!HasLightGrid() || m_width <= 0 || m_height <= 0) return;
  for (int32_t y = 0; y < 2 * m_height; ++y) {
    for (int32_t x = 0; x < 2 * m_width; ++x) {
      float a = 0.0f;
      if (const CAttrCell* attr = m_attr ? m_attr->GetCell(x, y) : nullptr) {
        a = (attr->h[0] + attr->h[1] + attr->h[2] + attr->h[3]) / 4.0f;
      }
      float lowest, highest;
      GetCellHeightRange(x / 2, y / 2, lowest, highest);
      float rgb[3] = {1.0f, 1.0f, 1.0f};
      // An attribute surface more than 2.5 above the cell's highest corner (a bridge) stays white.
      if (a >= lowest - 2.5f) {
        int sums[4] = {};
        const int32_t around[5][2] = {{x, y}, {x, y - 1}, {x, y + 1}, {x + 1, y}, {x - 1, y}};
        for (const auto& at : around) {
          uint8_t s[4];
          SampleLightmap(at[0], at[1], s[0], s[1], s[2], s[3]);
          for (int i = 0; i < 4; ++i) sums[i] += s[i];
        }
        const float base = static_cast<float>(sums[0] / 5) / 255.0f;
        for (int i = 0; i < 3; ++i) rgb[i] = static_cast<float>(sums[i + 1] / 5) / 128.0f + base;
        const float largest = std::max({rgb[0], rgb[1], rgb[2]});
        if (largest > 1.0f) {
          for (float& v : rgb) v /= largest;
        }
      }
      SetLightGridColour(x, y, rgb[0], rgb[1], rgb[2]);
    }
  }
}

int C3dGround15::GetLightGridColour(int32_t x, int32_t y, float& r, float& g, float& b) const {
  r = g = b = 1.0f;
  if (x < 0 || y < 0 || x / 2 >= m_width || y / 2 >= m_height || m_lightGrid.empty()) return 1;
  const size_t at = (static_cast<size_t>(x) + static_cast<size_t>(y) * 2 * static_cast<size_t>(m_width)) * 3;
  r = m_lightGrid[at];
  g = m_lightGrid[at + 1];
  b = m_lightGrid[at + 2];
  return 1;
}

void C3dGround15::SetLightGridColour(int32_t x, int32_t y, float r, float g, float b) {
  if (x < 0 || y < 0 || x / 2 >= m_width || y / 2 >= m_height || m_lightGrid.empty()) return;
  const size_t at = (static_cast<size_t>(x) + static_cast<size_t>(y) * 2 * static_cast<size_t>(m_width)) * 3;
  m_lightGrid[at] = r;
  m_lightGrid[at + 1] = g;
  m_lightGrid[at + 2] = b;
}
