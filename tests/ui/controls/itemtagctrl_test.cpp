// Item tags in the chat line, through the window procedure: Shift and a click on an item in an item
// window puts its tag into the focused chat input; keys edit the text around it.
#include "ui/controls/itemtagctrl.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "3dlib/fontcache.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "platform/gdi.h"
#include "support/ui_harness.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/editctrl3.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/controls/uitextbutton.h"
#include "ui/language.h"
#include "ui/textlayout.h"
#include "ui/windowids.h"

namespace {

using kestest::FakeWindow;

class ItemTags : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ItemTables().Reset();
    ItemTables().items[1201].identifiedName = "Knife";
    ItemTables().items[1101].identifiedName = "Sword";
    ItemTables().items[1701].identifiedName = "Bow";
    ItemTables().items[1750].identifiedName = "Arrow";
    CurrentLanguage()->ClearInput();
    owner = AddWindow("owner", 100, 100, 400, 60);
    chat = new UIChatEditCtrl();
    chat->Create(300, 18);
    chat->Move(10, 10);
    chat->SetId(kItemTagChatInput);
    owner->AddChild(chat);
    items = AddWindow("items", 100, 300, 200, 100);
    items->onLButtonDown = [this](FakeWindow&) {
      if (window.keysDown.count(VK_SHIFT)) InsertItemLinkIntoFocus(linked);
    };
    Click(100 + 10 + 290, 100 + 15);  // the chat input takes the focus
  }
  void TearDown() override {
    CurrentLanguage()->ClearInput();
    ItemTables().Reset();
    UiHarness::TearDown();
  }

  void ShiftClickItem(int32_t number) {
    linked.Clear();
    linked.SetItemNumber(number);
    linked.m_isIdentified = 1;
    window.keysDown.insert(VK_SHIFT);
    Click(150, 350);
    window.keysDown.erase(VK_SHIFT);
    Frame();
  }
  void Type(const std::string& text) {
    for (unsigned char c : text) window.Queue(WM_CHAR, c, 1);
    Frame();
  }
  void Keys(WPARAM key, int times) {
    for (int i = 0; i < times; ++i) KeyDown(key);
    Frame();
  }
  std::string Text() const { return CurrentLanguage()->GetText(); }
  const std::vector<ItemTagRecord>& Tags() const {
    static const std::vector<ItemTagRecord> kNone;
    return chat->GetItemTagCtrl() ? chat->GetItemTagCtrl()->Tags() : kNone;
  }
  int TagButtons() const {
    int n = 0;
    for (UIWindow* child : chat->GetChildren()) n += child->GetId() == UIItemTagCtrl::kTagButtonId ? 1 : 0;
    return n;
  }
  std::string Link(int32_t number) const {
    CItemRecord item;
    item.SetItemNumber(number);
    return "<ITEML>" + ItemLinkEncode(item) + "</ITEML>";
  }

  FakeWindow* owner = nullptr;
  FakeWindow* items = nullptr;
  UIChatEditCtrl* chat = nullptr;
  CItemRecord linked;
};

TEST_F(ItemTags, ThreeTagsGoInAndTheFourthIsRefused) {
  ASSERT_EQ(Manager().GetFocus(), chat);
  Type("hi ");
  ShiftClickItem(1201);
  ShiftClickItem(1101);
  ShiftClickItem(1701);
  EXPECT_EQ(Text(), "hi <Knife><Sword><Bow>");
  ShiftClickItem(1750);
  EXPECT_EQ(Text(), "hi <Knife><Sword><Bow>");
  ASSERT_EQ(Tags().size(), 3u);
  EXPECT_EQ(TagButtons(), 3);
  EXPECT_EQ(Tags()[2].name, "Bow");
  CItemRecord bow;
  bow.SetItemNumber(1701);
  EXPECT_EQ(Tags()[2].linkCode, ItemLinkEncode(bow));
  EXPECT_EQ(Tags()[2].numberCode, "rr");
  EXPECT_EQ(Tags()[0].button->m_caption, "<Knife>");
  EXPECT_EQ(Tags()[0].button->m_toolTip, "<Knife>");
  EXPECT_EQ(Tags()[0].button->m_curColour, UIChatEditCtrl::kTagColor);
  EXPECT_EQ(Tags()[0].button->GetId(), UIItemTagCtrl::kTagButtonId);
}

