#include "effects/primitives/groundrings.h"

#include <algorithm>

#include "3dlib/renderer.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primrecords.h"
#include "effects/scripted/keseffect.h"

CGroundRingStore GroundRings;

namespace {

constexpr float kGroundRingTurn = 360.0f;
constexpr float kGroundRingTexStep = 0.25f;
constexpr int32_t kGroundRingRed = 255, kGroundRingGreen = 255, kGroundRingBlue = 255;
constexpr size_t kGroundRingRecordsPerQuad = 2;

// The quads of one ring at that step, counted as the drawing walks them (a step below a degree
// counts as one), held to the primitive's records.
size_t GroundRingQuads(float arcAngle) {
  const float step = AtLeastOne(arcAngle);
  size_t quads = 0;
  for (float t = 0; t <= kGroundRingTurn - step && quads < kPrimTriangleCount / kGroundRingRecordsPerQuad; t += step)
    ++quads;
  return quads;
}

}  // namespace

uint32_t GroundRingArgb(float alpha) {
  return PackPrimArgb(ClampToInt32(alpha), kGroundRingRed, kGroundRingGreen, kGroundRingBlue);
}

void CGroundRingStore::StepRing(GroundRing& ring, const Master& master) {
  // The trailing ring's step without motion: it widens and stands on its effect.
  ring.radiusSpeed += ring.radiusAccel;
  ring.radius += ring.radiusSpeed;
  ring.matrix.MakeXRotation(DegreeRadians(ring.angle2));
  ring.matrix.RotateY(DegreeRadians(0.0f));
  ring.pos = master.effect->m_pos + ring.relPos;
  ring.scale = std::min(ring.radius, ring.maxSize);
  // The alpha: fading with the effect once it ends first, then the ring's own fade.
  StepRecordAlpha(ring, master);
  ring.argb = GroundRingArgb(ring.alpha);
}

void CGroundRingStore::Step() {
  StepRecords([](GroundRing& ring, const Master& master) { StepRing(ring, master); });
}

size_t CGroundRingStore::DrawRing(const GroundRing& ring, const CMatrix& view, PrimTriangle* records, size_t room) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  const float step = AtLeastOne(ring.arcAngle);
  const float outer = ring.radius, inner = ring.radius - ring.scale;
  const uint32_t argb = ring.argb;
  // Each angle's two points projected once: a quad's leading edge is the next one's trailing edge.
  const auto project = [&](float t, PrimVertex& in, PrimVertex& out) {
    const float c = DegreeCos(t), s = DegreeSin(t);
    ProjectPrimPoint(renderer, view, ring.matrix.Transform({inner * c, inner * s, 0}) + ring.pos, argb, in);
    ProjectPrimPoint(renderer, view, ring.matrix.Transform({outer * c, outer * s, 0}) + ring.pos, argb, out);
  };
  size_t used = 0;
  float u = 0;
  PrimVertex in0, out0, in1, out1;
  project(0, in0, out0);
  for (float t = 0; t <= kGroundRingTurn - step && used + kGroundRingRecordsPerQuad <= room; t += step) {
    const float u1 = u + kGroundRingTexStep;
    project(t + step, in1, out1);
    FileBandQuad(renderer, records + used, in0, in1, out0, out1, u, u1, ring.texture, ring.renderFlags);
    used += kGroundRingRecordsPerQuad;
    in0 = in1;
    out0 = out1;
    u = u1 >= 1.0f ? 0.0f : u1;
  }
  return used;
}

void CGroundRingStore::Render(const CMatrix& view) {
  const std::span<const GroundRing> rings = Records();
  size_t room = 0;
  for (const GroundRing& ring : rings) room += GroundRingQuads(ring.arcAngle) * kGroundRingRecordsPerQuad;
  PrimTriangle* records = BeginTriangles(room);
  size_t used = 0;
  for (const GroundRing& ring : rings) {
    if (!Shown(ring)) continue;
    const size_t quads = GroundRingQuads(ring.arcAngle) * kGroundRingRecordsPerQuad;
    used += DrawRing(ring, view, records + used, quads);
  }
}
