#pragma once
// The ground of a map: a regular grid of square cells built once per map from the ground resource.
// Every cell has four corner heights and up to three textured quads (its top, the wall toward the
// next column and the wall toward the next row), each with a texture, an 8 x 8 light map packed into
// shared 256 x 256 pages and per-vertex colours from the map's sun. Beside the mesh the ground keeps
// a light grid (one colour per half cell) that actors tint themselves with, and the water settings.
//
// x grows with the column, z with the row, y is the height and grows downward. The grid is centred:
// column c spans x from (c - width / 2) x size (integer halving) to one size more; rows likewise.
// Half cells are the cells of the attribute grid: half cell (x, y) lies in cell (x / 2, y / 2).
//
// ground_build.cpp builds the mesh, ground_lightmaps.cpp the light-map pages and the light grid,
// ground_queries.cpp answers the geometric queries; ground_render.cpp, ground_water.cpp and
// ground_overlays.cpp queue the drawing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "core/math3d.h"

class C3dAttr;
class CGndRes;
struct RenderPoly;

// One 8 x 8 light map of a page.
struct GroundLightmap {
  uint8_t centre[3] = {};  // the colour of texel (row 4, column 4)
  CTexture* page = nullptr;
  float uv[4][2] = {};  // vertices 0 to 3: (left, top), (right, top), (left, bottom), (right, bottom)
  // The texels (1, 1), (1, 5), (5, 1) and (5, 5) as 0xAARRGGBB with the intensity in the alpha byte.
  uint32_t samples[4] = {};
};

struct GroundVertex {
  CVec3 position;
  uint32_t color = 0;  // 0xAARRGGBB
  float u = 0, v = 0;
  float lightmapU = 0, lightmapV = 0;
};

// One quad. Vertex order 0, 1, 2, 3 with the triangles (0, 1, 2) and (1, 3, 2).
struct GroundSurface {
  GroundVertex vertices[4];
  CTexture* texture = nullptr;  // from the texture cache, locked while the ground holds it
  CTexture* lightmapPage = nullptr;
  const GroundLightmap* lightmap = nullptr;
  uint32_t tileColor = 0;
  int32_t seeThrough = 0;  // set by MarkSurfacesHitByRay, never cleared
  // The corners on screen (x, y, z, rhw) and whether any lies on it, as the ground's projection
  // numbered projectedFor left them (0: never projected). A camera that stands still projects the
  // same corners at every frame: they are projected once for it.
  float projected[4][4] = {};
  bool projectedOnScreen = false;
  uint32_t projectedFor = 0;
  // The corners' fog (specular colours) for the projection numbered foggedFor and the fog setting
  // kept with it (0: never fogged): it follows their depths, which a still camera keeps too.
  uint32_t fogged[4] = {};
  uint32_t foggedFor = 0;
  CFrameRenderer::FogSetting fogSetting;
};

struct GroundCell {
  float heights[4] = {};  // corners (column, row), (column + 1, row), (column, row + 1), (column + 1, row + 1)
  CVec3 corners[4];       // the corner positions; y is 0 after the build, the water drawing writes it
  GroundSurface* top = nullptr;
  GroundSurface* side = nullptr;   // the wall toward column + 1
  GroundSurface* front = nullptr;  // the wall toward row + 1
  uint32_t frameStamp = 0;         // the renderer frame that drew the cell last (0: none)
  uint8_t color[3] = {255, 255, 255};
};

// A cell rectangle: first column, first row, last column, last row, all inclusive.
struct CellRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class C3dGround {
 public:
  C3dGround() = default;
  virtual ~C3dGround() = default;
  C3dGround(const C3dGround&) = delete;
  C3dGround& operator=(const C3dGround&) = delete;

  // The operations of the ground of a map; the base draws nothing and knows no cells.
  virtual void SetSize(int32_t width, int32_t height);
  virtual void Build(const CGndRes&, const CVec3&, const float[3], const float[3]) {}
  virtual void Clear() {}
  virtual void FinishRender(const CMatrix&) {}
  virtual void RenderRect(const CMatrix&, const CellRect&, bool) {}
  virtual void RenderRectWithWater(const CMatrix&, const CellRect&, bool) {}
  virtual void GetCellHeightRange(int32_t column, int32_t row, float& lowest, float& highest) const;
  virtual void GetRectHeightRange(const CellRect& rect, float& lowest, float& highest) const;
  virtual void MarkSurfacesHitByRay(const CRay&, int32_t, int32_t, float) {}
  virtual bool HasLightGrid() const { return false; }
  virtual void BuildLightGrid() {}
  // 0 and nothing written: the base has no light grid.
  virtual int GetLightGridColour(int32_t, int32_t, float&, float&, float&) const { return 0; }
  virtual void RenderGridCell(const CMatrix&, int32_t, int32_t, uint32_t) {}
  virtual void EmptyHook(int32_t, int32_t, int32_t) {}
  virtual void RenderTexturedCell(const CMatrix&, int32_t, int32_t, uint32_t, CTexture*, const float[4][2]) {}
  virtual void RenderCellSprite(const CMatrix&, int32_t, int32_t, uint32_t, CTexture*) {}
  // The base writes only the attribute cell's heights into the corners' y values.
  virtual bool GetSubCellCorners(CVec3 out[4], int32_t x, int32_t y) const;

