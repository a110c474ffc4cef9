// The one-line edit through the window procedure: keys and characters reach the shared input, the
// focused field mirrors it.
#include "ui/controls/editctrl.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "core/shell/messagenumbers.h"
#include "support/ui_harness.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uitextbutton.h"
#include "ui/language.h"

namespace {

using kestest::FakeWindow;

class EditControl : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    CurrentLanguage()->ClearInput();
    CurrentLanguage()->SetSelection(0, 0);
    owner = AddWindow("owner", 100, 100, 300, 100);
  }
  void TearDown() override {
    CurrentLanguage()->ClearInput();
    UiHarness::TearDown();
  }
  UIEditCtrl* AddEdit(int width, int maxLength = 255) {
    auto* edit = new UIEditCtrl();
    edit->Create(width, 18);
    edit->Move(10, 10);
    edit->m_maxLength = maxLength;
    owner->AddChild(edit);
    return edit;
  }
  void Type(const std::string& text) {
    for (unsigned char c : text) window.Queue(WM_CHAR, c, 1);
    Frame();
  }
  // Clicks the field (at its right end, away from link labels) so that it takes the focus.
  void Focus(UIEditCtrl* edit) {
    Click(100 + edit->GetX() + edit->GetWidth() - 4, 100 + edit->GetY() + edit->GetHeight() / 2);
  }

  FakeWindow* owner = nullptr;
};

struct TrimCase {
  std::string text;
  int maxLength;
  std::string stored;
};
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.text.size() << " bytes, maximum " << c.maxLength; }
class EditTrim : public EditControl, public testing::WithParamInterface<TrimCase> {};

