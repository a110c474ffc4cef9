#include "world/3dnode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "resources/modelres.h"
#include "support/world_fixture.h"
#include "world/ground.h"
#include "world/modelinstance.h"

namespace {

TEST(SceneNode, ComposesScaleRotationAndPositionThenUpdatesChildren) {
  CModelNode root, child;
  root.children = {&child};
  child.parent = &root;
  const float s = std::sqrt(0.5f);
  root.rotationKeys.Keys() = {{0, {0, 0, s, s}}};  // 90 degrees about Z
  root.positionKeys.Keys() = {{0, 5, 0, 0}};
  root.scale = {2, 2, 2};
  child.scale = {1, 1, 1};
  child.positionKeys.Keys() = {{0, 0, 0, 0}, {10, 0, 10, 0}};
  C3dNode node;
  node.Build(&root);
  ASSERT_EQ(node.m_children.size(), 1u);
  node.SetFrame(5);
  // Scaled first, then turned, then moved: (1, 0, 0) -> (2, 0, 0) -> (0, 2, 0) -> (5, 2, 0).
  const CVec3 p = node.m_frameMatrix.Transform({1, 0, 0});
  EXPECT_NEAR(p.x, 5, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(node.m_children[0]->m_frameMatrix.ty, 5, 1e-5);
}

TEST(SceneNode, PositionKeysInterpolateAndLeaveTheParentsOriginAfterTheLast) {
  CModelNode source;
  source.scale = {1, 1, 1};
  source.positionKeys.Keys() = {{0, 10, 20, 30}, {1000, 30, 40, 50}};
  C3dNode node;
  node.Build(&source);
  node.SetFrame(0);
  EXPECT_FLOAT_EQ(node.m_frameMatrix.tx, 10);
  node.SetFrame(500);
  EXPECT_FLOAT_EQ(node.m_frameMatrix.tx, 20);
  EXPECT_FLOAT_EQ(node.m_frameMatrix.tz, 40);
  node.SetFrame(1000);
  EXPECT_FLOAT_EQ(node.m_frameMatrix.tx, 0);
  EXPECT_FLOAT_EQ(node.m_frameMatrix.ty, 0);
}

TEST(SceneNode, NodesWithoutKeysTakeTheirOwnPlacementAndTwoIdentityRotationsStayIdentity) {
  CModelNode source;
  source.scale = {1, 1, 1};
  source.position = {3, 4, 5};
  source.rotationAxis = {0, 0, 2};  // not unit length
  source.rotationAngle = 3.141592f / 2;
  C3dNode node;
  node.Build(&source);
  node.SetFrame(0);
  const CVec3 p = node.m_frameMatrix.Transform({1, 0, 0});
  EXPECT_NEAR(p.x, 3, 1e-5);
  EXPECT_NEAR(p.y, 5, 1e-5);
  source.rotationKeys.Keys() = {{0, {0, 0, 0, 1}}, {100, {0, 0, 0, 1}}};
  C3dNode keyed;
  keyed.Build(&source);
  keyed.SetFrame(50);
  EXPECT_TRUE(keyed.m_frameMatrix.IsIdentity() || keyed.m_frameMatrix.m00 == 1.0f);
  EXPECT_FLOAT_EQ(keyed.m_frameMatrix.m01, 0.0f);
}

// A model node with a mesh of triangles in the plane z = 100, and the textures it names.
struct TestNode {
  explicit TestNode(int textures) {
    source.scale = {1, 1, 1};
    source.mesh = std::make_unique<CModelMesh>();
    for (int i = 0; i < textures; ++i) {
      owned.push_back(std::make_unique<CTexture>(4, 4, kTextureA1R5G5B5));
      source.textures.push_back(owned.back().get());
    }
  }
  ~TestNode() { source.textures.clear(); }  // not the cache's
  // A face whose screen winding faces the camera (seen from the view of Facing below) unless flip.
  void AddFace(float x, uint16_t texture, bool flip, int32_t twoSided = 0, uint32_t texColour = 0) {
    CModelMesh& mesh = *source.mesh;
    const auto base = static_cast<uint16_t>(mesh.m_vertices.size());
    mesh.m_vertices.push_back({x, 0, 100});
    mesh.m_vertices.push_back({x, 10, 100});
    mesh.m_vertices.push_back({x + 10, 0, 100});
    const auto t = static_cast<uint16_t>(mesh.m_texVertices.size());
    mesh.m_texVertices.push_back({texColour, 0, 0});
    CModelFace face{};
    face.vertex[0] = base;
    face.vertex[1] = static_cast<uint16_t>(base + (flip ? 2 : 1));
    face.vertex[2] = static_cast<uint16_t>(base + (flip ? 1 : 2));
    for (uint16_t& v : face.texVertex) v = t;
    face.texture = texture;
    face.twoSided = twoSided;
    mesh.m_faces.push_back(face);
    mesh.m_faceNormals.push_back({0, 0, -1});
    for (int k = 0; k < 3; ++k) mesh.m_cornerNormals.push_back({0, 0, -1});
  }
  CModelNode source;
  std::vector<std::unique_ptr<CTexture>> owned;
};

class SceneNodeDraw : public kestest::WorldTest {
 protected:
  void Draw(TestNode& t, bool mirror = false, int32_t shade = 0) {
    node = std::make_unique<C3dNode>();
    node->Build(&t.source);
    node->SetFrame(0);
    const float one[3] = {1, 1, 1}, none[3] = {0, 0, 0};
    node->ComputeLighting(CMatrix(), {0, 0, -1}, one, none, shade);
    node->Render(CMatrix(), mirror, false);
  }
  size_t Batches() { return graphics->renderer->ListSize(CFrameRenderer::List::Opaque); }

  std::unique_ptr<C3dNode> node;
};

TEST_F(SceneNodeDraw, FacesSeenFromBehindAreDroppedUnlessTwoSidedAndMirroringReversesTheTest) {
  TestNode t(1);
  t.AddFace(0, 0, false);
  t.AddFace(20, 0, true);
  t.AddFace(40, 0, true, 1);
  Draw(t);
  auto draws = Flush();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].vertices.size(), 6u);  // the facing face and the two-sided one
  Draw(t, true);
  draws = Flush();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].vertices.size(), 6u);  // the flipped face and the two-sided one
}