TEST_F(ItemTags, ATagThatPassesTheMaximumLengthIsRefused) {
  chat->m_maxLength = 20;
  Type("abcdefghijklmn");  // 14 bytes; "<Knife>" would make 21
  ShiftClickItem(1201);
  EXPECT_EQ(Text(), "abcdefghijklmn");
  EXPECT_TRUE(Tags().empty());
  EXPECT_EQ(TagButtons(), 0);
  ShiftClickItem(1701);  // "<Bow>" makes exactly 19
  EXPECT_EQ(Text(), "abcdefghijklmn<Bow>");
}

TEST_F(ItemTags, AnUnidentifiedItemOrAnotherFocusTakesNoTag) {
  linked.SetItemNumber(1201);
  linked.m_isIdentified = 0;
  EXPECT_FALSE(InsertItemLinkIntoFocus(linked));
  chat->SetId(kWindowIdNone);
  ShiftClickItem(1201);
  EXPECT_EQ(Text(), "");
}

// A tag button of another edit (a mail, a chat line) passes its item on to the focused input.
TEST_F(ItemTags, ShiftOnATagButtonInsertsItsIdentifiedItemIntoTheFocusedInput) {
  auto* tag = new UIItemTagButton();
  tag->SetText("<Bow>", 0, 0, 12, 0, 0);
  tag->Move(10, 10);
  items->AddChild(tag);
  tag->m_itemLink.SetItemNumber(1701);
  tag->m_itemLink.m_isIdentified = 0;
  auto shiftClickTag = [&] {
    window.keysDown.insert(VK_SHIFT);
    Click(100 + 12, 300 + 12);
    window.keysDown.erase(VK_SHIFT);
    Frame();
  };
  shiftClickTag();
  EXPECT_EQ(Text(), "");  // unidentified: nothing
  tag->m_itemLink.m_isIdentified = 1;
  shiftClickTag();
  EXPECT_EQ(Text(), "<Bow>");
  ASSERT_EQ(Tags().size(), 1u);
  EXPECT_EQ(Tags()[0].name, "Bow");
  EXPECT_EQ(Manager().GetFocus(), chat);
}

TEST_F(ItemTags, OneItemTwiceGetsOccurrenceNumbersInTextOrder) {
  ShiftClickItem(1201);
  Type("and");
  ShiftClickItem(1201);
  EXPECT_EQ(Text(), "<Knife>and<Knife>");
  ASSERT_EQ(Tags().size(), 2u);
  EXPECT_EQ(Tags()[0].occurrence, 0);
  EXPECT_EQ(Tags()[1].occurrence, 1);
  EXPECT_EQ(chat->GetItemTagCtrl()->GetOutgoingText(), Link(1201) + "and" + Link(1201));
}

TEST_F(ItemTags, BackspaceOnTheClosingBracketErasesTheWholeTag) {
  Type("ab");
  ShiftClickItem(1201);
  ASSERT_EQ(TagButtons(), 1);
  window.Queue(WM_CHAR, VK_BACK, 1);
  Frame();
  Frame();
  EXPECT_EQ(Text(), "ab");
  EXPECT_EQ(CurrentLanguage()->GetCaret(), 2);
  EXPECT_EQ(TagButtons(), 0);
  EXPECT_TRUE(Tags().empty());
}

TEST_F(ItemTags, DeletingTheOpeningBracketErasesTheWholeTag) {
  Type("ab");
  ShiftClickItem(1201);
  Type("cd");  // "ab<Knife>cd"
  // Home, two steps right and Delete before the next draw: the '<' goes.
  KeyDown(VK_HOME);
  KeyDown(VK_RIGHT);
  KeyDown(VK_RIGHT);
  KeyDown(VK_DELETE);
  Frame();
  Frame();
  EXPECT_EQ(Text(), "abcd");
  EXPECT_EQ(TagButtons(), 0);
}

