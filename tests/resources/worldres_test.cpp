#include "resources/worldres.h"

#include <gtest/gtest.h>

#include <cmath>

#include "3dlib/renderoptions.h"
#include "resources/resourcecache.h"
#include "resources/worldquadtree.h"
#include "support/map_writers.h"
#include "support/platform_fixture.h"

namespace {

using kestest::Bytes;
using kestest::RswFile;
using kestest::RswObject;

RswObject WorldresModel(const std::string& name, float speed) {
  RswObject o;
  o.type = C3dWorldRes::kObjectModel;
  o.model.instanceName = name;
  o.model.modelName = name + ".rsm";
  o.model.nodeName = "root";
  o.model.position = {1, 2, 3};
  o.model.rotation = {0, 90, 0};
  o.model.scale = {1, 1, 1};
  o.model.animType = 2;
  o.model.blockType = 1;
  o.model.animSpeed = speed;
  return o;
}

RswFile Full() {
  RswFile f;
  f.groundFile = "field.gnd";
  f.attrFile = "field.gat";
  f.extraFile = "field.extra";
  f.water = {-3.5f, 2, 1.5f, 7.0f, 40.0f, 5};
  f.light.longitude = 120;
  f.light.latitude = 30;
  f.light.diffuse[1] = 0.5f;
  f.light.ambient[2] = 0.25f;
  f.extent[0] = -64;
  f.extent[3] = 77;
  f.objects = {WorldresModel("tree", 0.5f)};
  f.quadTree = kestest::MakeQuadTree({-100, -10, -100}, {100, 50, 100});
  return f;
}

class WorldTest : public kestest::PlatformTest {
 protected:
  bool Parse(const RswFile& f) {
    Bytes bytes = kestest::MakeRsw(f);
    return world.Parse(bytes.data(), bytes.size());
  }
  C3dWorldRes world;
};

TEST_F(WorldTest, VersionTwoOneCarriesEveryFieldAndTheQuadtree) {
  RswFile f = Full();
  ASSERT_TRUE(Parse(f));
  EXPECT_EQ(world.GetGroundFileName(), "field.gnd");
  EXPECT_EQ(world.GetAttrFileName(), "field.gat");
  EXPECT_EQ(world.GetExtraFileName(), "field.extra");
  EXPECT_EQ(world.GetWater().level, -3.5f);
  EXPECT_EQ(world.GetWater().type, 2);
  EXPECT_EQ(world.GetWater().waveHeight, 1.5f);
  EXPECT_EQ(world.GetWater().animSpeed, 5);
  EXPECT_EQ(world.GetLight().longitude, 120);
  EXPECT_EQ(world.GetLight().diffuse[1], 0.5f);
  EXPECT_EQ(world.GetGroundExtent()[0], -64);
  EXPECT_EQ(world.GetGroundExtent()[3], 77);
  EXPECT_EQ(world.GetLight().ambient[2], 0.25f);
  // Reading a map description leaves the scene's light alone: the world's load sets it.
  EXPECT_EQ(RenderOptions.SceneAmbientColor[2], 0.3f);
  EXPECT_EQ(RenderOptions.SceneDiffuseColor[1], 1.0f);
  ASSERT_EQ(world.GetModels().size(), 1u);
  const RswModel& m = world.GetModels()[0];
  EXPECT_EQ(m.instanceName, "tree");
  EXPECT_EQ(m.modelName, "tree.rsm");
  EXPECT_EQ(m.nodeName, "root");
  EXPECT_EQ(m.position.z, 3.0f);
  EXPECT_EQ(m.rotation.y, 90.0f);
  EXPECT_EQ(m.animType, 2);
  EXPECT_EQ(m.blockType, 1);
  EXPECT_EQ(m.animSpeed, 0.5f);
  ASSERT_NE(world.GetQuadTree(), nullptr);
  const auto& nodes = world.GetQuadTree()->GetNodes();
  ASSERT_EQ(nodes.size(), 1365u);
  EXPECT_EQ(nodes[0].maxCorner.x, 100.0f);
  EXPECT_EQ(nodes[0].minCorner.y, -10.0f);
  // Pre-order: the root's second child (high X, low Z) follows the 341 nodes below its first one.
  ASSERT_EQ(nodes[0].children[1], 1 + 341);
  EXPECT_EQ(nodes[342].minCorner.x, 0.0f);
  EXPECT_EQ(nodes[342].maxCorner.z, 0.0f);
  EXPECT_EQ(nodes[1364].center.x, f.quadTree[1364][9]);

  // A 2.1 file must carry all 1,365 nodes of 48 bytes; 2.0 has no such section.
  Bytes bytes = kestest::MakeRsw(f);
  EXPECT_FALSE(world.Parse(bytes.data(), bytes.size() - 48));
  f.minor = 0;
  f.quadTree.clear();
  ASSERT_TRUE(Parse(f));
  EXPECT_EQ(world.GetQuadTree(), nullptr);
}

TEST_F(WorldTest, VersionOneTwoGetsTheDefaults) {
  RswFile f = Full();
  f.major = 1;
  f.minor = 2;
  f.objects = {WorldresModel("ignored", 7.0f), WorldresModel("ignored too", 7.0f)};
  ASSERT_TRUE(Parse(f));
  EXPECT_EQ(world.GetAttrFileName(), "");
  EXPECT_EQ(world.GetExtraFileName(), "field.extra");
  EXPECT_EQ(world.GetWater().level, 0.0f);
  EXPECT_EQ(world.GetWater().type, 0);
  EXPECT_EQ(world.GetWater().waveHeight, 1.0f);
  EXPECT_EQ(world.GetWater().waveSpeed, 2.0f);
  EXPECT_EQ(world.GetWater().wavePitch, 50.0f);
  EXPECT_EQ(world.GetWater().animSpeed, 3);
  const RswLight& light = world.GetLight();
  EXPECT_EQ(light.longitude, 45);
  EXPECT_EQ(light.latitude, 45);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(light.diffuse[i], 1.0f);
    EXPECT_EQ(light.ambient[i], 0.3f);
  }
  // (0, 1, 0) turned 45 degrees about X, then 45 degrees about Y.
  EXPECT_NEAR(light.direction.x, 0.5f, 1e-5);
  EXPECT_NEAR(light.direction.y, std::sqrt(0.5f), 1e-5);
  EXPECT_NEAR(light.direction.z, 0.5f, 1e-5);
  EXPECT_EQ(world.GetGroundExtent()[0], -500);
  EXPECT_EQ(world.GetGroundExtent()[1], 500);
  ASSERT_EQ(world.GetModels().size(), 2u);
  for (const RswModel& m : world.GetModels()) {
    EXPECT_EQ(m.instanceName, "field.extra");
    EXPECT_EQ(m.animType, 0);
    EXPECT_EQ(m.blockType, 0);
    EXPECT_EQ(m.animSpeed, 1.0f);
  }
  EXPECT_EQ(world.GetModels()[1].modelName, "ignored too.rsm");
}

