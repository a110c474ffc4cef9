// Link markup shown as labels with buttons over them, in the edit's and the list's copies.
#include "ui/controls/linklabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/fontcache.h"
#include "context/clientcontext.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "platform/gdi.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/controls/uitextbutton.h"
#include "ui/textlayout.h"
#include "ui/uiwindow.h"

namespace {

// "무명" in the process code page.
constexpr const char* kUnknownName = "\xB9\xAB\xB8\xED";

class LinkLabels : public testing::Test {
 protected:
  void SetUp() override {
    InstanceFontCache()->Clear();
    plat::SetFixedTextMetrics(true);
    ItemTables().Reset();
    ItemTables().items[1201].identifiedName = "Knife";
    ItemTables().items[1101].identifiedName = "Sword";
    control.Create(200, 100);
  }
  void TearDown() override {
    ItemTables().Reset();
    plat::SetFixedTextMetrics(false);
    InstanceFontCache()->Clear();
  }
  static std::string Link(int32_t number, int card2 = 0, int card3 = 0) {
    CItemRecord item;
    item.SetItemNumber(number);
    if (card2 || card3) {
      item.SetCard(254, 0);
      item.SetCard(card2, 2);
      item.SetCard(card3, 3);
    }
    return "<ITEML>" + ItemLinkEncode(item) + "</ITEML>";
  }
  std::vector<UITextButton*> Buttons(const std::string& line, std::string& remaining, LinkLabelOptions options = {}) {
    std::vector<UITextButton*> buttons;
    EXPECT_EQ(MakeLineItemButtons(control, line, remaining, options, buttons), line);
    return buttons;
  }

  UIWindow control;
};

TEST_F(LinkLabels, ATextWithoutLinksIsUnchangedAndMakesNoButton) {
  EXPECT_EQ(ReplaceItemLinks(control, "plain <text>"), "plain <text>");
  std::string remaining = "plain <text>";
  EXPECT_TRUE(Buttons("plain <text>", remaining).empty());
  EXPECT_TRUE(control.GetChildren().empty());
}

TEST_F(LinkLabels, LinksBecomeLabels) {
  EXPECT_EQ(ReplaceItemLinks(control, "a" + Link(1201) + "b" + Link(1101)), "a<Knife>b<Sword>");
}

TEST_F(LinkLabels, AnUnclosedOrUnreadableLinkKeepsTheWholeText) {
  EXPECT_EQ(ReplaceItemLinks(control, "a" + Link(1201) + "b<ITEML>000000jn"), "a<Knife>b<ITEML>000000jn");
  EXPECT_EQ(ReplaceItemLinks(control, "x" + Link(1201) + "y<ITEML>000000zz</ITEML>z"),
            "x<Knife>y<ITEML>000000zz</ITEML>z");
  EXPECT_EQ(ReplaceItemLinks(control, "only<ITEML>"), "only<ITEML>");
}

TEST_F(LinkLabels, TwoLinksInALineGiveTwoButtonsOverTheirLabelsInTextOrder) {
  std::string remaining = "ab" + Link(1201) + "c" + Link(1101) + "tail";
  LinkLabelOptions options;
  options.row = 3;
  const std::vector<UITextButton*> buttons = Buttons("ab<Knife>c<Sword>", remaining, options);
  ASSERT_EQ(buttons.size(), 2u);
  // 6 pixels a byte.
  EXPECT_EQ(buttons[0]->m_caption, "<Knife>");
  EXPECT_EQ(buttons[0]->m_xOffset, 12);
  EXPECT_EQ(buttons[1]->m_caption, "<Sword>");
  EXPECT_EQ(buttons[1]->m_xOffset, 60);
  for (UITextButton* button : buttons) {
    EXPECT_EQ(button->GetId(), LinkLabelOptions::kItemButtonId);
    EXPECT_EQ(button->m_row, 3);
    EXPECT_EQ(button->m_curColour, LinkLabelOptions::kLabelColor);
    EXPECT_EQ(button->m_hoverColour, LinkLabelOptions::kLabelColor);
    EXPECT_EQ(button->GetWidth(), 7 * 6 + 1);
    EXPECT_EQ(button->GetParent(), &control);
  }
  EXPECT_EQ(dynamic_cast<UIItemTagButton*>(buttons[1])->m_itemLink.GetItemNumber(), 1101);
  EXPECT_EQ(remaining, "tail");  // the line's part is consumed
}

TEST_F(LinkLabels, ALineEndingBeforeALabelLeavesItToTheNextLine) {
  std::string remaining = "abcd" + Link(1201) + "e";
  EXPECT_TRUE(Buttons("abcd", remaining).empty());
  EXPECT_EQ(remaining, Link(1201) + "e");
  const std::vector<UITextButton*> next = Buttons("<Knife>e", remaining);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0]->m_xOffset, 0);
  EXPECT_EQ(remaining, "");
}

