// Rich-text runs and documents: the tag words of a run, the layout of a document's lines, and the
// windows a click on a run opens.
#include "ui/controls/richtext.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/scrollbar.h"
#include "ui/windowids.h"

namespace {

struct RunCase {
  const char* what;
  std::string run;
  std::string text;
  std::string link;
  std::string picture;
  int red, green, blue;
  int size;
  std::string font;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.what; }

class RichTextRun : public testing::TestWithParam<RunCase> {};

TEST_P(RichTextRun, ReadsItsTagWords) {
  const RunCase& c = GetParam();
  UIString run;
  run.ParseRichText(c.run, false);
  EXPECT_EQ(run.m_text, c.text);
  EXPECT_EQ(run.m_link, c.link);
  EXPECT_EQ(run.m_picture, c.picture);
  EXPECT_EQ(run.m_red, c.red);
  EXPECT_EQ(run.m_green, c.green);
  EXPECT_EQ(run.m_blue, c.blue);
  EXPECT_EQ(run.m_fontSize, c.size);
  EXPECT_EQ(run.m_fontName, c.font);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RichTextRun,
    testing::Values(RunCase{"a link", "<link \"x\">abc", "abc", "x", "", 10, 10, 255, 0, ""},
                    RunCase{"plain", "just text", "just text", "", "", 0, 0, 0, 0, ""},
                    RunCase{"a colour", "<color 12AbfF>hi", "hi", "", "", 0x12, 0xAB, 0xFF, 0, ""},
                    RunCase{"a picture and no text", "<image \"501\">", "", "", "501", 0, 0, 0, 0, ""},
                    RunCase{"font, size and bold", "<font \"Gulim Che\"\tsize 14 bold>big", "big", "", "", 0, 0, 0, 14,
                            "Gulim Che"},
                    RunCase{"the text ends at the next tag", "<color 000000>ab<cd", "ab", "", "", 0, 0, 0, 0, ""},
                    RunCase{"an unclosed tag part", "<link \"x\"", "", "x", "", 10, 10, 255, 0, ""},
                    RunCase{"unknown words are left", "<blink wow color 0000ff>z", "z", "", "", 0, 0, 255, 0, ""},
                    RunCase{"a short colour", "<color 12>q", "q", "", "", 0, 0, 0, 0, ""}));

TEST(RichTextRunTrim, TrimTakesLeadingBlanksFirst) {
  UIString run;
  run.ParseRichText(" \t<link \"y\">t", true);
  EXPECT_EQ(run.m_link, "y");
  EXPECT_EQ(run.m_text, "t");
  UIString untrimmed;
  untrimmed.ParseRichText(" <link \"y\">t", false);
  EXPECT_EQ(untrimmed.m_text, " <link \"y\">t");
}

class RichTextView : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    owner = AddWindow("owner", 50, 50, 400, 300);
    view = new UITextViewEX();
    view->Init(10, 10, 300, 200, 0);
    owner->AddChild(view);
  }
  void SetDocument(const std::string& text) {
    view->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
  }

  kestest::FakeWindow* owner = nullptr;
  UITextViewEX* view = nullptr;
};

TEST_F(RichTextView, LinesEndAtTheEndMarkAndStand21PixelsApart) {
  SetDocument("<color ff0000>ab<color 00ff00>cd<\\end>\n<link \"m\">ef<\\end>gh");
  EXPECT_EQ(view->m_rowHeight, UITextViewEX::kRowHeight);
  const auto& lines = view->GetDocumentLines();
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_EQ(lines[0].size(), 2u);
  ASSERT_EQ(lines[1].size(), 2u);  // the line feed and the link
  ASSERT_EQ(lines[2].size(), 1u);
  // Runs touch: each one joins the run before it.
  EXPECT_EQ(lines[0][0]->GetX(), 0);
  EXPECT_EQ(lines[0][0]->GetY(), 7);
  EXPECT_EQ(lines[0][1]->GetX(), lines[0][0]->GetWidth());
  EXPECT_EQ(lines[1][0]->GetShow(), 0);  // a line feed is not placed
  EXPECT_EQ(lines[1][0]->GetWidth(), 5);
  EXPECT_EQ(lines[1][1]->GetY(), 7 + 21);
  EXPECT_EQ(lines[1][1]->GetX(), 0);
  EXPECT_EQ(lines[2][0]->GetY(), 7 + 42);
  EXPECT_EQ(lines[2][0]->m_text, "gh");
}

