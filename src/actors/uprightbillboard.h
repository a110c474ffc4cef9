#pragma once
// An upright layer quad (no angle) as RenderSpriteBillboard files it, split in two: its four
// vertices and blend worked out once, then filed. A drawer that files the same quad again every
// frame keeps what the first half gave and files that alone.
#include <cstdint>

#include "3dlib/renderer.h"

class CRenderObject;
class CTexture;
struct CActDrawRecord;
struct LayerQuad;

struct UprightBillboard {
  ScreenVertex v[4];
  CTexture* texture = nullptr;
  uint32_t srcBlend = 0, destBlend = 0;
};

// The vertices and blend RenderSpriteBillboard gives the quad (whose angle is 0) with the record's
// texture and the palette's colour-key tweak, for renderer flags renderFlags.
void MakeUprightBillboard(const LayerQuad& quad, const CActDrawRecord& record, const uint32_t* palette,
                          uint32_t renderFlags, UprightBillboard& out);
// Files it on the renderer as RenderSpriteBillboard files its quad (the object's extra flags added).
void FileUprightBillboard(const CRenderObject& object, const UprightBillboard& billboard, uint32_t renderFlags);
