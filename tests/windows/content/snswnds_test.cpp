// The social-network windows: the capture overlay's dragged rectangle (its width a multiple of 12),
// the picture's fitted size, the screenshot names, the post window's checks before a post, the
// link box, and a capture of the back buffer written as a JPEG of the rectangle's size.
#include "windows/content/snswnds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contents/connectsnsmgr.h"
#include "contents/twitter/twitterdatamgr.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "platform/files.h"
#include "resources/bitmapres.h"
#include "support/context_fixture.h"
#include "support/request_checks.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/controls/checkbox.h"
#include "ui/uiwindowmgr.h"

namespace {

struct DragCase {
  int sx, sy, cx, cy;
  SnsRect rect;
};

TEST(SnsCaptureRect, TheWidthIsTheLargestMultipleOfTwelveTowardTheStart) {
  const DragCase cases[] = {
      {100, 100, 231, 200, {100, 100, 220, 200}}, {231, 100, 100, 200, {111, 100, 231, 200}},
      {100, 100, 100, 100, {100, 100, 100, 100}},  // a click: empty
      {100, 200, 112, 100, {100, 100, 112, 200}}, {50, 50, 61, 60, {50, 50, 50, 60}},
  };
  for (const DragCase& c : cases) {
    EXPECT_EQ(UIControlRectWnd::DragRect(c.sx, c.sy, c.cx, c.cy), c.rect)
        << c.sx << "," << c.sy << " to " << c.cx << "," << c.cy;
  }
}

struct FitCase {
  int w, h;
  int fittedW, fittedH;
  int clampedW, clampedH;
};

TEST(SnsCaptureRect, ThePictureFitsInsideTheWindowsLimits) {
  const FitCase cases[] = {
      {1024, 768, 581, 436, 581, 436}, {200, 100, 200, 100, 300, 226}, {582, 436, 582, 436, 582, 436},
      {1000, 100, 582, 58, 582, 226},  {100, 1000, 43, 436, 300, 436},
  };
  for (const FitCase& c : cases) {
    int w = c.w, h = c.h;
    UIConnectSnsWnd::FitToMaxSize(w, h);
    EXPECT_EQ(w, c.fittedW) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.fittedH) << c.w << "x" << c.h;
    UIConnectSnsWnd::ClampToMinSize(w, h);
    EXPECT_EQ(w, c.clampedW) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.clampedH) << c.w << "x" << c.h;
  }
}

TEST(SnsScreenshotNames, TakenNamesAreSkippedAndTheNumbersStopAt999) {
  kestest::TempDir dir;
  SetSnsScreenshotCounter(0);
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("ForSnsscreen000.jpg"), "taken"));
  EXPECT_EQ(NextSnsScreenshotPath(dir.Path()), dir.File("ForSnsscreen001.jpg"));
  EXPECT_EQ(NextSnsScreenshotPath(dir.Path()), dir.File("ForSnsscreen002.jpg"));
  SetSnsScreenshotCounter(999);
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("ForSnsscreen999.jpg"), "taken"));
  EXPECT_EQ(NextSnsScreenshotPath(dir.Path()), std::nullopt);
  EXPECT_EQ(NextSnsScreenshotPath(dir.Path()), std::nullopt);
  SetSnsScreenshotCounter(0);
}

class SnsWindows : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    ASSERT_TRUE(CTwitterDataMgr::CreateEmptyForTest());
    ASSERT_TRUE(CConnectSnsMgr::CreateInstance());
    savedFolder = ShellState.CurrentDirectory;
    ShellState.CurrentDirectory = dir.Path();
    SetSnsScreenshotCounter(0);
  }
  void TearDown() override {
    ShellState.CurrentDirectory = savedFolder;
    CConnectSnsMgr::DestroyInstance();
    CTwitterDataMgr::DestroyInstance();
    UiHarness::TearDown();
  }
  UIConnectTwitterWnd* OpenPostWindow() {
    return dynamic_cast<UIConnectTwitterWnd*>(Manager().CreateWindowById(UIConnectTwitterWnd::kWindowId));
  }
  std::string LastLine() { return kestest::LastChatLine(Manager()).first; }
  uint32_t LastColour() { return kestest::LastChatLine(Manager()).second; }

  kestest::ScopedClientContext context;
  std::string savedFolder;
};

