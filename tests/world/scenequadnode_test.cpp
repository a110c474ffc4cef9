// The scene quadtree: its shape, models in leaves, bounds from ground, cells and models, saved
// bounds, and rays through it.
#include "world/scenequadnode.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/lebytes.h"
#include "resources/worldquadtree.h"
#include "support/map_writers.h"
#include "support/world_fixture.h"
#include "world/keptrayquery.h"
#include "world/modelinstance.h"

namespace {

// A root over x and z from -160 to 160, subdivided.
std::unique_ptr<CSceneQuadNode> Tree() {
  auto root = std::make_unique<CSceneQuadNode>();
  root->m_min = {-160, 0, -160};
  root->m_max = {160, 0, 160};
  root->Subdivide(0);
  return root;
}

void Walk(CSceneQuadNode* node, int depth, const std::function<void(CSceneQuadNode*, int)>& visit) {
  visit(node, depth);
  for (auto& child : node->m_children) {
    if (child) Walk(child.get(), depth + 1, visit);
  }
}

// A model whose oriented box is axis-aligned around centre.
void Box(C3dModelInstance& model, const CVec3& centre, const CVec3& half) {
  model.m_box.center = centre;
  model.m_box.halfExtents[0] = half.x;
  model.m_box.halfExtents[1] = half.y;
  model.m_box.halfExtents[2] = half.z;
  model.m_box.axes[0] = {1, 0, 0};
  model.m_box.axes[1] = {0, 1, 0};
  model.m_box.axes[2] = {0, 0, 1};
  model.m_worldMin = centre - half;
  model.m_worldMax = centre + half;
}

std::vector<CSceneQuadNode*> LeavesWith(CSceneQuadNode* root, const C3dModelInstance* model) {
  std::vector<CSceneQuadNode*> out;
  Walk(root, 0, [&](CSceneQuadNode* node, int) {
    for (const C3dModelInstance* m : node->m_models) {
      if (m == model) out.push_back(node);
    }
  });
  return out;
}

TEST(SceneQuadTree, AFullTreeOfDepthFiveHas1365NodesAndSplitsExactlyAtTheCentres) {
  auto root = Tree();
  int nodes = 0, leaves = 0;
  Walk(root.get(), 0, [&](CSceneQuadNode* node, int depth) {
    ++nodes;
    if (node->IsLeaf()) {
      ++leaves;
      EXPECT_EQ(depth, CSceneQuadNode::kLeafDepth);
      EXPECT_FLOAT_EQ(node->m_max.x - node->m_min.x, 10.0f);
    }
    EXPECT_EQ(node->m_min.y, -999999.0f);
  });
  EXPECT_EQ(nodes, CSceneQuadNode::kNodeCount);
  EXPECT_EQ(leaves, 1024);
  CSceneQuadNode* high = root->Child(3);
  EXPECT_FLOAT_EQ(high->m_min.x, 0);
  EXPECT_FLOAT_EQ(high->m_min.z, 0);
  EXPECT_FLOAT_EQ(root->Child(1)->m_max.z, 0);
  EXPECT_EQ(high->m_parent, root.get());
}

TEST(SceneQuadTree, AModelStraddlingASplitSitsInBothLeavesAndLeavesThemAgain) {
  auto root = Tree();
  C3dModelInstance model;
  Box(model, {10, 0, 5}, {1, 1, 1});  // across x = 10, inside the leaf row from 0 to 10 in z
  CSceneQuadNode::InsertModel(root.get(), &model, 0);
  const auto leaves = LeavesWith(root.get(), &model);
  ASSERT_EQ(leaves.size(), 2u);
  EXPECT_FLOAT_EQ(leaves[0]->m_max.x, 10);
  EXPECT_FLOAT_EQ(leaves[1]->m_min.x, 10);
  // Removing a model that is in no leaf marks nothing.
  CSceneQuadNode::UpdateBounds(root.get(), 0);
  C3dModelInstance stranger;
  CSceneQuadNode::RemoveModel(root.get(), &stranger, 0);
  EXPECT_EQ(root->m_dirty, 0);
  CSceneQuadNode::RemoveModel(root.get(), &model, 0);
  EXPECT_TRUE(LeavesWith(root.get(), &model).empty());
  EXPECT_EQ(root->m_dirty, 1);
  EXPECT_EQ(leaves[0]->m_dirty, 1);
}

TEST(SceneQuadTree, ATurnedBoxIsTestedOnItsOwnAxes) {
  CSceneQuadNode node;
  node.m_min = {0, -10, 0};
  node.m_max = {10, 10, 10};
  C3dModelInstance model;
  // A thin box turned 45 degrees near the node's corner: its axis-aligned bounds reach in, it does not.
  Box(model, {12.2f, 0, 12.2f}, {4, 1, 0.5f});
  const float r = 0.7071068f;
  model.m_box.axes[0] = {r, 0, -r};
  model.m_box.axes[2] = {r, 0, r};
  EXPECT_FALSE(TestBoxOverlap(model.m_box, node));
  model.m_box.center = {9.8f, 0, 9.8f};
  EXPECT_TRUE(TestBoxOverlap(model.m_box, node));
}

TEST(SceneQuadTree, ARayParallelToAnAxisMissesOutsideSeventyPercentOfTheHalfExtent) {
  CSceneQuadNode node;
  node.m_min = {-10, -20, -10};
  node.m_max = {10, 20, 10};
  CSceneRayQuery query;
  query.m_direction = {1, 0, 0};
  query.m_maxDistance = CSceneRayQuery::kFar;
  for (const float share : {0.65f, 0.75f}) {
    query.m_origin = {-50, share * 20, 0};
    EXPECT_EQ(query.HitsNode(node), share < 0.7f) << share;
    query.m_origin = {-50, 0, -share * 10};
    EXPECT_EQ(query.HitsNode(node), share < 0.7f) << share;
  }
  // Pointing away, or farther than the maximum distance: no hit.
  query.m_origin = {-50, 0, 0};
  query.m_direction = {-1, 0, 0};
  EXPECT_FALSE(query.HitsNode(node));
  query.m_direction = {1, 0, 0};
  query.m_maxDistance = 30;
  EXPECT_FALSE(query.HitsNode(node));
}

TEST(SceneQuadTree, ARayCollectsTheLeavesItCrosses) {
  auto root = Tree();
  CSceneQuadNode::UpdateBounds(root.get(), 0);
  CSceneRayQuery query;
  // Down and outward onto the middle of a corner leaf (leaves lie flat at height 0).
  query.Collect({{-150, -100, 150}, {-0.05f, 1, 0.05f}, 0}, root.get());
  ASSERT_EQ(query.m_leaves.size(), 1u);
  EXPECT_FLOAT_EQ(query.m_leaves[0]->m_min.x, -160);
  EXPECT_FLOAT_EQ(query.m_leaves[0]->m_max.z, 160);
  EXPECT_EQ(query.m_maxDistance, CSceneRayQuery::kFar);
}

class SceneBounds : public kestest::WorldTest {};

TEST_F(SceneBounds, LeavesTakeTheirHeightsFromGroundCellsAndModelsWhileInnerNodesKeepTheFullRange) {
  kestest::GndFile file = kestest::FlatGround(32, 32, 10.0f);
  file.cubes[0].h[0] = -8;  // cell (0, 0)
  kestest::GroundResource resource(file);
  ASSERT_TRUE(resource.ok);
  C3dGround15 ground;
  const float one[3] = {1, 1, 1}, none[3] = {0, 0, 0};
  ground.Build(resource.res, {0, 1, 0}, one, none);
  auto attr = kestest::FlatAttr(64, 64, 3.0f);
  auto root = Tree();
  C3dModelInstance model;
  Box(model, {155, -15, 155}, {2, 15, 2});
  CSceneQuadNode::InsertModel(root.get(), &model, 0);
  CSceneQuadNode::SetGroundRects(root.get(), &ground, 0);
  CSceneQuadNode::SetAttrRects(root.get(), attr.get(), 0);
  root->m_dirty = 0;
  for (auto& child : root->m_children) CSceneQuadNode::UpdateBounds(child.get(), 1);
  std::vector<CSceneQuadNode*> leaves;
  Walk(root.get(), 0, [&](CSceneQuadNode* node, int) {
    if (node->IsLeaf()) leaves.push_back(node);
  });
  // The first leaf covers ground cell (0, 0) and its neighbour, and attribute cells at height 3.
  const CSceneQuadNode* first = leaves.front();
  EXPECT_EQ(first->m_groundRect.left, 0);
  EXPECT_EQ(first->m_groundRect.right, 1);
  EXPECT_EQ(first->m_attrRect.right, 2);
  EXPECT_FLOAT_EQ(first->m_min.y, -8);
  EXPECT_FLOAT_EQ(first->m_max.y, 3);
  EXPECT_FLOAT_EQ(first->m_half.y, 5.5f);
  // The model's leaf reaches up to its top.
  const CSceneQuadNode* last = leaves.back();
  EXPECT_FLOAT_EQ(last->m_min.y, -30);
  EXPECT_FLOAT_EQ(last->m_max.y, 3);
  // Inner nodes keep the vertical range of the subdivision.
  EXPECT_FLOAT_EQ(root->Child(0)->m_centre.y, 0);
  EXPECT_FLOAT_EQ(root->Child(0)->m_half.y, 999999.0f);
  EXPECT_FLOAT_EQ(root->Child(0)->m_half.x, 80);
}

TEST(SceneQuadTree, SavedBoundsAreCopiedNodeForNode) {
  const auto records = kestest::MakeQuadTree({-100, -7, -60}, {100, 9, 60});
  kestest::Bytes bytes;
  LEWriter w(bytes);
  for (const auto& r : records) {
    for (float f : r) w.F32(f);
  }
  LEReader in(bytes.data(), bytes.size());
  CWorldQuadTree saved;
  ASSERT_TRUE(saved.Read(in, 0));
  auto root = Tree();
  CSceneQuadNode::CopyBounds(root.get(), 0, saved, 0);
  EXPECT_FLOAT_EQ(root->m_max.x, 100);
  EXPECT_FLOAT_EQ(root->m_min.y, -7);
  EXPECT_EQ(root->m_dirty, 0);
  const CSceneQuadNode* leaf = root->Child(3)->Child(3)->Child(3)->Child(3)->Child(3);
  EXPECT_FLOAT_EQ(leaf->m_max.x, 100);
  EXPECT_FLOAT_EQ(leaf->m_max.z, 60);
  EXPECT_FLOAT_EQ(leaf->m_min.x, 100 - 200.0f / 32);
  EXPECT_EQ(leaf->m_dirty, 0);
}

}  // namespace

