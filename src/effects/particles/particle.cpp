#include "effects/particles/particle.h"

#include "3dlib/texturecache.h"

namespace {

constexpr float kUnitCorners[4][2] = {{-1.0f, 1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}};

void FreshCorners(ScreenVertex* corners) {
  for (int i = 0; i < 4; ++i) corners[i] = ScreenVertex{0, 0, 0, 0, 0, 0xFF000000u, 0, 0};
  CParticle::GetUnitQuad(corners);
}

// A fresh polygon of four vertices: its vertex pointer names its own quad, never a copy's.
void FreshPolygon(RenderPolyQuad& polygon) {
  polygon = RenderPolyQuad();
  polygon.vertices = polygon.quad;
}

}  // namespace

CParticle::CParticle(const CVec3& position, int32_t renderFlags) : m_renderFlags(renderFlags), m_position(position) {
  FreshPolygon(m_polygon);
  FreshCorners(m_corners);
}

void CParticle::Reset() {
  m_spareInt = 0;
  m_texture = nullptr;
  m_scale = 1.0f;
  m_red = m_green = m_blue = 255;
  m_alpha = 255;
  m_speedScale = 0.0f;
  m_angle = 0.0f;
  m_spareValue = 0;
  m_life = 0.0f;
  m_offset = CVec3{};
  m_age = 0;
  m_flags = 0;
  FreshPolygon(m_polygon);
  m_localMatrix.MakeIdentity();
  GetUnitQuad(m_corners);
  m_srcBlend = kDefaultSrcBlend;
  m_destBlend = kDefaultDestBlend;
  m_depthBias = 0.0f;
  m_submit = &SubmitToRenderer;
}

void CParticle::SetRgb(int16_t red, int16_t green, int16_t blue) {
  if (red != -1) m_red = red;
  if (green != -1) m_green = green;
  if (blue != -1) m_blue = blue;
}

void CParticle::SetTexture(std::string name) {
  if (CTextureCache* cache = InstanceCTextureCache()) m_texture = cache->GetTexture(name.c_str(), 0, 0);
}

void CParticle::GetUnitQuad(ScreenVertex* vertices) {
  for (int i = 0; i < 4; ++i) {
    vertices[i].x = kUnitCorners[i][0];
    vertices[i].y = kUnitCorners[i][1];
    vertices[i].z = 1.0f;
  }
}

uint32_t CParticle::Colour() const {
  const auto byte = [](int32_t value) { return static_cast<uint32_t>(value) & 0xFFu; };
  return byte(m_alpha) << 24 | byte(m_red) << 16 | byte(m_green) << 8 | byte(m_blue);
}

void CParticle::SetVertexColorAndUV(ScreenVertex* vertices, float vA, float vB, float uA, float uB) const {
  const uint32_t colour = Colour();
  const float u[4] = {uA, uB, uA, uB};
  const float v[4] = {vA, vA, vB, vB};
  for (int i = 0; i < 4; ++i) {
    vertices[i].diffuse = colour;
    vertices[i].u = u[i];
    vertices[i].v = v[i];
  }
}

void CParticle::SubmitToRenderer(RenderPoly* polygon, uint32_t renderFlags) {
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) renderer->AddRenderPoly(polygon, renderFlags);
}

void CParticle::Render(bool localIsWorld, float vA, float vB, float uA, float uB, uint8_t polygonFlag, bool useDepth) {
  RenderWith(ParticleRenderParams{localIsWorld, vA, vB, uA, uB, polygonFlag, useDepth});
}

void CParticle::RenderWith(const ParticleRenderParams& params, const ParticleCamera& camera) {
  bool collapsed = true;
  for (const ScreenVertex& c : m_corners) collapsed = collapsed && c.x == 0.0f && c.y == 0.0f && c.z == 0.0f;
  if (collapsed) return;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || !camera.view || !camera.headingTurn) return;
  SetVertexColorAndUV(m_corners, params.vA, params.vB, params.uA, params.uB);
  CMatrix m;
  if (params.localIsWorld) {
    m.Multiply(m_localMatrix, *camera.view);
  } else {
    CMatrix place, local;
    place.MakeTranslation(m_position.x, m_position.y, m_position.z);
    local.Multiply(m_localMatrix, *camera.headingTurn);
    m.Multiply(local, place);
    local = m;
    m.Multiply(local, *camera.view);
  }
  for (int i = 0; i < 4; ++i) {
    ScreenVertex& out = m_polygon.quad[i];
    out = m_corners[i];
    renderer->ProjectVertex(CVec3{m_corners[i].x, m_corners[i].y, m_corners[i].z}, m, out);
    out.rhw += m_depthBias;
    out.z = params.useDepth ? ComputeDepthFromRhw(out.rhw) : 0.0f;
  }
  m_polygon.vertices = m_polygon.quad;
  m_polygon.texture = m_texture;
  m_polygon.srcBlend = static_cast<uint32_t>(m_srcBlend);
  m_polygon.destBlend = static_cast<uint32_t>(m_destBlend);
  m_polygon.unused = params.polygonFlag;
  renderer->AddRenderPoly(&m_polygon, static_cast<uint32_t>(m_renderFlags));
}