TEST_F(LinkLabels, ALabelTheWrapCutKeepsItsButtonWhereItStartsAndTheLinesStayInStep) {
  // Lines of three bytes cannot hold "<Knife>": it runs over three of them.
  std::string remaining = "ab" + Link(1201) + "cd" + Link(1101) + "e";
  const std::vector<std::string> lines = {"ab<", "Kni", "fe>", "cd<", "Swo", "rd>", "e"};
  std::vector<std::vector<UITextButton*>> buttons;
  for (const std::string& line : lines) buttons.push_back(Buttons(line, remaining));
  ASSERT_EQ(buttons[0].size(), 1u);
  EXPECT_EQ(buttons[0][0]->m_caption, "<Knife>");
  EXPECT_EQ(buttons[0][0]->m_xOffset, 12);
  EXPECT_TRUE(buttons[1].empty());
  EXPECT_TRUE(buttons[2].empty());
  ASSERT_EQ(buttons[3].size(), 1u);
  EXPECT_EQ(buttons[3][0]->m_caption, "<Sword>");
  EXPECT_EQ(buttons[3][0]->m_xOffset, 12);
  EXPECT_TRUE(remaining.find("<ITEML>") == std::string::npos) << remaining;
}

TEST_F(LinkLabels, ANameWiderThanHalfTheControlIsCut) {
  ItemTables().items[1201].identifiedName = "A Very Long Knife Of Legends";  // 28 bytes, 168 pixels
  const std::string label = "<" + CutTextToWidth("A Very Long Knife Of Legends", 100, TextFont{}) + ">";
  ASSERT_NE(label.find("..."), std::string::npos);
  EXPECT_EQ(ReplaceItemLinks(control, Link(1201)), label);
  std::string remaining = Link(1201);
  const std::vector<UITextButton*> buttons = Buttons(label, remaining);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->GetWidth(), static_cast<int>(label.size()) * 6 + 1);
  EXPECT_EQ(buttons[0]->m_caption, label);
}

TEST_F(LinkLabels, TheListCopyAddsATooltipAndLooksUpAnUnknownCreator) {
  SetMsgStringForTest(kMsgUnknownName, kUnknownName);
  SetMsgStringForTest(450, "'s ");
  InstanceCClientContext()->m_nameLookupIds.clear();
  const std::string text = Link(1201, 5, 2);
  const std::string shown = ReplaceItemLinks(control, text);
  ASSERT_NE(shown.find(kUnknownName), std::string::npos) << shown;
  std::string remaining;
  LinkLabelOptions options;
  options.list = true;
  options.horzOffset = 4;
  remaining = "x" + text;
  const std::vector<UITextButton*> buttons = Buttons("x" + shown, remaining, options);
  ASSERT_EQ(buttons.size(), 1u);
  auto* tag = dynamic_cast<UIItemTagButton*>(buttons[0]);
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->m_creatorId, 2u * 65536u + 5u);
  EXPECT_EQ(InstanceCClientContext()->m_nameLookupIds.count(2u * 65536u + 5u), 1u);
  EXPECT_EQ(tag->m_toolTip, tag->m_itemName);
  EXPECT_EQ(tag->m_xOffset, 6 - 4);  // the row text before the label, less the list's scroll
  InstanceCClientContext()->m_nameLookupIds.clear();
}

TEST_F(LinkLabels, TheEditCopyLooksUpNothing) {
  SetMsgStringForTest(kMsgUnknownName, kUnknownName);
  InstanceCClientContext()->m_nameLookupIds.clear();
  const std::string text = Link(1201, 5, 2);
  std::string remaining = text;
  const std::vector<UITextButton*> buttons = Buttons(ReplaceItemLinks(control, text), remaining);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_TRUE(buttons[0]->m_toolTip.empty());
  EXPECT_TRUE(InstanceCClientContext()->m_nameLookupIds.empty());
}

