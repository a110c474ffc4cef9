#include "effects/primitives/primrecords.h"

#include "3dlib/renderer.h"

namespace {

PrimTriangle* TakePrimRecord(CEffectPrim& prim, int32_t& count, CTexture* texture, uint32_t destBlend) {
  PrimTriangle* record = prim.NextTriangle(count);
  if (!record) return nullptr;
  record->texture = texture;
  record->srcBlend = kPrimBlendSrcAlpha;
  record->destBlend = destBlend;
  return record;
}

void HandOverPrimRecord(PrimTriangle& record, uint32_t renderFlags) {
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) renderer->AddVertexBatch(&record, renderFlags);
}

}  // namespace

bool FileWorldTriangle(CEffectPrim& prim, int32_t& count, const CMatrix& view, const PrimPoint (&points)[3],
                       CTexture* texture, uint32_t destBlend, uint32_t renderFlags) {
  PrimTriangle* record = TakePrimRecord(prim, count, texture, destBlend);
  if (!record) return false;
  for (int i = 0; i < 3; ++i) {
    PrimVertex& v = CEffectPrim::InitVertex(record->vertices[i], view, points[i].at.x, points[i].at.y, points[i].at.z);
    v.diffuse = points[i].diffuse;
    v.u = points[i].u;
    v.v = points[i].v;
  }
  HandOverPrimRecord(*record, renderFlags);
  return true;
}

bool FileWorldQuad(CEffectPrim& prim, int32_t& count, const CMatrix& view, const PrimPoint (&corners)[4],
                   CTexture* texture, uint32_t destBlend, uint32_t renderFlags) {
  static constexpr int kTriangles[2][3] = {{0, 1, 2}, {3, 2, 1}};
  PrimTriangle* first = TakePrimRecord(prim, count, texture, destBlend);
  if (!first) return false;
  PrimVertex projected[4];
  ProjectPrimCorners(view, corners, projected);
  for (int i = 0; i < 3; ++i) first->vertices[i] = projected[kTriangles[0][i]];
  HandOverPrimRecord(*first, renderFlags);
  PrimTriangle* second = TakePrimRecord(prim, count, texture, destBlend);
  if (!second) return false;
  for (int i = 0; i < 3; ++i) second->vertices[i] = projected[kTriangles[1][i]];
  HandOverPrimRecord(*second, renderFlags);
  return true;
}

bool FileScreenTriangle(CEffectPrim& prim, int32_t& count, const PrimPoint (&points)[3], CTexture* texture,
                        uint32_t destBlend, uint32_t renderFlags) {
  PrimTriangle* record = TakePrimRecord(prim, count, texture, destBlend);
  if (!record) return false;
  for (int i = 0; i < 3; ++i) {
    record->vertices[i] = PrimVertex{points[i].at.x,    points[i].at.y, kPrimScreenZ, kPrimScreenRhw,
                                     points[i].diffuse, 0xFF000000u,    points[i].u,  points[i].v};
  }
  HandOverPrimRecord(*record, renderFlags);
  return true;
}
