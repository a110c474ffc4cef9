// The video window: the letterbox of the picture, the skip button's place, opening once, the
// volume, pausing, and the three ways it closes (the last frame, the skip button, a confirmed Esc).
#include "windows/content/videownd.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "core/shell/messagenumbers.h"
#include "support/image_writers.h"
#include "support/test_videos.h"
#include "support/ui_harness.h"
#include "ui/uiwindowmgr.h"

namespace {

struct LetterboxCase {
  int windowWidth, windowHeight, videoWidth, videoHeight;
  int y, height;
};

TEST(VideoLetterbox, TheWholeWidthAtTheVideosShapeCentred) {
  const LetterboxCase cases[] = {
      {1024, 768, 640, 480, 0, 768}, {1024, 768, 1280, 544, 166, 435}, {800, 600, 64, 48, 0, 600},
      {800, 600, 48, 64, 0, 600},    {1024, 768, 1920, 1080, 96, 576}, {1024, 768, 0, 0, 0, 768},
  };
  for (const LetterboxCase& c : cases) {
    const UIVideoWnd::Letterbox box = UIVideoWnd::Fit(c.windowWidth, c.windowHeight, c.videoWidth, c.videoHeight);
    EXPECT_EQ(box.y, c.y) << c.videoWidth << "x" << c.videoHeight;
    EXPECT_EQ(box.height, c.height) << c.videoWidth << "x" << c.videoHeight;
  }
}

class VideoWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    kestest::WriteDataFile(dir.Path(), "video\\clip.bik", kestest::TestVideo("clip.avi"));
  }
  UIVideoWnd* Open() {
    auto* w = dynamic_cast<UIVideoWnd*>(Manager().CreateWindowById(UIVideoWnd::kWindowId));
    if (w) w->HandleMessage(nullptr, UIVideoWnd::kMsgOpen, reinterpret_cast<intptr_t>("video\\clip.bik"), 0, 0, 0);
    return w;
  }
  bool IsOpen() { return Manager().FindWindowById(UIVideoWnd::kWindowId) != nullptr; }
};

TEST_F(VideoWindow, CoversTheScreenWithTheSkipButtonAboveTheCorner) {
  UIVideoWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetWidth(), kScreenWidth);
  EXPECT_EQ(w->GetHeight(), kScreenHeight);
  ASSERT_NE(w->GetSkipButton(), nullptr);
  EXPECT_EQ(w->GetSkipButton()->GetX(), kScreenWidth - 127 - 33);
  EXPECT_EQ(w->GetSkipButton()->GetY(), kScreenHeight - 43 - 110);
  EXPECT_EQ(w->GetSkipButton()->GetWidth(), 127);
  EXPECT_EQ(w->GetSkipButton()->GetHeight(), 43);
  EXPECT_TRUE(w->IsFrameWindow());
}

TEST_F(VideoWindow, DrawsBlackAndThePictureLetterboxed) {
  UIVideoWnd* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->GetPlayer().GetState(), CBinkPlayer::kPlaying);
  w->OnProcess();
  w->OnDraw();
  ASSERT_EQ(w->GetDrawQueue().size(), 2u);
  const RenderPoly* black = w->GetDrawQueue()[0];
  EXPECT_EQ(black->texture, nullptr);
  EXPECT_EQ(black->vertices[0].diffuse, 0xFF000000u);
  const RenderPoly* picture = w->GetDrawQueue()[1];
  EXPECT_EQ(picture->texture, w->GetVideoTexture());
  // 64 x 48 in 800 x 600 is the same shape: the whole window.
  EXPECT_FLOAT_EQ(picture->vertices[0].y, 0);
  EXPECT_FLOAT_EQ(picture->vertices[3].x, kScreenWidth);
  EXPECT_FLOAT_EQ(picture->vertices[3].y, kScreenHeight);
  // The frame reached the texture.
  EXPECT_EQ(w->GetVideoTexture()->GetSurface()->ReadPixel(0, 0, 0) >> 24, 0xFFu);
}

TEST_F(VideoWindow, OpensOnceAndActsOnNoVideoBeforeIt) {
  auto* w = dynamic_cast<UIVideoWnd*>(Manager().CreateWindowById(UIVideoWnd::kWindowId));
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, UIVideoWnd::kMsgPause, 0, 0, 0, 0);
  w->HandleMessage(nullptr, UIVideoWnd::kMsgVolume, 100, 1, 0, 0);
  EXPECT_FALSE(w->GetPlayer().IsPaused());
  EXPECT_EQ(w->GetPlayer().GetState(), CBinkPlayer::kNeverOpened);
  w->HandleMessage(nullptr, UIVideoWnd::kMsgOpen, reinterpret_cast<intptr_t>("video\\gone.bik"), 0, 0, 0);
  EXPECT_EQ(w->GetVideoTexture(), nullptr);  // stays black with its button
  w->OnDraw();
  EXPECT_EQ(w->GetDrawQueue().size(), 1u);
  w->HandleMessage(nullptr, UIVideoWnd::kMsgOpen, reinterpret_cast<intptr_t>("video\\clip.bik"), 0, 0, 0);
  const CTexture* texture = w->GetVideoTexture();
  ASSERT_NE(texture, nullptr);
  w->HandleMessage(nullptr, UIVideoWnd::kMsgOpen, reinterpret_cast<intptr_t>("video\\clip.bik"), 0, 0, 0);
  EXPECT_EQ(w->GetVideoTexture(), texture);
  w->HandleMessage(nullptr, UIVideoWnd::kMsgVolume, 100, 1, 0, 0);
  EXPECT_EQ(w->GetPlayer().GetVolume(), 25600);
  w->HandleMessage(nullptr, UIVideoWnd::kMsgPause, 0, 0, 0, 0);
  EXPECT_TRUE(w->GetPlayer().IsPaused());
  w->HandleMessage(nullptr, UIVideoWnd::kMsgPause, 0, 0, 0, 0);
  EXPECT_FALSE(w->GetPlayer().IsPaused());
}

TEST_F(VideoWindow, ClosesAfterTheLastFrame) {
  ASSERT_NE(Open(), nullptr);
  int frames = 0;
  while (IsOpen() && frames < 200) {
    Frame();
    ++frames;
  }
  EXPECT_FALSE(IsOpen());
  // Eight frames a tenth of a second apart, then the end: about 0.8 s of 20 ms frames.
  EXPECT_GE(frames * static_cast<int>(kFrameMs), 700);
  EXPECT_LE(frames * static_cast<int>(kFrameMs), 1000);
}

TEST_F(VideoWindow, TheSkipButtonAndAConfirmedEscClose) {
  UIVideoWnd* w = Open();
  ASSERT_NE(w, nullptr);
  // Esc asks; not confirmed (no frame runs here to answer the box: it ends as not confirmed), the
  // video plays on.
  w->HandleMessage(nullptr, kWndMsgEnter, 27, 0, 0, 0);
  Frame();
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(w->GetPlayer().GetState(), CBinkPlayer::kPlaying);
  w->OnStopAnswer(kBtnCancel);
  Frame();
  ASSERT_TRUE(IsOpen());
  w->OnStopAnswer(kBtnYes);
  Frame();
  EXPECT_FALSE(IsOpen());
  w = Open();
  ASSERT_NE(w, nullptr);
  w->HandleMessage(w->GetSkipButton(), kWndMsgCommand, UISkipButton::kId, 0, 0, 0);
  Frame();
  EXPECT_FALSE(IsOpen());
}

}  // namespace
