// Sprite buttons drawing a frame of their sprite and action files: the first layer centred, the
// others placed from it, the head button's second layer at its corner, and the animation.
#include "ui/controls/uispritebutton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"
#include "support/sprite_writers.h"

namespace {

// Frame 0 is 4 x 2 of colour 1, frame 1 is 2 x 2 of colour 2.
kestest::Bytes SpriteFile() {
  kestest::SprFrameDesc wide{4, 2, std::vector<uint8_t>(8, 1), {}};
  kestest::SprFrameDesc small{2, 2, std::vector<uint8_t>(4, 2), {}};
  return kestest::WriteSpr(0x101, {wide, small}, {}, {{0, 0, 0}, {250, 0, 0}, {0, 0, 250}});
}

// Action 0 has two frames: the wide image with the small one 3 right and 1 down of it; then the
// small one alone. Action 1 has one frame.
kestest::Bytes ActionFile() {
  kestest::ActFileDesc desc;
  kestest::ActMotionDesc both;
  both.layers = {{10, 20, 0}, {13, 21, 1}};
  kestest::ActMotionDesc alone;
  alone.layers = {{0, 0, 1}};
  desc.actions = {{both, alone}, {alone}};
  return kestest::WriteAct(desc);
}

class SpriteButtonTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath("button.spr", "sprite\\"), SpriteFile());
    kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath("button.act", "sprite\\"), ActionFile());
  }
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    PlatformTest::TearDown();
  }
  template <class B>
  std::unique_ptr<B> Button() {
    auto button = std::make_unique<B>();
    button->Create(10, 8);
    button->SetSpriteName("button.spr");
    return button;
  }
  static uint32_t Colour(int index) {
    auto* spr = dynamic_cast<CSprRes*>(InstanceCResourceCache()->GetRes("button.spr"));
    return spr ? Argb1555ToArgb(spr->m_pal[index]) : 0;
  }
  // The rows of the surface, '.' for the colour key, '1' or '2' for the two colours.
  static std::vector<std::string> Picture(const UIWindow& w) {
    std::vector<std::string> rows;
    const CDCBitmap* s = w.GetSurface();
    for (int y = 0; y < w.GetHeight(); ++y) {
      std::string row;
      for (int x = 0; x < w.GetWidth(); ++x) {
        const uint32_t p = s->GetPixel(x, y);
        row += p == Colour(1) ? '1' : p == Colour(2) ? '2' : p == UIWindow::kColorKey ? '.' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }
  kestest::ScopedFileSystem files;
};

TEST_F(SpriteButtonTest, TheFirstLayerIsCentredAndTheNextPlacedByTheOffsetsBetweenThem) {
  auto button = Button<UISpriteButton>();
  button->OnDraw();
  const std::vector<std::string> expected = {"..........", "..........", "..........", "...1111...",
                                             "...11122..", "......22..", "..........", ".........."};
  EXPECT_EQ(Picture(*button), expected);
  EXPECT_EQ(button->m_frame, 0);  // not animated
}

TEST_F(SpriteButtonTest, AnimationWalksTheFramesAndStartsOverPastTheEnds) {
  auto button = Button<UISpriteButton>();
  button->m_animate = 1;
  button->OnDraw();
  EXPECT_EQ(button->m_frame, 1);
  button->OnDraw();  // the small frame alone, centred
  EXPECT_EQ(Picture(*button)[3], "....22....");
  EXPECT_EQ(button->m_frame, 0);
  button->m_action = 5;  // past the last action: nothing drawn, both back to 0
  button->OnDraw();
  EXPECT_EQ(Picture(*button)[3], "..........");
  EXPECT_EQ(button->m_action, 0);
  EXPECT_EQ(button->m_frame, 0);
}

TEST_F(SpriteButtonTest, TheHeadButtonDrawsOnlyTheSecondLayerAtItsCorner) {
  auto button = Button<UIHeadsprButton>();
  button->m_frame = 1;  // the head button always shows frame 0
  button->OnDraw();
  const std::vector<std::string> picture = Picture(*button);
  EXPECT_EQ(picture[0], "22........");
  EXPECT_EQ(picture[1], "22........");
  EXPECT_EQ(picture[3], "..........");
  // Missing files draw nothing.
  button->SetSpriteName("missing.spr");
  button->OnDraw();
  EXPECT_EQ(Picture(*button)[0], "..........");
}

}  // namespace
