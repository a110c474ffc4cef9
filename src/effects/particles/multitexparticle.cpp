#include "effects/particles/multitexparticle.h"

#include "actors/effectsceneview.h"
#include "effects/particles/particleview.h"
#include "world/ground.h"
#include "world/world.h"

CMultiTexParticle::CMultiTexParticle(const CVec3& position, int32_t renderFlags) : CParticle(position, renderFlags) {
  m_multiPoly.primitiveType = kTriangleStrip;
  Reset();
}

void CMultiTexParticle::Reset() {
  CParticle::Reset();
  m_texture1 = m_texture2 = nullptr;
  m_uScroll = m_vScroll = 0.0f;
}

void CMultiTexParticle::AllocVertices(int n) {
  m_multiPoly.indices = nullptr;
  m_multiPoly.indexCount = 0;
  const ScreenVertex2 fresh{0, 0, 0, 0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0, 0, 0};
  std::vector<ScreenVertex2>(n > 0 ? static_cast<size_t>(n) : 0u, fresh).swap(m_multiVertices);
  m_multiPoly.vertices = m_multiVertices.empty() ? nullptr : m_multiVertices.data();
  m_multiPoly.vertexCount = static_cast<int32_t>(m_multiVertices.size());
}

void CMultiTexParticle::RenderOnGround(int32_t cellX, int32_t cellY) {
  const CWorld* world = SceneWorld();
  const C3dGround15* ground = world ? world->GetGround() : nullptr;
  const ParticleCamera camera = CurrentParticleCamera();
  if (ground && camera.view) RenderOnGround(*ground, *camera.view, cellX, cellY);
}

void CMultiTexParticle::RenderOnGround(const C3dGround& ground, const CMatrix& view, int32_t cellX, int32_t cellY) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || m_multiVertices.size() < kCorners) return;
  CVec3 corners[kCorners];
  if (!ground.GetSubCellCorners(corners, cellX, cellY)) return;
  m_multiPoly.texture0 = m_texture1;
  m_multiPoly.texture1 = m_texture2;
  m_multiPoly.vertexCount = kCorners;
  for (int k = 0; k < kCorners; ++k) {
    ScreenVertex2& v = m_multiVertices[static_cast<size_t>(k)];
    renderer->ProjectVertex(corners[k], view, v);
    v.z -= kGroundDepthBias;
    v.diffuse = 0xFFFFFFFFu;
    v.u1 = m_uv1[k][0] + m_uScroll;
    v.v1 = m_uv1[k][1] + m_vScroll;
    v.u2 = m_uv2[k][0];
    v.v2 = m_uv2[k][1];
  }
  renderer->AddMaskedPoly(&m_multiPoly);
}
