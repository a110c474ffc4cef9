// The table panels: black all over, or a colour inside a transparent one-pixel edge.
#include "ui/controls/tablebox.h"

#include <gtest/gtest.h>

#include "3dlib/dc.h"
#include "support/ui_harness.h"

namespace {

class TableBoxTest : public kestest::UiHarness {};

TEST_F(TableBoxTest, PanelsFillTheirSurfaces) {
  TableBox box;
  box.Create(6, 5);
  box.m_color = 0x123456;
  box.OnDraw();
  UITableBox black;
  black.Create(3, 3);
  black.OnDraw();
  ASSERT_NE(box.GetSurface(), nullptr);
  ASSERT_NE(black.GetSurface(), nullptr);
  EXPECT_EQ(box.GetSurface()->GetPixel(0, 0), UIWindow::kColorKey);
  EXPECT_EQ(box.GetSurface()->GetPixel(5, 4), UIWindow::kColorKey);
  EXPECT_NE(box.GetSurface()->GetPixel(1, 1), UIWindow::kColorKey);
  EXPECT_EQ(box.GetSurface()->GetPixel(1, 1), box.GetSurface()->GetPixel(4, 3));
  EXPECT_NE(box.GetSurface()->GetPixel(5, 3), box.GetSurface()->GetPixel(4, 3));
  EXPECT_EQ(black.GetSurface()->GetPixel(1, 1), black.GetSurface()->GetPixel(2, 2));
  EXPECT_NE(black.GetSurface()->GetPixel(1, 1), UIWindow::kColorKey);
}

}  // namespace