  void SetAttr(const C3dAttr* attr) { m_attr = attr; }
  const C3dAttr* GetAttr() const { return m_attr; }
  int32_t GetWidth() const { return m_width; }
  int32_t GetHeight() const { return m_height; }
  float GetCellSize() const { return m_cellSize; }

  // The lightmap store.
  const std::vector<GroundLightmap>& GetLightmaps() const { return m_lightmaps; }
  const std::vector<std::unique_ptr<CTexture>>& GetLightmapPages() const { return m_pages; }

  // Water settings.
  float GetWaterLevel() const { return m_waterLevel; }
  int32_t GetWaterPeriod() const { return m_waterPeriod; }
  int32_t GetWavePitch() const { return m_wavePitch; }
  int32_t GetWaveSpeed() const { return m_waveSpeed; }
  int32_t GetWaterType() const { return m_waterType; }
  float GetWaveHeight() const { return m_waveHeight; }
  int32_t GetWaterFrameCounter() const { return m_waterCounter; }
  // The phase the waves are drawn at: the tick's phase, taken at each step of the water's texture.
  int32_t GetWavePhase() const { return m_wavePhase; }

 protected:
  const C3dAttr* m_attr = nullptr;
  int32_t m_width = 0;
  int32_t m_height = 0;
  float m_cellSize = 10.0f;
  std::vector<GroundLightmap> m_lightmaps;
  std::vector<std::unique_ptr<CTexture>> m_pages;
  int32_t m_lightmapCount = 0;
  int32_t m_pageCount = 0;
  float m_waterLevel = 0.0f;
  int32_t m_waterPeriod = 3;  // logic ticks per water texture
  int32_t m_wavePitch = 50;   // degrees of phase per cell step
  int32_t m_waveSpeed = 2;    // degrees per logic tick
  int32_t m_waterType = 0;
  float m_waveHeight = 1.0f;
  CTexture* m_waterTexture = nullptr;
  // The name the water's frame was found under (its own type's or, missing, its type modulo 8's),
  // kept for the frame's ticks: the look for a file asks the disk.
  std::string m_waterName;
  int32_t m_waterNameFrame = -1;
  // The texture of the kept name while the texture cache holds its textures: asked for again when
  // the name or the cache changes, not at every tick.
  std::string m_waterTextureName;
  uint32_t m_waterTextureGeneration = 0;
  int32_t m_waterCounter = 0;
  // The waves' phase runs on at every tick; the phase drawn follows it at the texture's steps only:
  // the surface moves a small part of a pixel in a tick, and between the texture's steps the water
  // is then one picture, not a new one at every tick.
  int32_t m_tickWavePhase = 0;
  int32_t m_wavePhase = 0;
  int32_t m_waveFrame = -1;  // the texture frame the drawn phase was taken at
};

class C3dGround15 : public C3dGround {
 public:
  C3dGround15() = default;
  ~C3dGround15() override;

  void SetSize(int32_t width, int32_t height) override;
  // The mesh, its light maps and vertex colours from the resource and the map's light.
  void Build(const CGndRes& resource, const CVec3& light, const float diffuse[3], const float ambient[3]) override;
  void Clear() override;
  void FinishRender(const CMatrix&) override {}
  void RenderRect(const CMatrix& view, const CellRect& rect, bool clip) override;
  void RenderRectWithWater(const CMatrix& view, const CellRect& rect, bool clip) override;
  void GetCellHeightRange(int32_t column, int32_t row, float& lowest, float& highest) const override;
  void GetRectHeightRange(const CellRect& rect, float& lowest, float& highest) const override;
  void MarkSurfacesHitByRay(const CRay& ray, int32_t column, int32_t row, float distance) override;
  bool HasLightGrid() const override { return true; }
  void BuildLightGrid() override;
  int GetLightGridColour(int32_t x, int32_t y, float& r, float& g, float& b) const override;
  void RenderGridCell(const CMatrix& view, int32_t x, int32_t y, uint32_t colour) override;
  void RenderTexturedCell(const CMatrix& view, int32_t x, int32_t y, uint32_t colour, CTexture* texture,
                          const float uv[4][2]) override;
  void RenderCellSprite(const CMatrix& view, int32_t x, int32_t y, uint32_t colour, CTexture* texture) override;
  // The quarter of its ground cell that attribute cell (x, y) covers, at the attribute heights.
  bool GetSubCellCorners(CVec3 out[4], int32_t x, int32_t y) const override;