// The counter shows what is left of the 140 bytes (a double-byte character takes two); the caution
// wraps to the window and each of its lines makes the window 13 pixels taller.
TEST_F(SnsWindows, TheCounterCountsBytesAndTheCautionSetsTheWindowsHeight) {
  UIConnectTwitterWnd* w = OpenPostWindow();
  ASSERT_NE(w, nullptr);
  auto* box = dynamic_cast<UITwitterEditCtrl3*>(w->GetTextBox());
  ASSERT_NE(box, nullptr);
  box->SetText("abc");
  EXPECT_EQ(box->RemainingBytes(), 137);
  box->SetText("\xB0\xA1x");
  EXPECT_EQ(box->RemainingBytes(), 137);
  const int width = UIConnectSnsWnd::kMinWidth + 18;
  const std::vector<std::string> lines = UIConnectTwitterWnd::CautionLines(width);
  ASSERT_FALSE(lines.empty());
  EXPECT_GT(UIConnectTwitterWnd::CautionLines(60).size(), lines.size()) << "a narrow window wraps it into more";
  EXPECT_EQ(UIConnectTwitterWnd::GetCautionHeight(width), 13 * static_cast<int>(lines.size()));
  EXPECT_EQ(w->GetWidth(), width);
  EXPECT_EQ(w->GetHeight(), UIConnectSnsWnd::kMinHeight + 27 + box->GetHeight() + 29 +
                                UIConnectTwitterWnd::GetCautionHeight(width) + 17);
  // A wider window wraps it into no more lines.
  EXPECT_LE(UIConnectTwitterWnd::CautionLines(UIConnectSnsWnd::kMaxWidth + 18).size(), lines.size());
}

// The box's bar is five pixels of the box's own colour at its right edge, shown only once the box
// has scrolled off its first line.
TEST_F(SnsWindows, TheTextBoxsBarShowsOnlyOnceTheBoxHasScrolled) {
  UIConnectTwitterWnd* w = OpenPostWindow();
  ASSERT_NE(w, nullptr);
  auto* box = dynamic_cast<UITwitterEditCtrl3*>(w->GetTextBox());
  ASSERT_NE(box, nullptr);
  auto* bar = dynamic_cast<UITwitterScrollBar*>(box->GetScrollBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetThickness(), UITwitterScrollBar::kThickness);
  EXPECT_EQ(bar->GetX(), box->GetWidth() - UITwitterScrollBar::kThickness);
  EXPECT_EQ(
      bar->m_background & 0xFFFFFFu,
      static_cast<uint32_t>((box->m_backRed & 0xFF) << 16 | (box->m_backGreen & 0xFF) << 8 | (box->m_backBlue & 0xFF)));
  box->SetText("1\r\n2\r\n3");
  box->OnDraw();
  box->UpdateScrollRange();
  ASSERT_EQ(box->GetFirstVisibleLine(), 0);
  EXPECT_EQ(bar->GetRange(), 0);
  EXPECT_EQ(bar->GetShow(), 0);
  // Lines past the box's height scroll the focused box to the caret's line: the bar comes.
  Manager().SetFocus(box);
  box->SetText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12");
  box->OnDraw();
  box->UpdateScrollRange();
  ASSERT_GT(box->GetFirstVisibleLine(), 0);
  EXPECT_EQ(bar->GetRange(), box->GetLineCount() - box->GetVisibleLineCount());
  EXPECT_EQ(bar->GetShow(), 1);
}

// The first draw fills the box with the post's tags; an emptied box shows the invitation again.
TEST_F(SnsWindows, TheFirstDrawTagsThePostAndAnEmptiedBoxIsRefilled) {
  UIConnectTwitterWnd* w = OpenPostWindow();
  ASSERT_NE(w, nullptr);
  w->OnDraw();
  EXPECT_EQ(w->GetTextBox()->OwnText(), std::string("   #") + GetMsgString(3038) + "#Kestrune");
  w->GetTextBox()->SetText("");
  w->OnDraw();
  EXPECT_EQ(w->GetTextBox()->OwnText(), GetMsgString(2901));
}

