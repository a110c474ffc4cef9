// The tiled login background's pieces: the grade mark placed at the top right once its picture
// loads, and the pieces the mouse takes and drags while no window holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/ui_harness.h"
#include "ui/uipath.h"
#include "ui/uiwindowmgr.h"

namespace {

class TiledLoginBackground : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    const std::string grade = std::string("texture\\") + kUIFolder + "T_GameGrade.tga";
    kestest::WriteDataFile(dir.Path(), grade,
                           kestest::MakeTga(40, 20, 32, std::vector<uint32_t>(800, 0xFF00FF00), false));
  }
  // One frame of the login screen: the pointer's state, then the background.
  void Step() {
    Frame();
    Manager().DrawLoginBackground();
  }
  LoginBackgroundLayout& Layout() { return Manager().m_loginLayout; }
  kestest::ScopedFileSystem files;
};

TEST_F(TiledLoginBackground, TheGradeMarkTakesItsPlaceAtTheTopRightOnce) {
  Manager().DrawLoginBackground();
  EXPECT_EQ(Layout().gradeWidth, 40);
  EXPECT_EQ(Layout().gradeHeight, 20);
  EXPECT_EQ(Layout().gradeX, kScreenWidth - 40 - 10);
  EXPECT_EQ(Layout().gradeY, 10);
  EXPECT_EQ(Layout().tapeTop, 2 * 200 + 100);  // 2.5 x (600 / 3)
  Layout().gradeX = 5;
  Manager().DrawLoginBackground();
  EXPECT_EQ(Layout().gradeX, 5);
}

TEST_F(TiledLoginBackground, APressTakesThePieceUnderThePointerAndTheHeldButtonDragsIt) {
  Manager().DrawLoginBackground();
  MoveTo(760, 15);  // on the grade mark
  Step();
  PressLeft();
  Step();
  EXPECT_EQ(Layout().selected, LoginBackgroundLayout::kGrade);
  MoveTo(770, 27);
  Step();
  EXPECT_EQ(Layout().gradeX, 760);
  EXPECT_EQ(Layout().gradeY, 22);
  ReleaseLeft();
  Step();
  // The tape row, from 2.7 to 3 tile heights: dragged up it stops at its place, down it follows.
  MoveTo(100, 560);
  Step();
  PressLeft();
  Step();
  EXPECT_EQ(Layout().selected, LoginBackgroundLayout::kTape);
  MoveTo(100, 530);
  Step();
  EXPECT_EQ(Layout().tapeOffset, 0);
  MoveTo(100, 550);
  Step();
  EXPECT_EQ(Layout().tapeOffset, 20);
  EXPECT_EQ(Layout().tapeTop, 520);
  EXPECT_EQ(Layout().gradeX, 760);  // the other pieces stay
}

TEST_F(TiledLoginBackground, AWindowHoldingTheMouseLeavesThePiecesAlone) {
  Manager().DrawLoginBackground();
  kestest::FakeWindow* holder = AddWindow("holder", 0, 0, 10, 10);
  Manager().SetCapture(holder);
  MoveTo(760, 15);
  Step();
  PressLeft();
  Step();
  EXPECT_EQ(Layout().selected, LoginBackgroundLayout::kNone);
  Manager().ReleaseCapture();
}

}  // namespace
