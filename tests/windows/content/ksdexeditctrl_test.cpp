// The mail body's field: the mail system's five-pixel bar at the right edge (in the field's own
// coordinates) in place of the house bar, kept there when the field is resized, and ranging over
// the hidden lines.
#include "windows/content/ksdexeditctrl.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ui_harness.h"

namespace {

class KsdexBodyField : public kestest::UiHarness {
 protected:
  UIKsdexEditCtrl3* AddField(int width, int height) {
    auto* form = AddWindow("form", 100, 100, 400, 300);
    auto* edit = new UIKsdexEditCtrl3();
    edit->Create(width, height);
    edit->Move(10, 10);
    form->AddChild(edit);
    return edit;
  }
  static int BarsOf(const UIWindow& w) {
    int bars = 0;
    for (const UIWindow* child : w.GetChildren()) bars += dynamic_cast<const UIScrollBar*>(child) ? 1 : 0;
    return bars;
  }
};

TEST_F(KsdexBodyField, HasOneThinBarAtItsRightEdgeThatFollowsAResize) {
  UIKsdexEditCtrl3* edit = AddField(267, 192);
  auto* bar = dynamic_cast<UIKsdexScrollBar*>(edit->GetScrollBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(BarsOf(*edit), 1);
  EXPECT_EQ(bar->GetX(), 267 - UIKsdexScrollBar::kSize);
  EXPECT_EQ(bar->GetWidth(), UIKsdexScrollBar::kSize);
  EXPECT_EQ(bar->GetHeight(), 192);
  EXPECT_EQ(bar->GetArrowLength(), UIKsdexScrollBar::kSize);
  edit->Resize(200, 100);
  EXPECT_EQ(bar->GetX(), 200 - UIKsdexScrollBar::kSize);
  EXPECT_EQ(bar->GetHeight(), 100);
}

TEST_F(KsdexBodyField, TheBarRangesOverTheHiddenLinesAndDraws) {
  UIKsdexEditCtrl3* edit = AddField(267, 42);  // three lines in view
  std::string text = "x";
  for (int i = 1; i < 8; ++i) text += "\r\nx";
  edit->SetText(text.c_str());
  edit->OnDraw();
  EXPECT_TRUE(edit->IsScrollBarShown());
  EXPECT_EQ(edit->GetScrollBar()->GetRange(), 8 - 3);
  edit->GetScrollBar()->OnDraw();  // over the range, with the folder's arrows missing
  edit->SetText("x");
  edit->OnDraw();
  EXPECT_FALSE(edit->IsScrollBarShown());
  EXPECT_EQ(edit->GetScrollBar()->GetRange(), 0);
}

}  // namespace