TEST_P(EditTrim, OnlyWholeCharactersRemainAndACutIsPaddedToTheMaximum) {
  UIEditCtrl* edit = AddEdit(200, GetParam().maxLength);
  edit->SetText(GetParam().text.c_str());
  EXPECT_EQ(std::string(edit->GetText()), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EditTrim,
    testing::Values(TrimCase{"123456789\xB0\xA1", 10, "123456789 "},  // the double-byte character dropped whole
                    TrimCase{"12345678\xB0\xA1", 10, "12345678\xB0\xA1"}, TrimCase{"short", 10, "short"},
                    TrimCase{"abcdefghijkl", 10, "abcdefghij"},
                    TrimCase{"\xB0\xA1\xB0\xA1\xB0\xA1", 5, "\xB0\xA1\xB0\xA1 "}, TrimCase{"", 3, ""}));

// Windows set their fields' colours every frame: the same colour again draws nothing new.
TEST_F(EditControl, OnlyAChangedTextColourRedrawsTheField) {
  UIEditCtrl* edit = AddEdit(120);
  edit->SetTextColor(10, 20, 30, -1);
  Frame();  // drawn: clean until something changes
  ASSERT_FALSE(edit->IsDirty());
  edit->SetTextColor(10, 20, 30, -1);
  EXPECT_FALSE(edit->IsDirty());
  edit->SetTextColor(10, 20, 31, -1);
  EXPECT_TRUE(edit->IsDirty());
  Frame();
  edit->SetTextColor(10, 20, 31, 5);  // the second colour counts too
  EXPECT_TRUE(edit->IsDirty());
}

// A text set by the program is drawn at the next frame, not only when something else redraws the
// field.
TEST_F(EditControl, ATextSetByTheProgramIsDrawnAgain) {
  UIEditCtrl* edit = AddEdit(120);
  Frame();
  ASSERT_FALSE(edit->IsDirty());
  edit->SetText("new text");
  EXPECT_TRUE(edit->IsDirty());
  Frame();
  EXPECT_FALSE(edit->IsDirty());
}

TEST_F(EditControl, FocusSelectsAllAndTheFirstKeyReplacesIt) {
  UIEditCtrl* edit = AddEdit(200);
  edit->SetText("hello");
  Focus(edit);
  ASSERT_EQ(Manager().GetFocus(), edit);
  EXPECT_EQ(CurrentLanguage()->GetText(), "hello");
  EXPECT_EQ(CurrentLanguage()->GetAnchor(), 0);
  EXPECT_EQ(CurrentLanguage()->GetCaret(), 5);
  Type("x");
  EXPECT_EQ(std::string(edit->GetText()), "x");
  EXPECT_EQ(edit->GetTextLength(), 1);
}

TEST_F(EditControl, TypingPastTheMaximumIsTrimmedInTheMirror) {
  UIEditCtrl* edit = AddEdit(200, 4);
  Focus(edit);
  Type("abcdef");
  EXPECT_EQ(std::string(edit->GetText()), "abcd");
  EXPECT_EQ(edit->GetCaret(), 4);
}

TEST_F(EditControl, MaskShowsOneCharacterPerByteAndCopiesStars) {
  UIEditCtrl* edit = AddEdit(200);
  edit->m_maskChar = '*';
  edit->SetText("a\xB0\xA1");
  EXPECT_EQ(edit->GetShownText(), "***");
  Focus(edit);
  EXPECT_EQ(edit->GetShownText(), "***");
  window.keysDown.insert(VK_CONTROL);
  KeyDown('C');
  Frame();
  window.keysDown.clear();
  EXPECT_EQ(window.clipboard, "***");
}

TEST_F(EditControl, DisabledFieldIgnoresClicksAndDimsBrightChannels) {
  UIEditCtrl* edit = AddEdit(200);
  edit->m_disabled = 1;
  edit->SetBackColor(200, 20, 31);
  EXPECT_FALSE(edit->CanTakeFocus());
  Focus(edit);
  EXPECT_EQ(Manager().GetFocus(), nullptr);
  Frame();
  UIWindow reference;
  reference.Create(4, 4);
  reference.ClearDC(0x000114AA);  // red 170, green 20, blue 1
  ASSERT_NE(edit->GetSurface(), nullptr);
  EXPECT_EQ(edit->GetSurface()->GetPixel(150, 9), reference.GetSurface()->GetPixel(1, 1));
}

TEST_F(EditControl, BorderIsDrawnUndimmedAroundTheBackground) {
  UIEditCtrl* edit = AddEdit(200);
  edit->m_frameless = 0;
  edit->SetBorderColor(40, 50, 60);
  edit->m_disabled = 1;
  edit->Invalidate();
  Frame();
  UIWindow reference;
  reference.Create(4, 4);
  reference.ClearDC(0x003C3228);
  EXPECT_EQ(edit->GetSurface()->GetPixel(0, 0), reference.GetSurface()->GetPixel(0, 0));
}

TEST_F(EditControl, TypingPastTheWidthScrollsAndTheCaretAtZeroResetsIt) {
  UIEditCtrl* edit = AddEdit(60);  // N = 48: eight characters of 6 pixels fit after the margin
  Focus(edit);
  for (int i = 0; i < 20; ++i) {
    Type("a");
    edit->GetText();
  }
  EXPECT_GT(edit->GetScrollOffset(), 0);
  // The caret stays inside the field, and the text does not scroll further than it must.
  const int caretX = 3 - 6 * edit->GetScrollOffset() + 6 * edit->GetCaret();
  EXPECT_LT(caretX, edit->GetWidth());
  EXPECT_GT(caretX + 6, 48);
  KeyDown(VK_HOME);
  Frame();
  edit->GetText();
  EXPECT_EQ(edit->GetCaret(), 0);
  EXPECT_EQ(edit->GetScrollOffset(), 0);
}

TEST_F(EditControl, SelectingEverythingResetsTheScroll) {
  UIEditCtrl* edit = AddEdit(60);
  Focus(edit);
  for (int i = 0; i < 20; ++i) {
    Type("b");
    edit->GetText();
  }
  ASSERT_GT(edit->GetScrollOffset(), 0);
  CurrentLanguage()->SetSelection(0, 20);
  edit->GetText();
  EXPECT_EQ(edit->GetScrollOffset(), 0);
}

TEST_F(EditControl, FocusedDrawTellsTheSystemWhereTheCaretIs) {
  UIEditCtrl* edit = AddEdit(200);
  Focus(edit);
  Type("abc");
  window.textInputRects.clear();
  edit->Invalidate();
  Frame();
  ASSERT_FALSE(window.textInputRects.empty());
  const RECT r = window.textInputRects.back();
  EXPECT_EQ(r.left, 100 + 10 + 3 + 18);  // owner, field, text x, three characters
  EXPECT_EQ(r.top, 110);
  EXPECT_EQ(r.bottom, 128);
}

TEST_F(EditControl, SetCaretPosClampsAndMovesTheSharedSelection) {
  UIEditCtrl* edit = AddEdit(200);
  edit->SetText("abcd");
  edit->SetCaretPos(99);
  EXPECT_EQ(edit->GetCaret(), 4);
  EXPECT_EQ(edit->GetAnchor(), 4);
  edit->SetCaretPos(-3);
  EXPECT_EQ(edit->GetCaret(), 0);
}

// A form that reads its field's text when the field passes Enter up.
class ReadingForm : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kWndMsgEnter && sender == field) readOnEnter.push_back(field->GetText());
    return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  UIEditCtrl* field = nullptr;
  std::vector<std::string> readOnEnter;
};

