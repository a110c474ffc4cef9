// The framed windows' skin: title bar, system buttons, body, button bar and system box drawn from
// solid test bitmaps into the window's surface, read back pixel by pixel; the skinned child controls.
#include <gtest/gtest.h>

#include <string>

#include "3dlib/dc.h"
#include "support/ui_bitmaps.h"
#include "support/ui_harness.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/uibutton.h"
#include "ui/uiframewnd.h"
#include "ui/uipath.h"

namespace {

using kestest::FakeFrameWindow;

// A framed window that counts the messages that reach it.
struct Taker : FakeFrameWindow {
  using FakeFrameWindow::FakeFrameWindow;
  int64_t HandleMessage(UIWindow* s, int m, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    ++messages;
    return FakeFrameWindow::HandleMessage(s, m, a1, a2, a3, a4);
  }
  int messages = 0;
};

constexpr uint32_t kSkinKey = 0xFF00FF;
constexpr uint32_t kLeft = 0x112233, kMiddle = 0x445566, kRight = 0x778899, kIcon = 0x0A0B0C;

class FrameSkin : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    bitmaps = std::make_unique<kestest::ScopedUiBitmaps>(dir.Path());
    frame = AddWindow<kestest::FakeFrameWindow>("frame", 100, 100, 280, 120);
    frame->ClearDC(UIWindow::kColorKey);
  }
  void TearDown() override {
    bitmaps.reset();
    UiHarness::TearDown();
  }
  uint32_t At(int x, int y) const { return frame->GetSurface()->GetPixel(x, y) & 0xFFFFFF; }
  // The columns of a row in a colour.
  int CountInRow(int y, uint32_t rgb, int from = 0, int to = -1) const {
    if (to < 0) to = frame->GetWidth();
    int n = 0;
    for (int x = from; x < to; ++x) n += At(x, y) == rgb ? 1 : 0;
    return n;
  }
  std::unique_ptr<kestest::ScopedUiBitmaps> bitmaps;
  kestest::FakeFrameWindow* frame = nullptr;
};

TEST_F(FrameSkin, TitleBarTilesItsMiddleAndShadowsTheCaption) {
  bitmaps->Add("basic_interface\\titlebar_left.bmp", 10, 17, kLeft);
  bitmaps->Add("basic_interface\\titlebar_mid.bmp", 7, 17, kMiddle);
  bitmaps->Add("basic_interface\\titlebar_right.bmp", 10, 17, kRight);
  bitmaps->Add("basic_interface\\sys_base_off.bmp", 5, 5, kIcon);
  EXPECT_EQ(frame->DrawTitleBar(false, nullptr, 100), 17);
  // 12 middle copies from x 10, drawn after the right cap: the last one, at 87, covers its start.
  EXPECT_EQ(CountInRow(0, kLeft), 10);
  EXPECT_EQ(CountInRow(0, kMiddle), 12 * 7);
  EXPECT_EQ(CountInRow(0, kRight), 6);
  EXPECT_EQ(At(93, 0), kMiddle);  // the twelfth copy covers 87..93, over the right cap
  EXPECT_EQ(At(94, 0), kRight);
  EXPECT_EQ(At(100, 0), kSkinKey);
  EXPECT_EQ(At(4, 4), kLeft);  // no base icon asked for

  frame->ClearDC(UIWindow::kColorKey);
  frame->DrawTitleBar(true, "A", 100);
  EXPECT_EQ(At(4, 4), kIcon);
  // The caption's black copy at (18, 17 - 14) lies one pixel up and left of the white one, which
  // shows only along its right and bottom.
  EXPECT_EQ(At(18, 6), 0x000000u);
  EXPECT_EQ(At(23, 7), 0xFFFFFFu);
  EXPECT_EQ(At(17, 6), kMiddle);
}

TEST_F(FrameSkin, TitleBarWithoutBitmapsDrawsOnlyTheCaptionAndAnswersZero) {
  EXPECT_EQ(frame->DrawTitleBar(false, "A", 0), 0);
  EXPECT_EQ(CountInRow(3, kSkinKey), frame->GetWidth());
}

struct ButtonCase {
  const char* what;
  int width;
  int x;
  int id;
};

class SystemButtons : public FrameSkin, public testing::WithParamInterface<ButtonCase> {};