TEST_F(LinkLabels, NavigationLabelsGetNavigationButtons) {
  const std::string link = "<NAVIL>prontera0a0b</NAVIL>";
  std::string remaining = "go " + link + " now";
  const std::string line = "go <prontera 10,11> now";
  std::vector<UITextButton*> buttons;
  LinkLabelOptions options;
  options.list = true;
  options.row = 7;
  EXPECT_EQ(MakeRowNaviButtons(control, line, remaining, options, buttons), line);
  ASSERT_EQ(buttons.size(), 1u);
  auto* navi = dynamic_cast<UINaviLinkButton*>(buttons[0]);
  ASSERT_NE(navi, nullptr);
  EXPECT_EQ(navi->GetId(), LinkLabelOptions::kNaviButtonId);
  EXPECT_EQ(navi->m_naviLink, link);
  EXPECT_EQ(navi->m_caption, "<prontera 10,11>");
  EXPECT_EQ(navi->m_xOffset, 18);
  EXPECT_EQ(navi->m_row, 7);
  EXPECT_TRUE(navi->m_toolTip.empty());
  EXPECT_EQ(remaining, "");
}

// The one-walk copy for a whole display line shows and places what the two steps do.
TEST_F(LinkLabels, AWholeLineGivesTheLabelsAndButtonsOfTheTwoSteps) {
  SetMsgStringForTest(kMsgUnknownName, kUnknownName);
  SetMsgStringForTest(450, "'s ");
  ItemTables().items[1101].identifiedName = "A Very Long Sword Of Legends";  // cut to half the control
  const std::string texts[] = {"plain <text>", "a" + Link(1201) + "b" + Link(1101) + "c",
                               Link(1201, 5, 2) + " and " + Link(1201),
                               "x" + Link(1201) + "y<ITEML>000000zz</ITEML>z" + Link(1101), "only<ITEML>"};
  for (const std::string& text : texts) {
    for (const bool list : {false, true}) {
      LinkLabelOptions options;
      options.list = list;
      options.row = 4;
      options.horzOffset = 3;
      std::vector<UITextButton*> twoSteps, oneWalk;
      std::string remaining = text;
      const std::string expected =
          MakeLineItemButtons(control, ReplaceItemLinks(control, text), remaining, options, twoSteps);
      EXPECT_EQ(MakeWholeLineItemButtons(control, text, options, oneWalk), expected) << text;
      ASSERT_EQ(oneWalk.size(), twoSteps.size()) << text;
      for (size_t i = 0; i < oneWalk.size(); ++i) {
        auto* a = dynamic_cast<UIItemTagButton*>(twoSteps[i]);
        auto* b = dynamic_cast<UIItemTagButton*>(oneWalk[i]);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(b->m_caption, a->m_caption);
        EXPECT_EQ(b->m_text, a->m_text);
        EXPECT_EQ(b->m_xOffset, a->m_xOffset);
        EXPECT_EQ(b->m_row, a->m_row);
        EXPECT_EQ(b->GetWidth(), a->GetWidth());
        EXPECT_EQ(b->GetHeight(), a->GetHeight());
        EXPECT_EQ(b->m_toolTip, a->m_toolTip);
        EXPECT_EQ(b->m_creatorId, a->m_creatorId);
        EXPECT_EQ(b->m_itemLink.GetItemNumber(), a->m_itemLink.GetItemNumber());
      }
    }
  }
  InstanceCClientContext()->m_nameLookupIds.clear();
}

// A button made at its fitted size is the button made small and fitted afterwards.
TEST_F(LinkLabels, AButtonCreatedFittedIsTheButtonFittedAfterwards) {
  for (const int maxWidth : {5, 29, 30, 31, 32, 200}) {  // "<Knife>" is 42 pixels, 44 with its margin
    for (const char* caption : {"<Knife>", "<Kn>"}) {
      UITextButton fitted, later;
      for (UITextButton* button : {&fitted, &later}) {
        button->m_caption = caption;
        button->m_fontKind = 0;
        button->m_fontHeight = 12;
      }
      fitted.CreateFittedToText(maxWidth, 14);
      later.Create(1, 14);
      later.FitToText(maxWidth, 14);
      EXPECT_EQ(fitted.m_text, later.m_text) << caption << " in " << maxWidth;
      EXPECT_EQ(fitted.GetWidth(), later.GetWidth()) << caption << " in " << maxWidth;
      EXPECT_EQ(fitted.GetHeight(), later.GetHeight()) << caption << " in " << maxWidth;
    }
  }
}

TEST_F(LinkLabels, ALineWithoutBracketsIsCutFromTheRemainingText) {
  std::string remaining = "first part second part";
  std::vector<UITextButton*> buttons;
  EXPECT_EQ(MakeRowNaviButtons(control, "first part", remaining, {}, buttons), "first part");
  EXPECT_TRUE(buttons.empty());
  EXPECT_EQ(remaining, " second part");
}

}  // namespace
