// The one-line field's variants through the window procedure.
#include "ui/controls/editvariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "core/shell/messagenumbers.h"
#include "support/image_writers.h"
#include "support/ui_harness.h"
#include "ui/controls/chateditctrl.h"
#include "ui/language.h"

namespace {

// A window that keeps the messages its children send it.
class EditForm : public kestest::FakeWindow {
 public:
  using FakeWindowOf::FakeWindowOf;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    received.push_back({sender, message, a1});
    if (message == kWndMsgEnter && chat && sender == chat) chat->AddToHistory();
    return FakeWindowOf::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  struct Message {
    UIWindow* sender;
    int message;
    intptr_t a1;
  };
  std::vector<Message> received;
  UIChatEditCtrl* chat = nullptr;  // the chat window sends its line and keeps it
};

class EditVariants : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    CurrentLanguage()->ClearInput();
    form = AddWindow<EditForm>("form", 100, 100, 400, 200);
  }
  void TearDown() override {
    CurrentLanguage()->ClearInput();
    UiHarness::TearDown();
  }
  template <class Edit>
  Edit* AddField(int y, int width = 200) {
    auto* edit = new Edit();
    edit->Create(width, 18);
    edit->Move(10, y);
    form->AddChild(edit);
    return edit;
  }
  void Focus(UIWindow* edit) { Click(100 + edit->GetX() + edit->GetWidth() - 4, 100 + edit->GetY() + 9); }
  void Type(const std::string& text) {
    for (unsigned char c : text) window.Queue(WM_CHAR, c, 1);
    Frame();
  }
  void Key(WPARAM key) {
    KeyDown(key);
    Frame();
  }
  // A focused field fills its selection across its height and leaves the same spot its background
  // once nothing is selected.
  template <class Edit>
  void ExpectSelectionMarked(Edit* field) {
    Focus(field);
    Type("abcdef");
    const int bottom = field->GetHeight() - 1;
    const uint32_t background = field->GetSurface()->GetPixel(field->GetWidth() - 2, bottom) & 0xFFFFFF;
    CurrentLanguage()->SetSelection(0, 6);
    field->Invalidate();
    Frame();
    EXPECT_NE(field->GetSurface()->GetPixel(6, bottom) & 0xFFFFFF, background);
    CurrentLanguage()->SetSelection(6, 6);
    field->Invalidate();
    Frame();
    EXPECT_EQ(field->GetSurface()->GetPixel(6, bottom) & 0xFFFFFF, background);
  }
  int CountOf(int message) const {
    return static_cast<int>(std::count_if(form->received.begin(), form->received.end(),
                                          [&](const EditForm::Message& m) { return m.message == message; }));
  }

  EditForm* form = nullptr;
};

TEST_F(EditVariants, EnterInAnEditCtrl2MovesTheFocusRound) {
  auto* first = AddField<UIEditCtrl2>(10);
  auto* second = AddField<UIEditCtrl2>(40);
  auto* third = AddField<UIEditCtrl2>(70);
  Focus(first);
  ASSERT_EQ(Manager().GetFocus(), first);
  Type("kept");
  Key(VK_RETURN);
  EXPECT_EQ(Manager().GetFocus(), second);
  Key(VK_RETURN);
  EXPECT_EQ(Manager().GetFocus(), third);
  Key(VK_RETURN);
  EXPECT_EQ(Manager().GetFocus(), first);
  EXPECT_EQ(CountOf(kWndMsgEnter), 3);
  EXPECT_EQ(std::string(first->GetText()), "kept");  // the text is not emptied
}

TEST_F(EditVariants, AVarIdFieldReportsEnterAndTheLossOfFocusAsItsCommand) {
  auto* field = AddField<UIEditCtrlVarId>(10);
  field->SetId(612);
  auto* other = AddField<UIEditCtrl>(40);
  Focus(field);
  Type("notice");
  Key(VK_RETURN);
  ASSERT_EQ(CountOf(kWndMsgCommand), 1);
  EXPECT_EQ(form->received.back().sender, field);
  EXPECT_EQ(form->received.back().a1, 612);
  EXPECT_EQ(CurrentLanguage()->GetText(), "notice");
  form->received.clear();
  Focus(other);
  ASSERT_EQ(CountOf(kWndMsgCommand), 1);
  EXPECT_EQ(form->received.back().a1, 612);
  EXPECT_EQ(field->OwnText(), "notice");
}

