#pragma once
// Filling the records of the drawings that fill their own (not through the quad emitters): a
// triangle of world points projected by the view, or of screen points in front of the scene.
#include <cstdint>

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