  // Not virtual: actors and ground effects lay a coloured or textured quad on one half cell.
  void RenderCellQuad(const CMatrix& view, int32_t x, int32_t y, uint32_t colour, CTexture* texture,
                      const float uv[4][2]);
  void SetLightGridColour(int32_t x, int32_t y, float r, float g, float b);

  // Water: the settings of the map description, one step per logic tick, the current texture.
  void SetWater(float level, int32_t type, int32_t period, int32_t pitch, int32_t speed, float waveHeight);
  void UpdateWater();
  CTexture* GetWaterTexture();
  // The water's texture for the name kept now.
  void KeepWaterTexture();

  // The per-surface drawing steps.
  void RenderLitSurface(const CMatrix& view, GroundSurface& surface, bool clip);
  void RenderPlainSurface(const CMatrix& view, GroundSurface& surface, bool clip);

  // column = width / 2 + floor(x / size), row likewise from z; no range check.
  void WorldToCell(float x, float z, int32_t& column, int32_t& row) const;
  // The colour bytes of the cell under (x, z); (255, 255, 255) outside the grid.
  void GetCellColourAt(float x, float y, float z, int32_t out[3]) const;
  // The corners of cell (x / 2, y / 2) with the four heights of attribute cell (x, y).
  bool GetSubCellQuad(int32_t x, int32_t y, CVec3 out[4]) const;
  // The corners of half cell (x, y) in half-cell units, heights from the attribute cell.
  bool GetHalfCellQuad(int32_t x, int32_t y, CVec3 out[4]) const;
  // The light map sample of half cell (x, y): intensity and colour; all 255 without one.
  void SampleLightmap(int32_t x, int32_t y, uint8_t& intensity, uint8_t& r, uint8_t& g, uint8_t& b) const;
  void ReleaseLightmaps();

  const std::vector<GroundCell>& GetCells() const { return m_cells; }
  std::vector<GroundCell>& GetCells() { return m_cells; }
  const std::vector<GroundSurface>& GetSurfaces() const { return m_surfaces; }
  std::vector<GroundSurface>& GetSurfaces() { return m_surfaces; }
  const GroundCell* GetCell(int32_t column, int32_t row) const;
  size_t GetLightGridSize() const { return m_lightGrid.size(); }

 private:
  struct CellNormals;
  void BuildLightmapPages(const CGndRes& resource);
  void BuildCell(const CGndRes& resource, int32_t row, int32_t column, std::vector<CellNormals>& normals);
  bool FillSurface(const CGndRes& resource, int32_t tile, GroundSurface*& out);
  void ColourCell(int32_t row, int32_t column, const std::vector<CellNormals>& normals, const CVec3& light,
                  const float diffuse[3], const float ambient[3]);
  uint32_t BaseColour(int32_t row, int32_t column) const;
  void UnlockTextures();
  // Queues the water quad over a cell whose ground lies below the water.
  void RenderWater(const CMatrix& view, int32_t column, int32_t row, GroundCell& cell);
  template <class Step>
  void VisitRect(const CellRect& rect, Step step);
  // Projects the four corners; false when the clip test drops them.
  bool ProjectQuad(const CMatrix& view, const CVec3 corners[4], bool clip, float out[4][4]) const;
  // Numbers the projection of this view and screen: a new number when either changed since the
  // last frame.
  void NoteProjection(const CMatrix& view);
  // The surface's corners on screen under the noted projection (projected again only for a new
  // one); false when the clip test drops them.
  bool ProjectSurface(const CMatrix& view, GroundSurface& surface, bool clip, const float*& out);
  void FileCellQuad(const CMatrix& view, const CVec3 corners[4], uint32_t colour, CTexture* texture,
                    const float uv[4][2], bool usedRatio, float depthBias);

  std::vector<GroundSurface> m_surfaces;
  std::vector<float> m_lightGrid;  // r, g, b per half cell
  std::vector<GroundCell> m_cells;
  std::vector<CTexture*> m_lockedTextures;
  // What the surfaces' projected corners were made for.
  struct ProjectionSeen {
    uint32_t number = 0;
    CMatrix view;
    float scaleX = 0, scaleY = 0;
    int width = 0, height = 0;  // the screen centre is half of them
  };
  ProjectionSeen m_projection;
};
