#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "3dlib/renderoptions.h"

#include "3dlib/renderer.h"

namespace {

TEST(Projection, ScalesOfAn800x600Screen) {
  CFrameRenderer renderer(nullptr);
  renderer.SetScreenSize(800, 600);
  EXPECT_NEAR(renderer.GetXScale(), 2278.7f, 0.05f);
  EXPECT_NEAR(renderer.GetYScale(), 2278.7f, 0.05f);
  EXPECT_FLOAT_EQ(renderer.GetScreenRatio(), 1.25f);
  EXPECT_FLOAT_EQ(renderer.GetScreenRatioY(), 1.25f);
  EXPECT_FLOAT_EQ(RenderOptions.ActorSpriteScale, 1.046875f);
  EXPECT_FLOAT_EQ(RenderOptions.SpriteZoomX, RenderOptions.SpriteZoomBase / 1.25f);
}

TEST(Projection, DepthRunsFromNearToFarPlane) {
  CFrameRenderer renderer(nullptr);
  renderer.SetScreenSize(800, 600);
  CMatrix identity;
  ScreenVertex v{};
  renderer.ProjectVertex({0, 0, 10}, identity, v);
  EXPECT_FLOAT_EQ(v.x, 400);
  EXPECT_FLOAT_EQ(v.y, 300);
  EXPECT_NEAR(v.z, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(v.rhw, 0.1f);
  renderer.ProjectVertex({0, 0, 1500}, identity, v);
  EXPECT_NEAR(v.z, 1.0f, 1e-5f);
  // Off the axis: x' / z' times the scale from the centre.
  renderer.ProjectVertex({10, -20, 100}, identity, v);
  EXPECT_NEAR(v.x, 400 + 0.1f * renderer.GetXScale(), 1e-2f);
  EXPECT_NEAR(v.y, 300 - 0.2f * renderer.GetYScale(), 1e-2f);
}

TEST(Projection, OddWidthKeepsAnIntegerCentre) {
  CFrameRenderer renderer(nullptr);
  renderer.SetScreenSize(801, 600);
  float x = 0, y = 0, rhw = 0;
  renderer.ProjectPoint({0, 0, 50}, CMatrix(), x, y, rhw);
  EXPECT_EQ(x, 400.0f);
  renderer.ProjectPointInViewport({0, 0, 50}, CMatrix(), x, y, rhw, 200, 100);
  EXPECT_EQ(x, 100.0f);
  EXPECT_EQ(y, 50.0f);
}

// An object's point on the eye's plane, nearer to it than any camera comes, or of no number reads
// as not in front (rhw 0, the centre when its place is a number); behind the eye and in front it
// projects as it always did.
TEST(Projection, APointOnTheEyesPlaneOrOfNoNumberReadsAsNotInFront) {
  CFrameRenderer renderer(nullptr);
  renderer.SetScreenSize(800, 600);
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    CVec3 point;
    float rhw;
  };
  const Case cases[] = {{{0, 0, 0}, 0},        {{5, 5, 1e-30f}, 0}, {{0, 0, 1e-4f}, 0},          {{0, 0, nan}, 0},
                        {{nan, 0, 10}, 0},     {{0, 0, inf}, 0},    {{0, 0, 1.0f / 1024}, 1024}, {{0, 0, 50}, 0.02f},
                        {{0, 0, -50}, -0.02f}, {{0, 0, -0.0f}, 0}};
  for (const Case& c : cases) {
    for (const bool viewport : {false, true}) {
      float x = 1, y = 1, rhw = 1;
      if (viewport) {
        renderer.ProjectPointInViewport(c.point, CMatrix(), x, y, rhw, 800, 600);
      } else {
        renderer.ProjectPoint(c.point, CMatrix(), x, y, rhw);
      }
      EXPECT_EQ(rhw, c.rhw) << c.point.z << " " << viewport;
      if (c.rhw == 0 && std::isfinite(c.point.x) && std::isfinite(c.point.z)) {
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(400.0f, 300.0f)) << c.point.z << " " << viewport;
      }
    }
  }
}

TEST(Projection, PickingRayAtTheCentreFollowsTheCameraAxis) {
  CFrameRenderer renderer(nullptr);
  renderer.SetScreenSize(800, 600);
  CMatrix camera;
  camera.MakeYRotation(0.5f);
  camera.Translate({100, 200, 300});  // ignored: directions only
  CRay ray;
  renderer.UnprojectScreenPoint(400, 300, {1, 2, 3}, camera, ray);
  const float len = std::sqrt(camera.m20 * camera.m20 + camera.m21 * camera.m21 + camera.m22 * camera.m22);
  EXPECT_NEAR(ray.direction.x, camera.m20 / len, 1e-6f);
  EXPECT_NEAR(ray.direction.y, camera.m21 / len, 1e-6f);
  EXPECT_NEAR(ray.direction.z, camera.m22 / len, 1e-6f);
  EXPECT_EQ(ray.origin.x, 1);
  // A point projected and picked back lies on the ray.
  ScreenVertex v{};
  renderer.ProjectVertex({50, 25, 400}, CMatrix(), v);
  renderer.UnprojectScreenPoint(static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)), {0, 0, 0},
                                CMatrix(), ray);
  EXPECT_NEAR(ray.direction.x / ray.direction.z, 50.0f / 400.0f, 1e-3f);
  EXPECT_NEAR(ray.direction.y / ray.direction.z, 25.0f / 400.0f, 1e-3f);
}

}  // namespace
