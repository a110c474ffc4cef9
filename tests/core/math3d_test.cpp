#include "core/math3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "3dlib/mathtables.h"

namespace {

constexpr float kPi = 3.14159265f;

void ExpectVec(const CVec3& v, float x, float y, float z, float eps = 1e-5f) {
  EXPECT_NEAR(v.x, x, eps);
  EXPECT_NEAR(v.y, y, eps);
  EXPECT_NEAR(v.z, z, eps);
}

TEST(DegreeTables, NegativeAndLargeDegreesReadTheShiftedEntry) {
  BuildTrigTables();
  EXPECT_NEAR(GetSinByDegree(90), 1.0f, 1e-6f);
  EXPECT_EQ(GetSinByDegree(-90), GetSinByDegree(271));
  EXPECT_NEAR(GetSinByDegree(-90), -1.0f, 1e-3f);
  EXPECT_EQ(GetSinByDegree(-1), GetSinByDegree(360));
  EXPECT_EQ(GetCosByDegree(720), GetCosByDegree(0));
  EXPECT_EQ(GetSinByDegree(-400), GetSinByDegree(321));
  EXPECT_EQ(GetRadianByDegree(-90), GetRadianByDegree(271));
  // The angle of a degree uses pi cut to 3.141592.
  EXPECT_EQ(GetRadianByDegree(180), 3.141592f);
}

TEST(Matrix, MultiplyAppliesFirstThenSecond) {
  CMatrix t, r, m;
  t.MakeTranslation(1, 0, 0);
  r.MakeZRotation(kPi / 2);
  m.Multiply(t, r);
  ExpectVec(m.Transform({0, 0, 0}), 0, 1, 0);
  // The in-place forms apply after the existing transform in the same way.
  CMatrix n;
  n.MakeTranslation(1, 0, 0);
  n.RotateZ(kPi / 2);
  ExpectVec(n.Transform({0, 0, 0}), 0, 1, 0);
}

TEST(Matrix, RotationsTurnTheNamedAxes) {
  CMatrix m;
  m.MakeXRotation(kPi / 2);
  ExpectVec(m.Transform({0, 1, 0}), 0, 0, 1);
  m.MakeYRotation(kPi / 2);
  ExpectVec(m.Transform({0, 0, 1}), 1, 0, 0);
  CMatrix axis;
  axis.MakeAxisRotation({0, 0, 1}, kPi / 2);
  m.MakeZRotation(kPi / 2);
  ExpectVec(axis.Transform({1, 2, 3}), m.Transform({1, 2, 3}).x, m.Transform({1, 2, 3}).y, 3);
}

TEST(Matrix, InverseUndoesTheTransform) {
  CMatrix a, inv, product;
  a.MakeScale(2, 3, 4);
  a.RotateY(0.7f);
  a.Translate({5, -6, 7});
  inv.Invert(a);
  product.Multiply(a, inv);
  EXPECT_TRUE(product.IsIdentity());
  ExpectVec(inv.Transform(a.Transform({1, 2, 3})), 1, 2, 3, 1e-4f);
}

TEST(Matrix, LookAtPutsTheEyeAtTheOriginLookingAlongZ) {
  CMatrix view;
  view.MakeLookAt({10, 5, -20}, {10, 5, 0}, {0, 1, 0});
  ExpectVec(view.Transform({10, 5, -20}), 0, 0, 0);
  ExpectVec(view.Transform({10, 5, 0}), 0, 0, 20, 1e-4f);
}

TEST(Matrix, ProjectionRejectsDegenerateRanges) {
  gfx::Matrix4 m;
  EXPECT_EQ(MakeProjectionMatrix(m, 0.2617994f, 0.75f, 10, 10.005f), kE_INVALIDARG);
  EXPECT_EQ(MakeProjectionMatrix(m, 0.0f, 0.75f, 10, 1500), kE_INVALIDARG);
  ASSERT_EQ(MakeProjectionMatrix(m, 0.2617994f, 0.75f, 10, 1500), 0);
  EXPECT_NEAR(m.m[2][2], 1500.0f / 1490.0f, 1e-5f);
  EXPECT_NEAR(m.m[3][2], -1500.0f / 1490.0f * 10.0f, 1e-4f);
  EXPECT_EQ(m.m[2][3], 1.0f);
}

TEST(RayTriangle, HitsInFrontAndBehindTheOrigin) {
  const CVec3 a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0};
  float u = 0, v = 0, t = 0;
  CRay ray{{0.2f, 0.2f, -1}, {0, 0, 1}};
  ASSERT_TRUE(IntersectRayTriangle(ray, a, b, c, u, v, t));
  EXPECT_NEAR(u, 0.2f, 1e-6f);
  EXPECT_NEAR(v, 0.2f, 1e-6f);
  EXPECT_NEAR(t, 1.0f, 1e-6f);
  ray.origin = {0.2f, 0.2f, 1};
  ASSERT_TRUE(IntersectRayTriangle(ray, a, b, c, u, v, t));
  EXPECT_NEAR(t, -1.0f, 1e-6f);
  ray.origin = {0.8f, 0.8f, -1};  // outside: u + v > 1
  EXPECT_FALSE(IntersectRayTriangle(ray, a, b, c, u, v, t));
  ray.direction = {1, 0, 0};  // parallel to the plane
  EXPECT_FALSE(IntersectRayTriangle(ray, a, b, c, u, v, t));
}

TEST(RayBox, SlabTestWithLength) {
  COrientedBox box;
  box.halfExtents[0] = box.halfExtents[1] = box.halfExtents[2] = 1;
  box.center = {0, 0, 10};
  box.axes[0] = {1, 0, 0};
  box.axes[1] = {0, 1, 0};
  box.axes[2] = {0, 0, 1};
  CRay ray{{0, 0, 0}, {0, 0, 1}, 100};
  EXPECT_TRUE(IntersectRayBox(ray, box));
  ray.length = 8.5f;  // the box starts at 9
  EXPECT_FALSE(IntersectRayBox(ray, box));
  CRay parallel{{5, 0, 0}, {0, 0, 1}, 100};  // outside the x slab, never entering it
  EXPECT_FALSE(IntersectRayBox(parallel, box));
  CRay away{{0, 0, 0}, {0, 0, -1}, 100};
  EXPECT_FALSE(IntersectRayBox(away, box));
}

TEST(Slerp, OppositeQuaternionsTakeTheShortWay) {
  const float s = std::sin(0.3f), c = std::cos(0.3f);
  const CQuaternion q{0, 0, s, c}, minusQ{0, 0, -s, -c};
  const CQuaternion mid = SlerpQuaternion(0.5f, q, minusQ, 0);
  // q and -q are the same rotation: the path stays on q instead of swinging through the identity.
  EXPECT_NEAR(mid.z, s, 1e-5f);
  EXPECT_NEAR(mid.w, c, 1e-5f);
  const CQuaternion id{0, 0, 0, 1}, quarter{0, 0, std::sin(kPi / 4), std::cos(kPi / 4)};
  const CQuaternion half = SlerpQuaternion(0.5f, id, quarter, 0);
  EXPECT_NEAR(half.z, std::sin(kPi / 8), 1e-5f);
  EXPECT_NEAR(half.w, std::cos(kPi / 8), 1e-5f);
}

}  // namespace
