// The homunculus window: its opening rule, the intimacy words and the value column, the rename
// questions (too long, asked, answered no), the feed question that holds every other press and its
// refusal during a trade, the self-feeding switch's request, and what is drawn without a homunculus
// job.
#include "windows/character/uihomuninfownd.h"
#include "context/configpacket.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "3dlib/dc.h"
#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/request_checks.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editvariants.h"
#include "ui/uimessagebox.h"
#include "ui/uirectinfo.h"
#include "ui/windowids.h"
#include "windows/character/companionwndparts.h"
#include "windows/content/uinormalmb.h"

namespace {

using Homun = UIHomunInfoWnd;

class HomunWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    context->m_homun.job = 6001;
    context->m_homunName = "Lif";
    context->m_homunId = 77;
  }
  Homun* Open() { return dynamic_cast<Homun*>(Manager().CreateWindowById(Homun::kWindowId)); }
  static void Press(UIWindow* w, intptr_t id, intptr_t a2 = 0) {
    w->HandleMessage(nullptr, kWndMsgCommand, id, a2, 0, 0);
  }
  // The text of the modal box shown now, answered with the button.
  std::string AnswerBox(intptr_t button) {
    auto* box = dynamic_cast<UIMessageBox*>(Manager().GetModalWindow());
    if (!box) return "";
    std::string text = box->DisplayText();
    box->HandleMessage(nullptr, kWndMsgCommand, button, 0, 0, 0);
    return text;
  }
  kestest::ScopedClientContext context;
  UIRectInfo savedRecord;
};

TEST_F(HomunWindow, OpensOnlyWithAHomunculus) {
  context->m_homunId = -1;
  EXPECT_EQ(Open(), nullptr);
  context->m_homunId = 77;
  EXPECT_NE(Open(), nullptr);
}

TEST(HomunWords, IntimacyWordsByBand) {
  const std::pair<int32_t, int> cases[] = {{-1, 676},  {0, 1022},  {3, 1022},   {4, 1021},  {10, 1021}, {11, 672},
                                           {100, 672}, {101, 673}, {250, 673},  {251, 669}, {750, 669}, {751, 674},
                                           {910, 674}, {911, 675}, {1000, 675}, {1001, 676}};
  for (const auto& [intimacy, message] : cases)
    EXPECT_EQ(companion::HomunIntimacyMessage(intimacy), message) << intimacy;
  EXPECT_EQ(companion::ShownAttackSpeed(500), 150);
  EXPECT_EQ(companion::ShownAttackSpeed(2000), 0);
}

TEST_F(HomunWindow, ANamelessHomunculusShowsItsJobName) {
  context->m_homunName.clear();
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  const char* jobName = context->GetJobName(6001, -1);
  EXPECT_EQ(std::string(w->NameBox()->GetText()), jobName ? jobName : "");
}

TEST_F(HomunWindow, ABadSavedRectangleFallsBackToTheDefault) {
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  // The window writes its place back into the record until it goes: the record outlives it.
  UIRectInfo& record = savedRecord;
  record.x = -5;
  record.width = 280;
  record.height = 208;
  w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  EXPECT_EQ(record.x, 150);
  EXPECT_EQ(record.y, 100);
  EXPECT_EQ(record.height, Homun::kDefaultHeight);
  EXPECT_EQ(w->GetX(), 150);
  w->Move(160, 110);
  w->SaveLayout();
  EXPECT_EQ(record.x, 160);
  EXPECT_EQ(record.y, 110);
}

TEST_F(HomunWindow, ATooLongNameIsRefusedAndSendsNothing) {
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  w->NameBox()->SetText(std::string(24, 'a').c_str());
  std::string shown;
  auto messages = kestest::RunInMode(
      kModeGame, [&] { Press(w, Homun::kCmdRename); },
      [&](int) {
        if (shown.empty()) shown = AnswerBox(kBtnOk);
        Frame();
      });
  EXPECT_EQ(shown, GetMsgString(938));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(context->m_homunName, "Lif");
}

