#include "3dlib/videocache.h"

#include <gtest/gtest.h>

#include <string>

#include "3dlib/texture.h"
#include "platform/log.h"
#include "support/gfx_fixture.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"
#include "support/test_videos.h"

namespace {

class VideoCacheTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    kestest::WriteDataFile(dir.Path(), "video\\clip.bik", kestest::TestVideo("clip.avi"));
  }
  CVideoCache cache;
};

TEST_F(VideoCacheTest, OneEntryAndOneOpenPerName) {
  CVideoEntry* clip = cache.Acquire("clip.bik");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frameWidth, 64);
  EXPECT_EQ(clip->frameHeight, 48);
  EXPECT_EQ(clip->player.GetState(), CBinkPlayer::kPlaying);
  EXPECT_EQ(cache.Acquire("clip.bik"), clip);
  EXPECT_EQ(cache.GetCount(), 1u);
  EXPECT_EQ(cache.Acquire(""), nullptr);
  EXPECT_EQ(cache.Acquire(nullptr), nullptr);
  {
    plat::LogCapture log;
    kestest::WriteDataFile(dir.Path(), "video\\next.bk2", kestest::BinkTwoHeader());
    EXPECT_EQ(cache.Acquire("next.bk2"), nullptr);
    EXPECT_EQ(cache.Acquire("next.bk2"), nullptr);  // not read again
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  EXPECT_EQ(cache.GetCount(), 1u);
  cache.Clear();
  EXPECT_EQ(cache.GetCount(), 0u);
}

TEST_F(VideoCacheTest, PlacesWithTheSameXAndYAreOne) {
  CVideoEntry* clip = cache.Acquire("clip.bik");
  ASSERT_NE(clip, nullptr);
  const float a[3] = {10, 20, 30}, b[3] = {10, 20, 99}, c[3] = {11, 20, 30};
  AddVideoTexturePosition(clip, a);
  AddVideoTexturePosition(clip, b);
  AddVideoTexturePosition(clip, c);
  AddVideoTexturePosition(nullptr, a);
  ASSERT_EQ(clip->positions.size(), 2u);
  EXPECT_EQ(clip->positions[0].z, 30.0f);
}

struct VolumeCase {
  float distance;  // along x from the only place
  int expected;
};

TEST_F(VideoCacheTest, TheVolumeFallsWithTheDistanceToTheNearestPlace) {
  CVideoEntry entry;
  entry.positions = {{0, 0, 0}};
  const int v = 100;
  const VolumeCase cases[] = {
      {0, v << 8},
      {100, static_cast<int>(static_cast<float>(v) / 150.0f * 50.0f) << 8},
      {149, static_cast<int>(static_cast<float>(v) / 150.0f * 1.0f) << 8},
      {150, 0},
      {400, 0},
  };
  for (const VolumeCase& c : cases) {
    EXPECT_EQ(CVideoCache::VolumeAt(entry, {c.distance, 0, 0}, v), c.expected) << c.distance;
  }
  // The nearest of two places; none at all is as far as the farthest place.
  entry.positions.push_back({0, 0, 200});
  EXPECT_EQ(CVideoCache::VolumeAt(entry, {0, 0, 110}, v), CVideoCache::VolumeAt(entry, {90, 0, 0}, v));
  entry.positions.clear();
  EXPECT_EQ(CVideoCache::VolumeAt(entry, {0, 0, 0}, v), 0);
  // In three dimensions: 60, 80 is 100 away.
  entry.positions = {{0, 0, 0}};
  EXPECT_EQ(CVideoCache::VolumeAt(entry, {0, 60, 80}, v), CVideoCache::VolumeAt(entry, {100, 0, 0}, v));
}

TEST_F(VideoCacheTest, UpdateCopiesNewFramesAndSetsTheVolume) {
  kestest::RecordingGraphics graphics(640, 480, false);
  CTexture texture(64, 48, kTextureA8R8G8B8);
  texture.GetSurface()->WritePixel(0, 0, 0, 0);
  int looked = 0;
  cache.SetTextureLookup([&](const std::string& name) {
    ++looked;
    return name == "clip.bik" ? &texture : nullptr;
  });
  CVideoEntry* clip = cache.Acquire("clip.bik");
  ASSERT_NE(clip, nullptr);
  const float place[3] = {0, 0, 0};
  AddVideoTexturePosition(clip, place);
  const CVec3 near{100, 0, 0}, far{200, 0, 0};
  cache.Update(&near, 90);
  EXPECT_EQ(looked, 1);
  EXPECT_EQ(texture.GetSurface()->ReadPixel(0, 0, 0) >> 24, 0xFFu);
  EXPECT_EQ(clip->player.GetVolume(), static_cast<int>(90.0f / 150.0f * 50.0f) << 8);
  cache.Update(&far, 90);  // no new frame yet, and silent out of hearing
  EXPECT_EQ(looked, 1);
  EXPECT_EQ(clip->player.GetVolume(), 0);
  clock.Advance(100);
  cache.Update(nullptr, 90);  // no player: the volume stays
  EXPECT_EQ(looked, 2);
  EXPECT_EQ(clip->player.GetVolume(), 0);
}

}  // namespace