namespace {

// A kept query asked frame after frame, against a fresh query for each step: it must give the very
// leaves a fresh walk gives, after every kind of change of the ray or the tree.
TEST(SceneQuadTree, AKeptRayQueryGivesTheLeavesOfAFreshQueryAfterEveryKindOfChange) {
  auto root = Tree();
  CSceneQuadNode::UpdateBounds(root.get(), 0);
  auto other = Tree();
  CSceneQuadNode::UpdateBounds(other.get(), 0);
  CRay ray{{-150, -100, 150}, {-0.05f, 1, 0.05f}, 0};
  CSceneQuadNode* tree = root.get();
  C3dModelInstance tall;
  Box(tall, {-145, -60, 145}, {12, 60, 12});
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"the first query", [] {}},
      {"the same ray again", [] {}},
      {"only the length changed", [&] { ray.length = 500; }},
      {"the origin moved",
       [&] {
         ray.origin = {150, -100, -150};
       }},
      {"the direction turned",
       [&] {
         ray.direction = {0.05f, 1, -0.05f};
       }},
      {"the same ray after the turn", [] {}},
      {"a tall model put beside the ray and the bounds taken again",
       [&] {
         CSceneQuadNode::InsertModel(root.get(), &tall, 0);
         CSceneQuadNode::UpdateBounds(root.get(), 0);
       }},
      {"another tree", [&] { tree = other.get(); }},
      {"the first tree again", [&] { tree = root.get(); }},
      {"the tree emptied", [&] { root->DeleteChildren(); }},
      {"the tree subdivided again",
       [&] {
         root->Subdivide(0);
         CSceneQuadNode::UpdateBounds(root.get(), 0);
       }},
  };
  CKeptSceneRayQuery kept;
  for (const Step& step : steps) {
    step.change();
    const std::vector<CSceneQuadNode*> leaves = kept.Collect(ray, tree);
    CSceneRayQuery fresh;
    fresh.Collect(ray, tree);
    EXPECT_EQ(leaves, fresh.m_leaves) << step.what;
    EXPECT_FALSE(fresh.m_leaves.empty() && !tree->IsLeaf()) << step.what;
  }
}

}  // namespace
