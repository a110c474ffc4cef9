#include "resources/modelres.h"

#include <gtest/gtest.h>

#include "3dlib/videocache.h"
#include "resources/resourcecache.h"
#include "support/model_writers.h"
#include "support/platform_fixture.h"
#include "support/test_videos.h"

namespace {

using kestest::Bytes;
using kestest::RsmFile;
using kestest::RsmNode;

// A triangle node with two textures and faces of the texture indices given.
RsmNode Triangles(const std::string& name, const std::string& parent, const std::vector<uint16_t>& faceTextures) {
  RsmNode node;
  node.name = name;
  node.parent = parent;
  node.textures = {1, 0};
  node.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  node.texVertices = {{0, 0.25f, 0.5f}, {0x80, 1, 1}};
  for (uint16_t t : faceTextures) node.faces.push_back({{0, 1, 2}, {0, 1, 0}, t, 0, 1, 3});
  node.rotationKeys = {{0, {0, 0, 0, 1}}, {50, {0, 1, 0, 0}}};
  return node;
}

RsmFile ModelresModel(uint8_t minor) {
  RsmFile f;
  f.minor = minor;
  f.animLength = 300;
  f.shadeType = 1;
  f.alpha = 128;
  f.textures = {"wall.bmp", "roof.bmp"};
  f.mainNode = "base";
  f.nodes = {Triangles("base", "", {1, 0, 1, 0}), Triangles("door", "base", {0})};
  f.positionKeys = {{0, 1, 2, 3}, {10, 4, 5, 6}};
  f.volumeBoxes = {{{2, 2, 2}, {1, 1, 1}, {0, 0, 0}, 0}, {{2, 2, 2}, {0, 0, 0}, {0, 0, 0}, 1}};
  return f;
}

class ModelTest : public kestest::PlatformTest {
 protected:
  bool Parse(const RsmFile& f) {
    Bytes bytes = kestest::MakeRsm(f);
    return model.Parse(bytes.data(), bytes.size());
  }
  C3dModelRes model;
};

TEST_F(ModelTest, VersionOneFiveModel) {
  ASSERT_TRUE(Parse(ModelresModel(5)));
  EXPECT_EQ(model.GetAnimLength(), 300);
  EXPECT_EQ(model.GetShadeType(), 1);
  EXPECT_EQ(model.GetAlpha(), 128);
  ASSERT_EQ(model.GetNodes().size(), 2u);
  const CModelNode& base = *model.GetNodes()[0];
  EXPECT_EQ(base.alpha, 128);
  EXPECT_EQ(base.textures.size(), 2u);
  EXPECT_EQ(base.model, &model);
  ASSERT_EQ(base.children.size(), 1u);
  EXPECT_EQ(base.children[0], model.GetNodes()[1].get());
  EXPECT_EQ(model.GetNodes()[1]->parent, &base);
  EXPECT_EQ(base.rotationKeys.Keys().size(), 2u);
  EXPECT_TRUE(base.positionKeys.Keys().empty());  // 1.5 carries no position keys
  const CModelMesh& mesh = *base.mesh;
  ASSERT_EQ(mesh.m_texVertices.size(), 2u);
  EXPECT_EQ(mesh.m_texVertices[1].color, 0x80u);
  EXPECT_EQ(mesh.m_texVertices[0].u, 0.25f);
  // Faces grouped by texture.
  ASSERT_EQ(mesh.m_faces.size(), 4u);
  for (size_t i = 1; i < mesh.m_faces.size(); ++i) EXPECT_LE(mesh.m_faces[i - 1].texture, mesh.m_faces[i].texture);
  EXPECT_EQ(mesh.m_faces[0].smoothGroup, 3);
  EXPECT_EQ(mesh.m_cornerNormals.size(), 12u);
  EXPECT_EQ(model.GetMainNodeNames(), std::vector<std::string>{"base"});
  // A flag of 0 enlarges a box by 3 in X and Z.
  ASSERT_EQ(model.GetVolumeBoxes().size(), 2u);
  EXPECT_EQ(model.GetVolumeBoxes()[0].size.x, 5.0f);
  EXPECT_EQ(model.GetVolumeBoxes()[0].size.y, 2.0f);
  EXPECT_EQ(model.GetVolumeBoxes()[0].size.z, 5.0f);
  EXPECT_EQ(model.GetVolumeBoxes()[1].size.x, 2.0f);
  // Face textures outside the node's list draw with the default texture.
  EXPECT_NE(base.GetTexture(1), nullptr);
  EXPECT_NE(base.GetTexture(7), nullptr);
}

TEST_F(ModelTest, VerticesAreBakedByTheOffsetMatrix) {
  RsmFile f = ModelresModel(5);
  CMatrix& m = f.nodes[0].offset;
  m.MakeZRotation(0.7f);
  m.Scale(2, 3, 4);
  m.Translate({10, -20, 30});
  f.nodes[0].vertices = {{1, 2, 3}, {-4, 5, 0.5f}, {0, 0, 0}};
  ASSERT_TRUE(Parse(f));
  const auto& baked = model.GetNodes()[0]->mesh->m_vertices;
  for (size_t i = 0; i < 3; ++i) {
    const CVec3 v = f.nodes[0].vertices[i], e = m.Transform(v);
    EXPECT_EQ(baked[i].x, v.x * m.m00 + v.y * m.m10 + v.z * m.m20 + m.tx);
    EXPECT_FLOAT_EQ(baked[i].y, e.y);
    EXPECT_FLOAT_EQ(baked[i].z, e.z);
  }
}

TEST_F(ModelTest, VersionOneOneUsesTheShortRecordsAndDefaults) {
  RsmFile f = ModelresModel(1);
  f.volumeBoxCount = 3;  // counted, but 1.1 reads no boxes
  ASSERT_TRUE(Parse(f));
  EXPECT_EQ(model.GetAlpha(), 255);
  const CModelMesh& mesh = *model.GetNodes()[0]->mesh;
  for (const CTexVertex& t : mesh.m_texVertices) EXPECT_EQ(t.color, 0xFFFFFFFFu);
  EXPECT_EQ(mesh.m_texVertices[0].v, 0.5f);
  for (const CModelFace& face : mesh.m_faces) EXPECT_EQ(face.smoothGroup, 0);
  EXPECT_TRUE(model.GetVolumeBoxes().empty());
  // Before 1.5 the main node's position keys follow the last node.
  ASSERT_EQ(model.GetNodes()[0]->positionKeys.Keys().size(), 2u);
  EXPECT_EQ(model.GetNodes()[0]->positionKeys.Keys()[1].z, 6.0f);
}

TEST_F(ModelTest, VersionOneFourAndOneTwo) {
  RsmFile f = ModelresModel(4);
  ASSERT_TRUE(Parse(f));
  EXPECT_EQ(model.GetAlpha(), 128);
  EXPECT_EQ(model.GetNodes()[0]->positionKeys.Keys().size(), 2u);
  EXPECT_EQ(model.GetVolumeBoxes()[0].size.x, 5.0f);
  f = ModelresModel(2);  // 36-byte boxes without a flag: never enlarged
  ASSERT_TRUE(Parse(f));
  EXPECT_EQ(model.GetAlpha(), 255);
  ASSERT_EQ(model.GetVolumeBoxes().size(), 2u);
  EXPECT_EQ(model.GetVolumeBoxes()[0].size.x, 2.0f);
  EXPECT_EQ(model.GetVolumeBoxes()[0].position.x, 1.0f);
}

TEST_F(ModelTest, NodeNamesAndTreeLinks) {
  RsmFile f = ModelresModel(5);
  f.nodes.push_back(Triangles("door", "nobody", {0}));  // a second "door", with a missing parent
  f.nodes.push_back(Triangles("a", "b", {0}));
  f.nodes.push_back(Triangles("b", "a", {0}));  // would close a loop
  f.nodes.back().vertices.push_back({9, 9, 9});
  ASSERT_TRUE(Parse(f));
  const auto& nodes = model.GetNodes();
  EXPECT_EQ(model.FindNode("door"), nodes[1].get());
  EXPECT_EQ(model.GetMesh("door"), nodes[2]->mesh.get());
  EXPECT_EQ(model.FindNode("DOOR"), nullptr);
  EXPECT_EQ(nodes[2]->parent, nullptr);
  EXPECT_EQ(nodes[3]->parent, nodes[4].get());
  EXPECT_EQ(nodes[4]->parent, nullptr);
  EXPECT_EQ(nodes[4]->children.size(), 1u);
  EXPECT_EQ(model.GetMesh("b")->m_vertices.size(), 4u);
}

TEST_F(ModelTest, VideoTexturesRegisterWithTheVideoCache) {
  RsmFile f = ModelresModel(5);
  f.textures = {"door.bik", "bik.bmp", "DOOR.BIK", "screen.bik", "gone.bik", "broken.bik"};
  f.nodes[0].textures = {0};
  f.nodes[1].textures = {0};
  ASSERT_TRUE(Parse(f));
  EXPECT_EQ(model.GetVideoTextureNames(),
            (std::vector<std::string>{"door.bik", "screen.bik", "gone.bik", "broken.bik"}));
  kestest::WriteDataFile(dir.Path(), "video\\door.bik", kestest::TestVideo("clip.avi"));
  kestest::WriteDataFile(dir.Path(), "video\\screen.bik", kestest::TestVideo("clip.avi"));
  kestest::WriteDataFile(dir.Path(), "video\\broken.bik", Bytes{1});
  CVideoCache cache;
  model.RegisterVideoTextures(&cache, 1, 2, 3);
  model.RegisterVideoTextures(&cache, 1, 2, 9);  // the same x and y: not added again
  model.RegisterVideoTextures(&cache, 4, 2, 3);
  ASSERT_EQ(cache.GetCount(), 2u);  // the missing and the broken video make no entry
  CVideoEntry* door = cache.Acquire("door.bik");
  ASSERT_NE(door, nullptr);
  ASSERT_EQ(door->positions.size(), 2u);
  EXPECT_EQ(door->positions[0].z, 3.0f);
  EXPECT_EQ(door->positions[1].x, 4.0f);
  EXPECT_EQ(door->hearingDistance, 150.0f);
  model.RegisterVideoTextures(1, 2, 3);  // outside the game mode: nothing to register with
}

TEST_F(ModelTest, LoadsThroughTheCache) {
  kestest::WriteDataFile(dir.Path(), "model\\house.rsm", kestest::MakeRsm(ModelresModel(3)));
  auto* res = static_cast<C3dModelRes*>(InstanceCResourceCache()->GetRes("house.rsm"));
  ASSERT_NE(res, nullptr);
  EXPECT_EQ(res->GetFileName(), "model\\house.rsm");
  EXPECT_EQ(res->GetNodes().size(), 2u);
  EXPECT_EQ(InstanceCResourceCache()->GetRes("MODEL\\HOUSE.RSM"), res);
  InstanceCResourceCache()->UnloadAll();
  EXPECT_EQ(InstanceCResourceCache()->GetRes("none.rsm"), nullptr);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(ModelTest, RefusedFiles) {
  // "잘못된 포맷의 모델파일임." and "지원되지 않는 버젼입니다. 내용물이 깨져있을 수 있습니다".
  const std::string badFormat = "\xC0\xDF\xB8\xF8\xB5\xC8 \xC6\xF7\xB8\xCB\xC0\xC7 \xB8\xF0\xB5\xA8\xC6\xC4\xC0\xCF\xC0\xD3.";
  const std::string badVersion = "\xC1\xF6\xBF\xF8\xB5\xC7\xC1\xF6 ";
  auto with = [](auto change) {
    RsmFile f = ModelresModel(5);
    change(f);
    return kestest::MakeRsm(f);
  };
  Bytes magic = kestest::MakeRsm(ModelresModel(5));
  magic[2] = 'X';
  const Bytes complete = kestest::MakeRsm(ModelresModel(5));
  struct Case {
    const char* what;
    Bytes bytes;
    std::string boxStart;
  } cases[] = {
      {"magic", magic, badFormat},
      {"1.6", with([](RsmFile& f) { f.minor = 6; }), badVersion},
      {"2.0", with([](RsmFile& f) { f.major = 2; f.minor = 0; }), badVersion},
      {"face vertex", with([](RsmFile& f) { f.nodes[1].faces[0].vertex[2] = 3; }), ""},
      {"face texture vertex", with([](RsmFile& f) { f.nodes[0].faces[3].texVertex[0] = 2; }), ""},
      {"smoothing group 32", with([](RsmFile& f) { f.nodes[0].faces[1].smoothGroup = 32; }), ""},
      {"negative smoothing group", with([](RsmFile& f) { f.nodes[0].faces[1].smoothGroup = -1; }), ""},
      {"node texture", with([](RsmFile& f) { f.nodes[1].textures = {2}; }), ""},
      {"vertex count", with([](RsmFile& f) { f.nodes.resize(1); f.volumeBoxes.clear(); f.nodes[0].faces.clear(); }),
       ""},
      {"cut", Bytes(complete.begin(), complete.end() - 1), ""},
  };
  // The vertex-count case patches the count to more vertices than bytes.
  Bytes& counted = cases[8].bytes;
  const size_t countAt = 6 + 4 + 4 + 1 + 16 + 4 + 2 * 40 + 40 + 4 + 80 + 4 + 8 + 48 + 40;
  counted[countAt + 3] = 0x10;
  for (const Case& c : cases) {
    EXPECT_FALSE(model.Parse(c.bytes.data(), c.bytes.size())) << c.what;
    auto shown = TakeBoxes();
    if (c.boxStart.empty()) {
      EXPECT_TRUE(shown.empty()) << c.what;
    } else {
      ASSERT_EQ(shown.size(), 1u) << c.what;
      EXPECT_EQ(shown[0].text.rfind(c.boxStart, 0), 0u) << c.what;
    }
  }
}

}  // namespace