TEST_F(WorldTest, ObjectsOfEveryType) {
  RswFile f = Full();
  f.major = 1;
  f.minor = 9;
  RswObject light, odd, sound, effect;
  light.type = C3dWorldRes::kObjectLight;
  odd.type = 9;
  sound.type = C3dWorldRes::kObjectSound;
  sound.sound.name = std::string(80, 'n');
  sound.sound.waveName = "bird.wav";
  sound.sound.position = {4, 5, 6};
  sound.sound.volume = 0.75f;
  sound.sound.width = 10;
  sound.sound.height = 11;
  sound.sound.range = 99.0f;
  effect.type = C3dWorldRes::kObjectEffect;
  effect.effect.name = "smoke";
  effect.effect.id = 47;
  effect.effect.emitSpeed = 2.5f;
  effect.effect.params[3] = 0xDEADBEEF;
  // Speeds of 0 and 250 become 1; 0.5 and 100 stay.
  f.objects = {
      WorldresModel("a", 0.0f),  light, WorldresModel("b", 250.0f), odd, WorldresModel("c", 0.5f), sound, effect,
      WorldresModel("d", 100.0f)};
  ASSERT_TRUE(Parse(f));
  ASSERT_EQ(world.GetModels().size(), 4u);
  const float speeds[] = {1.0f, 1.0f, 0.5f, 100.0f};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(world.GetModels()[i].instanceName, std::string(1, static_cast<char>('a' + i)));
    EXPECT_EQ(world.GetModels()[i].animSpeed, speeds[i]);
  }
  ASSERT_EQ(world.GetSounds().size(), 1u);
  const RswSound& s = world.GetSounds()[0];
  EXPECT_EQ(s.name, std::string(79, 'n'));  // the older 188-byte record keeps 79 characters
  EXPECT_EQ(s.waveName, "bird.wav");
  EXPECT_EQ(s.position.y, 5.0f);
  EXPECT_EQ(s.volume, 0.75f);
  EXPECT_EQ(s.height, 11);
  EXPECT_EQ(s.range, 99.0f);
  EXPECT_EQ(s.cycle, 4.0f);
  ASSERT_EQ(world.GetEffects().size(), 1u);
  EXPECT_EQ(world.GetEffects()[0].name, "smoke");
  EXPECT_EQ(world.GetEffects()[0].id, 47);
  EXPECT_EQ(world.GetEffects()[0].emitSpeed, 2.5f);
  EXPECT_EQ(world.GetEffects()[0].params[3], 0xDEADBEEFu);

  // Version 2 sounds are 192 bytes with their cycle.
  f.major = 2;
  f.minor = 0;
  f.objects = {sound, WorldresModel("e", 1.0f)};
  f.objects[0].sound.cycle = 12.0f;
  ASSERT_TRUE(Parse(f));
  EXPECT_EQ(world.GetSounds()[0].cycle, 12.0f);
  EXPECT_EQ(world.GetSounds()[0].name, std::string(80, 'n'));
  EXPECT_EQ(world.GetModels()[0].instanceName, "e");
}

