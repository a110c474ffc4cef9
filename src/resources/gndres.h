#pragma once
// Ground mesh files (".gnd"): the terrain of a map as a grid of cubes with four corner heights and
// up to three textured surfaces each, the texture names of those surfaces and their 8 x 8 light
// maps. The file stays in memory and every table is read in place; the world builds its ground mesh
// from it and then lets the resource go.
#include <cstdint>
#include <string>

#include "core/file/file.h"
#include "resources/res.h"

// A textured surface: u and v of the four corners (the cube's corner order), the texture, the light
// map and a vertex colour.
struct GndSurface {
  float u[4];
  float v[4];
  int16_t texture;
  uint16_t lightmap;
  uint32_t color;
};
static_assert(sizeof(GndSurface) == 40);

// A cube: corner heights, then the surfaces on top, on the high-Z side and on the high-X side (an
// index outside the surface table means none).
struct GndCube {
  float h[4];
  int32_t top;
  int32_t front;
  int32_t right;
};
static_assert(sizeof(GndCube) == 28);

class CGndRes : public CRes {
 public:
  static constexpr size_t kSurfaceSize = 40;
  static constexpr size_t kCubeSize = 28;
  static constexpr size_t kLightmapSize = 256;
  static constexpr size_t kLightmapBlockSize = 40;

  CRes* Clone() const override { return new CGndRes(); }
  bool Load(const char* path) override;
  void Reset() override;
  // Indexes a whole file's bytes, which must stay alive while the tables are used (Load keeps its
  // file for that).
  bool Parse(const uint8_t* data, size_t size);

  // The 256-byte decoded light map: 64 intensities, then 64 colour triples, texels row by row. False
  // (and zeros) for an index outside the table.
  bool GetLightmap(int index, uint8_t out[kLightmapSize]) const;
  // The name of a texture, up to its NUL within its entry; empty outside the table.
  std::string GetTextureName(int index) const;
  // Records outside their tables read as zeros.
  GndSurface GetSurface(int index) const;
  GndCube GetCube(int x, int y) const;

  bool IsLoaded() const { return m_loaded != 0; }
  uint8_t GetMajorVersion() const { return m_major; }
  uint8_t GetMinorVersion() const { return m_minor; }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  float GetCellSize() const { return m_cellSize; }
  int GetTextureCount() const { return m_textureCount; }
  int GetSurfaceCount() const { return m_surfaceCount; }
  int GetLightmapCount() const { return m_lightmapCount; }

 private:
  int32_t m_loaded = 0;
  uint8_t m_major = 0;
  uint8_t m_minor = 0;
  int32_t m_width = 0;
  int32_t m_height = 0;
  float m_cellSize = 10.0f;
  int32_t m_textureCount = 0;
  int32_t m_surfaceCount = 0;
  int32_t m_lightmapCount = 0;
  int32_t m_nameLength = 0;
  const uint8_t* m_textureNames = nullptr;    // one entry every m_nameLength bytes
  const uint8_t* m_lightmaps = nullptr;       // plain (1.7)
  const uint8_t* m_lightmapIndices = nullptr; // packed: four block indices per light map
  const uint8_t* m_lightmapBlocks = nullptr;
  const uint8_t* m_surfaces = nullptr;
  const uint8_t* m_cubes = nullptr;
  CFile m_file;
};
