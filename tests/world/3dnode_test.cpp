#include "world/3dnode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "resources/modelres.h"

namespace {

TEST(SceneNode, ComposesScaleRotationAndPositionThenUpdatesChildren) {
  CModelNode root, child;
  root.children = {&child};
  child.parent = &root;
  const float s = std::sqrt(0.5f);
  root.rotationKeys.Keys() = {{0, {0, 0, s, s}}};  // 90 degrees about Z
  root.positionKeys.Keys() = {{0, 5, 0, 0}};
  root.scaleKeys.Keys() = {{0, 2, 2, 2, {}}};
  child.positionKeys.Keys() = {{0, 0, 0, 0}, {10, 0, 10, 0}};
  C3dNode node(&root);
  ASSERT_EQ(node.m_children.size(), 1u);
  node.m_children[0]->m_time = 5;
  node.Update();
  // Scaled first, then turned, then moved: (1, 0, 0) -> (2, 0, 0) -> (0, 2, 0) -> (5, 2, 0).
  const CVec3 p = node.m_transform.Transform({1, 0, 0});
  EXPECT_NEAR(p.x, 5, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(node.m_children[0]->m_transform.ty, 5, 1e-5);
}

}  // namespace
