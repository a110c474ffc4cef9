// The multi-line field through the window procedure: keys and characters reach the shared input,
// the field wraps, scrolls and moves the caret by lines.
#include "ui/controls/editctrl3.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "support/ui_harness.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uitextbutton.h"
#include "ui/language.h"
#include "ui/skinmgr.h"

namespace {

// A window that keeps the messages its children send it.
class Form : public kestest::FakeWindow {
 public:
  using FakeWindowOf::FakeWindowOf;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    received.push_back({sender, message, a1});
    return FakeWindowOf::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  struct Message {
    UIWindow* sender;
    int message;
    intptr_t a1;
  };
  std::vector<Message> received;
};

class MultiLineEdit : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    CurrentLanguage()->ClearInput();
    form = AddWindow<Form>("form", 100, 100, 400, 200);
  }
  void TearDown() override {
    CurrentLanguage()->ClearInput();
    ItemTables().Reset();
    UiHarness::TearDown();
  }
  // 6 pixels a byte: a width of 66 wraps at 10 bytes; a height of 42 shows 3 lines.
  UIEditCtrl3* AddField(int width = 206, int height = 42) {
    auto* edit = new UIEditCtrl3();
    edit->Create(width, height);
    edit->Move(10, 10);
    edit->m_pinned = 1;
    form->AddChild(edit);
    return edit;
  }
  void Focus(UIEditCtrl3* edit) {
    Click(100 + 10 + 5, 100 + 10 + 5);
    (void)edit;
  }
  void Type(const std::string& text) {
    for (unsigned char c : text) window.Queue(WM_CHAR, c, 1);
    Frame();
  }
  void Key(WPARAM key) {
    KeyDown(key);
    Frame();
  }
  void Draw(UIEditCtrl3* edit) {
    edit->Invalidate();
    Frame();
  }
  int Caret() const { return CurrentLanguage()->GetCaret(); }

  Form* form = nullptr;
};

TEST_F(MultiLineEdit, EnterBreaksTheLineWithCrLf) {
  UIEditCtrl3* edit = AddField();
  Focus(edit);
  ASSERT_EQ(Manager().GetFocus(), edit);
  Type("ab");
  Key(VK_RETURN);
  Type("c");
  EXPECT_EQ(CurrentLanguage()->GetText(), "ab\r\nc");
  EXPECT_EQ(edit->GetLines(), (std::vector<std::string>{"ab\r\n", "c"}));
  EXPECT_EQ(edit->GetHardBreaks(), (std::vector<bool>{true, false}));
}

TEST_F(MultiLineEdit, WithEnterSendsEnterReachesTheParentAndShiftEnterBreaks) {
  UIEditCtrl3* edit = AddField();
  edit->m_enterSends = 1;
  Focus(edit);
  Type("ab");
  Key(VK_RETURN);
  EXPECT_EQ(CurrentLanguage()->GetText(), "ab");
  ASSERT_FALSE(form->received.empty());
  EXPECT_EQ(form->received.back().sender, edit);
  EXPECT_EQ(form->received.back().message, kWndMsgEnter);
  form->received.clear();
  window.keysDown.insert(VK_SHIFT);
  Key(VK_RETURN);
  window.keysDown.erase(VK_SHIFT);
  EXPECT_EQ(CurrentLanguage()->GetText(), "ab\r\n");
  for (const Form::Message& m : form->received) EXPECT_NE(m.message, kWndMsgEnter);
}

TEST_F(MultiLineEdit, BackspaceAtALineStartRemovesTheWholeBreak) {
  UIEditCtrl3* edit = AddField();
  edit->SetText("ab\r\ncd");
  Focus(edit);
  Key(VK_RIGHT);  // the selection collapses at the end
  Key(VK_LEFT);
  Key(VK_LEFT);
  ASSERT_EQ(Caret(), 4);
  KeyDown(VK_BACK);
  window.Queue(WM_CHAR, VK_BACK, 1);
  Frame();
  EXPECT_EQ(CurrentLanguage()->GetText(), "abcd");
  EXPECT_EQ(Caret(), 2);
}

TEST_F(MultiLineEdit, LeftAndRightStepOverABreakAsOneCharacter) {
  UIEditCtrl3* edit = AddField();
  edit->SetText("ab\r\ncd");
  Focus(edit);
  Key(VK_HOME);  // the start of "cd"
  ASSERT_EQ(Caret(), 4);
  Key(VK_LEFT);
  EXPECT_EQ(Caret(), 2);
  Key(VK_RIGHT);
  EXPECT_EQ(Caret(), 4);
}