TEST_F(RichTextView, APictureRunStandsHigherAndWiderByThePicture) {
  SetDocument("<image \"501\">Potion");
  const auto& lines = view->GetDocumentLines();
  ASSERT_EQ(lines.size(), 1u);
  UIString* run = lines[0][0];
  EXPECT_EQ(run->GetY(), 7 - 7);
  EXPECT_EQ(run->GetWidth(), 6 * 6 + 24);
  EXPECT_EQ(run->GetHeight(), 24);
}

TEST_F(RichTextView, RunsOfLinesAboveTheViewAreHidden) {
  std::string document;
  for (int i = 0; i < 20; ++i) document += "line" + std::to_string(i) + "<\\end>";
  SetDocument(document);
  ASSERT_EQ(view->GetDocumentLines().size(), 20u);
  // 200 pixels hold 9 rows of 21: the bar counts document lines.
  EXPECT_EQ(view->GetVertScrollBar()->GetRange(), 20 - 9);
  view->m_vertScrollPos = 3;
  view->LayoutRuns();
  EXPECT_EQ(view->GetDocumentLines()[2][0]->GetShow(), 0);
  EXPECT_EQ(view->GetDocumentLines()[3][0]->GetShow(), 1);
  EXPECT_EQ(view->GetDocumentLines()[3][0]->GetY(), 7);
}

TEST_F(RichTextView, ANewDocumentReplacesTheRuns) {
  SetDocument("a<\\end>b<\\end>");
  SetDocument("c");
  ASSERT_EQ(view->GetDocumentLines().size(), 1u);
  EXPECT_EQ(view->GetChildren().size(), 3u);  // two bars and one run
  view->ResetContent();
  EXPECT_TRUE(view->GetDocumentLines().empty());
  EXPECT_EQ(view->GetChildren().size(), 2u);
}

// A window that keeps the messages it is sent.
class Recipient : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    messages.push_back(message);
    if (message == kWndMsgShowTarget) target = reinterpret_cast<const char*>(a1);
    if (message == kWndMsgShowItemDescription) item = reinterpret_cast<const CItemRecord*>(a1)->GetItemNumber();
    return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<int> messages;
  std::string target;
  int32_t item = 0;
};

TEST_F(RichTextView, ClickingALinkShowsItsMonsterBesideTheQuestWindow) {
  kestest::ScopedWindowMakers makers;
  Recipient* monster = nullptr;
  makers.Set(kWindowIdMonsterDisplay, [&] { return monster = new Recipient(); });
  AddWindowOfId(kWindowIdRenewQuest, "quest", 400, 20, 200, 300);
  SetDocument("<link \"Poring\">Poring");
  UIString* run = view->GetDocumentLines()[0][0];
  Frame();
  Click(50 + 10 + run->GetX() + 2, 50 + 10 + run->GetY() + 2);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->target, "Poring");
  EXPECT_EQ(monster->GetX(), 600);
  EXPECT_EQ(monster->GetY(), 20);
}

TEST_F(RichTextView, ClickingAPictureDescribesTheItem) {
  kestest::ScopedWindowMakers makers;
  Recipient* description = nullptr;
  makers.Set(kWindowIdItemCollection, [&] { return description = new Recipient(); });
  SetDocument("<image \"501\">Potion");
  UIString* run = view->GetDocumentLines()[0][0];
  Frame();
  Click(50 + 10 + run->GetX() + 30, 50 + 10 + run->GetY() + 10);
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->item, 501);
}

}  // namespace
