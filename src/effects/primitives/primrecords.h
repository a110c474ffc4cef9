#pragma once
// Filling the records of the drawings that fill their own (not through the quad emitters): a
// triangle of world points projected by the view, or of screen points in front of the scene.
#include <cstdint>

#include "3dlib/renderer.h"
#include "effects/primitives/effectprim.h"

// Direct3D blend factors of the self-filled records: light adds (source alpha, one).
inline constexpr uint32_t kPrimBlendSrcAlpha = 5;
inline constexpr uint32_t kPrimBlendOne = 2;
inline constexpr uint32_t kPrimBlendInvSrcAlpha = 6;
// The depth of screen-space vertices.
inline constexpr float kPrimScreenZ = 1e-6f;
inline constexpr float kPrimScreenRhw = 0.999999f;

struct PrimPoint {
  CVec3 at;
  float u = 0, v = 0;
  uint32_t diffuse = 0;
};

// The four world corners projected by the view, each with its colour and texture place (here, as
// the rings' drawing calls it for every quad).
inline void ProjectPrimCorners(const CMatrix& view, const PrimPoint (&corners)[4], PrimVertex (&projected)[4]) {
  for (int i = 0; i < 4; ++i) {
    PrimVertex& v = CEffectPrim::InitVertex(projected[i], view, corners[i].at.x, corners[i].at.y, corners[i].at.z);
    v.diffuse = corners[i].diffuse;
    v.u = corners[i].u;
    v.v = corners[i].v;
  }
}

// A world point projected by the view in the colour (the texture place is the quad's to set).
inline void ProjectPrimPoint(const CFrameRenderer* renderer, const CMatrix& view, const CVec3& at, uint32_t diffuse,
                             PrimVertex& out) {
  out = PrimVertex{0, 0, 0, 0, 0, 0xFF000000u, 0, 0};
  if (renderer) renderer->ProjectVertex(at, view, out);
  out.diffuse = diffuse;
}

// The two records of a band's quad, the triangles (0, 1, 2) and (3, 2, 1) of its corners trailing
// low, leading low, trailing high, leading high (low at v 1, high at v 0), handed to the renderer.
inline void FileBandQuad(CFrameRenderer* renderer, PrimTriangle* records, const PrimVertex& trailLow,
                         const PrimVertex& leadLow, const PrimVertex& trailHigh, const PrimVertex& leadHigh, float u,
                         float u1, CTexture* texture, uint32_t renderFlags) {
  static constexpr int kTriangles[2][3] = {{0, 1, 2}, {3, 2, 1}};
  static constexpr float kV[4] = {1, 1, 0, 0};
  // Each corner is copied straight into its records and given its texture place there: corners
  // first set in a local array would be read back whole right after their narrow writes, which
  // stalls the copy.
  const PrimVertex* corners[4] = {&trailLow, &leadLow, &trailHigh, &leadHigh};
  const float cornerU[4] = {u, u1, u, u1};
  for (int r = 0; r < 2; ++r) {
    PrimTriangle& record = records[r];
    record.texture = texture;
    record.srcBlend = kPrimBlendSrcAlpha;
    record.destBlend = kPrimBlendOne;
    for (int i = 0; i < 3; ++i) {
      const int k = kTriangles[r][i];
      PrimVertex& vertex = record.vertices[i];
      vertex = *corners[k];
      vertex.u = cornerU[k];
      vertex.v = kV[k];
    }
    if (renderer) renderer->AddVertexBatch(&record, renderFlags);
  }
}

// The next record of the frame filled with the three world points and handed over; false (nothing
// written) once the primitive's records are all taken.
// Records are filed with render flags 1 unless a type says otherwise.
bool FileWorldTriangle(CEffectPrim& prim, int32_t& count, const CMatrix& view, const PrimPoint (&points)[3],
                       CTexture* texture, uint32_t destBlend = kPrimBlendOne, uint32_t renderFlags = 1);
// The two records of a quad of four world points, the triangles (0, 1, 2) and (3, 2, 1): each corner
// projected once. False once the records run out (the first filed when only it found one).
bool FileWorldQuad(CEffectPrim& prim, int32_t& count, const CMatrix& view, const PrimPoint (&corners)[4],
                   CTexture* texture, uint32_t destBlend = kPrimBlendOne, uint32_t renderFlags = 1);
// The same with the points in screen pixels.
bool FileScreenTriangle(CEffectPrim& prim, int32_t& count, const PrimPoint (&points)[3], CTexture* texture,
                        uint32_t destBlend = kPrimBlendOne, uint32_t renderFlags = 1);
