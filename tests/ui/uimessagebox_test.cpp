// Message boxes: the buttons and keys of each kind, the answers of modal and queued boxes, the
// countdown on the fake clock, the web link of kind 5 and the auto-returning box's bar.
#include "ui/uimessagebox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "platform/codepage.h"
#include "platform/process.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/controls/bargraph.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uitextbutton.h"
#include "ui/skinmgr.h"

namespace {

class MessageBoxes : public kestest::UiHarness {
 protected:
  void TearDown() override {
    SetMsgStringForTest(kMsgRestartAddress, nullptr);
    UiHarness::TearDown();
  }
  UIMessageBox* Box(int kind, int flag = 0, uint32_t timeoutMs = 0, bool modal = true, const char* text = "text") {
    auto* box = new UIMessageBox();
    box->Create(text, kind, flag, timeoutMs, "caption", 280, 120, modal, nullptr);
    Manager().AddWindow(box);
    return box;
  }
  // The answer a key gives a modal box.
  int Key(UIMessageBox* box, int message) {
    Manager().m_modalResult = 0;
    box->HandleMessage(nullptr, message, 0, 0, 0, 0);
    return Manager().m_modalResult;
  }
  // Where each of the box's buttons stands, by id.
  static std::vector<std::pair<int, int>> Buttons(UIMessageBox* box) {
    std::vector<std::pair<int, int>> out;
    for (UIWindow* child : box->GetChildren()) {
      if (dynamic_cast<UIBitmapButton*>(child)) out.emplace_back(child->GetId(), child->GetX());
    }
    return out;
  }
};

struct KindCase {
  int kind;
  int flag;
  std::vector<std::pair<int, int>> buttons;  // id, x
  int enter;
  int esc;
};

class MessageBoxKinds : public MessageBoxes, public testing::WithParamInterface<KindCase> {};

TEST_P(MessageBoxKinds, ButtonsAndKeysOfTheKind) {
  UIMessageBox* box = Box(GetParam().kind, GetParam().flag);
  EXPECT_EQ(Buttons(box), GetParam().buttons);
  EXPECT_EQ(Key(box, kWndMsgEnter), GetParam().enter);
  EXPECT_EQ(Key(box, kWndMsgEsc), GetParam().esc);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxKinds,
                         testing::Values(KindCase{0, 0, {{167, 234}}, 167, 545}, KindCase{1, 0, {}, 168, 545},
                                         KindCase{2, 1, {{170, 189}, {171, 234}}, 170, 171},
                                         KindCase{2, 0, {{170, 189}, {171, 234}}, 171, 171},
                                         KindCase{3, 0, {}, 168, 545}, KindCase{4, 0, {{168, 234}}, 168, 545},
                                         KindCase{5, 0, {{167, 234}}, 167, 545}, KindCase{9, 0, {}, 168, 545}));

// The game's boxes are captioned "메시지" in CP949: where the user's code page is another, the
// caption is one that reads there (the lost connection's box said "¸Þ½ÃÁö" in a Western one).
TEST_F(MessageBoxes, TheKoreanCaptionReadsInTheUsersCodePage) {
  const int saved = plat::ProcessCodePage().Number();
  for (const auto& [page, caption] : {std::pair{949, UIMessageBox::kKoreanCaption}, std::pair{1252, "Message"},
                                      std::pair{932, "Message"}, std::pair{1251, "Message"}}) {
    plat::SetProcessCodePage(page);
    auto* box = new UIMessageBox();
    box->Create("The connection was lost.", UIMessageBox::kKindOk, 0, 0, UIMessageBox::kKoreanCaption, 280, 120, false,
                nullptr);
    EXPECT_EQ(box->Caption(), caption) << page;
    delete box;
  }
  plat::SetProcessCodePage(saved);
  EXPECT_STREQ(UIMessageBox::CaptionForText("Other"), "Other");
}

TEST_F(MessageBoxes, ButtonsStandAboveTheBottomAndTheBoxAtItsFixedSpot) {
  UIMessageBox* box = Box(2);
  for (UIWindow* child : box->GetChildren()) {
    if (dynamic_cast<UIBitmapButton*>(child)) {
      EXPECT_EQ(child->GetY(), 96);
    }
  }
  EXPECT_EQ(box->GetX(), (kScreenWidth - 640) / 2 + 185);
  EXPECT_EQ(box->GetY(), (kScreenHeight - 480) / 2 + 180);
  EXPECT_EQ(box->GetTextView()->GetX(), 10);
  EXPECT_EQ(box->GetTextView()->GetWidth(), 260);
  EXPECT_EQ(box->GetTextView()->GetHeight(), 65);
}

TEST_F(MessageBoxes, TheFirstTextIsCutToTheViewsWidthAndLaterTextsAtThirtyEightBytes) {
  const std::string text(80, 'x');
  UIMessageBox* box = Box(0, 0, 0, true, text.c_str());
  // 260 / 7.5: rows of 34 bytes.
  EXPECT_EQ(box->Lines(), (std::vector<std::string>{std::string(34, 'x'), std::string(34, 'x'), std::string(12, 'x')}));
  box->HandleMessage(nullptr, kWndMsgAppendText, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
  EXPECT_EQ(box->Lines(), (std::vector<std::string>{std::string(38, 'x'), std::string(38, 'x'), std::string(4, 'x')}));
}

TEST_F(MessageBoxes, TheTextViewerShowsLinksAsButtonsOverTheirLabels) {
  UIMessageBox* box = Box(0, 0, 0, true, "see <URL>home<INFO>https://www.kestrune.example/</INFO></URL>");
  UITextViewer* viewer = box->GetTextView();
  EXPECT_EQ(box->Lines(), (std::vector<std::string>{"see home"}));
  ASSERT_EQ(viewer->GetLinkButtons().size(), 1u);
  EXPECT_EQ(viewer->GetLinkButtons()[0]->GetId(), UITextViewer::kUrlButtonId);
  EXPECT_EQ(viewer->GetLinkButtons()[0]->GetLinkParam(0), "https://www.kestrune.example/");
  int red = 0, green = 0, blue = 0;
  GetColorChip(2, 2, red, green, blue);
  EXPECT_EQ(viewer->m_backColor, 0xFF000000u | static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 |
                                     static_cast<uint32_t>(blue) << 16);
  // Message 57 empties the viewer, its buttons too.
  box->HandleMessage(nullptr, kWndMsgAppendText, reinterpret_cast<intptr_t>("plain"), 0, 0, 0);
  EXPECT_EQ(box->Lines(), (std::vector<std::string>{"plain"}));
  EXPECT_TRUE(viewer->GetLinkButtons().empty());
}

TEST_F(MessageBoxes, AClickOnTheTextPicksNoRow) {
  UIMessageBox* box = Box(0);
  Click(box->GetX() + 20, box->GetY() + 25);
  EXPECT_EQ(box->GetTextView()->GetCurSel(), -1);
}

TEST_F(MessageBoxes, AQueuedBoxClosesOnEachOfItsButtonsAndOnlyThose) {
  for (int id : {kBtnOk, kBtnYes, kBtnNo, kBtnCancel}) {
    UIMessageBox* box = Box(id == kBtnCancel ? 4 : 0, 0, 0, false);
    box->HandleMessage(nullptr, kWndMsgCommand, id, 0, 0, 0);
    EXPECT_EQ(Manager().PendingDeletes().back(), box) << id;
    Frame();
  }
  UIMessageBox* box = Box(0, 0, 0, false);
  box->HandleMessage(nullptr, kWndMsgEsc, 0, 0, 0, 0);  // 545
  EXPECT_TRUE(Manager().PendingDeletes().empty());
  EXPECT_EQ(Manager().m_modalResult, 0);
}

TEST_F(MessageBoxes, ModalFlagAndReplaceableAnswer) {
  UIMessageBox* box = Box(0, 0, 0, false);
  EXPECT_EQ(box->HandleMessage(nullptr, kWndMsgRefusesAppend, 0, 0, 0, 0), 0);
  box->HandleMessage(nullptr, kWndMsgRefuseAppend, 1, 0, 0, 0);
  EXPECT_EQ(box->HandleMessage(nullptr, kWndMsgRefusesAppend, 0, 0, 0, 0), 1);
  box->HandleMessage(nullptr, kWndMsgSetModal, 1, 0, 0, 0);
  EXPECT_EQ(Key(box, kWndMsgEnter), kBtnOk);
  EXPECT_TRUE(Manager().PendingDeletes().empty());
}

TEST_F(MessageBoxes, TheCountdownShowsWholeSecondsAndAnswersWhenTheTimeIsUp) {
  UIMessageBox* box = Box(1, 0, 2500, true, "closing in %d");
  EXPECT_EQ(box->DisplayText(), "closing in 3");
  std::vector<std::string> shown;
  for (uint32_t step : {499u, 1u, 999u, 1u, 999u}) {
    clock.Advance(step);
    box->OnProcess();
    shown.push_back(box->Lines().front());
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{"closing in 3", "closing in 2", "closing in 2", "closing in 1", "closing in 1"}));
  Manager().m_modalResult = 0;
  clock.Advance(2);  // past the end
  box->OnProcess();
  EXPECT_EQ(Manager().m_modalResult, kBtnYes);
  EXPECT_FALSE(box->IsCountingDown());
}

TEST_F(MessageBoxes, ANewFormatTextIsUsedFromTheNextSecond) {
  UIMessageBox* box = Box(1, 0, 5000, true, "%d");
  box->HandleMessage(nullptr, kWndMsgReplaceFormat, reinterpret_cast<intptr_t>("wait %d s"), 0, 0, 0);
  EXPECT_EQ(box->DisplayText(), "5");
  clock.Advance(1000);
  box->OnProcess();
  EXPECT_EQ(box->DisplayText(), "wait 4 s");
}

TEST_F(MessageBoxes, AQueuedBoxWhoseTimeIsUpClosesInsteadOfAnsweringAnotherLoop) {
  UIMessageBox* box = Box(0, 0, 1000, false);
  Manager().m_modalResult = 0;
  clock.Advance(1001);
  box->OnProcess();
  EXPECT_EQ(Manager().m_modalResult, 0);
  ASSERT_EQ(Manager().PendingDeletes().size(), 1u);
}

struct FillCase {
  const char* format;
  int seconds;
  const char* text;
};

class CountdownText : public testing::TestWithParam<FillCase> {};

TEST_P(CountdownText, OnlyTheFirstPercentDIsFilled) {
  EXPECT_EQ(UIMessageBox::FillSeconds(GetParam().format, GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Formats, CountdownText,
                         testing::Values(FillCase{"100% %d", 3, "100% 3"}, FillCase{"%d left", 12, "12 left"},
                                         FillCase{"no number", 3, "no number"}, FillCase{"%s and %d", 1, "%s and 1"},
                                         FillCase{"%d%d%n", 7, "7%d%n"}, FillCase{"", 1, ""}));

TEST_F(MessageBoxes, TheLinkOfKindFiveOpensOnlyAWebAddressAndTheBoxStays) {
  kestest::TempDir scripts;
  const std::string script = scripts.File("browser.sh");
  const std::string out = scripts.File("opened.txt");
  ASSERT_TRUE(kestest::WriteTextFile(script, "#!/bin/sh\nprintf '%s' \"$1\" > '" + out + "'\n"));
  ASSERT_EQ(plat::WaitProgram(plat::StartProgram({"chmod", "+x", script})), 0);
  kestest::ScopedEnv browser("KESTRUNE_BROWSER", script.c_str());
  UIMessageBox* box = Box(5, 0, 0, false);
  UITextButton* link = nullptr;
  for (UIWindow* child : box->GetChildren()) {
    if (auto* t = dynamic_cast<UITextButton*>(child)) link = t;
  }
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->GetId(), UIMessageBox::kLinkId);
  EXPECT_EQ(link->GetX(), 14);
  EXPECT_EQ(link->GetY(), 70);
  SetMsgStringForTest(kMsgRestartAddress, "file:///etc/passwd");
  box->HandleMessage(link, kWndMsgTextLeftClick, UIMessageBox::kLinkId, 0, 0, 0);
  EXPECT_EQ(kestest::ReadTextFile(out), "");  // refused before anything starts
  SetMsgStringForTest(kMsgRestartAddress, "https://www.kestrune.example/restart");
  box->HandleMessage(link, kWndMsgTextLeftClick, UIMessageBox::kLinkId, 0, 0, 0);
  for (int i = 0; i < 200 && kestest::ReadTextFile(out).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(kestest::ReadTextFile(out), "https://www.kestrune.example/restart");
  EXPECT_TRUE(Manager().PendingDeletes().empty());
}

TEST_F(MessageBoxes, AutoReturningBoxFillsItsBarWithTheTimeGone) {
  auto* box = new UIMessageBoxAutoreturn();
  box->Create("back in %d", 10000);
  Manager().AddWindow(box);
  EXPECT_EQ(box->GetWidth(), 280);
  EXPECT_EQ(box->DisplayText(), "back in 10");
  EXPECT_EQ(box->GetBar()->GetX(), 20);
  EXPECT_EQ(box->GetBar()->GetY(), 70);
  clock.Advance(5000);
  box->OnProcess();
  EXPECT_FLOAT_EQ(box->GetBar()->m_percent, 50.0f);
  EXPECT_EQ(box->DisplayText(), "back in 5");
  Manager().m_modalResult = 0;
  box->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
  EXPECT_EQ(Manager().m_modalResult, kBtnCancel);
  Manager().m_modalResult = 0;
  clock.Advance(5001);
  box->OnProcess();
  EXPECT_EQ(Manager().m_modalResult, kBtnYes);
}

}  // namespace