TEST_F(HomunWindow, A23ByteNameIsAskedAndYesRenames) {
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  const std::string name(23, 'b');
  w->NameBox()->SetText(name.c_str());
  std::string asked;
  auto messages = kestest::RunInMode(
      kModeGame, [&] { Press(w, Homun::kCmdRename); },
      [&](int) {
        if (asked.empty()) asked = AnswerBox(kBtnYes);
        Frame();
      });
  EXPECT_EQ(asked, FormatMessageText(GetMsgString(2977), {name}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, kReqHomunRename);
  EXPECT_EQ(context->m_homunName, name);
}

TEST_F(HomunWindow, NoToTheRenameRestoresTheName) {
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  w->NameBox()->SetText("Other");
  bool answered = false;
  auto messages = kestest::RunInMode(
      kModeGame, [&] { Press(w, Homun::kCmdRename); },
      [&](int) {
        if (!answered) answered = !AnswerBox(kBtnNo).empty();
        Frame();
      });
  EXPECT_TRUE(answered);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(std::string(w->NameBox()->GetText()), "Lif");
  EXPECT_EQ(context->m_homunName, "Lif");
}

TEST_F(HomunWindow, TheFeedQuestionHoldsEveryOtherPress) {
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  Press(w, Homun::kCmdFeed);
  UINormalMB* box = w->FeedBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->DisplayText(), GetMsgString(601));
  Press(w, Homun::kCloseButtonId);  // ignored while the question is open
  EXPECT_EQ(Manager().FindWindowById(Homun::kWindowId), w);
  auto messages = kestest::RunInMode(
      kModeGame, [&] { box->HandleMessage(nullptr, kWndMsgCommand, kBtnYes, 0, 0, 0); }, nullptr);
  EXPECT_EQ(messages, (std::vector<std::pair<int, intptr_t>>{{kReqHomunCommand, 1}}));
  EXPECT_EQ(w->FeedBox(), nullptr);
  Frame();  // the box is gone
  Press(w, Homun::kCloseButtonId);
  EXPECT_EQ(Manager().FindWindowById(Homun::kWindowId), nullptr);
}

TEST_F(HomunWindow, EnterClosesAndEnterInTheNameBoxDoesNot) {
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  w->HandleMessage(w->NameBox(), kWndMsgEnter, 1, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(Homun::kWindowId), w);
  w->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(Homun::kWindowId), nullptr);
}

TEST_F(HomunWindow, DeletingAsksThenForgetsTheHomunculus) {
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  context->m_homunCounters[0] = 5;
  std::string asked;
  auto messages = kestest::RunInMode(
      kModeGame, [&] { Press(w, Homun::kCmdDelete); },
      [&](int) {
        if (asked.empty()) asked = AnswerBox(kBtnYes);
        Frame();
      });
  EXPECT_EQ(asked, GetMsgString(955));
  EXPECT_EQ(messages, (std::vector<std::pair<int, intptr_t>>{{kReqHomunCommand, 2}}));
  EXPECT_EQ(context->m_homunCounters[0], 0);
  EXPECT_EQ(context->m_homunId, -1);
  EXPECT_EQ(Manager().FindWindowById(Homun::kWindowId), nullptr);
}

TEST_F(HomunWindow, TheFeedQuestionAnsweredDuringATradeFeedsNothing) {
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  AddWindowOfId(kWindowIdExchange, "trade", 0, 0, 20, 20);
  Press(w, Homun::kCmdFeed);
  UINormalMB* box = w->FeedBox();
  ASSERT_NE(box, nullptr);
  auto messages = kestest::RunInMode(
      kModeGame, [&] { box->HandleMessage(nullptr, kWndMsgCommand, kBtnYes, 0, 0, 0); }, nullptr);
  EXPECT_TRUE(messages.empty());
  ASSERT_FALSE(Manager().ChatLines().empty());
  EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(3551));
  EXPECT_EQ(Manager().ChatLineColors().back(), 255u);
  EXPECT_EQ(w->FeedBox(), nullptr);
  Frame();
}

