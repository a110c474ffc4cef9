#include "resources/ezeffectres.h"

#include <gtest/gtest.h>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "resources/resourcecache.h"
#include "support/effect_writers.h"
#include "support/platform_fixture.h"

namespace {

using kestest::Bytes;
using kestest::StrFile;
using kestest::StrLayer;

CEZKeyFrame Key(int32_t frame, int32_t kind, float x) {
  CEZKeyFrame key{};
  key.frame = frame;
  key.kind = kind;
  key.pos[0] = x;
  key.color[3] = 255;
  key.texAnimKind = 3;
  key.blend[2] = 6;
  return key;
}

StrFile Effect() {
  StrFile f;
  f.headerA = 30;
  f.frameCount = 40;
  f.layers = {{{"spark", "ring.tga", "sub\\glow"}, {Key(0, 0, 320), Key(20, 1, 4)}}, {{"smoke.bmp"}, {}}};
  return f;
}

class EffectTest : public kestest::PlatformTest {
 protected:
  bool Parse(const StrFile& f) {
    m_bytes = kestest::MakeStr(f);
    return effect.Parse(m_bytes.data(), m_bytes.size());
  }
  CEZeffectRes effect;

 private:
  Bytes m_bytes;
};

TEST_F(EffectTest, LayersKeyFramesAndTextureNames) {
  ASSERT_TRUE(Parse(Effect()));
  EXPECT_EQ(effect.GetFrameCount(), 40);
  EXPECT_EQ(effect.GetHeaderValueA(), 30);
  ASSERT_EQ(effect.GetLayerCount(), 2);
  EXPECT_EQ(effect.GetTextureCount(0), 3);
  ASSERT_EQ(effect.GetKeyFrameCount(0), 2);
  CEZKeyFrame key;
  ASSERT_TRUE(effect.GetKeyFrame(0, 1, key));
  EXPECT_EQ(key.frame, 20);
  EXPECT_EQ(key.kind, 1);
  EXPECT_EQ(key.pos[0], 4.0f);
  EXPECT_EQ(key.color[3], 255.0f);
  EXPECT_EQ(key.texAnimKind, 3);
  EXPECT_EQ(key.blend[2], 6);
  // A layer without key frames plays nothing.
  EXPECT_EQ(effect.GetKeyFrameCount(1), 0);
  EXPECT_FALSE(effect.GetKeyFrame(1, 0, key));
  EXPECT_FALSE(effect.GetKeyFrame(2, 0, key));

  EXPECT_EQ(effect.GetTextureFileName(0, 0), "effect\\spark.bmp");
  EXPECT_EQ(effect.GetTextureFileName(0, 1), "effect\\ring.tga");
  EXPECT_EQ(effect.GetTextureFileName(0, 2, "fire\\"), "effect\\fire\\sub\\glow.bmp");
  EXPECT_EQ(effect.GetTextureFileName(0, 3), "");
}

TEST_F(EffectTest, TexturesAreMadeOnceAndLockedUntilTheEffectGoes) {
  ASSERT_TRUE(Parse(Effect()));
  const int defaultLocks = DefaultTexture.GetLockCount();
  CTexture* texture = effect.GetTexture(0, 0);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(effect.GetTexture(0, 0), texture);
  EXPECT_EQ(effect.GetTextureByName(1, 0, "x\\"), effect.GetTexture(1, 0));
  EXPECT_EQ(InstanceCTextureCache()->Find("effect\\spark.bmp"), texture);
  // An index past the layer's textures answers the default texture and fills no slot.
  EXPECT_EQ(effect.GetTexture(0, 3), &DefaultTexture);
  EXPECT_EQ(effect.GetTexture(5, 0), &DefaultTexture);
  EXPECT_EQ(effect.GetTexture(0, -1), &DefaultTexture);
  EXPECT_EQ(DefaultTexture.GetLockCount(), defaultLocks);
  // Locked once however often asked for, so no purge of the cache takes it while the effect lives.
  EXPECT_EQ(texture->GetLockCount(), 1);
  EXPECT_EQ(effect.GetTexture(1, 0)->GetLockCount(), 1);
  effect.Reset();
  EXPECT_EQ(texture->GetLockCount(), 0);
  EXPECT_EQ(effect.GetLayerCount(), 0);
  InstanceCTextureCache()->Clear();
}

TEST_F(EffectTest, LoadAndItsFailures) {
  kestest::WriteDataFile(dir.Path(), "texture\\effect\\burst.str", kestest::MakeStr(Effect()));
  auto* res = static_cast<CEZeffectRes*>(InstanceCResourceCache()->GetRes("burst.str"));
  ASSERT_NE(res, nullptr);
  EXPECT_EQ(res->GetTextureFileName(1, 0), "effect\\smoke.bmp");
  EXPECT_TRUE(TakeBoxes().empty());

  EXPECT_EQ(InstanceCResourceCache()->GetRes("missing.str"), nullptr);
  auto shown = TakeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Str::Cannot find File : texture\\effect\\missing.str");

  StrFile other = Effect();
  other.version = 147;
  EXPECT_FALSE(Parse(other));
  shown = TakeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "LoadAniClip: Version is incorrect");
  InstanceCResourceCache()->UnloadAll();
}

TEST_F(EffectTest, LayersAndTexturesBeyondTheSlotsAreRefused) {
  StrFile f = Effect();
  f.layers.assign(60, StrLayer{{"a"}, {Key(0, 0, 0)}});
  EXPECT_TRUE(Parse(f));
  f.layers.push_back(f.layers[0]);
  EXPECT_FALSE(Parse(f));
  f = Effect();
  f.layers[0].textures.assign(110, "t");
  EXPECT_TRUE(Parse(f));
  f.layers[0].textures.push_back("t");
  EXPECT_FALSE(Parse(f));
  EXPECT_EQ(effect.GetLayerCount(), 0);
  const Bytes complete = kestest::MakeStr(Effect());
  EXPECT_FALSE(effect.Parse(complete.data(), complete.size() - 1));
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