TEST_F(MultiLineEdit, EndStopsBeforeTheBreakAndTheCaretStaysOnItsLine) {
  UIEditCtrl3* edit = AddField();
  edit->SetText("abc\r\ndef");
  Focus(edit);
  Key(VK_HOME);
  Key(VK_LEFT);
  Key(VK_HOME);
  ASSERT_EQ(Caret(), 0);
  Key(VK_END);
  EXPECT_EQ(Caret(), 3);
  EXPECT_EQ(edit->GetCaretLine(), 0);
}

struct BarCase {
  int lines;
  bool shown;
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.lines << " lines"; }
class MultiLineBar : public MultiLineEdit, public testing::WithParamInterface<BarCase> {};

TEST_P(MultiLineBar, ShowsOnlyWhenTwoLinesOrMoreAreHidden) {
  UIEditCtrl3* edit = AddField();  // 3 lines in view
  std::string text;
  for (int i = 0; i < GetParam().lines; ++i) text += i == 0 ? "x" : "\r\nx";
  edit->SetText(text.c_str());
  Draw(edit);
  EXPECT_EQ(edit->GetLineCount(), GetParam().lines);
  EXPECT_EQ(edit->IsScrollBarShown(), GetParam().shown);
  EXPECT_EQ(edit->GetScrollBar()->GetRange(), GetParam().shown ? GetParam().lines - 3 : 0);
  EXPECT_EQ(edit->GetFirstVisibleLine(), 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, MultiLineBar,
                         testing::Values(BarCase{3, false}, BarCase{4, false}, BarCase{5, true}, BarCase{9, true}));

TEST_F(MultiLineEdit, TheBarNarrowsTheWrap) {
  UIEditCtrl3* edit = AddField(66);  // 60 pixels: 10 bytes a line; 50 beside the bar
  edit->SetText("aaaaaaaaaa\r\nb\r\nc\r\nd\r\ne");
  Draw(edit);
  EXPECT_EQ(edit->GetLines()[0], "aaaaaaaaaa\r\n");
  ASSERT_TRUE(edit->IsScrollBarShown());
  Draw(edit);
  EXPECT_EQ(edit->GetLines()[0], "aaaaaaaa");
  EXPECT_EQ(edit->GetLines()[1], "aa\r\n");
}

TEST_F(MultiLineEdit, UpThenDownReturnsToTheSameByte) {
  UIEditCtrl3* edit = AddField();
  edit->SetText("abcdef\r\nab\r\nabcdefgh");
  Focus(edit);
  Key(VK_RIGHT);
  ASSERT_EQ(Caret(), 20);
  Key(VK_UP);
  EXPECT_EQ(Caret(), 10);  // the short line's end, before its break
  Key(VK_DOWN);
  EXPECT_EQ(Caret(), 20);
  Key(VK_UP);
  Key(VK_UP);
  EXPECT_EQ(Caret(), 2);
  Key(VK_DOWN);
  EXPECT_EQ(Caret(), 10);
}

TEST_F(MultiLineEdit, UpKeepsTheCaretsXAcrossLines) {
  UIEditCtrl3* edit = AddField();
  edit->SetText("abcdef\r\nabcdef");
  Focus(edit);
  Key(VK_RIGHT);
  Key(VK_LEFT);
  Key(VK_LEFT);  // column 4 of the second line
  ASSERT_EQ(Caret(), 12);
  Key(VK_UP);
  EXPECT_EQ(Caret(), 4);
  Key(VK_UP);  // nothing above the first line
  EXPECT_EQ(Caret(), 4);
}

TEST_F(MultiLineEdit, TheViewFollowsTheCaretUpwards) {
  UIEditCtrl3* edit = AddField();
  edit->SetText("1\r\n2\r\n3\r\n4\r\n5\r\n6");
  Focus(edit);
  Key(VK_RIGHT);
  EXPECT_EQ(edit->GetFirstVisibleLine(), 3);
  for (int i = 0; i < 5; ++i) Key(VK_UP);
  EXPECT_EQ(Caret(), 1);
  EXPECT_EQ(edit->GetFirstVisibleLine(), 0);
}

TEST_F(MultiLineEdit, ScrollMessagesAreClampedAndStopTheFollowing) {
  UIEditCtrl3* edit = AddField();
  edit->SetText("1\r\n2\r\n3\r\n4\r\n5\r\n6");
  Draw(edit);
  EXPECT_EQ(edit->HandleMessage(nullptr, kWndMsgScrollVertical, 2, 0, 0, 0), 2);
  EXPECT_EQ(edit->HandleMessage(nullptr, kWndMsgScrollVertical, 5, 0, 0, 0), 1);
  EXPECT_EQ(edit->GetFirstVisibleLine(), 3);
  EXPECT_EQ(edit->HandleMessage(nullptr, kWndMsgScrollUp, 0, 0, 0, 0), -2);
  EXPECT_EQ(edit->GetScrollBar()->GetPos(), 1);
}

TEST_F(MultiLineEdit, TheSendTextHoldsLinesNeverDrawn) {
  UIEditCtrl3* edit = AddField();
  edit->SetText("l1\r\nl2\r\nl3\r\nl4\r\nl5 ");
  const char* link = "<NAVIL>prontera0a0b</NAVIL>";
  edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(link), 0, 0, 0);
  ASSERT_EQ(std::string(edit->GetText()), "l1\r\nl2\r\nl3\r\nl4\r\nl5 <prontera 10,11>");
  Draw(edit);
  ASSERT_EQ(edit->GetFirstVisibleLine(), 0);  // the link's line is out of view
  EXPECT_EQ(edit->TakeSendText(), std::string("l1\r\nl2\r\nl3\r\nl4\r\nl5 ") + link);
  EXPECT_EQ(edit->TakeSendText(), "");
}