TEST_F(HomunWindow, TheSelfFeedingBoxSendsItsNewStateAsConfigurationKindThree) {
  context->m_homun.selfFeeding = 1;
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  UICheckBox* box = w->SelfFeedingBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->IsChecked(), 1);
  Frame();
  int x = 0, y = 0;
  box->GetGlobalPos(x, y);
  // Off, then on again; a kind-2 request marks the end.
  kestest::ExpectSentBeforeMarker(
      {kestest::Packet(0x02D8, {{3, 4}, {0, 4}}), kestest::Packet(0x02D8, {{3, 4}, {1, 4}})},
      kestest::Packet(0x02D8, {{2, 4}, {7, 4}}),
      [&] {
        Click(x + 6, y + 6);
        Click(x + 6, y + 6);
      },
      [&] { SendConfigPacket(*context, 7); });
  EXPECT_EQ(box->IsChecked(), 1);
}

TEST_F(HomunWindow, TheSkillButtonOpensAndClosesTheSkillList) {
  kestest::ScopedWindowMakers makers;
  makers.Set(kWindowIdHomunSkillList, [] { return new UIWindow(); });
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  Press(w, Homun::kCmdSkills);
  EXPECT_NE(Manager().FindWindowById(kWindowIdHomunSkillList), nullptr);
  Press(w, Homun::kCmdSkills);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdHomunSkillList), nullptr);
  Frame();
}

// The homunculus window drawn into its own surface; texts are boxes of the text colour.
class HomunDrawing : public HomunWindow {
 protected:
  static bool IsInk(const UIWindow& w, int x, int y) { return (w.GetSurface()->GetPixel(x, y) & 0xFFFFFF) == 0; }
  // The characters written on row y between x and x + width: runs of the black text colour.
  static int InkRuns(const UIWindow& w, int x, int y, int width) {
    int runs = 0;
    for (int i = x; i < x + width; ++i) {
      if (IsInk(w, i, y) && (i == x || !IsInk(w, i - 1, y))) ++runs;
    }
    return runs;
  }
  static void Draw(UIWindow& w) {
    w.ClearDC(UIWindow::kColorKey);
    w.OnDraw();
  }
};

TEST_F(HomunDrawing, TheLastValueIsTheAttackSpeedWrittenOverTheWhiteBox) {
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  struct Case {
    int32_t delay;
    int characters;  // "150", "1"
    int height;      // at 180 the white box of the bottom 40 rows lies under the row
  };
  for (const Case& c : {Case{500, 3, 208}, Case{1990, 1, 208}, Case{500, 3, 180}}) {
    const int32_t delay = c.delay;
    context->m_homun.attackDelay = delay;
    w->Resize(280, c.height);
    Draw(*w);
    EXPECT_EQ(InkRuns(*w, 20, 156, 60), c.characters) << delay << " at " << c.height;
    // Right-aligned at x 79: the last character's advance of 7 ends there, its box one short.
    EXPECT_TRUE(IsInk(*w, 77, 156)) << delay;
    EXPECT_FALSE(IsInk(*w, 78, 156)) << delay;
  }
}

TEST_F(HomunDrawing, WithoutAJobOnlyTheFixedRowsAreDrawn) {
  context->m_homun.intimacy = 911;
  Homun* w = Open();
  ASSERT_NE(w, nullptr);
  Draw(*w);
  EXPECT_GT(InkRuns(*w, 150, 165, 100), 0) << "the intimacy word";
  EXPECT_GT(InkRuns(*w, 140, 110, 61), 0) << "the next level's experience";
  context->m_homun.job = -1;
  Draw(*w);
  EXPECT_EQ(InkRuns(*w, 150, 165, 100), 0);
  EXPECT_EQ(InkRuns(*w, 140, 110, 61), 0);
  EXPECT_GT(InkRuns(*w, 100, 165, 40), 0) << "the intimacy label stays";
  EXPECT_GT(InkRuns(*w, 20, 156, 60), 0) << "so does the value column";
}

}  // namespace
