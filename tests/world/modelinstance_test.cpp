// Placed models: their origin, mirroring, animation, fade and collision boxes.
#include "world/modelinstance.h"

#include <gtest/gtest.h>

#include <memory>

#include "resources/modelres.h"
#include "support/model_writers.h"
#include "support/world_fixture.h"

namespace {

// One triangle node over the given corners.
kestest::RsmFile Triangle(const CVec3& a, const CVec3& b, const CVec3& c) {
  kestest::RsmFile file;
  file.mainNode = "root";
  kestest::RsmNode node;
  node.name = "root";
  node.vertices = {a, b, c};
  node.texVertices = {{0, 0, 0}};
  node.faces = {{{0, 1, 2}, {0, 0, 0}, 0, 0, 0, 0}};
  file.nodes = {node};
  return file;
}

std::unique_ptr<C3dModelRes> Parsed(const kestest::RsmFile& file) {
  const kestest::Bytes bytes = kestest::MakeRsm(file);
  auto model = std::make_unique<C3dModelRes>();
  EXPECT_TRUE(model->Parse(bytes.data(), bytes.size()));
  return model;
}

class ModelInstanceTest : public kestest::WorldTest {};

TEST_F(ModelInstanceTest, TheLowestPointComesToTheInstancesOriginCentredInXAndZ) {
  struct Case {
    float low, high, offset;
  };
  for (const Case& c : {Case{-30, 0, 0}, Case{-30, 5, -5}}) {
    auto model = Parsed(Triangle({0, c.low, 0}, {4, c.high, 2}, {2, 0, 6}));
    C3dModelInstance instance;
    instance.SetPosition(100, 0, 50);
    instance.Build(*model);
    EXPECT_FLOAT_EQ(instance.m_originOffset.y, c.offset);
    EXPECT_FLOAT_EQ(instance.m_originOffset.x, -2);
    EXPECT_FLOAT_EQ(instance.m_originOffset.z, -3);
    EXPECT_FLOAT_EQ(instance.m_worldMax.y, 0);
    EXPECT_FLOAT_EQ(instance.m_worldMin.y, c.low - c.high);
    EXPECT_FLOAT_EQ(instance.m_worldMin.x, 98);
    EXPECT_FLOAT_EQ(instance.m_box.center.z, 50);
  }
}

TEST_F(ModelInstanceTest, OneNegativeScaleMirrorsTheWindingAndTwoDoNot) {
  auto model = Parsed(Triangle({0, 0, 0}, {0, 10, 0}, {10, 0, 0}));
  CMatrix view;
  view.MakeTranslation(0, 0, 100);
  struct Case {
    CVec3 scale;
    bool mirrored;
  };
  for (const Case& c : {Case{{1, 1, 1}, false}, Case{{-1, 1, 1}, true}, Case{{-1, -1, 1}, false}}) {
    C3dModelInstance instance;
    instance.SetScale(c.scale.x, c.scale.y, c.scale.z);
    instance.Build(*model);
    EXPECT_EQ(instance.IsMirrored(), c.mirrored);
    instance.Render(view, false);
    // The mirrored winding is turned back: the one-sided face shows in every case.
    const auto draws = Flush();
    ASSERT_EQ(draws.size(), 1u) << c.scale.x << c.scale.y << c.scale.z;
    EXPECT_EQ(draws[0].vertices.size(), 3u);
  }
}

TEST_F(ModelInstanceTest, PlayOnceAdvancesBySpeedTimesOneHundredAndStopsOnItsLastReachedFrame) {
  auto model = Parsed(Triangle({0, 0, 0}, {0, 10, 0}, {10, 0, 0}));
  C3dModelInstance instance;
  instance.Build(*model);
  instance.m_animType = 1;
  instance.m_animLength = 1000;
  instance.m_animSpeed = 9.0f / 3;  // the loader divides the map's value by 3
  std::vector<int32_t> times;
  for (int i = 0; i < 5; ++i) {
    instance.UpdateAnimation();
    times.push_back(instance.m_animTime);
  }
  EXPECT_EQ(times, (std::vector<int32_t>{300, 600, 900, 900, 900}));
  EXPECT_EQ(instance.m_transformDirty, 1);
  // A loop wraps; a loop of length 0 counts as length 1 and stays at 0.
  instance.m_animType = 2;
  instance.UpdateAnimation();
  EXPECT_EQ(instance.m_animTime, 200);
  instance.m_animLength = 0;
  instance.m_animTime = 0;
  instance.UpdateAnimation();
  EXPECT_EQ(instance.m_animLength, 1);
  EXPECT_EQ(instance.m_animTime, 0);
  instance.m_animType = 3;
  instance.m_animTime = 7;
  instance.UpdateAnimation();
  EXPECT_EQ(instance.m_animTime, 7);
}

TEST_F(ModelInstanceTest, FadingRunsDownToNinetyInThirtyThreeFramesAndBack) {
  auto model = Parsed(Triangle({0, 0, 0}, {0, 10, 0}, {10, 0, 0}));
  C3dModelInstance instance;
  instance.Build(*model);
  CMatrix view;
  view.MakeTranslation(0, 0, 100);
  for (int i = 0; i < 33; ++i) {
    instance.m_fade = 1;
    instance.Render(view, false);
  }
  EXPECT_EQ(instance.m_alpha, 90);
  instance.m_fade = 1;
  instance.Render(view, false);
  EXPECT_EQ(instance.m_alpha, 90);
  EXPECT_EQ(instance.m_fade, 0);
  // Faded models go to the blended list.
  EXPECT_EQ(graphics->renderer->ListSize(CFrameRenderer::List::Translucent), 34u - 1u);
  for (int i = 0; i < 33; ++i) instance.Render(view, false);
  EXPECT_EQ(instance.m_alpha, 255);
}

class CollisionBoxes : public ModelInstanceTest {
 protected:
  void Place(int32_t floor) {
    // A model from -1 to 1 in x and z and -2 to 0 in y: no origin offset.
    model = Parsed(Triangle({-1, -2, -1}, {1, 0, 1}, {1, -2, -1}));
    instance.SetPosition(100, 0, 100);
    instance.CopyCollisionBoxes({CVolumeBox{{5, 5, 5}, {0, 0, 0}, {0, 0, 0}, floor}});
    instance.Build(*model);
    ASSERT_FLOAT_EQ(instance.m_originOffset.x, 0);
  }
  std::unique_ptr<C3dModelRes> model;
  C3dModelInstance instance;
};

TEST_F(CollisionBoxes, APointOnACentrePlaneIsPushedTowardThePositiveSide) {
  Place(0);
  EXPECT_EQ(instance.IsInBoxes({100, -1, 100}), 1);
  EXPECT_EQ(instance.IsInBoxes({106, -1, 100}), 0);
  struct Case {
    CVec3 in, out;
  };
  for (const Case& c : {Case{{100, -1, 100}, {100, -1, 105.5f}}, Case{{102, -1, 100}, {105.5f, -1, 100}},
                        Case{{100, -1, 97}, {100, -1, 94.5f}}, Case{{96, 0, 101}, {94.5f, 0, 101}}}) {
    CVec3 p = c.in;
    instance.PushOutOfBoxes(p);
    EXPECT_NEAR(p.x, c.out.x, 1e-4) << c.in.x << "," << c.in.z;
    EXPECT_NEAR(p.y, c.out.y, 1e-4);
    EXPECT_NEAR(p.z, c.out.z, 1e-4) << c.in.x << "," << c.in.z;
  }
  CVec3 outside{120, 0, 120};
  instance.PushOutOfBoxes(outside);
  EXPECT_FLOAT_EQ(outside.x, 120);
}

TEST_F(CollisionBoxes, ABoxWiderThanAnIntStillPushesThroughItsNearerFace) {
  model = Parsed(Triangle({-1, -2, -1}, {1, 0, 1}, {1, -2, -1}));
  instance.SetPosition(100, 0, 100);
  instance.CopyCollisionBoxes({CVolumeBox{{1e31f, 5, 5}, {0, 0, 0}, {0, 0, 0}, 0}});
  instance.Build(*model);
  CVec3 p{100, -1, 101};
  instance.PushOutOfBoxes(p);
  EXPECT_NEAR(p.z, 105.5f, 1e-4);
  EXPECT_FLOAT_EQ(p.x, 100);
}

TEST_F(CollisionBoxes, AFloorBoxLiftsThePointOntoItsTopAndItsTopIsAHeight) {
  Place(1);
  CVec3 p{101, 2, 98};
  instance.PushOutOfBoxes(p);
  EXPECT_FLOAT_EQ(p.x, 101);
  EXPECT_FLOAT_EQ(p.z, 98);
  EXPECT_NEAR(p.y, -5.5f, 1e-4);
  float height = 1000;
  instance.GetHeightOnBoxes({101, -10, 101}, height);
  EXPECT_NEAR(height, -5, 1e-4);
  // A top more than one unit above the point is not offered.
  height = 1000;
  instance.GetHeightOnBoxes({101, -3, 101}, height);
  EXPECT_EQ(height, 1000);
  height = 1000;
  instance.GetHeightOnBoxes({120, -10, 101}, height);
  EXPECT_EQ(height, 1000);
}

}  // namespace
