#include "resources/animmodelres.h"

#include <gtest/gtest.h>

#include "resources/resourcecache.h"
#include "support/model_writers.h"
#include "support/platform_fixture.h"

namespace {

using kestest::Bytes;
using kestest::RsxFile;
using kestest::RsxNode;

// A node of 3 vertices over the file's frames; vertex v of frame f is (f, v, 0).
RsxNode Node(const std::string& name, const std::string& parent, int frames, bool singleSet) {
  RsxNode node;
  node.name = name;
  node.parent = parent;
  node.textures = {0};
  node.vertexCount = 3;
  for (int f = 0; f < frames; ++f) {
    for (int v = 0; v < 3; ++v) node.vertices.push_back({float(f), float(v), 0});
  }
  node.texVertexCount = 2;
  node.singleSet = singleSet ? 1 : 0;
  for (int s = 0; s < (singleSet ? 1 : frames); ++s) {
    node.texVertices.push_back({0xFF000000u + s, float(s), 0});
    node.texVertices.push_back({0, 1, float(s)});
  }
  node.faces = {{{0, 1, 2}, {0, 1, 1}, 0, 0, 0, 0}};
  return node;
}

RsxFile Model(uint8_t minor, int frames, bool singleSet) {
  RsxFile f;
  f.minor = minor;
  f.valueA = 2.5f;
  f.valuesB[1] = 77;
  f.valueC = 9;
  f.valueD = 4;
  f.frameCount = frames;
  f.valueE = 6;
  f.textures = {"skin.bmp"};
  f.mainNode = "body";
  f.nodes = {Node("body", "", frames, singleSet), Node("arm", "body", frames, singleSet)};
  return f;
}

class AnimModelTest : public kestest::PlatformTest {
 protected:
  bool Parse(const RsxFile& f) {
    Bytes bytes = kestest::MakeRsx(f);
    return model.Parse(bytes.data(), bytes.size());
  }
  C3dAnimModelRes model;
};

TEST_F(AnimModelTest, HeaderValuesByVersion) {
  const struct {
    uint8_t minor;
    float a;
    uint32_t b1;
    int32_t c;
  } cases[] = {{3, 2.5f, 77, 9}, {2, 2.5f, 77, 255}, {1, 1.0f, 0, 255}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Parse(Model(c.minor, 2, true))) << int(c.minor);
    EXPECT_EQ(model.GetValueA(), c.a);
    EXPECT_EQ(model.GetValuesB()[1], c.b1);
    EXPECT_EQ(model.GetValueC(), c.c);
    EXPECT_EQ(model.GetValueD(), 4);
    EXPECT_EQ(model.GetValueE(), 6);
    EXPECT_EQ(model.GetFrameCount(), 2);
  }
  C3dAnimModelRes fresh;
  EXPECT_EQ(fresh.GetValueA(), 1.0f);
  EXPECT_EQ(fresh.GetValueC(), 255);
  EXPECT_EQ(fresh.GetValueD(), 2);
}

TEST_F(AnimModelTest, FramesAndTextureVertexSets) {
  for (bool single : {true, false}) {
    ASSERT_TRUE(Parse(Model(3, 10, single)));
    ASSERT_EQ(model.GetNodes().size(), 2u);
    const CAnimModelNode& node = *model.GetNodes()[0];
    EXPECT_EQ(node.texVertices.size(), single ? 2u : 20u);
    EXPECT_EQ(node.GetFrameVertices(7)[2].x, 7.0f);
    EXPECT_EQ(node.GetFrameVertices(7)[2].y, 2.0f);
    EXPECT_EQ(node.GetFrameVertices(10), nullptr);
    ASSERT_NE(node.GetFrameTexVertices(0), nullptr);
    if (single) {
      EXPECT_EQ(node.GetFrameTexVertices(4), nullptr);
    } else {
      EXPECT_EQ(node.GetFrameTexVertices(4)[0].color, 0xFF000004u);
    }
    EXPECT_EQ(node.faceColors.size(), 3u);
    EXPECT_EQ(node.textures.size(), 1u);
    EXPECT_EQ(model.GetNodes()[1]->parent, &node);
    EXPECT_EQ(node.children.size(), 1u);
    EXPECT_EQ(model.GetMainNodeNames(), std::vector<std::string>{"body"});
  }
}

TEST_F(AnimModelTest, DamagedMarkersAreDataCorrupt) {
  for (bool end : {false, true}) {
    RsxFile f = Model(3, 2, true);
    (end ? f.nodes[1].endMarker : f.nodes[1].startMarker) = 0x12345679;
    EXPECT_FALSE(Parse(f));
    auto shown = TakeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "data corrupt");
    EXPECT_EQ(shown[0].caption, "Error");
  }
}

TEST_F(AnimModelTest, RefusedCountsAndIndices) {
  auto with = [](auto change) {
    RsxFile f = Model(3, 2, false);
    change(f);
    return kestest::MakeRsx(f);
  };
  const Bytes complete = kestest::MakeRsx(Model(3, 2, false));
  const Bytes cases[] = {
      with([](RsxFile& f) { f.nodes[0].faces[0].vertex[1] = 3; }),
      with([](RsxFile& f) { f.nodes[0].faces[0].texVertex[1] = 2; }),
      with([](RsxFile& f) { f.nodes[0].textures = {1}; }),
      with([](RsxFile& f) { f.frameCount = 3; }),  // fewer vertices than the frames need
      with([](RsxFile& f) { f.frameCount = -1; }),
      Bytes(complete.begin(), complete.end() - 1),
  };
  for (const Bytes& bytes : cases) EXPECT_FALSE(model.Parse(bytes.data(), bytes.size()));
  kestest::WriteDataFile(dir.Path(), "model\\flag.rsx", complete);
  EXPECT_NE(InstanceCResourceCache()->GetRes("flag.rsx"), nullptr);
  InstanceCResourceCache()->UnloadAll();
}

}  // namespace
