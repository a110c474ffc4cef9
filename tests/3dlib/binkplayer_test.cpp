#include "3dlib/binkplayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/texture.h"
#include "platform/log.h"
#include "support/gfx_fixture.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"
#include "support/test_videos.h"

namespace {

class BinkPlayerTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    kestest::WriteDataFile(dir.Path(), "video\\clip.bik", kestest::TestVideo("clip.avi"));
  }
  // Advances through the frames a tenth of a second apart until the player has no new one; the
  // frames it showed.
  int PlayThrough(CBinkPlayer& player, int limit) {
    int shown = 0;
    for (int i = 0; i < limit && player.GetState() == CBinkPlayer::kPlaying; ++i) {
      if (player.Advance()) ++shown;
      clock.Advance(100);
    }
    return shown;
  }
};

TEST_F(BinkPlayerTest, PlayedOnceItShowsEveryFrameThenEnds) {
  CBinkPlayer player;
  EXPECT_EQ(player.GetState(), CBinkPlayer::kNeverOpened);
  EXPECT_FALSE(player.Advance());
  ASSERT_TRUE(player.Open("video\\clip.bik", CBinkPlayer::kPlayOnce, true));
  EXPECT_EQ(player.GetWidth(), 64);
  EXPECT_EQ(player.GetHeight(), 48);
  EXPECT_EQ(PlayThrough(player, 20), 8);
  EXPECT_EQ(player.GetState(), CBinkPlayer::kEnded);
  EXPECT_FALSE(player.Advance());
}

TEST_F(BinkPlayerTest, ALoopingVideoStartsOverAtItsFirstFrame) {
  kestest::RecordingGraphics graphics(640, 480, false);
  CTexture first(64, 48, kTextureA8R8G8B8), again(64, 48, kTextureA8R8G8B8);
  CBinkPlayer player;
  ASSERT_TRUE(player.Open("video\\clip.bik", CBinkPlayer::kLoop, true));
  ASSERT_TRUE(player.Advance());
  ASSERT_TRUE(player.CopyToTexture(&first));
  EXPECT_EQ(PlayThrough(player, 8), 7);
  // The ninth step is the first frame again.
  ASSERT_TRUE(player.Advance());
  EXPECT_EQ(player.GetState(), CBinkPlayer::kPlaying);
  EXPECT_EQ(player.GetFrameNumber(), 1);
  ASSERT_TRUE(player.CopyToTexture(&again));
  for (uint32_t y = 0; y < 48; y += 7) {
    for (uint32_t x = 0; x < 64; x += 5) {
      ASSERT_EQ(again.GetSurface()->ReadPixel(0, x, y), first.GetSurface()->ReadPixel(0, x, y)) << x << " " << y;
    }
  }
  EXPECT_EQ(first.GetSurface()->ReadPixel(0, 0, 0) >> 24, 0xFFu);
  EXPECT_FALSE(player.CopyToTexture(nullptr));
}

TEST_F(BinkPlayerTest, LateFramesAreSkippedAndAFrameWaitsForItsTime) {
  CBinkPlayer player;
  ASSERT_TRUE(player.Open("video\\clip.bik", CBinkPlayer::kPlayOnce, true));
  ASSERT_TRUE(player.Advance());  // frame 0 at once
  clock.Advance(50);
  EXPECT_FALSE(player.Advance());  // frame 1 is due at 100
  clock.Advance(300);              // 350: frames 1 and 2 are late, 3 is the one to show
  ASSERT_TRUE(player.Advance());
  EXPECT_EQ(player.GetFrameNumber(), 4);
  EXPECT_EQ(player.GetSkippedFrames(), 2);
  EXPECT_FALSE(player.Advance());
}

TEST_F(BinkPlayerTest, APauseHoldsTheVideosTime) {
  CBinkPlayer player;
  ASSERT_TRUE(player.Open("video\\clip.bik", CBinkPlayer::kPlayOnce, true));
  ASSERT_TRUE(player.Advance());
  player.SetPaused(true);
  clock.Advance(5000);
  EXPECT_FALSE(player.Advance());
  player.SetPaused(false);
  EXPECT_FALSE(player.Advance());  // still 0 ms into the video's own time
  clock.Advance(100);
  ASSERT_TRUE(player.Advance());
  EXPECT_EQ(player.GetFrameNumber(), 2);
  EXPECT_EQ(player.GetSkippedFrames(), 0);
}

TEST_F(BinkPlayerTest, RefusedFilesOpenNothingAndSayWhyOnce) {
  kestest::WriteDataFile(dir.Path(), "video\\next.bk2", kestest::BinkTwoHeader());
  kestest::WriteDataFile(dir.Path(), "video\\clip.mp4", kestest::TestVideo("clip.mp4"));
  kestest::WriteDataFile(dir.Path(), "video\\empty.bik", {});
  struct Case {
    const char* name;
    bool logged;
  };
  const Case cases[] = {
      {"video\\next.bk2", true},   {"video\\clip.mp4", true},      {"video\\gone.bik", false},
      {"video\\empty.bik", false}, {"..\\video\\clip.bik", false}, {"", false},
  };
  for (const Case& c : cases) {
    plat::LogCapture log;
    CBinkPlayer player;
    EXPECT_FALSE(player.Open(c.name, CBinkPlayer::kLoop, true)) << c.name;
    EXPECT_EQ(player.GetState(), CBinkPlayer::kNeverOpened) << c.name;
    EXPECT_FALSE(player.Advance());
    EXPECT_EQ(log.Contains("does not play"), c.logged) << c.name;
  }
}

TEST_F(BinkPlayerTest, OpeningAgainClosesTheFirstVideo) {
  CBinkPlayer player;
  ASSERT_TRUE(player.Open("video\\clip.bik", CBinkPlayer::kPlayOnce, true));
  EXPECT_EQ(PlayThrough(player, 3), 3);
  ASSERT_TRUE(player.Open("video\\clip.bik", CBinkPlayer::kPlayOnce, true));
  EXPECT_EQ(player.GetFrameNumber(), 0);
  EXPECT_EQ(PlayThrough(player, 20), 8);
  player.SetVolume(100 * 256);
  EXPECT_EQ(player.GetVolume(), 25600);
  player.SetVolume(-5);
  EXPECT_EQ(player.GetVolume(), 0);
}

}  // namespace
