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