TEST_F(EditVariants, ACustomFieldCutsAtAWholeCharacterAndPushesTheCutBack) {
  auto* field = AddField<UIEditCtrl_Custom>(10);
  field->m_maxLength = 5;
  Focus(field);
  Type("abcd\xB0\xA1");  // the 5th byte starts a double-byte character
  EXPECT_EQ(CurrentLanguage()->GetText(), "abcd");
  EXPECT_EQ(field->OwnText(), "abcd ");
}

TEST_F(EditVariants, AnUnfocusedCustomFieldLeavesTheFocusedFieldsInputAlone) {
  auto* focused = AddField<UIEditCtrl>(10);
  auto* custom = AddField<UIEditCtrl_Custom>(40);
  custom->m_maxLength = 3;
  Focus(focused);
  Type("typing");
  custom->SetText("abcdef");
  EXPECT_EQ(custom->OwnText(), "abc");
  EXPECT_EQ(CurrentLanguage()->GetText(), "typing");
}

struct AlignCase {
  int32_t alignment;
  int margin;
  int x;
};
class CustomAlignment : public EditVariants, public testing::WithParamInterface<AlignCase> {};

TEST_P(CustomAlignment, PlacesTheText) {
  auto* field = AddField<UIEditCtrl_Custom>(10, 100);
  field->m_alignment = GetParam().alignment;
  field->m_textMargin = GetParam().margin;
  EXPECT_EQ(field->AlignedX("abcd"), GetParam().x);  // 24 pixels wide
}

INSTANTIATE_TEST_SUITE_P(Alignments, CustomAlignment,
                         testing::Values(AlignCase{UIEditCtrl_Custom::kAlignLeft, 0, 3},
                                         AlignCase{UIEditCtrl_Custom::kAlignLeft, 5, 8},
                                         AlignCase{UIEditCtrl_Custom::kAlignRight, 0, 100 - 3 - 24},
                                         AlignCase{UIEditCtrl_Custom::kAlignRight, 5, 100 - 8 - 24},
                                         AlignCase{UIEditCtrl_Custom::kAlignCentre, 0, 50 - 12}));

TEST_F(EditVariants, ACurrencyFieldIsRightAligned) {
  UIEditCtrl_Currency field;
  EXPECT_EQ(field.m_alignment, UIEditCtrl_Custom::kAlignRight);
}

// The darkest channel of the field's text area, 255 when nothing is drawn.
int DarkestChannel(UIWindow* field) {
  int darkest = 255;
  for (int y = 0; y < field->GetHeight(); ++y) {
    for (int x = 3; x < field->GetWidth() - 3; ++x) {
      const uint32_t pixel = field->GetSurface()->GetPixel(x, y);
      for (int shift : {0, 8, 16}) darkest = std::min(darkest, static_cast<int>((pixel >> shift) & 0xFF));
    }
  }
  return darkest;
}

TEST_F(EditVariants, TheHintShowsWhileEmptyAndUnfocusedInItsGrey) {
  auto* field = AddField<UIEditCtrl4>(10);
  auto* other = AddField<UIEditCtrl>(40);
  field->UseSearchHint();
  field->SetHintText("search");
  field->Invalidate();
  Frame();
  const int hinted = DarkestChannel(field);
  EXPECT_LT(hinted, 255);       // something is drawn
  EXPECT_GE(hinted, 0xB1 - 8);  // and only in the light grey
  field->SetHintFlag(0);
  field->Invalidate();
  Frame();
  EXPECT_EQ(DarkestChannel(field), 255);  // no hint, no text
  field->SetHintFlag(1);
  field->SetText("abc");
  Focus(field);
  EXPECT_EQ(field->OwnText(), "");  // taking the focus empties it
  EXPECT_EQ(CurrentLanguage()->GetText(), "");
  Type("xy");
  Focus(other);
  field->Invalidate();
  Frame();
  EXPECT_GE(DarkestChannel(field), 0xB1 - 8);  // unfocused text is drawn in the hint grey too
}

TEST_F(EditVariants, AWheelFieldPassesTheWheelToItsParent) {
  AddField<UIEditCtrlWheel>(10);
  MoveTo(100 + 50, 100 + 15);
  Frame();
  Wheel(-120);
  Frame();
  EXPECT_FALSE(log.Of("form OnMouseWheel").empty());
}

