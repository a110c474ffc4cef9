#pragma once
// The two-texture ground cell particle of pool 3: no billboard, but one cell of the ground's
// attribute grid, following the heights of its four corners, drawn with a scrolling picture under a
// fixed mask. Its vertex array outlives a trip through the pool: only AllocVertices replaces it.
#include <cstdint>
#include <vector>

#include "3dlib/renderer.h"
#include "effects/particles/particle.h"

class C3dGround;
class CMatrix;
class CTexture;

class CMultiTexParticle : public CParticle {
 public:
  static constexpr int kCorners = 4;
  // How far the patch lies in front of the ground it covers (2^-15).
  static constexpr float kGroundDepthBias = 3.0517578125e-05f;
  static constexpr uint32_t kTriangleStrip = 5;

  CMultiTexParticle(const CVec3& position, int32_t renderFlags);
  // The particle's defaults, null textures and no scroll; the vertex array and both coordinate
  // tables stay.
  void Reset();
  // n fresh vertices (all zero but the white diffuse and specular) in place of the old ones.
  void AllocVertices(int n);
  // Files the particle on the attribute cell of the world's ground under the camera's view; nothing
  // without a ground, a view, a renderer, the cell or four vertices.
  void RenderOnGround(int32_t cellX, int32_t cellY);
  void RenderOnGround(const C3dGround& ground, const CMatrix& view, int32_t cellX, int32_t cellY);

  const MaskedPoly& Polygon() const { return m_multiPoly; }
  int32_t VertexCount() const { return m_multiPoly.vertexCount; }

  CTexture* m_texture1 = nullptr;
  CTexture* m_texture2 = nullptr;
  float m_uv1[kCorners][2] = {};
  float m_uv2[kCorners][2] = {};
  float m_uScroll = 0.0f;
  float m_vScroll = 0.0f;

 private:
  MaskedPoly m_multiPoly;
  std::vector<ScreenVertex2> m_multiVertices;
};