TEST_F(ItemTags, ALetterErasedInsideTheNameDropsTheTagAtTheNextCheck) {
  ShiftClickItem(1201);
  Type("x");  // "<Knife>x"
  KeyDown(VK_LEFT);
  KeyDown(VK_LEFT);
  KeyDown(VK_LEFT);  // between 'f' and 'e'
  window.Queue(WM_CHAR, VK_BACK, 1);
  Frame();
  Frame();
  EXPECT_EQ(Text(), "<Knie>x");
  EXPECT_TRUE(Tags().empty());
  EXPECT_EQ(TagButtons(), 0);
}

TEST_F(ItemTags, TheOutgoingTextReplacesIntactTagsAndKeepsTheRest) {
  Type("a");
  ShiftClickItem(1201);
  Type("b");
  ShiftClickItem(1101);
  Type("c");
  ShiftClickItem(1701);
  Type("d");  // "a<Knife>b<Sword>c<Bow>d"
  // Into the sword's name and one letter out, within one frame.
  for (int i = 0; i < 10; ++i) KeyDown(VK_LEFT);  // between 'o' and 'r'

  window.Queue(WM_CHAR, VK_BACK, 1);
  Frame();
  Frame();
  ASSERT_EQ(Text(), "a<Knife>b<Swrd>c<Bow>d");
  EXPECT_EQ(chat->GetItemTagCtrl()->GetOutgoingText(), "a" + Link(1201) + "b<Swrd>c" + Link(1701) + "d");
  EXPECT_EQ(TagButtons(), 2);
}

TEST_F(ItemTags, ACaretThatEntersATagJumpsOverIt) {
  Type("ab");
  ShiftClickItem(1201);
  Type("cd");        // "ab<Knife>cd": the tag spans 2 to 9
  Keys(VK_LEFT, 3);  // 11 -> 8, in the tag's second half
  EXPECT_EQ(CurrentLanguage()->GetCaret(), 2);
  Keys(VK_RIGHT, 1);  // 3, in its first half
  EXPECT_EQ(CurrentLanguage()->GetCaret(), 9);
}

TEST_F(ItemTags, TagButtonsLieOverTheirTags) {
  Type("ab");
  ShiftClickItem(1201);
  ASSERT_EQ(Tags().size(), 1u);
  // Fixed metrics: 6 pixels a byte; "ab" before the tag.
  EXPECT_EQ(Tags()[0].button->GetX(), 12 + 2);
  EXPECT_EQ(Tags()[0].button->GetY(), chat->m_textTop - 1);
}

TEST_F(ItemTags, ALongNameIsCutToHalfTheInput) {
  ItemTables().items[1201].identifiedName = "An Extraordinarily Long Knife Name";  // 34 bytes, 204 pixels
  ShiftClickItem(1201);
  ASSERT_EQ(Tags().size(), 1u);
  const std::string caption = Tags()[0].button->m_caption;
  EXPECT_EQ(caption, "<" + CutTextToWidth("An Extraordinarily Long Knife Name", 150, TextFont{}) + ">");
  EXPECT_NE(caption.find("..."), std::string::npos);
  EXPECT_EQ(Text(), caption);
  EXPECT_EQ(Tags()[0].button->m_toolTip, "<An Extraordinarily Long Knife Name>");
}

TEST_F(ItemTags, ARecordKeepsANameOfAtMost127Bytes) {
  static const std::string kLong(200, 'n');
  ItemTables().items[1201].identifiedName = kLong.c_str();
  ShiftClickItem(1201);
  ASSERT_EQ(Tags().size(), 1u);
  EXPECT_EQ(Tags()[0].name, std::string(ItemTagRecord::kMaxName, 'n'));
}

// A focusable window standing for the chat window's history box (id 476).
class FocusableWindow : public kestest::FakeWindow {
 public:
  using FakeWindowOf::FakeWindowOf;
  bool CanTakeFocus() override { return true; }
  void OnLButtonDown(int, int) override { InstanceUIWindowMgr()->SetFocus(this); }
};