TEST_F(EditVariants, ABitmapFieldTakesItsBitmapsSizeAndDrawsOverIt) {
  kestest::WriteDataFile(dir.Path(), "texture\\edit_back.bmp",
                         kestest::MakeBmp24(120, 20, std::vector<uint32_t>(120 * 20, 0xFF336699)));
  auto* field = AddField<UIBitmapEditCtrl>(10);
  EXPECT_FALSE(field->SetBitmap("no_such.bmp"));
  EXPECT_EQ(field->GetWidth(), 200);
  ASSERT_TRUE(field->SetBitmap("edit_back.bmp"));
  EXPECT_EQ(field->GetWidth(), 120);
  EXPECT_EQ(field->GetHeight(), 20);
  field->SetText("abc");
  Frame();
  EXPECT_EQ(field->GetSurface()->GetPixel(119, 19) & 0xFFFFFF, 0x336699u);  // the bitmap, not the white
  EXPECT_EQ(field->m_textTop, 3);
}

// The plain field and the custom one mark a selection alike.
TEST_F(EditVariants, ASelectionIsFilledInThePlainAndTheCustomField) {
  ExpectSelectionMarked(AddField<UIEditCtrl>(10));
  CurrentLanguage()->ClearInput();
  ExpectSelectionMarked(AddField<UIEditCtrl_Custom>(40));
}

// ---- chat history ----

class ChatHistory : public EditVariants {
 protected:
  void SetUp() override {
    EditVariants::SetUp();
    chat = AddField<UIChatEditCtrl>(10);
    chat->m_keepTextOnEnter = 1;  // the chat window empties the line itself
    form->chat = chat;
    Focus(chat);
  }
  void Send(const std::string& line) {
    Type(line);
    Key(VK_RETURN);
  }
  UIChatEditCtrl* chat = nullptr;
};

TEST_F(ChatHistory, AThirtyFirstLineDropsTheOldest) {
  for (int i = 0; i < 31; ++i) Send("line " + std::to_string(i));
  ASSERT_EQ(chat->GetHistory().size(), UIChatEditCtrl::kHistoryLimit);
  EXPECT_EQ(chat->GetHistory().front(), "line 1");
  EXPECT_EQ(chat->GetHistory().back(), "line 30");
  EXPECT_EQ(chat->GetHistoryIndex(), 30);
  EXPECT_EQ(CurrentLanguage()->GetText(), "");
}

TEST_F(ChatHistory, UpWhileTypingThenDownRestoresTheHalfTypedLine) {
  Send("first");
  Send("second");
  Type("half");
  Key(VK_UP);
  EXPECT_EQ(CurrentLanguage()->GetText(), "second");
  Key(VK_UP);
  EXPECT_EQ(CurrentLanguage()->GetText(), "first");
  Key(VK_UP);  // the oldest stays
  EXPECT_EQ(CurrentLanguage()->GetText(), "first");
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(CurrentLanguage()->GetText(), "half");
}

TEST_F(ChatHistory, ResendingARecalledLineReplacesItAndShowsTheNext) {
  Send("first");
  Send("second");
  Key(VK_UP);
  Key(VK_UP);  // "first", all selected
  Key(VK_END);
  Type("!");
  Key(VK_RETURN);
  EXPECT_EQ(chat->GetHistory(), (std::vector<std::string>{"first!", "second"}));
  EXPECT_EQ(CurrentLanguage()->GetText(), "second");
}

TEST_F(ChatHistory, AnEmptyLineAddsNothing) {
  Key(VK_RETURN);
  EXPECT_TRUE(chat->GetHistory().empty());
}

// ---- whisper names ----

TEST_F(EditVariants, WhisperNamesAreKeptOnceAndRecalled) {
  auto* names = AddField<UIWhisperEditCtrl>(10);
  auto* other = AddField<UIEditCtrl>(40);
  Focus(names);
  Type("bob");
  Focus(other);
  Focus(names);
  Type("amy");
  Focus(other);
  Focus(names);
  Type("bob");
  Focus(other);
  EXPECT_EQ(names->GetNames(), (std::vector<std::string>{"bob", "amy"}));
  Focus(names);
  Key(VK_DELETE);  // the selected text goes
  Focus(other);
  EXPECT_EQ(names->GetNameIndex(), 2);  // an empty field moves the index to the end
  Focus(names);
  Key(VK_UP);
  EXPECT_EQ(CurrentLanguage()->GetText(), "amy");
  Key(VK_UP);
  EXPECT_EQ(CurrentLanguage()->GetText(), "bob");
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(CurrentLanguage()->GetText(), "");
}