TEST_P(SystemButtons, StandAtTheTopRightOfTheGivenOrOwnWidth) {
  bitmaps->Add("basic_interface\\sys_close_off.bmp", 11, 11, kLeft);
  bitmaps->Add("basic_interface\\sys_mini_off.bmp", 11, 11, kLeft);
  const ButtonCase& c = GetParam();
  UIBitmapButton* button = std::string(c.what) == "close" ? frame->AddCloseButton("Close", c.width)
                                                          : frame->AddMinimizeButton("Minimize", c.width);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetX(), c.x);
  EXPECT_EQ(button->GetY(), 3);
  EXPECT_EQ(button->GetId(), c.id);
  EXPECT_EQ(button->GetWidth(), 11);
  EXPECT_EQ(button->GetParent(), frame);
}

INSTANTIATE_TEST_SUITE_P(Places, SystemButtons,
                         testing::Values(ButtonCase{"close", 0, 266, 184}, ButtonCase{"minimize", 0, 252, 185},
                                         ButtonCase{"close", 200, 186, 184}, ButtonCase{"minimize", 200, 172, 185}));

TEST_F(FrameSkin, SkinButtonsTakeTheirStateBitmapsAndANullNameMakesNone) {
  bitmaps->Add("btn_x_out.bmp", 20, 10, kLeft);
  bitmaps->Add("btn_x_over.bmp", 22, 9, kLeft);
  bitmaps->Add("btn_x_press.bmp", 21, 12, kLeft);
  EXPECT_EQ(frame->AddSkinButton(7, 5, 6, nullptr, "tip"), nullptr);
  EXPECT_EQ(frame->AddNumberedSkinButton(7, 5, 6, nullptr, "tip", true), nullptr);
  UIBitmapButton* button = frame->AddSkinButton(7, 5, 6, "btn_x", "tip");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetWidth(), 22);  // the largest of the three
  EXPECT_EQ(button->GetHeight(), 12);
  EXPECT_EQ(button->GetX(), 5);
  EXPECT_EQ(button->GetId(), 7);
  EXPECT_EQ(button->m_toolTip, "tip");
  bitmaps->Add("num_2.bmp", 30, 14, kLeft);
  UIBitmapButton* numbered = frame->AddNumberedSkinButton(8, 0, 0, "num", nullptr, true);
  EXPECT_EQ(numbered->GetWidth(), 30);
  EXPECT_EQ(frame->GetChildren().size(), 2u);
}

TEST_F(FrameSkin, CheckBoxIsCheckedBeforeItIsAttachedSoTheWindowHearsNothing) {
  auto* taker = AddWindow<Taker>("taker", 0, 0, 200, 100);
  UICheckBox* box = taker->AddCheckBox(300, 20, 12, "caption", 4, 5, 1, "tip", 14, 0x123456, nullptr, nullptr);
  EXPECT_EQ(taker->messages, 0);
  EXPECT_EQ(box->IsChecked(), 1);
  EXPECT_EQ(box->GetId(), 300);
  EXPECT_EQ(box->GetX(), 4);
  EXPECT_EQ(box->m_captionHeight, 14);
  EXPECT_EQ(box->m_captionColor, 0x123456u);
  EXPECT_EQ(box->m_checkedName, std::string(kUIFolder) + "checkbox_1.bmp");
  UICheckBox* plain = taker->AddDefaultCheckBox(301, 20, 12, "x", 0, 0, 0, nullptr);
  EXPECT_EQ(plain->m_captionHeight, 12);
  EXPECT_EQ(plain->m_captionColor, 0u);
  EXPECT_EQ(plain->IsChecked(), 0);
}

