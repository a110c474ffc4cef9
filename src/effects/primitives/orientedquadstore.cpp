#include "effects/primitives/orientedquadstore.h"

#include <algorithm>
#include <iterator>

#include "3dlib/renderer.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primrecords.h"

COrientedQuadStore OrientedQuads;

namespace {

constexpr int32_t kQuadCycleTop = 254;
constexpr size_t kOrientedQuadRecords = 2;
constexpr uint32_t kOrientedQuadRenderFlags = 1;

// The rate takes its pending value once; none is pending after.
void TakeQuadPending(float& rate, float& pending) {
  TakePending(rate, pending);
  pending = kPrimNoPending;
}

// The colours move by their speeds and wrap within the cycle; once one stands at the top they move
// only every hold + 1 steps.
void CycleQuadColours(OrientedQuad& quad) {
  int32_t* channels[3] = {&quad.red, &quad.green, &quad.blue};
  const bool atTop =
      std::any_of(std::begin(channels), std::end(channels), [](const int32_t* c) { return *c == kQuadCycleTop; });
  bool moves = true;
  if (atTop) {
    if (quad.colourHold != 0) ++quad.colourHoldCount;
    moves = quad.colourHold == quad.colourHoldCount;
    if (moves) quad.colourHoldCount = 0;
  }
  if (moves) {
    for (int i = 0; i < 3; ++i) *channels[i] += quad.colourSpeed[i];
  }
  for (int32_t* c : channels) {
    if (*c > kQuadCycleTop) {
      *c = 0;
    } else if (*c < 0) {
      *c = kQuadCycleTop;
    }
  }
}

}  // namespace

void COrientedQuadStore::StepQuad(OrientedQuad& quad, const Master& master) {
  // The oriented step with no flight, tilt rate or scroll: the quad stands at its effect's place.
  const CVec3 origin = master.effect->m_pos + quad.relPos;
  if (quad.frame == quad.changeFrame) {
    TakeQuadPending(quad.widthSpeed, quad.pendingWidthSpeed);
    TakeQuadPending(quad.widthAccel, quad.pendingWidthAccel);
    TakeQuadPending(quad.heightSpeed, quad.pendingHeightSpeed);
    TakeQuadPending(quad.heightAccel, quad.pendingHeightAccel);
  }
  quad.widthSpeed += quad.widthAccel;
  quad.heightSpeed += quad.heightAccel;
  // The primitive adds its offset, which stays +0 without flight.
  quad.pos = origin + CVec3{};
  quad.height += quad.heightSpeed;
  quad.width += quad.widthSpeed;
  quad.angle += quad.angleSpeed;
  if (quad.height > quad.heightMax) quad.heightSpeed = quad.heightAccel = 0;
  // The primitive makes its tilt anew each step, from the same angles.
  if (!quad.tilted) {
    quad.tilt.MakeZRotation(DegreeRadians(quad.angle3));
    quad.tilt.RotateX(DegreeRadians(quad.angle2));
    quad.tilted = true;
  }
  quad.turn = quad.tilt;
  quad.turn.RotateY(DegreeRadians(quad.angle));
  CycleQuadColours(quad);
  StepRecordAlpha(quad, master);
  quad.argb = PackPrimArgb(ClampToInt32(quad.alpha), quad.red, quad.green, quad.blue);
}

void COrientedQuadStore::Step() {
  StepRecords([](OrientedQuad& quad, const Master& master) { StepQuad(quad, master); });
}

void COrientedQuadStore::DrawQuad(const OrientedQuad& quad, const CMatrix& view, PrimTriangle* records) {
  static constexpr int kTriangles[2][3] = {{0, 1, 2}, {3, 2, 1}};
  const float a = quad.width, top = -quad.height, bottom = quad.height;
  const auto place = [&quad](float y, float z) { return quad.turn.Transform({0, y, z}) + quad.pos; };
  const uint32_t argb = quad.argb;
  const PrimPoint corners[4] = {{place(top, a), 0, 0, argb},
                                {place(top, -a), 1, 0, argb},
                                {place(bottom, a), 0, 1, argb},
                                {place(bottom, -a), 1, 1, argb}};
  PrimVertex projected[4];
  ProjectPrimCorners(view, corners, projected);
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  for (size_t r = 0; r < kOrientedQuadRecords; ++r) {
    PrimTriangle& record = records[r];
    record.texture = quad.texture;
    record.srcBlend = kPrimBlendSrcAlpha;
    record.destBlend = kPrimBlendOne;
    for (int i = 0; i < 3; ++i) record.vertices[i] = projected[kTriangles[r][i]];
    if (renderer) renderer->AddVertexBatch(&record, kOrientedQuadRenderFlags);
  }
}

void COrientedQuadStore::Render(const CMatrix& view) {
  DrawShown(kOrientedQuadRecords, [&](const OrientedQuad& quad, PrimTriangle* records) {
    DrawQuad(quad, view, records);
    return true;
  });
}
