// The parts windows of every family build alike: a picture button of up to four looks or with a tool
// tip, a vertical scroll bar and a resize grip, each placed and added to its parent.
#include "ui/windowparts.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ui_bitmaps.h"
#include "support/ui_harness.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"

namespace {

class WindowParts : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    parent = AddWindow("parent", 100, 100, 300, 200);
  }
  kestest::FakeWindow* parent = nullptr;
};

TEST_F(WindowParts, ALookButtonKeepsEachLookAndTakesTheLargestSize) {
  kestest::ScopedUiBitmaps bitmaps(dir.Path());
  bitmaps.Add("look_n.bmp", 20, 10, 0x102030);
  bitmaps.Add("look_h.bmp", 24, 8, 0x102030);
  bitmaps.Add("look_p.bmp", 20, 12, 0x102030);
  bitmaps.Add("look_d.bmp", 30, 9, 0x102030);
  const std::string looks[] = {UIFolderPath("look_n.bmp"), UIFolderPath("look_h.bmp"), UIFolderPath("look_p.bmp"),
                               UIFolderPath("look_d.bmp")};
  UIBitmapButton* button = wndparts::AddLookButton(parent, new UIBitmapButton(), 77, 5, 6, looks);
  for (int look = 0; look < 4; ++look) EXPECT_EQ(button->m_bitmapNames[look], looks[look]) << look;
  EXPECT_EQ(button->GetWidth(), 30);
  EXPECT_EQ(button->GetHeight(), 12);
  EXPECT_EQ(button->GetX(), 5);
  EXPECT_EQ(button->GetY(), 6);
  EXPECT_EQ(button->GetId(), 77);
  EXPECT_EQ(button->GetParent(), parent);
}

TEST_F(WindowParts, ALookWithoutAPictureIsNoLook) {
  kestest::ScopedUiBitmaps bitmaps(dir.Path());
  bitmaps.Add("only_n.bmp", 14, 7, 0x102030);
  const std::string looks[] = {UIFolderPath("only_n.bmp"), UIFolderPath("missing.bmp"), "", ""};
  UIBitmapButton* button = wndparts::AddLookButton(parent, new UIBitmapButton(), 3, 0, 0, looks);
  EXPECT_EQ(button->m_bitmapNames[0], looks[0]);
  for (int look = 1; look < 4; ++look) EXPECT_TRUE(button->m_bitmapNames[look].empty()) << look;
  EXPECT_EQ(button->GetWidth(), 14);
  EXPECT_EQ(button->GetHeight(), 7);
}

TEST_F(WindowParts, AVerticalBarStandsWhereAskedAndBelongsToItsParent) {
  UIScrollBar* bar = wndparts::AddVerticalBar(parent, 280, 17, 150);
  EXPECT_EQ(bar->GetOrientation(), UIScrollBar::kVertical);
  EXPECT_EQ(bar->GetX(), 280);
  EXPECT_EQ(bar->GetY(), 17);
  EXPECT_EQ(bar->GetLength(), 150);
  EXPECT_EQ(bar->GetParent(), parent);
}

TEST_F(WindowParts, ATipButtonTakesItsPictureSizeAndKeepsItsTip) {
  kestest::ScopedUiBitmaps bitmaps(dir.Path());
  bitmaps.Add("tip_n.bmp", 18, 9, 0x102030);
  UIBitmapButton* button = wndparts::AddTipButton(parent, 41, 7, 8, UIFolderPath("tip_n.bmp"),
                                                  UIFolderPath("tip_n.bmp"), UIFolderPath("tip_n.bmp"), "Alt+Q");
  EXPECT_EQ(button->GetWidth(), 18);
  EXPECT_EQ(button->GetHeight(), 9);
  EXPECT_EQ(button->GetX(), 7);
  EXPECT_EQ(button->GetY(), 8);
  EXPECT_EQ(button->GetId(), 41);
  EXPECT_EQ(button->m_toolTip, "Alt+Q");
  EXPECT_EQ(button->GetParent(), parent);
  UIBitmapButton* silent = wndparts::AddTipButton(parent, 42, 0, 0, "", "", "", nullptr);
  EXPECT_TRUE(silent->m_toolTip.empty());
}

TEST_F(WindowParts, AResizeGripIsSizedByTheSkinPictureAndResizesFromItsEdge) {
  kestest::ScopedUiBitmaps bitmaps(dir.Path());
  bitmaps.Add("btn_resize.bmp", 11, 13, 0x102030);
  UIResizer* grip = wndparts::AddResizeGrip(parent, 16, UIResizer::kEdgeBottomRight, 285, 185);
  EXPECT_EQ(grip->m_bitmapName, UIFolderPath("btn_resize.bmp"));
  EXPECT_EQ(grip->GetWidth(), 11);
  EXPECT_EQ(grip->GetHeight(), 13);
  EXPECT_EQ(grip->GetX(), 285);
  EXPECT_EQ(grip->GetY(), 185);
  EXPECT_EQ(grip->m_edge, UIResizer::kEdgeBottomRight);
  EXPECT_EQ(grip->m_lineColor, UIWindow::kColorKey);
  EXPECT_EQ(grip->m_backColor, UIWindow::kColorKey);
  EXPECT_EQ(grip->GetParent(), parent);
}

TEST_F(WindowParts, AResizeGripWithoutItsPictureIsZeroByZero) {
  UIResizer* grip = wndparts::AddResizeGrip(parent, 16, UIResizer::kEdgeBottom, 10, 20);
  EXPECT_EQ(grip->GetWidth(), 0);
  EXPECT_EQ(grip->GetHeight(), 0);
  EXPECT_EQ(grip->m_edge, UIResizer::kEdgeBottom);
}

}  // namespace
