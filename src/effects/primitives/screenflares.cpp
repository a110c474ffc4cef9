#include "effects/primitives/screenflares.h"

#include <algorithm>

#include "3dlib/renderer.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primrecords.h"
#include "effects/scripted/keseffect.h"

CScreenFlareStore ScreenFlares;

namespace {

constexpr float kHalfPixel = 0.5f;
constexpr uint32_t kFlareRenderFlags = 1;
constexpr uint32_t kScreenSpecular = 0xFF000000u;
constexpr int32_t kRecordsPerFlare = 2;

// A corner relative to the flare's place turned by its angle3 (clockwise on screen), on the screen.
CVec3 Turned(const ScreenFlare& flare, float x, float y, float shift) {
  const float c = DegreeCos(flare.angle3), s = DegreeSin(flare.angle3);
  return {x * c - y * s + flare.pos.x + shift, x * s + y * c + flare.pos.y + shift, 0};
}

PrimVertex ScreenVertexAt(const CVec3& at, float u, float v, uint32_t diffuse) {
  return PrimVertex{at.x, at.y, kPrimScreenZ, kPrimScreenRhw, diffuse, kScreenSpecular, u, v};
}

}  // namespace

void CScreenFlareStore::StepFlare(ScreenFlare& flare, const Master& master) {
  const CVec3& anchor = master.effect->m_screenPos;
  flare.pos.x = anchor.x + flare.relPos.x;
  flare.pos.y = anchor.y + flare.relPos.y;
  flare.speed += flare.speedAccel;
  flare.angle3Speed += flare.angle3Accel;
  flare.heightSpeed += flare.heightAccel;
  flare.angle3 += flare.angle3Speed;
  flare.width += flare.widthSpeed;
  flare.height += flare.heightSpeed;
  flare.offset.x += DegreeSin(flare.angle) * flare.speed;
  flare.offset.y -= DegreeCos(flare.angle) * flare.speed;
  flare.pos.x += flare.offset.x;
  flare.pos.y += flare.offset.y;
  // The alpha: fading with the effect once it ends first, then the flare's own fade.
  StepRecordAlpha(flare, master);
  flare.argb = PackPrimArgb(ClampToInt32(flare.alpha), flare.red, flare.green, flare.blue);
}

void CScreenFlareStore::Step() {
  StepRecords([](ScreenFlare& flare, const Master& master) { StepFlare(flare, master); });
}

void CScreenFlareStore::DrawFlare(const ScreenFlare& flare, PrimTriangle* records) {
  const float w = flare.width;
  const float top = flare.standsOnPos ? -2.0f * flare.height : -flare.height;
  const float bottom = flare.standsOnPos ? 0.0f : flare.height;
  const CVec3 bottomLeft = Turned(flare, -w, bottom, -kHalfPixel), topLeft = Turned(flare, -w, top, -kHalfPixel);
  const CVec3 bottomRight = Turned(flare, w, bottom, -kHalfPixel), topRight = Turned(flare, w, top, -kHalfPixel);
  const uint32_t argb = flare.argb;
  PrimTriangle& first = records[0];
  first.vertices[0] = ScreenVertexAt(bottomLeft, 0, 1, argb);
  first.vertices[1] = ScreenVertexAt(topLeft, 0, 0, argb);
  first.vertices[2] = ScreenVertexAt(bottomRight, 1, 1, argb);
  PrimTriangle& second = records[1];
  second.vertices[0] = ScreenVertexAt(bottomRight, 1, 1, argb);
  second.vertices[1] = ScreenVertexAt(topLeft, 0, 0, argb);
  second.vertices[2] = ScreenVertexAt(topRight, 1, 0, argb);
  for (PrimTriangle* record : {&first, &second}) {
    record->texture = flare.texture;
    record->srcBlend = kPrimBlendSrcAlpha;
    record->destBlend = kPrimBlendOne;
  }
}

void CScreenFlareStore::Render(const CMatrix&) {
  m_drawn = 0;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  DrawShown(kRecordsPerFlare, [&](const ScreenFlare& flare, PrimTriangle* records) {
    // A flare not stepped yet has no place on the screen: its position is still the effect's
    // place in the world, which read as pixels would flash a white square in the corner.
    if (flare.frame == 0) return false;
    DrawFlare(flare, records);
    if (renderer) {
      renderer->AddVertexBatch(&records[0], kFlareRenderFlags);
      renderer->AddVertexBatch(&records[1], kFlareRenderFlags);
    }
    ++m_drawn;
    return true;
  });
}
