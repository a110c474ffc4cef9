// Quads that actors, effects, the cursor and the navigation lay on single half cells of the ground,
// following the attribute grid's heights, a little in front of the ground.
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "resources/attrres.h"
#include "world/ground.h"

namespace {

constexpr float kQuadDepthBias = 3.0517578e-05f;  // 2^-15
constexpr float kTexturedDepthBias = 0.1000305f;  // slightly more than 0.1
constexpr uint32_t kBlendSourceAlpha = 5;
constexpr uint32_t kBlendInverseSourceAlpha = 6;
constexpr float kWholeTexture[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

}  // namespace

void C3dGround15::FileCellQuad(const CMatrix& view, const CVec3 corners[4], uint32_t colour, CTexture* texture,
                               const float uv[4][2], bool usedRatio, float depthBias) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  float su = 1.0f, sv = 1.0f;
  if (usedRatio && texture && texture->GetWidth() > 0 && texture->GetHeight() > 0) {
    su = static_cast<float>(texture->GetUsedWidth()) / static_cast<float>(texture->GetWidth());
    sv = static_cast<float>(texture->GetUsedHeight()) / static_cast<float>(texture->GetHeight());
  }
  RenderPolyQuad* poly = renderer->AllocQuad();
  for (int i = 0; i < 4; ++i) {
    ScreenVertex& v = poly->quad[i];
    renderer->ProjectVertex(corners[i], view, v);
    v.z -= depthBias;
    v.diffuse = colour;
    v.specular = 0xFF000000u;
    v.u = uv[i][0] * su;
    v.v = uv[i][1] * sv;
  }
  poly->texture = texture;
  poly->srcBlend = kBlendSourceAlpha;
  poly->destBlend = kBlendInverseSourceAlpha;
  renderer->AddRenderQuad(poly, kRenderTranslucent);
}

void C3dGround15::RenderCellQuad(const CMatrix& view, int32_t x, int32_t y, uint32_t colour, CTexture* texture,
                                 const float uv[4][2]) {
  CVec3 c[4];
  if (GetSubCellCorners(c, x, y)) FileCellQuad(view, c, colour, texture, uv, true, kQuadDepthBias);
}

void C3dGround15::RenderGridCell(const CMatrix& view, int32_t x, int32_t y, uint32_t colour) {
  RenderCellQuad(view, x, y, colour, InstanceCTextureCache()->GetTexture("grid.tga", 0, 0), kWholeTexture);
}

void C3dGround15::RenderTexturedCell(const CMatrix& view, int32_t x, int32_t y, uint32_t colour, CTexture* texture,
                                     const float uv[4][2]) {
  CVec3 c[4];
  if (GetSubCellCorners(c, x, y)) FileCellQuad(view, c, colour, texture, uv, true, kTexturedDepthBias);
}

void C3dGround15::RenderCellSprite(const CMatrix& view, int32_t x, int32_t y, uint32_t colour, CTexture* texture) {
  if (x < 0 || y < 0 || x / 2 >= m_width || y / 2 >= m_height) return;
  const CAttrCell* attr = m_attr ? m_attr->GetCell(x, y) : nullptr;
  if (!attr) return;
  const float size = m_cellSize, h = size / 2, q = size / 4;
  const float left = static_cast<float>(x / 2 - m_width / 2) * size + (x % 2 ? h : 0.0f);
  const float top = static_cast<float>(y / 2 - m_height / 2) * size + (y % 2 ? h : 0.0f);
  // A quad of one cell's size centred on the half cell.
  const CVec3 c[4] = {{left - q, attr->h[0], top - q},
                      {left + h + q, attr->h[1], top - q},
                      {left - q, attr->h[2], top + h + q},
                      {left + h + q, attr->h[3], top + h + q}};
  FileCellQuad(view, c, colour, texture, kWholeTexture, false, 0.0f);
}