TEST_F(ItemTags, TheChatWindowsInputLineTakesTheTagWhileItIsOpen) {
  Manager().m_chatMessageEdit = chat;
  Manager().m_chatInputShown = 1;
  auto* history = AddWindow<FocusableWindow>("history", 100, 200, 200, 60);
  history->SetId(kItemTagChatWindowInput);
  Click(150, 230);
  ASSERT_EQ(Manager().GetFocus(), history);
  ShiftClickItem(1201);
  EXPECT_EQ(chat->OwnText(), "<Knife>");
  ASSERT_EQ(Tags().size(), 1u);
  EXPECT_EQ(Tags()[0].button->GetParent(), chat);
  // The input line closed: the next link may not go in, and the tags go from their own input.
  Manager().m_chatInputShown = 0;
  ShiftClickItem(1101);
  EXPECT_EQ(chat->OwnText(), "<Knife>");
  EXPECT_EQ(TagButtons(), 0);
  EXPECT_TRUE(history->GetChildren().empty());
  Manager().m_chatMessageEdit = nullptr;
}

// ---- the mail and megaphone tags ----

class HostedTags : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ItemTables().Reset();
    ItemTables().items[1201].identifiedName = "Knife";
    knife.SetItemNumber(1201);
    knife.m_isIdentified = 1;
  }
  void TearDown() override {
    ItemTables().Reset();
    UiHarness::TearDown();
  }
  CItemRecord knife;
};

TEST_F(HostedTags, MailTagsLieOverTheirLineOrOutOfSight) {
  FakeWindow* compose = AddWindowOfId(kWindowIdMailCompose, "compose", 50, 50, 300, 260);
  auto* editor = new UIEditCtrl3();
  editor->Create(267, 42);  // 3 lines in view
  editor->Move(15, 81);
  editor->SetId(kItemTagMailEditor);
  compose->AddChild(editor);
  UIItemTagOnMail tags;
  tags.SetHost(editor);
  ASSERT_TRUE(tags.CanAddTag("Knife", 267));
  ASSERT_TRUE(tags.AddItemTag(knife, 0x0000FF));
  UIItemTagButton* button = tags.Tags()[0].button;
  EXPECT_EQ(button->GetParent(), compose);
  EXPECT_EQ(tags.SetLines({"first\r\n", "go <Knife>\r\n", "third"}), 3);
  tags.SetTagInfo("first\r\ngo <Knife>\r\nthird", 267);
  tags.SyncTags();
  EXPECT_EQ(button->GetX(), 15 + 3 * 6 + 2);
  EXPECT_EQ(button->GetY(), 81 + 14);
  tags.SetLines({"1\r\n", "2\r\n", "3\r\n", "4\r\n", "<Knife>"});
  tags.SyncTags();
  EXPECT_EQ(button->GetX(), UIItemTagCtrl::kOutOfSight);
  EXPECT_EQ(button->GetY(), UIItemTagCtrl::kOutOfSight);
}

TEST_F(HostedTags, MailTagsNeedTheComposeWindow) {
  auto* editor = new UIEditCtrl3();
  editor->Create(267, 42);
  UIItemTagOnMail tags;
  tags.SetHost(editor);
  EXPECT_FALSE(tags.AddItemTag(knife, 0x0000FF));
  EXPECT_TRUE(tags.Tags().empty());
  delete editor;
}

TEST_F(HostedTags, MegaphoneTagsFollowTheInputAndHideWhenItIsTooNarrow) {
  FakeWindow* megaphone = AddWindowOfId(kWindowIdNpcTextEditDialog, "megaphone", 50, 50, 346, 46);
  auto* input = new UIChatEditCtrl();
  input->Create(200, 18);
  input->Move(20, 10);
  input->SetId(kItemTagMegaphoneInput);
  megaphone->AddChild(input);
  UIItemTagOnMegaPhone tags;
  tags.SetHost(input);
  input->SetText("hi ");
  ASSERT_TRUE(tags.CanAddTag("Knife", 200));
  EXPECT_EQ(tags.GetNewestTagWidth(), 7 * 6);
  ASSERT_TRUE(tags.AddItemTag(knife, 0x0000FF));
  UIItemTagButton* button = tags.Tags()[0].button;
  EXPECT_EQ(button->GetParent(), megaphone);
  tags.SetTagInfo("hi <Knife>", 200);
  tags.SyncTags();
  EXPECT_EQ(button->GetX(), 3 * 6 + 20 + 2);
  EXPECT_EQ(button->GetY(), 10 + 1);
  EXPECT_EQ(tags.GetOutgoingText(), "hi <ITEML>" + ItemLinkEncode(knife) + "</ITEML>");
  input->Resize(50, 18);  // narrower than the text before the tag and the tag
  tags.SyncTags();
  EXPECT_EQ(button->GetX(), UIItemTagCtrl::kOutOfSight);
}

