// The text viewer's link buttons: the builders, the position rule and the address buttons.
#include "ui/controls/textviewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/fontcache.h"
#include "platform/gdi.h"
#include "ui/controls/uitextbutton.h"

namespace {

class TextViewer : public testing::Test {
 protected:
  void SetUp() override {
    InstanceFontCache()->Clear();
    plat::SetFixedTextMetrics(true);
    viewer.Init(0, 0, 300, 180, 0);
  }
  void TearDown() override {
    viewer.ResetContent();
    plat::SetFixedTextMetrics(false);
    InstanceFontCache()->Clear();
  }

  UITextViewer viewer;
};

TEST_F(TextViewer, StartsWithItsOwnRowHeight) {
  EXPECT_EQ(viewer.m_rowHeight, UITextViewer::kRowHeight);
  EXPECT_EQ(viewer.m_plainRows, 0);
}

TEST_F(TextViewer, AnAddressInMidLineGetsOneButtonAfterTheTextBeforeIt) {
  const std::string text = "see <URL>home<INFO>https://a.example/x,y</INFO></URL> now";
  viewer.AddString("see home now");
  viewer.AddUrlButtons(text);
  ASSERT_EQ(viewer.GetLinkButtons().size(), 1u);
  UITextButton* button = viewer.GetLinkButtons()[0];
  EXPECT_EQ(button->GetId(), UITextViewer::kUrlButtonId);
  EXPECT_EQ(button->m_caption, "home");
  EXPECT_EQ(button->m_xOffset, 4 * 6 + 2);  // "see " at 6 pixels a byte
  EXPECT_EQ(button->GetX(), 4 * 6 + 2);
  // The viewer places it over its row at once: row 0, in view.
  EXPECT_EQ(button->GetY(), UITextViewer::kButtonTop);
  EXPECT_EQ(button->m_row, 0);
  EXPECT_EQ(button->m_curColour, UITextViewer::kUrlColor);
  EXPECT_EQ(button->m_hoverColour, UITextViewer::kUrlHoverColor);
  EXPECT_EQ(button->m_underline, 1);
  EXPECT_EQ(button->GetWidth(), 4 * 6 + 1);
  EXPECT_EQ(button->GetLinkParam(0), "https://a.example/x,y");  // the address whole
}

struct ParamCase {
  std::string text;
  std::vector<std::string> params;
};

class LinkParams : public testing::TestWithParam<ParamCase> {};

TEST_P(LinkParams, SplitAtEveryComma) {
  UITextButton button;
  button.SetLinkParams(GetParam().text);
  EXPECT_EQ(button.m_linkParams, GetParam().params);
  for (size_t i = 0; i < GetParam().params.size(); ++i) {
    EXPECT_EQ(button.GetLinkParam(static_cast<int>(i)), GetParam().params[i]);
  }
  EXPECT_EQ(button.GetLinkParam(static_cast<int>(GetParam().params.size())), "");
  EXPECT_EQ(button.GetLinkParam(-1), "");
}

INSTANTIATE_TEST_SUITE_P(Texts, LinkParams,
                         testing::Values(ParamCase{"a,b,", {"a", "b", ""}}, ParamCase{"a,b,c", {"a", "b", "c"}},
                                         ParamCase{"", {}}, ParamCase{",", {"", ""}}, ParamCase{"one", {"one"}}));

TEST_F(TextViewer, TwoItemSpansGiveTwoItemButtonsInOrder) {
  const std::string text = "buy <ITEM>Knife<INFO>1201,4</INFO></ITEM> or <ITEM>Bow<INFO>1701</INFO></ITEM>";
  viewer.AddString("buy Knife or Bow");
  EXPECT_TRUE(viewer.AddLinkedLine(text, 1));
  ASSERT_EQ(viewer.GetLinkButtons().size(), 2u);
  UITextButton* knife = viewer.GetLinkButtons()[0];
  UITextButton* bow = viewer.GetLinkButtons()[1];
  EXPECT_EQ(knife->GetId(), UITextViewer::kItemButtonId);
  EXPECT_EQ(bow->GetId(), UITextViewer::kItemButtonId);
  EXPECT_EQ(knife->m_caption, "Knife");
  EXPECT_EQ(knife->GetX(), 4 * 6 + 2);
  EXPECT_EQ(bow->GetX(), 13 * 6 + 2);
  EXPECT_EQ(knife->m_linkParams, (std::vector<std::string>{"1201", "4"}));
  EXPECT_EQ(knife->m_curColour, UITextViewer::kLinkColor);
  EXPECT_EQ(knife->m_hoverColour, UITextViewer::kLinkHoverColor);
  EXPECT_EQ(knife->m_textUserValue, 0);
}

TEST_F(TextViewer, ATextWithoutSpansLeavesTheButtonsAsTheyWere) {
  viewer.AddString("plain");
  viewer.AddString("see <URL>x<INFO>https://e</INFO></URL>");
  viewer.AddUrlButtons("see <URL>x<INFO>https://e</INFO></URL>");
  const std::vector<UITextButton*> before = viewer.GetLinkButtons();
  EXPECT_FALSE(viewer.AddLinkedLine("plain", 1));
  viewer.AddNaviLinkedLine("plain", 1);
  viewer.AddTipboxLinkedLine("plain", 1);
  EXPECT_FALSE(viewer.AddQuestLinkedLine("plain", 1));
  EXPECT_EQ(viewer.GetLinkButtons(), before);
}

TEST_F(TextViewer, EachBuilderTakesOnlyItsOwnSpans) {
  const std::string text =
      "^ff0000q <QUEST>Hunt<INFO>7</INFO></QUEST> i <ITEM>Bow<INFO>1701</INFO></ITEM> "
      "n <NAVI>Gate<INFO>prt,1,2</INFO></NAVI> t <TIPBOX>Tip<INFO>3</INFO></TIPBOX>";
  viewer.AddString("q Hunt i Bow n Gate t Tip");
  EXPECT_TRUE(viewer.AddLinkedLine(text, 1));
  viewer.AddNaviLinkedLine(text, 1);
  viewer.AddTipboxLinkedLine(text, 1);
  EXPECT_TRUE(viewer.AddQuestLinkedLine(text, 1));
  const std::vector<UITextButton*>& buttons = viewer.GetLinkButtons();
  ASSERT_EQ(buttons.size(), 4u);
  // Every span stands where the row shows its label: the other markup takes no room.
  EXPECT_EQ(buttons[0]->GetId(), UITextViewer::kItemButtonId);
  EXPECT_EQ(buttons[0]->GetX(), 9 * 6 + 2);
  EXPECT_EQ(buttons[1]->GetId(), UITextViewer::kNaviButtonId);
  EXPECT_EQ(buttons[1]->GetX(), 15 * 6 + 2);
  EXPECT_EQ(buttons[1]->m_linkParams, (std::vector<std::string>{"prt", "1", "2"}));
  EXPECT_EQ(buttons[2]->GetId(), UITextViewer::kTipboxButtonId);
  EXPECT_EQ(buttons[2]->GetX(), 22 * 6 + 2);
  EXPECT_EQ(buttons[3]->GetId(), UITextViewer::kQuestButtonId);
  EXPECT_EQ(buttons[3]->GetX(), 2 * 6 + 2);
}

TEST_F(TextViewer, ThePositionRuleFindsTheRowOfAStart) {
  viewer.AddString("old row");
  viewer.AddString("^00ff00first");  // colour codes take no bytes
  viewer.AddString("second");
  int row = -1, x = -1;
  EXPECT_TRUE(viewer.LocateTextOffset(0, 2, row, x));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(x, 2);
  EXPECT_TRUE(viewer.LocateTextOffset(7, 2, row, x));
  EXPECT_EQ(row, 2);
  EXPECT_EQ(x, 2 * 6 + 2);
  EXPECT_FALSE(viewer.LocateTextOffset(11, 2, row, x));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(x, 0);
}

TEST_F(TextViewer, ATipLabelInAWrappingViewerIsCutInto32ByteRows) {
  viewer.m_wrapTips = 1;
  const std::string label(40, 't');
  const std::string text = "0123456789<TIPBOX>" + label + "<INFO>9</INFO></TIPBOX>";
  viewer.AddString(("0123456789" + label.substr(0, 22)).c_str());
  viewer.AddString(label.substr(22).c_str());
  viewer.AddTipboxLinkedLine(text, 2);
  const std::vector<UITextButton*>& buttons = viewer.GetLinkButtons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->m_caption, label.substr(0, 22));
  EXPECT_EQ(buttons[0]->m_row, 0);
  EXPECT_EQ(buttons[0]->GetX(), 10 * 6 + 2);
  EXPECT_EQ(buttons[1]->m_caption, label.substr(22));
  EXPECT_EQ(buttons[1]->m_row, 1);
  EXPECT_EQ(buttons[1]->GetX(), 2);
  EXPECT_EQ(buttons[1]->GetLinkParam(0), "9");
}

TEST_F(TextViewer, ResetDeletesTheButtons) {
  viewer.AddString("see x");
  viewer.AddUrlButtons("see <URL>x<INFO>https://e</INFO></URL>");
  ASSERT_EQ(viewer.GetChildren().size(), 3u);  // two bars and the button
  viewer.ResetContent();
  EXPECT_TRUE(viewer.GetLinkButtons().empty());
  EXPECT_EQ(viewer.GetChildren().size(), 2u);
  EXPECT_EQ(viewer.GetRowCount(), 0);
}

struct UnescapeCase {
  std::string text;
  std::string result;
};
class Unescape : public testing::TestWithParam<UnescapeCase> {};

TEST_P(Unescape, TurnsEscapedBreaksIntoBytes) {
  EXPECT_EQ(UITextViewer::UnescapeLineBreaks(GetParam().text), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Texts, Unescape,
                         testing::Values(UnescapeCase{"a\\nb", "a\nb"}, UnescapeCase{"a\\r\\n", "a\r\n"},
                                         UnescapeCase{"\\", "\\"}, UnescapeCase{"a\\tb", "a\\tb"},
                                         UnescapeCase{"\\\\n", "\\\n"}));

}  // namespace
