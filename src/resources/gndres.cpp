#include "resources/gndres.h"

#include <cstring>

#include "core/lebytes.h"
#include "resources/mapformat.h"

bool CGndRes::Load(const char* path) {
  if (!m_file.Open(path, 0)) return false;
  return Parse(m_file.GetBuffer(), m_file.GetSize());
}

void CGndRes::Reset() {
  m_textureNames = nullptr;
  m_textureCount = 0;
  m_lightmaps = nullptr;
  m_lightmapIndices = nullptr;
  m_lightmapBlocks = nullptr;
  m_lightmapCount = 0;
  m_surfaces = nullptr;
  m_surfaceCount = 0;
  m_cubes = nullptr;
  m_width = 0;
  m_height = 0;
}

bool CGndRes::Parse(const uint8_t* data, size_t size) {
  Reset();
  LEReader in(data, size);
  if (!mapformat::HasMagic(in, "HVGN")) return false;
  m_loaded = 1;
  if (!in.U8(m_major) || !in.U8(m_minor) || m_major != 1 || m_minor < 7) return false;

  int32_t width, height, textures, nameLength, lightmaps, surfaces;
  float cellSize;
  if (!in.I32(width) || !in.I32(height) || !in.F32(cellSize) || !in.I32(textures) || !in.I32(nameLength)) {
    return false;
  }
  if (nameLength < 0 || !mapformat::Fits(in, textures, static_cast<size_t>(nameLength))) return false;
  const uint8_t* names = in.Take(static_cast<size_t>(textures) * static_cast<size_t>(nameLength));

  if (!in.I32(lightmaps) || !in.Take(12)) return false;
  const uint8_t *plain = nullptr, *indices = nullptr, *blocks = nullptr;
  int32_t blockCount = 0;
  if (m_minor == 7) {
    if (!mapformat::Fits(in, lightmaps, kLightmapSize)) return false;
    plain = in.Take(static_cast<size_t>(lightmaps) * kLightmapSize);
  } else {
    if (!mapformat::Fits(in, lightmaps, 16)) return false;
    indices = in.Take(static_cast<size_t>(lightmaps) * 16);
    if (!in.I32(blockCount) || !mapformat::Fits(in, blockCount, kLightmapBlockSize)) return false;
    blocks = in.Take(static_cast<size_t>(blockCount) * kLightmapBlockSize);
    // GetLightmap follows these indices: each must name a block of the table.
    for (int64_t i = 0; i < int64_t{lightmaps} * 4; ++i) {
      const uint32_t block = LoadLE32(indices + i * 4);
      if (block >= static_cast<uint32_t>(blockCount)) return false;
    }
  }

  if (!in.I32(surfaces) || !mapformat::Fits(in, surfaces, kSurfaceSize)) return false;
  const uint8_t* surfaceTable = in.Take(static_cast<size_t>(surfaces) * kSurfaceSize);
  if (width < 0 || height < 0 || !mapformat::Fits(in, int64_t{width} * height, kCubeSize)) return false;

  m_width = width;
  m_height = height;
  m_cellSize = cellSize;
  m_textureCount = textures;
  m_nameLength = nameLength;
  m_textureNames = names;
  m_lightmapCount = lightmaps;
  m_lightmaps = plain;
  m_lightmapIndices = indices;
  m_lightmapBlocks = blocks;
  m_surfaceCount = surfaces;
  m_surfaces = surfaceTable;
  m_cubes = data + in.Position();
  return true;
}

bool CGndRes::GetLightmap(int index, uint8_t out[kLightmapSize]) const {
  if (index < 0 || index >= m_lightmapCount) {
    std::memset(out, 0, kLightmapSize);
    return false;
  }
  if (m_lightmaps) {
    std::memcpy(out, m_lightmaps + static_cast<size_t>(index) * kLightmapSize, kLightmapSize);
    return true;
  }
  for (int b = 0; b < 4; ++b) {
    const uint8_t* block = m_lightmapBlocks + LoadLE32(m_lightmapIndices + index * 16 + b * 4) * kLightmapBlockSize;
    for (int i = 0; i < 64; ++i) {
      // Value i: 5 bits from bit 5i on, most significant first; it stands for the byte value << 3.
      const int bit = 5 * i;
      const unsigned pair = (block[bit / 8] << 8) | (bit / 8 + 1 < static_cast<int>(kLightmapBlockSize) ? block[bit / 8 + 1] : 0);
      const uint8_t value = static_cast<uint8_t>(((pair >> (11 - bit % 8)) & 0x1F) << 3);
      // Packed values run column by column.
      const int t = i / 8 + (i % 8) * 8;
      if (b == 0) out[t] = value;
      else out[64 + 3 * t + (b - 1)] = value;
    }
  }
  return true;
}

std::string CGndRes::GetTextureName(int index) const {
  if (index < 0 || index >= m_textureCount) return std::string();
  const char* name = reinterpret_cast<const char*>(m_textureNames + static_cast<size_t>(index) * m_nameLength);
  return std::string(name, strnlen(name, static_cast<size_t>(m_nameLength)));
}

GndSurface CGndRes::GetSurface(int index) const {
  GndSurface s{};
  if (index < 0 || index >= m_surfaceCount) return s;
  const uint8_t* p = m_surfaces + static_cast<size_t>(index) * kSurfaceSize;
  LoadLE32Words(s.u, p, 4);
  LoadLE32Words(s.v, p + 16, 4);
  s.texture = static_cast<int16_t>(LoadLE16(p + 32));
  s.lightmap = LoadLE16(p + 34);
  s.color = LoadLE32(p + 36);
  return s;
}

GndCube CGndRes::GetCube(int x, int y) const {
  GndCube c{};
  if (x < 0 || x >= m_width || y < 0 || y >= m_height) return c;
  LoadLE32Words(&c, m_cubes + (static_cast<size_t>(x) + static_cast<size_t>(y) * m_width) * kCubeSize, 7);
  return c;
}
