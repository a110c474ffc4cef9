#include "effects/primitives/lensrings.h"

#include <algorithm>

#include "3dlib/renderer.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primrecords.h"

CLensRingStore LensRings;

namespace {

constexpr float kLensRingStep = 36.0f;  // the column's arc angle
constexpr float kLensRingTurn = 360.0f;
constexpr float kLensRingTexStep = 0.25f;
constexpr float kLensRingHeightMax = 100.0f;
constexpr size_t kLensRingQuads = 10;
constexpr size_t kLensRingRecords = kLensRingQuads * 2;
constexpr uint32_t kLensRingRenderFlags = 1;

}  // namespace

void CLensRingStore::StepRing(LensRing& ring, const Master& master) {
  // The light column's step with no turn or size rates: it rises along its tilt.
  const CVec3 origin = master.effect->m_pos + ring.relPos;
  ring.speed += ring.speedAccel;
  ring.heightSpeed += ring.heightAccel;
  ring.offset = ring.offset + ring.matrix.Rotate({0, -ring.speed, 0});
  ring.pos = origin + ring.offset;
  ring.height = std::min(ring.height + ring.heightSpeed, kLensRingHeightMax);
  StepRecordAlpha(ring, master);
  ring.argb = PackPrimArgb(ClampToInt32(ring.alpha), ring.red, ring.green, ring.blue);
}

void CLensRingStore::Step() {
  StepRecords([](LensRing& ring, const Master& master) { StepRing(ring, master); });
}

void CLensRingStore::DrawRing(const LensRing& ring, const CMatrix& view, PrimTriangle* records) const {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  const float bottom = ring.bottom, top = ring.top, height = ring.height;
  const uint32_t argb = ring.argb;
  // The column's foot and top at an angle, each projected once: a quad's leading edge is the next
  // one's trailing edge.
  const auto project = [&](float t, PrimVertex& b, PrimVertex& tp) {
    const float c = DegreeCos(t), s = DegreeSin(t);
    ProjectPrimPoint(renderer, view, ring.matrix.Transform({bottom * c, 0, bottom * s}) + ring.pos, argb, b);
    ProjectPrimPoint(renderer, view, ring.matrix.Transform({top * c, -height, top * s}) + ring.pos, argb, tp);
  };
  float u = 0;
  PrimVertex b0, t0, b1, t1;
  project(0, b0, t0);
  for (float t = 0; t <= kLensRingTurn - kLensRingStep; t += kLensRingStep) {
    project(t + kLensRingStep, b1, t1);
    const float u1 = u + kLensRingTexStep;
    FileBandQuad(renderer, records, b0, b1, t0, t1, u, u1, ring.texture, kLensRingRenderFlags);
    records += 2;
    b0 = b1;
    t0 = t1;
    u = u1 >= 1.0f ? 0.0f : u1;
  }
}

void CLensRingStore::Render(const CMatrix& view) {
  DrawShown(kLensRingRecords, [&](const LensRing& ring, PrimTriangle* records) {
    DrawRing(ring, view, records);
    return true;
  });
}
