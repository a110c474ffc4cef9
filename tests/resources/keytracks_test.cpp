#include "resources/keytracks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/lebytes.h"

namespace {

// A matrix that no track writes, to see whether a track left the caller's matrix alone.
CMatrix Sentinel() {
  CMatrix m;
  m.MakeTranslation(123, 456, 789);
  return m;
}

void ExpectTranslation(const CMatrix& m, float x, float y, float z) {
  EXPECT_FLOAT_EQ(m.tx, x);
  EXPECT_FLOAT_EQ(m.ty, y);
  EXPECT_FLOAT_EQ(m.tz, z);
  EXPECT_EQ(m.m00, 1.0f);
  EXPECT_EQ(m.m11, 1.0f);
}

TEST(KeyTracks, PositionInterpolatesAndExtrapolatesBetweenKeys) {
  CPositionTrack track;
  CMatrix m = Sentinel();
  track.GetMatrix(5, m);
  EXPECT_TRUE(m.IsIdentity());  // no key
  track.Keys() = {{0, 0, 0, 0}, {100, 10, 0, 0}};
  const struct {
    int32_t time;
    float x;
  } cases[] = {{50, 5}, {-50, -5}, {0, 0}, {25, 2.5f}};
  for (const auto& c : cases) {
    m = Sentinel();
    track.GetMatrix(c.time, m);
    ExpectTranslation(m, c.x, 0, 0);
  }
  // At or after the last key nothing is written.
  for (int32_t time : {100, 1000}) {
    m = Sentinel();
    track.GetMatrix(time, m);
    ExpectTranslation(m, 123, 456, 789);
  }
  track.Keys() = {{7, 1, 2, 3}};
  m = Sentinel();
  track.GetMatrix(1000, m);
  ExpectTranslation(m, 1, 2, 3);  // one key applies at every time
}

TEST(KeyTracks, RotationBetweenKeys) {
  CRotationTrack track;
  const float s = std::sqrt(0.5f);
  CMatrix m = Sentinel();
  // Two identity keys: the identity without interpolation.
  track.Keys() = {{0, {0, 0, 0, 1}}, {10, {0, 0, 0, 1}}};
  track.GetMatrix(5, m);
  EXPECT_TRUE(m.IsIdentity());
  // 0 to 90 degrees about Z: 45 degrees half-way.
  track.Keys() = {{0, {0, 0, 0, 1}}, {10, {0, 0, s, s}}};
  track.GetMatrix(5, m);
  CVec3 p = m.Transform({1, 0, 0});
  EXPECT_NEAR(std::atan2(p.y, p.x), 3.141592f / 4, 1e-5);
  // q and -q are one rotation: interpolating between them does not turn at all.
  track.Keys() = {{0, {0, 0, s, s}}, {10, {0, 0, -s, -s}}};
  track.GetMatrix(5, m);
  p = m.Transform({1, 0, 0});
  EXPECT_NEAR(p.x, 0, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
  // One key: its rotation.
  track.Keys() = {{3, {0, 0, s, s}}};
  m = Sentinel();
  track.GetMatrix(0, m);
  p = m.Transform({1, 0, 0});
  EXPECT_NEAR(p.y, 1, 1e-5);
  EXPECT_EQ(m.tx, 0.0f);
}

TEST(KeyTracks, ScaleAppliesOnlyASingleKey) {
  CScaleTrack track;
  CMatrix m = Sentinel();
  track.GetMatrix(0, m);
  EXPECT_TRUE(m.IsIdentity());
  track.Keys() = {{0, 2, 3, 4, {}}};
  track.GetMatrix(0, m);
  EXPECT_EQ(m.Transform({1, 1, 1}).z, 4.0f);
  track.Keys().push_back({10, 5, 5, 5, {}});
  m = Sentinel();
  track.GetMatrix(5, m);
  ExpectTranslation(m, 123, 456, 789);
}

TEST(KeyTracks, ReadFromFileRecords) {
  std::vector<uint8_t> bytes;
  LEWriter w(bytes);
  w.I32(2);
  for (int k = 0; k < 2; ++k) {
    w.I32(k * 10);
    for (float v : {1.0f + k, 2.0f, 3.0f, 99.0f}) w.F32(v);  // position keys drop the fifth word
  }
  LEReader in(bytes.data(), bytes.size());
  CPositionTrack positions;
  ASSERT_TRUE(positions.Read(in));
  ASSERT_EQ(positions.Keys().size(), 2u);
  EXPECT_EQ(positions.Keys()[1].time, 10);
  EXPECT_EQ(positions.Keys()[1].x, 2.0f);
  EXPECT_EQ(positions.Keys()[1].z, 3.0f);
  EXPECT_EQ(in.Remaining(), 0u);
  LEReader again(bytes.data(), bytes.size());
  CRotationTrack rotations;
  ASSERT_TRUE(rotations.Read(again));
  EXPECT_EQ(rotations.Keys()[0].q.w, 99.0f);  // rotation keys keep all five words
  // A count beyond the bytes reads nothing.
  LEReader shortInput(bytes.data(), bytes.size() - 1);
  CPositionTrack refused;
  EXPECT_FALSE(refused.Read(shortInput));
  EXPECT_TRUE(refused.Keys().empty());
}

}  // namespace