// The send texts are made by the draw: a text set by the program is drawn at the next frame, so a
// sender takes that text and not the one drawn before.
TEST_F(MultiLineEdit, ATextSetByTheProgramIsWhatTheNextFrameSends) {
  UIEditCtrl3* edit = AddField();
  edit->SetText("old");
  Frame();
  ASSERT_EQ(edit->TakeSendText(), "old");
  edit->SetText("new line");
  EXPECT_TRUE(edit->IsDirty());
  Frame();
  EXPECT_EQ(edit->TakeSendText(), "new line");
}

TEST_F(MultiLineEdit, ASetTextShowsItemLinksAsLabelsWithButtons) {
  ItemTables().Reset();
  ItemTables().items[1201].identifiedName = "Knife";
  CItemRecord knife;
  knife.SetItemNumber(1201);
  UIEditCtrl3* edit = AddField();
  const std::string text = "see <ITEML>" + ItemLinkEncode(knife) + "</ITEML>!";
  edit->SetText(text.c_str());
  EXPECT_EQ(std::string(edit->GetText()), "see <Knife>!");
  ASSERT_EQ(edit->GetItemButtons().size(), 1u);
  ASSERT_EQ(edit->GetItemButtons().front().size(), 1u);
  UITextButton* button = edit->GetItemButtons().front()[0];
  Draw(edit);
  EXPECT_EQ(button->m_caption, "<Knife>");
  EXPECT_EQ(button->GetX(), 3 + 4 * 6 - 1);
  EXPECT_EQ(button->GetY(), 0);
  edit->SetItemButtonColor(0x123456);
  EXPECT_EQ(button->m_hoverColour, 0x123456u);
}

TEST_F(MultiLineEdit, AnUnreadableLinkStaysAsItIs) {
  ItemTables().Reset();
  UIEditCtrl3* edit = AddField();
  edit->SetText("x<ITEML>000000zz</ITEML>");
  EXPECT_EQ(std::string(edit->GetText()), "x<ITEML>000000zz</ITEML>");
  EXPECT_TRUE(edit->GetItemButtons().empty());
}

TEST_F(MultiLineEdit, ATextPastTheMaximumIsCutInTheSharedInputAndPaddedInTheField) {
  UIEditCtrl3* edit = AddField();
  edit->m_maxLength = 5;
  Focus(edit);
  Type("abcd\xB0\xA1");
  EXPECT_EQ(CurrentLanguage()->GetText(), "abcd");
  EXPECT_EQ(edit->OwnText(), "abcd ");
}

// Pixels that differ from the field's bottom-right corner (the background).
int Ink(UIWindow* field) {
  const CDCBitmap* surface = field->GetSurface();
  const uint32_t background = surface->GetPixel(field->GetWidth() - 1, field->GetHeight() - 1);
  int ink = 0;
  for (int y = 0; y < field->GetHeight(); ++y) {
    for (int x = 0; x < field->GetWidth() - 14; ++x) ink += surface->GetPixel(x, y) != background ? 1 : 0;
  }
  return ink;
}