TEST_F(HostedTags, ATagControlTakesNoFourthTag) {
  FakeWindow* megaphone = AddWindowOfId(kWindowIdNpcTextEditDialog, "megaphone", 50, 50, 346, 46);
  auto* input = new UIChatEditCtrl();
  input->Create(300, 18);
  input->SetId(kItemTagMegaphoneInput);
  megaphone->AddChild(input);
  UIItemTagOnMegaPhone tags;
  tags.SetHost(input);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(tags.CanAddTag("Knife", 300));
    ASSERT_TRUE(tags.AddItemTag(knife, 0));
  }
  EXPECT_FALSE(tags.CanAddTag("Knife", 300));
  tags.RemoveAllTags();
  EXPECT_TRUE(tags.Tags().empty());
  EXPECT_EQ(megaphone->GetChildren().size(), 1u);  // the input alone
}

// ---- wrapping tagged lines ----

struct WrapCase {
  const char* what;
  std::vector<std::string> lines;
  std::vector<bool> breaks;
  int width;
  std::vector<std::string> wrapped;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.what; }

class TaggedLines : public testing::TestWithParam<WrapCase> {
 protected:
  void SetUp() override {
    InstanceFontCache()->Clear();
    plat::SetFixedTextMetrics(true);
  }
  void TearDown() override {
    plat::SetFixedTextMetrics(false);
    InstanceFontCache()->Clear();
  }
};

TEST_P(TaggedLines, NeverSplitATag) {
  const WrapCase& c = GetParam();
  std::vector<std::string> lines = c.lines;
  std::vector<bool> breaks = c.breaks;
  WrapTaggedLines(lines, breaks, c.width);
  EXPECT_EQ(lines, c.wrapped);
  EXPECT_EQ(breaks.size(), lines.size());
}

// 6 pixels a byte: a width of 60 takes 10 bytes.
INSTANTIATE_TEST_SUITE_P(
    Lines, TaggedLines,
    testing::Values(
        WrapCase{"a tag cut at the end moves whole",
                 {"abcd<Knif", "e> rest"},
                 {false, false},
                 60,
                 {"abcd", "<Knife> re", "st"}},
        WrapCase{"whole tags stay", {"ab<Knife>c", "def"}, {false, false}, 60, {"ab<Knife>c", "def"}},
        WrapCase{
            "a bracket at the line start stays", {"<Knifeabcd", "e> x"}, {false, false}, 60, {"<Knifeabcd", "e> x"}},
        WrapCase{"nothing crosses a line break", {"abc<de\r\n", "fg>"}, {true, false}, 60, {"abc<de\r\n", "fg>"}},
        WrapCase{"an open bracket on the last line stays", {"abc", "de<fg"}, {false, false}, 60, {"abc", "de<fg"}}));

TEST_F(TaggedLines, OnlyTheFirst41LinesCarry) {
  // Every line ends in the start of a tag that the next line closes.
  std::vector<std::string> lines(43, "n>abcdef<K");
  lines[0] = "abcdefgh<K";
  std::vector<bool> breaks(43, false);
  WrapTaggedLines(lines, breaks, 60);
  ASSERT_EQ(lines.size(), 43u);
  EXPECT_EQ(lines[0], "abcdefgh");
  EXPECT_EQ(lines[1], "<Kn>abcdef");
  EXPECT_EQ(lines[40], "<Kn>abcdef");
  // Line 41 took line 40's tail; its own stays: nothing is carried from it.
  EXPECT_EQ(lines[41], "<Kn>abcdef<K");
  EXPECT_EQ(lines[42], "n>abcdef<K");
}

}  // namespace