TEST_F(WorldTest, LoadingAgainLeavesNothingOfTheFirstLoad) {
  RswFile first = Full();
  first.objects.push_back(WorldresModel("second", 1.0f));
  kestest::WriteDataFile(dir.Path(), "one.rsw", kestest::MakeRsw(first));
  RswFile second = Full();
  second.major = 2;
  second.minor = 0;
  second.quadTree.clear();
  kestest::WriteDataFile(dir.Path(), "two.rsw", kestest::MakeRsw(second));
  ASSERT_TRUE(world.Load("one.rsw"));
  EXPECT_EQ(world.GetModels().size(), 2u);
  ASSERT_TRUE(world.Load("two.rsw"));
  EXPECT_EQ(world.GetModels().size(), 1u);
  EXPECT_EQ(world.GetQuadTree(), nullptr);
  EXPECT_FALSE(world.Load("three.rsw"));
  EXPECT_TRUE(world.GetModels().empty());
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(WorldTest, RefusedFiles) {
  struct Case {
    const char* what;
    uint8_t major, minor;
    const char* box;
  } cases[] = {
      {"2.2", 2, 2, "C3dWorldRes :: Unsupported Version"},
      {"3.0", 3, 0, "C3dWorldRes :: Unsupported Version"},
  };
  for (const Case& c : cases) {
    RswFile f = Full();
    f.major = c.major;
    f.minor = c.minor;
    EXPECT_FALSE(Parse(f)) << c.what;
    auto shown = TakeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.box);
  }
  Bytes bytes = kestest::MakeRsw(Full());
  bytes[0] = 'X';
  EXPECT_FALSE(world.Parse(bytes.data(), bytes.size()));
  auto shown = TakeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Invalid Format");
  // Cut anywhere, the file is refused quietly.
  bytes = kestest::MakeRsw(Full());
  for (size_t cut : {size_t{6}, size_t{100}, size_t{200}, bytes.size() - 1365 * 48 - 1}) {
    EXPECT_FALSE(world.Parse(bytes.data(), cut)) << cut;
  }
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