TEST_F(MultiLineEdit, AnUnchangedDrawKeepsItsPixelsAndAChangeOrANewSurfacePaintsAgain) {
  UIEditCtrl3* edit = AddField();
  edit->SetText("abc");
  Draw(edit);
  const int drawn = Ink(edit);
  EXPECT_GT(drawn, 0);
  Draw(edit);
  EXPECT_EQ(Ink(edit), drawn);
  edit->Resize(206, 56);  // a fresh surface
  Draw(edit);
  EXPECT_EQ(Ink(edit), drawn);
  edit->SetText("abcdef");
  Draw(edit);
  EXPECT_GT(Ink(edit), drawn);
  edit->SetBackColor(200, 210, 220);  // the same lines on another background
  Draw(edit);
  UIWindow reference;
  reference.Create(2, 2);
  reference.ClearDC(0x00DCD2C8);
  EXPECT_EQ(edit->GetSurface()->GetPixel(205, 55), reference.GetSurface()->GetPixel(0, 0));
}

// Whether a pixel of the line's band has the selection colour (the colour chip's default).
bool SelectedIn(UIWindow* field, int line) {
  UIWindow reference;
  reference.Create(2, 2);
  int red = 0, green = 0, blue = 0;
  GetColorChip(6, 2, red, green, blue);
  reference.ClearDC(static_cast<uint32_t>(red) | (static_cast<uint32_t>(green) << 8) |
                    (static_cast<uint32_t>(blue) << 16));
  const uint32_t selection = reference.GetSurface()->GetPixel(0, 0);
  for (int y = line * UIEditCtrl3::kLineHeight; y < (line + 1) * UIEditCtrl3::kLineHeight; ++y) {
    for (int x = 0; x < field->GetWidth() - 14; ++x) {
      if (field->GetSurface()->GetPixel(x, y) == selection) return true;
    }
  }
  return false;
}

TEST_F(MultiLineEdit, OnlyTheLinesOfTheSelectionAreHighlighted) {
  UIEditCtrl3* edit = AddField();
  edit->SetText("ab\r\ncd\r\nef");
  Focus(edit);
  ASSERT_TRUE(SelectedIn(edit, 0));  // the focus selects everything
  EXPECT_TRUE(SelectedIn(edit, 2));
  Key(VK_RIGHT);
  Key(VK_UP);
  Key(VK_UP);
  Key(VK_HOME);  // the start of the first line
  window.keysDown.insert(VK_SHIFT);
  Key(VK_RIGHT);  // "a" selected
  window.keysDown.erase(VK_SHIFT);
  EXPECT_EQ(CurrentLanguage()->GetAnchor(), 0);
  EXPECT_EQ(Caret(), 1);
  EXPECT_TRUE(SelectedIn(edit, 0));
  EXPECT_FALSE(SelectedIn(edit, 1));
  EXPECT_FALSE(SelectedIn(edit, 2));
}

TEST_F(MultiLineEdit, AnEmptyFieldBlinksItsCaretWithoutTheFocus) {
  UIEditCtrl3* edit = AddField();
  Draw(edit);
  const bool first = Ink(edit) > 0;
  clock.Advance(UIEditCtrl::kBlinkMs);
  Draw(edit);
  EXPECT_NE(Ink(edit) > 0, first);
  EXPECT_EQ(Manager().GetFocus(), nullptr);
}

TEST_F(MultiLineEdit, TheWheelScrollsThreeLinesOnlyWhileTheBarShows) {
  UIEditCtrl3* edit = AddField();
  edit->SetText("1\r\n2\r\n3");
  Draw(edit);
  MoveTo(100 + 10 + 20, 100 + 10 + 20);
  Frame();
  Wheel(-120);
  Frame();
  EXPECT_EQ(edit->GetFirstVisibleLine(), 0);
  edit->SetText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8");
  Draw(edit);
  ASSERT_TRUE(edit->IsScrollBarShown());
  Wheel(-120);
  Frame();
  EXPECT_EQ(edit->GetFirstVisibleLine(), 3);
  Wheel(120);
  Frame();
  EXPECT_EQ(edit->GetFirstVisibleLine(), 0);
}

}  // namespace
