// Queuing the ground's cells into the frame renderer: each cell once per frame, its water first, then
// its lit surfaces with their light maps (in one two-texture pass where the device can).
#include <algorithm>
#include <bit>
#include <cmath>

#include "3dlib/graphicsdevice.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "world/ground.h"
#include "world/worldstate.h"

namespace {

constexpr uint32_t kWaterColour = 0x90FFFFFF;  // white, alpha 144
constexpr uint32_t kGroundSeeThroughAlpha = 0x80;

uint32_t Tinted(uint32_t colour) {
  const float* tint = RenderOptions.SceneTint;
  const auto channel = [&](int shift, int i) {
    return static_cast<uint32_t>(static_cast<int>(static_cast<float>((colour >> shift) & 0xFF) * tint[i])) & 0xFF;
  };
  return (colour & 0xFF000000u) | channel(16, 0) << 16 | channel(8, 1) << 8 | channel(0, 2);
}

uint32_t WithAlpha(uint32_t colour, uint32_t alpha) { return (colour & 0x00FFFFFFu) | alpha << 24; }

}  // namespace

template <class Step>
void C3dGround15::VisitRect(const CellRect& rect, Step step) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  const uint32_t frame = renderer->GetFrameCount();
  // The scene tree's blocks may reach past an odd-sized grid: only cells of the grid are drawn.
  const int32_t left = std::max(rect.left, 0), right = std::min(rect.right, m_width - 1);
  const int32_t top = std::max(rect.top, 0), bottom = std::min(rect.bottom, m_height - 1);
  for (int32_t row = top; row <= bottom; ++row) {
    for (int32_t column = left; column <= right; ++column) {
      GroundCell& cell = m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_width) + static_cast<size_t>(column)];
      if (cell.frameStamp == frame) continue;
      cell.frameStamp = frame;
      step(column, row, cell);
    }
  }
}

void C3dGround15::NoteProjection(const CMatrix& view) {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  ProjectionSeen now;
  now.view = view;
  now.scaleX = renderer->GetXScale();
  now.scaleY = renderer->GetYScale();
  now.width = renderer->GetWidth();
  now.height = renderer->GetHeight();
  const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
  const bool same = m_projection.number != 0 && bits(now.scaleX) == bits(m_projection.scaleX) &&
                    bits(now.scaleY) == bits(m_projection.scaleY) && now.width == m_projection.width &&
                    now.height == m_projection.height && SameBits(now.view, m_projection.view);
  if (same) return;
  now.number = m_projection.number + 1;
  if (now.number == 0) {
    // The count came round: no surface may keep corners of an earlier projection of that number.
    for (GroundSurface& surface : m_surfaces) surface.projectedFor = surface.foggedFor = 0;
    now.number = 1;
  }
  m_projection = now;
}

bool C3dGround15::ProjectSurface(const CMatrix& view, GroundSurface& surface, bool clip, const float*& out) {
  if (m_projection.number == 0 || surface.projectedFor != m_projection.number) {
    const CVec3 corners[4] = {surface.vertices[0].position, surface.vertices[1].position, surface.vertices[2].position,
                              surface.vertices[3].position};
    surface.projectedOnScreen = ProjectQuad(view, corners, true, surface.projected);
    surface.projectedFor = m_projection.number;
  }
  out = &surface.projected[0][0];
  return !clip || surface.projectedOnScreen;
}

void C3dGround15::RenderRect(const CMatrix& view, const CellRect& rect, bool clip) {
  NoteProjection(view);
  VisitRect(rect, [&](int32_t, int32_t, GroundCell& cell) {
    for (GroundSurface* surface : {cell.top, cell.front, cell.side}) {
      if (surface) RenderPlainSurface(view, *surface, clip);
    }
  });
}

