// The tip box shows the tip it is asked for, through the tip box manager's selection.
#include "windows/character/uitipboxwnd.h"

#include <gtest/gtest.h>

#include "3dlib/dc.h"
#include "core/shell/messagenumbers.h"
#include "data/tipboxmgr.h"
#include "support/ui_bitmaps.h"
#include "support/ui_harness.h"

namespace {

class TipboxWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ownManager = !InstanceCTipBoxMgr();
    if (ownManager) CSingleton<CTipBoxMgr>::CreateInstance();
  }
  void TearDown() override {
    Manager().CloseWindowById(UITipboxWnd::kWindowId);
    if (ownManager) CSingleton<CTipBoxMgr>::DestroyInstance();
    UiHarness::TearDown();
  }
  bool ownManager = false;
};

TEST_F(TipboxWindow, ShowTipSelectsTheTipAndShowsIt) {
  auto* box = dynamic_cast<UITipboxWnd*>(Manager().CreateWindowById(UITipboxWnd::kWindowId));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ShownTip(), -1);
  for (int32_t tip : {4, 0, 31}) {
    box->ShowTip(tip);
    EXPECT_EQ(InstanceCTipBoxMgr()->GetSelectedTip(), tip);
    EXPECT_EQ(box->ShownTip(), tip);
  }
}

TEST_F(TipboxWindow, ALinkTakesTheOpenBoxAndItsCloseButtonClosesIt) {
  ASSERT_TRUE(ShowTipInTipbox(7));
  UIWindow* open = Manager().FindWindowById(UITipboxWnd::kWindowId);
  ASSERT_TRUE(ShowTipInTipbox(9));
  auto* box = dynamic_cast<UITipboxWnd*>(Manager().FindWindowById(UITipboxWnd::kWindowId));
  ASSERT_EQ(box, open) << "one tip box";
  EXPECT_EQ(box->ShownTip(), 9);
  box->HandleMessage(nullptr, kWndMsgCommand, UITipboxWnd::kCloseButtonId, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(UITipboxWnd::kWindowId), nullptr);
}

TEST_F(TipboxWindow, ItDrawsItsBoxWhereItTakesThePointer) {
  kestest::ScopedUiBitmaps bitmaps(dir.Path());
  bitmaps.AddColorChip();
  UIWindow* box = Manager().CreateWindowById(UITipboxWnd::kWindowId);
  ASSERT_NE(box, nullptr);
  box->ClearDC(UIWindow::kColorKey);
  box->OnDraw();
  // An open box over the map is seen: its body is filled, not left see-through.
  const int x = box->GetWidth() / 2, y = box->GetHeight() / 2;
  EXPECT_EQ(box->GetSurface()->GetPixel(x, y) & 0xFFFFFF, kestest::ScopedUiBitmaps::ChipRgb(2, 2));
  int gx = 0, gy = 0;
  box->GetGlobalPos(gx, gy);
  EXPECT_EQ(Manager().HitTest(gx + x, gy + y), box);
}

}  // namespace