TEST_F(EditControl, EnterLetsTheParentReadTheTextThenEmptiesIt) {
  auto* form = new ReadingForm();
  form->Create(300, 100);
  form->Move(100, 300);
  Manager().AddWindow(form);
  form->field = new UIEditCtrl();
  form->field->Create(200, 18);
  form->field->Move(10, 10);
  form->AddChild(form->field);
  Click(115, 315);
  ASSERT_EQ(Manager().GetFocus(), form->field);
  Type("hello");
  KeyDown(VK_RETURN);
  Frame();
  EXPECT_EQ(form->readOnEnter, std::vector<std::string>{"hello"});
  Frame();
  EXPECT_EQ(std::string(form->field->GetText()), "");
  form->field->m_keepTextOnEnter = 1;
  Type("again");
  KeyDown(VK_RETURN);
  Frame();
  EXPECT_EQ(std::string(form->field->GetText()), "again");
}

TEST_F(EditControl, GetWindowKindIsTwo) { EXPECT_EQ(AddEdit(50)->GetWindowKind(), 2); }

constexpr const char* kLinkA = "<NAVIL>abc2s2U</NAVIL>";  // "<abc 152,180>"
constexpr const char* kLinkB = "<NAVIL>xyzg8g8</NAVIL>";  // "<xyz>"

TEST_F(EditControl, SecondNavigationLinkReplacesTheFirstLabelInPlace) {
  UIEditCtrl* edit = AddEdit(200);
  edit->SetText("go ");
  edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(kLinkA), 0, 0, 0);
  EXPECT_EQ(std::string(edit->GetText()), "go <abc 152,180>");
  ASSERT_EQ(edit->LinkButtons().size(), 1u);
  EXPECT_EQ(edit->LinkButtons().front()->GetId(), 421);
  // The button is the navigation text button: a press on the label starts navigation to its link.
  const auto* first = dynamic_cast<const UINaviLinkButton*>(edit->LinkButtons().front());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_naviLink, kLinkA);
  EXPECT_EQ(first->m_caption, "<abc 152,180>");
  EXPECT_EQ(first->m_normalColour, 0x9E68F0u);
  edit->SetText("go <abc 152,180> now");
  edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(kLinkB), 0, 0, 0);
  EXPECT_EQ(std::string(edit->GetText()), "go <xyz> now");
  ASSERT_EQ(edit->LinkButtons().size(), 1u);
  edit->Invalidate();
  Frame();
  EXPECT_EQ(edit->GetTextCopy(), std::string("go ") + kLinkB + " now");
  EXPECT_EQ(edit->LinkButtons().front()->GetX(), 2 + 18);
}

TEST_F(EditControl, TextWithoutALinkSimplyBecomesTheText) {
  UIEditCtrl* edit = AddEdit(200);
  edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>("plain"), 0, 0, 0);
  EXPECT_EQ(std::string(edit->GetText()), "plain");
  EXPECT_TRUE(edit->LinkButtons().empty());
}