TEST_F(FrameSkin, SystemBoxOfTwentyEightPixelsHasOnlyItsCorners) {
  for (const char* piece : {"lu", "ru", "ld", "rd"})
    bitmaps->Add(std::string("sysbox_") + piece + ".bmp", 14, 14, kLeft);
  for (const char* piece : {"mu", "md", "lm", "rm"})
    bitmaps->Add(std::string("sysbox_") + piece + ".bmp", 14, 14, kMiddle);
  bitmaps->Add("sysbox_bg.bmp", 14, 14, kRight);
  bitmaps->AddColorChip();
  DrawSystemBoxFrame(*frame, nullptr, 0, 0, 28, 28, true);
  EXPECT_EQ(CountInRow(0, kLeft, 0, 40), 28);
  EXPECT_EQ(CountInRow(0, kMiddle, 0, 40), 0);
  EXPECT_EQ(CountInRow(14, kRight, 0, 40), 0);
  // A 56 x 42 box: two top and bottom tiles, one side tile each, a 2 x 1 interior.
  frame->ClearDC(UIWindow::kColorKey);
  DrawSystemBoxFrame(*frame, nullptr, 0, 0, 56, 42, true);
  EXPECT_EQ(CountInRow(0, kMiddle), 28);
  EXPECT_EQ(CountInRow(41, kMiddle), 28);
  EXPECT_EQ(CountInRow(20, kMiddle), 28);  // the left and right middles
  EXPECT_EQ(CountInRow(20, kRight), 28);   // the interior tiles
  // Without tiles the interior takes the body colour; the tiled background always does.
  frame->ClearDC(UIWindow::kColorKey);
  DrawSystemBoxFrame(*frame, nullptr, 0, 0, 56, 42, false);
  EXPECT_EQ(At(20, 20), kestest::ScopedUiBitmaps::ChipRgb(2, 2));
  frame->ClearDC(UIWindow::kColorKey);
  frame->DrawTiledBackground(0, 0, 56, 42);
  EXPECT_EQ(At(20, 20), kestest::ScopedUiBitmaps::ChipRgb(2, 2));
  EXPECT_EQ(At(0, 0), kLeft);
}

TEST_F(FrameSkin, ButtonBarWithoutRowsDrawsNothingAndAnswersTheMiddleHeight) {
  bitmaps->Add("basic_interface\\btnbar_left.bmp", 6, 21, kLeft);
  bitmaps->Add("basic_interface\\btnbar_mid.bmp", 9, 21, kMiddle);
  bitmaps->Add("basic_interface\\btnbar_right.bmp", 6, 21, kRight);
  bitmaps->Add("basic_interface\\btnbar_mid2.bmp", 9, 23, kIcon);
  EXPECT_EQ(frame->DrawButtonBar(0, 0, 0), 21);
  for (int y = 0; y < frame->GetHeight(); y += 7) EXPECT_EQ(CountInRow(y, kSkinKey), 280) << y;
  // Two rows from the bottom: rows 99..119 and 78..98.
  EXPECT_EQ(frame->DrawButtonBar(0, 0, 2), 21);
  EXPECT_EQ(At(0, 119), kLeft);
  EXPECT_EQ(At(0, 78), kLeft);
  EXPECT_EQ(At(0, 77), kSkinKey);
  EXPECT_EQ(At(279, 100), kRight);
  EXPECT_EQ(At(100, 100), kMiddle);
  // A style number picks the numbered bitmaps; without its middle the answer is 0.
  EXPECT_EQ(frame->DrawButtonBar(2, 0, 1), 23);
  EXPECT_EQ(frame->DrawButtonBar(3, 0, 1), 0);
}

TEST_F(FrameSkin, BodyWithoutBitmapOutlinesAndFillsFromTheTop) {
  bitmaps->AddColorChip();
  const uint32_t edge = kestest::ScopedUiBitmaps::ChipRgb(14, 6);
  const uint32_t body = kestest::ScopedUiBitmaps::ChipRgb(2, 2);
  frame->DrawBackground(17, 0, nullptr);
  EXPECT_EQ(At(50, 16), kSkinKey);
  EXPECT_EQ(At(0, 30), edge);    // the left edge
  EXPECT_EQ(At(279, 30), edge);  // the right edge
  EXPECT_EQ(At(50, 17), body);   // the band is covered by the body but at the edges
  EXPECT_EQ(At(50, 118), body);  // the line above the bottom edge
  EXPECT_EQ(At(50, 119), edge);  // the bottom edge
  EXPECT_EQ(At(0, 17), edge);    // the band shows at the edge columns
  bitmaps->Add("body.bmp", 30, 30, kMiddle);
  frame->DrawBackground(40, 0, (std::string(kUIFolder) + "body.bmp").c_str());
  EXPECT_EQ(At(0, 40), kMiddle);
}

}  // namespace