void C3dGround15::RenderRectWithWater(const CMatrix& view, const CellRect& rect, bool clip) {
  NoteProjection(view);
  VisitRect(rect, [&](int32_t column, int32_t row, GroundCell& cell) {
    if (cell.top) {
      RenderWater(view, column, row, cell);
      RenderLitSurface(view, *cell.top, clip);
    }
    if (cell.front) RenderLitSurface(view, *cell.front, clip);
    if (cell.side) RenderLitSurface(view, *cell.side, clip);
  });
}

void C3dGround15::RenderWater(const CMatrix& view, int32_t column, int32_t row, GroundCell& cell) {
  // The wave's height never falls short of the level less the wave's reach: a cell whose ground
  // lies nowhere past that lies nowhere below the wave either (most of a map is such dry land).
  const float lowest = m_waterLevel - std::fabs(m_waveHeight);
  bool mayLieBelow = false;
  for (const GroundVertex& v : cell.top->vertices) mayLieBelow = mayLieBelow || lowest < v.position.y;
  if (!mayLieBelow) return;
  float heights[4];
  if (m_waveHeight == 0.0f) {
    std::fill(heights, heights + 4, m_waterLevel);
  } else {
    const int32_t k = column + row;
    const auto wave = [&](int32_t n) {
      return m_waterLevel + GetSinByDegree(n * m_wavePitch + m_wavePhase) * m_waveHeight;
    };
    heights[0] = wave(k - 1);
    heights[1] = heights[2] = wave(k);
    heights[3] = wave(k + 1);
  }
  // Drawn only where some of the ground lies below the water surface.
  bool below = false;
  for (const GroundVertex& v : cell.top->vertices) below = below || heights[1] < v.position.y;
  if (!below) return;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  ScreenVertex projected[4] = {};
  for (int i = 0; i < 4; ++i) {
    cell.corners[i].y = heights[i];
    renderer->ProjectVertex(cell.corners[i], view, projected[i]);
  }
  const ScreenVertex &p0 = projected[0], &p1 = projected[1], &p2 = projected[2];
  if (!((p1.x - p0.x) * (p2.y - p0.y) < (p2.x - p0.x) * (p1.y - p0.y))) return;
  uint32_t colour = kWaterColour;
  if (m_waterType == 4 && !WorldState.PlayerBlinded) {
    const float* ambient = RenderOptions.SceneAmbientColor;
    const auto channel = [](float c) { return static_cast<uint32_t>(static_cast<int>(c * 255.0f)) & 0xFF; };
    colour = 0xFF000000u | channel(ambient[0]) << 16 | channel(ambient[1]) << 8 | channel(ambient[2]);
  }
  RenderPolyQuad* poly = renderer->AllocQuad();
  const float u0 = static_cast<float>(column % 4) / 4, v0 = static_cast<float>(row % 4) / 4;
  const float uv[4][2] = {{u0, v0}, {u0 + 0.25f, v0}, {u0, v0 + 0.25f}, {u0 + 0.25f, v0 + 0.25f}};
  for (int i = 0; i < 4; ++i) {
    SetQuadEntry(poly->quad, i, projected[i].x, projected[i].y, projected[i].z, projected[i].rhw);
    poly->quad[i].diffuse = colour;
    poly->quad[i].specular = 0xFF000000u;
    poly->quad[i].u = uv[i][0];
    poly->quad[i].v = uv[i][1];
  }
  poly->texture = m_waterTexture ? m_waterTexture : GetWaterTexture();
  renderer->AddRenderQuad(poly, kRenderTranslucent);
}

bool C3dGround15::ProjectQuad(const CMatrix& view, const CVec3 corners[4], bool clip, float out[4][4]) const {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int i = 0; i < 4; ++i) {
    ScreenVertex v{};
    renderer->ProjectVertex(corners[i], view, v);
    out[i][0] = v.x;
    out[i][1] = v.y;
    out[i][2] = v.z;
    out[i][3] = v.rhw;
    minX = i ? std::min(minX, v.x) : v.x;
    maxX = i ? std::max(maxX, v.x) : v.x;
    minY = i ? std::min(minY, v.y) : v.y;
    maxY = i ? std::max(maxY, v.y) : v.y;
  }
  if (!clip) return true;
  const float width = static_cast<float>(renderer->GetWidth()), height = static_cast<float>(renderer->GetHeight());
  return !(minX >= width || maxX < 0 || minY >= height || maxY < 0);
}