TEST_F(SceneNodeDraw, ATextureIndexPastTheListWrapsAndANodeWithoutTexturesDrawsUntextured) {
  TestNode t(3);
  t.AddFace(0, 7, false);
  Draw(t);
  auto draws = Flush();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture0, t.owned[1]->GetSurface());
  TestNode bare(0);
  bare.AddFace(0, 2, false);
  Draw(bare);
  draws = Flush();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture0, nullptr);
}

TEST_F(SceneNodeDraw, OneBatchPerRunOfFacesWithOneTexture) {
  TestNode t(2);
  t.AddFace(0, 0, false);
  t.AddFace(12, 0, false);
  t.AddFace(24, 1, false);
  t.AddFace(36, 0, false);
  Draw(t);
  EXPECT_EQ(Batches(), 3u);
}

TEST_F(SceneNodeDraw, FacesNamingMissingVerticesAreLeftOutWhenTheNodeIsBuilt) {
  TestNode t(1);
  t.AddFace(0, 0, false);
  t.AddFace(20, 0, false);
  t.source.mesh->m_faces[0].vertex[2] = 999;
  t.source.mesh->m_faces.push_back(t.source.mesh->m_faces[1]);  // no normals for this one
  Draw(t);
  EXPECT_EQ(node->m_faces, (std::vector<uint32_t>{1}));
  const auto draws = Flush();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].vertices.size(), 3u);
}

TEST_F(SceneNodeDraw, AMeshLargerThanTheScratchGrowsIt) {
  TestNode t(1);
  t.AddFace(0, 0, false);
  t.source.mesh->m_vertices.resize(C3dNode::kScratchVertices + 10, {0, 0, 100});
  t.AddFace(20, 0, false);  // its corners are the last vertices
  Draw(t);
  EXPECT_GE(NodeScratchSize(), C3dNode::kScratchVertices + 13);
  const auto draws = Flush();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].vertices.size(), 6u);
}

TEST_F(SceneNodeDraw, ATextureVertexWithAColourHalvesTheLitBrightness) {
  TestNode t(1);
  t.AddFace(0, 0, false, 0, 0);
  t.AddFace(20, 0, false, 0, 0xFF808080u);
  for (const int32_t shade : {1, 2}) {
    Draw(t, false, shade);
    EXPECT_EQ(node->m_faceData[0].colors[0], 0xFFFFFFFFu) << shade;
    EXPECT_EQ(node->m_faceData[1].colors[0], 0xFF808080u) << shade;
  }
  Draw(t, false, 0);
  EXPECT_EQ(node->m_faceData[1].colors[0], 0xFFFFFFFFu);
}

TEST_F(SceneNodeDraw, WithTheLightmapOptionOffAModelTakesOnTheGroundsLightUnderEachVertex) {
  kestest::GroundResource resource(kestest::FlatGround(40, 40, 10.0f));
  ASSERT_TRUE(resource.ok);
  C3dGround15 ground;
  const float one[3] = {1, 1, 1}, none[3] = {0, 0, 0};
  ground.Build(resource.res, {0, 1, 0}, one, none);  // cell colours: the light map's centre doubled, 64
  C3dModelInstance instance;
  instance.SetGround(&ground);
  TestNode t(1);
  t.AddFace(0, 0, false, 0, 0xFF808080u);  // lit at 128 a channel
  node = std::make_unique<C3dNode>();
  node->m_instance = &instance;
  node->Build(&t.source);
  node->SetFrame(0);
  node->ComputeLighting(CMatrix(), {0, 0, -1}, one, none, 1);
  EXPECT_EQ(node->m_groundLit[0], 128 + 64);
  RenderOptions.LightmapOption = 0;
  node->Render(CMatrix(), false, false);
  auto draws = Flush();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].vertices[0].diffuse, 0xFFC0C0C0u);
  RenderOptions.LightmapOption = 1;
  node->Render(CMatrix(), false, false);
  draws = Flush();
  EXPECT_EQ(draws[0].vertices[0].diffuse, 0xFF808080u);
}

}  // namespace
