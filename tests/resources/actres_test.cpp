#include "resources/actres.h"

#include <gtest/gtest.h>

#include "3dlib/renderoptions.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"
#include "support/sprite_writers.h"

namespace {

using kestest::ActLayerDesc;
using kestest::ActMotionDesc;
using kestest::ActFileDesc;
using kestest::WriteAct;
using kestest::WriteSpr;

using Bytes = std::vector<uint8_t>;

class ActTest : public kestest::PlatformTest {
 protected:
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    PlatformTest::TearDown();
  }
  bool Load(const ActFileDesc& desc) { return LoadBytes(WriteAct(desc)); }
  bool LoadBytes(const Bytes& bytes) {
    kestest::WriteDataFile(dir.Path(), "sprite\\t.act", bytes);
    return act.Load("sprite\\t.act");
  }
  static ActMotionDesc Motion(std::vector<ActLayerDesc> layers, int32_t event = -1) {
    ActMotionDesc m;
    m.layers = std::move(layers);
    m.eventId = event;
    return m;
  }
  CActRes act;
};

TEST_F(ActTest, Version205ConvertsOffsetsWithTheStoredFrameSize) {
  ActLayerDesc layer;
  layer.x = 10, layer.y = -7, layer.width = 15, layer.height = 4, layer.r = 1, layer.g = 2, layer.b = 3, layer.a = 4;
  layer.xScale = 1.0f, layer.yScale = 2.0f, layer.angle = 45, layer.sprType = 1;
  ActLayerDesc none;
  none.x = 10, none.sprIndex = -1, none.width = 15;
  ActMotionDesc m = Motion({layer, none}, 3);
  m.attachPoints.push_back({5, 6, 7});
  ASSERT_TRUE(Load({0x205, {{m}}, {"atk", "step"}, {2.5f}}));
  const CActFrame& f = act.GetMotion(0, 0);
  const CSpriteLayer& l = f.GetSprClip(0);
  EXPECT_EQ(l.m_x, 2);              // 10 - 8
  EXPECT_EQ(l.m_y, static_cast<int32_t>((-7 - 2 * 2.0f) / 2.0f));  // (y - 2 x sy) / sy
  EXPECT_EQ(l.GetArgb(), 0x04010203u);
  EXPECT_EQ(l.m_angle, 45);
  EXPECT_EQ(l.m_sprType, 1);
  EXPECT_EQ(f.GetSprClip(1).m_x, 10);  // a layer without image keeps its offset
  EXPECT_EQ(f.m_eventId, 3);
  ASSERT_EQ(f.m_attachPoints.size(), 1u);
  EXPECT_EQ(f.m_attachPoints[0].m_attr, 7);
  EXPECT_STREQ(act.GetEventName(0), "atk");
  EXPECT_STREQ(act.GetEventName(2), "");
  EXPECT_FLOAT_EQ(act.GetDelay(0), 2.5f);
}

TEST_F(ActTest, Version101TakesTheDefaults) {
  ActLayerDesc layer;
  layer.x = 3, layer.y = 4, layer.sprIndex = 2, layer.flags = 1;
  ASSERT_TRUE(Load({0x101, {{Motion({layer})}, {}}, {}, {}}));
  const CSpriteLayer& l = act.GetMotion(0, 0).GetSprClip(0);
  EXPECT_EQ(l.m_x, 3);  // no conversion before 0x200
  EXPECT_EQ(l.m_sprIndex, 2);
  EXPECT_EQ(l.GetArgb(), 0xFFFFFFFFu);
  EXPECT_EQ(l.m_xScale, 1.0f);
  EXPECT_EQ(l.m_yScale, 1.0f);
  EXPECT_EQ(l.m_sprType, 0);
  EXPECT_EQ(act.GetMotion(0, 0).m_eventId, -1);
  EXPECT_TRUE(act.GetMotion(0, 0).m_attachPoints.empty());
  EXPECT_TRUE(act.m_events.empty());
  for (int a : {0, 1, 2, -1}) EXPECT_FLOAT_EQ(act.GetDelay(a), 4.0f);
}

TEST_F(ActTest, Version200DropsTheStoredEvent) {
  ActLayerDesc none;
  none.sprIndex = -1;
  ASSERT_TRUE(Load({0x200, {{Motion({none}, 5)}}, {}, {}}));
  EXPECT_EQ(act.GetMotion(0, 0).m_eventId, -1);
  ASSERT_TRUE(Load({0x201, {{Motion({none}, 5)}, {}, {}}, {}, {}}));
  EXPECT_EQ(act.GetMotion(0, 0).m_eventId, 5);
  for (int a = 0; a < 4; ++a) EXPECT_FLOAT_EQ(act.GetDelay(a), 4.0f);
}