TEST_F(EditControl, LinkThatWouldPassTheMaximumIsNotInserted) {
  UIEditCtrl* edit = AddEdit(200, 10);
  edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(kLinkA), 0, 0, 0);
  EXPECT_EQ(std::string(edit->GetText()), "");
  EXPECT_TRUE(edit->LinkButtons().empty());
}

TEST_F(EditControl, LabelWiderThanHalfTheFieldIsCutInTheTextAndSurvivesTheDraw) {
  UIEditCtrl* edit = AddEdit(100);  // half is 50 pixels: "abc 152,180" (66) is cut
  edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(kLinkA), 0, 0, 0);
  const std::string text = edit->GetText();
  EXPECT_NE(text.find("..."), std::string::npos) << text;
  EXPECT_EQ(text, edit->SoughtLabelOf(CTagMgr::GetNaviLinkSpan(kLinkA)));
  edit->Invalidate();
  Frame();
  EXPECT_EQ(edit->LinkButtons().size(), 1u);
  EXPECT_EQ(edit->GetTextCopy(), kLinkA);
}

TEST_F(EditControl, ErasingTheLabelDropsTheButtonAtTheNextDraw) {
  UIEditCtrl* edit = AddEdit(200);
  edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(kLinkB), 0, 0, 0);
  ASSERT_EQ(edit->LinkButtons().size(), 1u);
  Focus(edit);
  KeyDown(VK_END);
  Frame();
  window.Queue(WM_CHAR, VK_BACK, 1);
  Frame();
  edit->Invalidate();
  Frame();
  EXPECT_TRUE(edit->LinkButtons().empty());
}

TEST_F(EditControl, CaretNeverRestsInsideALabel) {
  UIEditCtrl* edit = AddEdit(200);
  edit->SetText("ab");
  edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(kLinkB), 0, 0, 0);
  edit->SetText((std::string(edit->GetText()) + "cd").c_str());  // "ab<xyz>cd", label at 2..7
  edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(kLinkB), 0, 0, 0);
  ASSERT_EQ(std::string(edit->GetText()), "ab<xyz>cd");
  Focus(edit);
  KeyDown(VK_HOME);
  KeyDown(VK_RIGHT);
  KeyDown(VK_RIGHT);
  KeyDown(VK_RIGHT);  // caret 3: inside, coming from the left
  Frame();
  edit->Invalidate();
  Frame();
  EXPECT_EQ(CurrentLanguage()->GetCaret(), 7);
  KeyDown(VK_LEFT);  // 6: inside, near the end
  Frame();
  edit->Invalidate();
  Frame();
  EXPECT_EQ(CurrentLanguage()->GetCaret(), 2);
}

TEST_F(EditControl, ErasingALabelsBracketErasesTheWholeLabel) {
  UIEditCtrl* edit = AddEdit(200);
  edit->SetText("ab");
  edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(kLinkB), 0, 0, 0);
  edit->SetText((std::string(edit->GetText()) + "cd").c_str());  // "ab<xyz>cd"
  edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(kLinkB), 0, 0, 0);
  Focus(edit);
  // Behind the '<' and Backspace before the next draw: the '<' goes, then the rest of the label.
  KeyDown(VK_HOME);
  KeyDown(VK_RIGHT);
  KeyDown(VK_RIGHT);
  KeyDown(VK_RIGHT);
  window.Queue(WM_CHAR, VK_BACK, 1);
  Frame();
  Frame();
  EXPECT_EQ(CurrentLanguage()->GetText(), "abcd");
  EXPECT_EQ(CurrentLanguage()->GetCaret(), 2);
  EXPECT_TRUE(edit->LinkButtons().empty());
}

TEST_F(EditControl, ALabelDamagedAwayFromTheCaretKeepsItsText) {
  UIEditCtrl* edit = AddEdit(200);
  edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(kLinkB), 0, 0, 0);
  edit->SetText("<xyz");  // the closing bracket gone, no caret at it: nothing else is erased
  edit->Invalidate();
  Frame();
  EXPECT_EQ(std::string(edit->GetText()), "<xyz");
  EXPECT_EQ(edit->LinkButtons().size(), 1u);
}

}  // namespace