TEST_F(SnsWindows, APostNeedsALinkedAccountAPictureAndAnAddress) {
  UIConnectTwitterWnd* w = OpenPostWindow();
  ASSERT_NE(w, nullptr);
  w->Send();
  EXPECT_EQ(LastLine(), GetMsgString(3234));
  EXPECT_EQ(LastColour(), 0x0000FFu);
  InstanceCConnectSnsMgr()->SetLinked(true);
  w->Send();
  EXPECT_EQ(LastLine(), GetMsgString(2844));
  EXPECT_EQ(LastColour(), 0x64FFFFu);
  w->m_imagePath = dir.File("shot.jpg");
  w->Send();
  EXPECT_EQ(LastLine(), GetMsgString(3235));
  EXPECT_NE(Manager().FindWindowById(UIConnectTwitterWnd::kWindowId), nullptr) << "stays open";
}

TEST_F(SnsWindows, TheLinkBoxOpensOnlyASafeAuthorisationPage) {
  kestest::ScopedEnv browser("KESTRUNE_BROWSER", "true");
  UIConnectTwitterWnd* w = OpenPostWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetLinkBox()->IsChecked(), 0);
  InstanceCTwitterDataMgr()->SetUrls("", "http://sns.example/auth");
  w->GetLinkBox()->SetCheckQuiet(1);
  w->OnLinkBox(true);
  EXPECT_EQ(LastLine(), GetMsgString(3235));
  EXPECT_EQ(w->GetLinkBox()->IsChecked(), 0);
  EXPECT_FALSE(InstanceCConnectSnsMgr()->IsLinked());
  InstanceCTwitterDataMgr()->SetUrls("", "https://sns.example/auth");
  w->GetLinkBox()->SetCheckQuiet(1);
  w->OnLinkBox(true);
  EXPECT_TRUE(InstanceCConnectSnsMgr()->IsLinked());
  w->OnLinkBox(false);
  EXPECT_FALSE(InstanceCConnectSnsMgr()->IsLinked());
}

TEST_F(SnsWindows, ACaptureWritesTheRectangleAsAJpegAndShowsTheWindowAgain) {
  UIConnectTwitterWnd* w = OpenPostWindow();
  ASSERT_NE(w, nullptr);
  Frame();
  ASSERT_TRUE(plat::CreateDirectory(dir.File("ScreenShot")));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("ScreenShot/ForSnsscreen000.jpg"), "taken"));
  w->HandleMessage(nullptr, kWndMsgCommand, UIConnectTwitterWnd::kCapturePartId, 0, 0, 0);
  EXPECT_EQ(w->GetShow(), 0);
  auto* overlay = dynamic_cast<UIControlRectWnd*>(Manager().FindWindowById(UIControlRectWnd::kWindowId));
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetMode(), UIControlRectWnd::kModePart);
  overlay->OnLButtonDown(100, 100);
  overlay->OnMouseMove(231, 200);
  overlay->OnLButtonUp(231, 200);
  EXPECT_EQ(w->m_captureRect, (SnsRect{100, 100, 220, 200}));
  EXPECT_EQ(w->GetShow(), 1);
  ASSERT_EQ(w->m_imagePath, dir.File("ScreenShot/ForSnsscreen001.jpg"));
  EXPECT_NE(LastLine().find("ForSnsscreen001.jpg is Saved."), std::string::npos) << LastLine();
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile(w->m_imagePath, bytes));
  CBitmapRes image;
  ASSERT_TRUE(image.DecodeJpeg(bytes.data(), static_cast<uint32_t>(bytes.size())));
  EXPECT_EQ(image.GetWidth(), 120);
  EXPECT_EQ(image.GetHeight(), 100);
  // The window shows the picture it wrote, read back from the disk.
  ASSERT_NE(w->GetPicture(), nullptr);
  EXPECT_EQ(w->GetPicture()->GetWidth(), 120);
  EXPECT_EQ(w->GetPicture()->GetHeight(), 100);
  // Laid out for the smallest picture area: 300 + 18 wide.
  EXPECT_EQ(w->GetWidth(), 318);
  // A click without a drag: no new capture, the window comes back.
  w->HandleMessage(nullptr, kWndMsgCommand, UIConnectTwitterWnd::kCapturePartId, 0, 0, 0);
  overlay = dynamic_cast<UIControlRectWnd*>(Manager().FindWindowById(UIControlRectWnd::kWindowId));
  ASSERT_NE(overlay, nullptr);
  overlay->OnLButtonDown(50, 50);
  overlay->OnLButtonUp(50, 50);
  EXPECT_EQ(w->GetShow(), 1);
  EXPECT_EQ(w->m_imagePath, dir.File("ScreenShot/ForSnsscreen001.jpg"));
}

}  // namespace