void C3dGround15::RenderLitSurface(const CMatrix& view, GroundSurface& surface, bool clip) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  const float* corners = nullptr;
  if (!ProjectSurface(view, surface, clip, corners)) return;
  const auto p = reinterpret_cast<const float(*)[4]>(corners);
  uint32_t diffuse[4];
  const bool lit = WorldState.PlayerBlinded || surface.seeThrough == 0;
  for (int i = 0; i < 4; ++i) {
    const uint32_t c = surface.vertices[i].color;
    diffuse[i] = lit ? Tinted(c) : WithAlpha(c, kGroundSeeThroughAlpha);
  }
  const bool lightmaps = RenderOptions.LightmapOption != 0;
  if (GraphicsDeviceState.TwoStageLightmapSupported && lightmaps) {
    // The corners' fog is worked out again only when their depths or the fog changed.
    const CFrameRenderer::FogSetting fog = renderer->CurrentFogSetting();
    if (m_projection.number == 0 || surface.foggedFor != m_projection.number || !(surface.fogSetting == fog)) {
      const float rhw[4] = {p[0][3], p[1][3], p[2][3], p[3][3]};
      renderer->GroundFogOf(rhw, surface.fogged);
      surface.foggedFor = m_projection.number;
      surface.fogSetting = fog;
    }
    GroundPoly* poly = renderer->AllocGroundPoly();
    for (int i = 0; i < 4; ++i) {
      const GroundVertex& v = surface.vertices[i];
      poly->quad[i] = {p[i][0],           p[i][1], p[i][2], p[i][3],     diffuse[i],
                       surface.fogged[i], v.u,     v.v,     v.lightmapU, v.lightmapV};
    }
    poly->vertices = poly->quad;
    poly->vertexCount = 4;
    poly->texture0 = surface.texture;
    poly->texture1 = surface.lightmapPage;
    renderer->AddFoggedGroundPoly(poly, 0);
    return;
  }
  const auto file = [&](CTexture* texture, bool lightmapUv, uint32_t flags) {
    RenderPolyQuad* poly = renderer->AllocQuad();
    for (int i = 0; i < 4; ++i) {
      const GroundVertex& v = surface.vertices[i];
      poly->quad[i] = {p[i][0],
                       p[i][1],
                       p[i][2],
                       p[i][3],
                       diffuse[i],
                       0xFF000000u,
                       lightmapUv ? v.lightmapU : v.u,
                       lightmapUv ? v.lightmapV : v.v};
    }
    poly->texture = texture;
    renderer->AddRenderQuad(poly, flags);
  };
  if (lightmaps) file(surface.lightmapPage, true, kRenderLightmap);
  file(surface.texture, false, kRenderGroundTexture);
}

void C3dGround15::RenderPlainSurface(const CMatrix& view, GroundSurface& surface, bool clip) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  const float* corners = nullptr;
  if (!ProjectSurface(view, surface, clip, corners)) return;
  const auto p = reinterpret_cast<const float(*)[4]>(corners);
  RenderPolyQuad* poly = renderer->AllocQuad();
  for (int i = 0; i < 4; ++i) {
    const GroundVertex& v = surface.vertices[i];
    poly->quad[i] = {p[i][0],     p[i][1], p[i][2], p[i][3], WithAlpha(v.color, kGroundSeeThroughAlpha),
                     0xFF000000u, v.u,     v.v};
  }
  poly->texture = surface.texture;
  renderer->AddRenderQuad(poly, kRenderGroundTexture);
}