TEST_F(ActTest, Version204TakesTheCompanionFrameSizeBeforeHalving) {
  RenderOptions.g_halveSpriteWidth = 1;
  kestest::WriteDataFile(dir.Path(), "sprite\\t.spr", WriteSpr(0x101, {{16, 6, Bytes(96, 1), {}}}, {}, {}));
  ActLayerDesc layer;
  layer.x = 20, layer.y = 10, layer.sprIndex = 0;
  ActLayerDesc missing = layer;
  missing.sprIndex = 7;
  ASSERT_TRUE(Load({0x204, {{Motion({layer, missing})}}, {}, {}}));
  const CActFrame& f = act.GetMotion(0, 0);
  EXPECT_EQ(f.GetSprClip(0).m_x, 20 - 8);  // width 16 in the file, 8 in memory
  EXPECT_EQ(f.GetSprClip(0).m_y, 10 - 3);
  EXPECT_EQ(f.GetSprClip(1).m_x, 20);  // no such frame: the stored offset stays
}

TEST_F(ActTest, QueriesFallBackOutOfRange) {
  std::vector<ActMotionDesc> five;
  for (int i = 0; i < 5; ++i) {
    ActLayerDesc l;
    l.sprIndex = -1;
    l.x = i;
    five.push_back(Motion({l}));
  }
  ASSERT_TRUE(Load({0x203, {five, {}}, {}, {}}));
  EXPECT_EQ(act.GetMotion(0, 99).GetSprClip(0).m_x, 0);
  EXPECT_EQ(act.GetMotion(0, 3).GetSprClip(0).m_x, 3);
  EXPECT_EQ(act.GetMotionCount(0), 5);
  EXPECT_EQ(act.GetMotionCount(1), 1);  // no motions
  EXPECT_EQ(act.GetMotionCount(7), 1);
  EXPECT_TRUE(act.GetAction(-1).empty());
  EXPECT_EQ(act.GetMotion(1, 0).GetLayerCount(), 0);
  const CSpriteLayer& fallback = act.GetMotion(0, 0).GetSprClip(5);
  EXPECT_EQ(fallback.m_sprIndex, -1);
  EXPECT_EQ(fallback.GetArgb(), 0xFFFFFFFFu);
}

TEST_F(ActTest, KeepsAThousandLayersAndChecksCountsAgainstTheFile) {
  std::vector<ActLayerDesc> layers(1003);
  for (size_t i = 0; i < layers.size(); ++i) layers[i].sprIndex = -1, layers[i].x = static_cast<int32_t>(i);
  ASSERT_TRUE(Load({0x205, {{Motion(layers)}}, {}, {}}));
  EXPECT_EQ(act.GetMotion(0, 0).GetLayerCount(), 1000);
  EXPECT_EQ(act.GetMotion(0, 0).m_numLayers, 1003);
  EXPECT_EQ(act.m_maxLayers, 1003);

  // Declared counts beyond the file's bytes are refused before anything is sized by them.
  ActMotionDesc lying = Motion({ActLayerDesc{}});
  lying.layerCountOverride = 50000000;
  EXPECT_FALSE(Load({0x205, {{lying}}, {}, {}}));
  EXPECT_EQ(TakeBoxes().front().text, "Illegal file format");
  Bytes motions = WriteAct({0x205, {{}}, {}, {}});
  motions[16] = 0xFF, motions[17] = 0xFF, motions[18] = 0xFF, motions[19] = 0x7F;  // motion count
  EXPECT_FALSE(LoadBytes(motions));
  Bytes events = WriteAct({0x205, {}, {"a"}, {}});
  events.resize(events.size() - 1);
  EXPECT_FALSE(LoadBytes(events));
  Bytes delays = WriteAct({0x205, {{}, {}}, {}, {1.0f, 2.0f}});
  delays.resize(delays.size() - 2);
  EXPECT_FALSE(LoadBytes(delays));
  EXPECT_FALSE(LoadBytes({'A', 'C', 5, 2}));
}

TEST_F(ActTest, RefusesVersion206AndBadMagic) {
  Bytes file = WriteAct({0x205, {}, {}, {}});
  file[2] = 0x06;
  EXPECT_FALSE(LoadBytes(file));
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Unsupported Version. Content may be corrupted");
  file[0] = 'X';
  EXPECT_FALSE(LoadBytes(file));
  boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Illegal file format");
  EXPECT_EQ(boxes[1].text, "sprite\\t.act");
  EXPECT_FALSE(act.Load("sprite\\none.act"));
  EXPECT_EQ(TakeBoxes().back().text, "Cannot find File : sprite\\none.act");
}

}  // namespace
