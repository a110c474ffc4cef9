// The ring strip: columns placed around the ring from the cursor their predecessor left, column 0
// seeding only, a full arc closing on itself, the clamp of negative heights, the texture slices of
// the drawn columns; and the camera turn of a flat square.
#include "effects/classes/ringstrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/particles/particle.h"
#include "support/actor_fixture.h"

namespace {

constexpr float kStripPi = 3.14159265f;
constexpr float kStripNear = 1e-3f;

CVec3 StripCornerAt(const CParticle& p, int corner) {
  return {p.m_corners[corner].x, p.m_corners[corner].y, p.m_corners[corner].z};
}

void ExpectStripNear(const CVec3& got, const CVec3& want, const char* what, int column) {
  EXPECT_NEAR(got.x, want.x, kStripNear) << what << " column " << column;
  EXPECT_NEAR(got.y, want.y, kStripNear) << what << " column " << column;
  EXPECT_NEAR(got.z, want.z, kStripNear) << what << " column " << column;
}

struct TestStrip {
  std::vector<CParticle*> list;
  ~TestStrip() {
    for (CParticle* p : list) delete p;
  }
  TestStrip(int columns, float radius, float start, int32_t tilt, int32_t arc) {
    for (int c = 0; c < columns; ++c) {
      auto* p = new CParticle(CVec3{}, CParticle::kEffectRenderFlags);
      SetRingStripColumn(*p, {c, 0, radius, 60.0f, start, tilt, arc});
      list.push_back(p);
    }
  }
  void Place(float height, bool clamp = true) {
    RingStripCursor cursor;
    for (CParticle* p : list) PlaceRingStripColumn(cursor, *p, height, clamp);
  }
};

// Where a column's bottom and top stand, worked out from the geometry of the ring.
CVec3 StripBottom(float radius, float degrees) {
  return {radius * std::cos(degrees * kStripPi / 180.0f), 0.0f, radius * std::sin(degrees * kStripPi / 180.0f)};
}
CVec3 StripTop(float radius, float degrees, float tilt, float length) {
  const CVec3 b = StripBottom(radius, degrees);
  const float reach = length * std::cos(tilt * kStripPi / 180.0f);
  return {b.x + reach * std::cos(degrees * kStripPi / 180.0f), -length * std::sin(tilt * kStripPi / 180.0f),
          b.z + reach * std::sin(degrees * kStripPi / 180.0f)};
}

struct RingStripCase {
  const char* name;
  float start;
  int32_t tilt;
  int32_t arc;
  float height;
  bool clamp;
  float stepDegrees;  // the angle between columns
  float drawnLength;  // the wall's length after the clamp
};

class RingStripPlace : public ::testing::TestWithParam<RingStripCase> {};

TEST_P(RingStripPlace, ColumnsStandAtTheirStepsAndJoinTheirPredecessors) {
  const RingStripCase& k = GetParam();
  TestStrip strip(kRingStripColumns, 4.6f, k.start, k.tilt, k.arc);
  strip.Place(k.height, k.clamp);
  for (int c = 0; c < kRingStripColumns; ++c) {
    const CParticle& p = *strip.list[static_cast<size_t>(c)];
    // Columns stand at whole degrees: the angle is truncated before it turns.
    const float degrees = std::fmod(std::trunc(k.stepDegrees * static_cast<float>(c) + k.start), 360.0f);
    ExpectStripNear(StripCornerAt(p, 3), StripBottom(4.6f, degrees), "bottom right", c);
    ExpectStripNear(StripCornerAt(p, 1), StripTop(4.6f, degrees, static_cast<float>(k.tilt), k.drawnLength),
                    "top right", c);
    if (c == 0) {
      // Column 0 seeds the cursor and keeps its unit corners on the left.
      ExpectStripNear(StripCornerAt(p, 0), CVec3{-1.0f, 1.0f, 1.0f}, "top left", c);
      ExpectStripNear(StripCornerAt(p, 2), CVec3{-1.0f, -1.0f, 1.0f}, "bottom left", c);
      continue;
    }
    const CParticle& before = *strip.list[static_cast<size_t>(c - 1)];
    ExpectStripNear(StripCornerAt(p, 0), StripCornerAt(before, 1), "top left", c);
    ExpectStripNear(StripCornerAt(p, 2), StripCornerAt(before, 3), "bottom left", c);
  }
}

INSTANTIATE_TEST_SUITE_P(Strips, RingStripPlace,
                         ::testing::Values(RingStripCase{"upright", 0.0f, 90, 360, 60.0f, true, 18.0f, 60.0f},
                                           RingStripCase{"leaning", 30.0f, 50, 360, 18.0f, true, 18.0f, 18.0f},
                                           RingStripCase{"arc315", 0.0f, 90, 315, 60.0f, true, 15.0f, 60.0f},
                                           RingStripCase{"negativeClamped", 0.0f, 90, 360, -20.0f, true, 18.0f, 0.0f},
                                           RingStripCase{"negativeKept", 0.0f, 90, 360, -20.0f, false, 18.0f, -20.0f},
                                           RingStripCase{"startPastATurn", 350.5f, 90, 360, 10.0f, true, 18.0f, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RingStrip, AFullArcClosesOnColumnZero) {
  TestStrip strip(kRingStripColumns, 4.6f, 0.0f, 90, 360);
  strip.Place(60.0f);
  const CParticle& first = *strip.list.front();
  const CParticle& last = *strip.list.back();
  ExpectStripNear(StripCornerAt(last, 1), StripCornerAt(first, 1), "top", 20);
  ExpectStripNear(StripCornerAt(last, 3), StripCornerAt(first, 3), "bottom", 20);
}

TEST(RingStrip, AMissingColumnJoinsTheNextToTheOnePlacedBefore) {
  TestStrip strip(kRingStripColumns, 4.6f, 0.0f, 90, 360);
  delete strip.list[5];
  strip.list.erase(strip.list.begin() + 5);
  strip.Place(60.0f);
  ExpectStripNear(StripCornerAt(*strip.list[5], 0), StripCornerAt(*strip.list[4], 1), "top left", 6);
}

class RingStripDraw : public kestest::ActorTest {};

TEST_F(RingStripDraw, ColumnsFromOneDrawTheirSliceAndColumnZeroNone) {
  TestStrip strip(kRingStripColumns, 4.6f, 0.0f, 90, 360);
  for (CParticle* p : strip.list) {
    p->m_position = CVec3{0.0f, 0.0f, 50.0f};
    p->m_alpha = 80;
  }
  strip.Place(60.0f);
  DrawRingStrip(strip.list);
  const CParticle& zero = *strip.list.front();
  EXPECT_EQ(zero.m_polygon.quad[0].diffuse, 0u) << "column 0 is never filed";
  for (int c = 1; c < kRingStripColumns; ++c) {
    const CParticle& p = *strip.list[static_cast<size_t>(c)];
    EXPECT_EQ(p.m_polygon.quad[0].diffuse, p.Colour()) << c;
    EXPECT_FLOAT_EQ(p.m_polygon.quad[0].u, static_cast<float>(c - 1) / 21.0f) << c;
    EXPECT_FLOAT_EQ(p.m_polygon.quad[1].u, static_cast<float>(c) / 21.0f) << c;
    EXPECT_FLOAT_EQ(p.m_polygon.quad[0].v, 0.0f) << c;
    EXPECT_FLOAT_EQ(p.m_polygon.quad[2].v, 1.0f) << c;
  }
  Flush();
}

// The camera turn is a turn about x by 450 - pitch degrees, then about y by -yaw.
CVec3 StripTurnedByHand(const CVec3& p, float pitch, float yaw) {
  const float a = (450.0f - pitch) * kStripPi / 180.0f;
  const float b = (360.0f - yaw) * kStripPi / 180.0f;
  const float y = std::cos(a) * p.y + std::sin(a) * p.z;
  const float z = std::cos(a) * p.z - std::sin(a) * p.y;
  return {std::cos(b) * p.x - std::sin(b) * z, y, std::cos(b) * z + std::sin(b) * p.x};
}

TEST(RingStrip, TurnQuadToCameraTurnsAFlatSquare) {
  const CVec3 square[4] = {{-2, 0, 2}, {2, 0, 2}, {-2, 0, -2}, {2, 0, -2}};
  for (const auto& [pitch, yaw] : {std::pair{-45.0f, 0.0f}, std::pair{-60.0f, 90.0f}, std::pair{-30.0f, 315.0f}}) {
    CVec3 points[4] = {square[0], square[1], square[2], square[3]};
    TurnQuadToCamera(points, pitch, yaw);
    for (int k = 0; k < 4; ++k) ExpectStripNear(points[k], StripTurnedByHand(square[k], pitch, yaw), "turned", k);
  }
  // At pitch -45 and yaw 0 the far edge of the square rises toward the camera and comes nearer.
  CVec3 points[4] = {square[0], square[1], square[2], square[3]};
  TurnQuadToCamera(points, -45.0f, 0.0f);
  const float half = 2.0f * std::sqrt(0.5f);
  ExpectStripNear(points[1], CVec3{2.0f, half, -half}, "far right", 1);
  ExpectStripNear(points[2], CVec3{-2.0f, -half, half}, "near left", 2);
}

}  // namespace