// The list keeps the 30 names typed last, the oldest going first, however the names come.
TEST_F(EditVariants, WhisperNamesKeepTheLastThirty) {
  auto* names = AddField<UIWhisperEditCtrl>(10);
  auto* other = AddField<UIEditCtrl>(40);
  for (int i = 0; i < 40; ++i) {
    Focus(names);
    Type("n" + std::to_string(i));
    Focus(other);
  }
  ASSERT_EQ(names->GetNames().size(), UIWhisperEditCtrl::kNameLimit);
  EXPECT_EQ(names->GetNames().front(), "n10");
  EXPECT_EQ(names->GetNames().back(), "n39");
  EXPECT_EQ(names->GetNameIndex(), 29);
}

}  // namespace

namespace {

class CurrencyField : public EditVariants {
 protected:
  void SetUp() override {
    EditVariants::SetUp();
    field = AddField<UIEditCtrl_Currency>(10);
    Focus(field);
  }
  // Each character typed as the system sends it, the field taking its frame's step after each.
  void TypeEach(const std::string& text) {
    for (char c : text) {
      Type(std::string(1, c));
      field->OnProcess();
    }
  }
  void Press(WPARAM key) {
    KeyDown(key);
    if (key == VK_BACK) window.Queue(WM_CHAR, VK_BACK, 1);
    Frame();
    field->OnProcess();
  }
  void Start(const std::string& text, int caret) {
    TypeEach(text);
    CurrentLanguage()->SetSelection(caret, caret);
  }
  int Caret() const {
    int anchor = 0, caret = 0;
    CurrentLanguage()->GetSelection(anchor, caret);
    return caret;
  }
  std::string Text() const { return CurrentLanguage()->GetText(); }
  UIEditCtrl_Currency* field = nullptr;
};

TEST_F(CurrencyField, DigitsTypedInOrderAreGroupedWithTheCaretAtTheEnd) {
  ASSERT_EQ(Manager().GetFocus(), field);
  TypeEach("1234567");
  EXPECT_EQ(Text(), "1,234,567");
  EXPECT_EQ(Caret(), 9);
  EXPECT_STREQ(field->GetText(), "1,234,567");
}

TEST_F(CurrencyField, OnlyDigitsAreKept) {
  Type("12a3");
  field->OnProcess();
  EXPECT_EQ(Text(), "123");
  EXPECT_EQ(Caret(), 3);
  const size_t length = Text().size();
  field->OnProcess();  // an unchanged length is left alone
  EXPECT_EQ(Text().size(), length);
}

struct KeyCase {
  const char* typed;
  int caret;
  WPARAM key;
  const char* after;
  int caretAfter;
};

class CurrencyKeys : public CurrencyField, public testing::WithParamInterface<KeyCase> {};

TEST_P(CurrencyKeys, BackspaceAndDeleteStepOverSeparators) {
  Start(GetParam().typed, GetParam().caret);
  Press(GetParam().key);
  EXPECT_EQ(Text(), GetParam().after);
  EXPECT_EQ(Caret(), GetParam().caretAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CurrencyKeys,
    testing::Values(KeyCase{"1234", 2, VK_BACK, "234", 0},         // the first digit goes with its separator
                    KeyCase{"1234567", 6, VK_BACK, "123,567", 4},  // the digit before the separator goes
                    KeyCase{"1234", 1, VK_DELETE, "134", 1},       // the digit after the separator goes
                    KeyCase{"1234", 0, VK_DELETE, "234", 0},
                    KeyCase{"1234", 0, VK_BACK, "1,234", 0}));  // nothing before the caret: nothing goes

TEST_F(CurrencyField, DigitsPastTheLargestAmountAreRefused) {
  TypeEach(std::string(25, '9'));
  EXPECT_EQ(Text(), "999,999,999,999,999,999");  // 18 nines: a 19th would pass the 64-bit limit
  EXPECT_EQ(UIEditCtrl_Currency::GroupDigits("9223372036854775807123"), "9,223,372,036,854,775,807");
  EXPECT_EQ(UIEditCtrl_Currency::GroupDigits("abc"), "0");
}

TEST_F(CurrencyField, TheMaximumLengthCutsTheGroupedText) {
  field->m_maxLength = 5;
  CurrentLanguage()->InsertText("123456");  // pasted at once
  field->OnProcess();
  EXPECT_EQ(Text(), "123,4");  // grouped first, then cut
  EXPECT_EQ(Caret(), 5);
}

TEST_F(EditVariants, ACustomFieldCutsADoubleByteCharacterToABlank) {
  auto* field = AddField<UIEditCtrl_Custom>(10);
  field->m_maxLength = 5;
  field->SetText("abcd\xB0\xA1");  // a double-byte character from the 5th byte
  EXPECT_EQ(field->OwnText(), "abcd ");
}

}  // namespace
