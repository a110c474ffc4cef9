// The small dialogs: the count input's reply (the edit read as a decimal number, none on Esc), the
// talk-box trap text that reaches only a game mode.
#include "windows/dialog/smalldialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "support/ui_harness.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uistatictext.h"
#include "ui/uiwindowmgr.h"

namespace {

// Mode messages as "message a1 a2"; the trap record's values and text as one line.
class RecordingMode : public CMode {
 public:
  explicit RecordingMode(std::function<void()> body) : m_body(std::move(body)) {}
  int RunLoop() override {
    m_body();
    CModeRunner::Quit();
    return 0;
  }
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kReqSkillWithText) {
      const auto* trap = reinterpret_cast<const UITalkboxTrapInputWnd::TrapText*>(a1);
      std::string line = "131";
      for (int32_t v : trap->values) line += " " + std::to_string(v);
      (*log).push_back(line + " \"" + trap->text + "\"");
      return 0;
    }
    (*log).push_back(std::to_string(message) + " " + std::to_string(a1) + " " + std::to_string(a2));
    return 0;
  }
  std::vector<std::string>* log = nullptr;

 private:
  std::function<void()> m_body;
};

class SmallDialogs : public kestest::UiHarness {
 protected:
  std::vector<std::string> InMode(int type, const std::function<void()>& body) {
    std::vector<std::string> log;
    CModeRunner::Reset();
    CModeRunner::SetModeFactory([&](int) -> CMode* {
      auto* mode = new RecordingMode(body);
      mode->log = &log;
      return mode;
    });
    CModeRunner::Run(type, "scene.rsw");
    CModeRunner::SetModeFactory(nullptr);
    CModeRunner::Reset();
    return log;
  }
  bool IsQueuedForDeletion(UIWindow* window) {
    for (UIWindow* w : Manager().PendingDeletes()) {
      if (w == window) return true;
    }
    return false;
  }
  static void Send(UIWindow* w, int message, intptr_t a1 = 0, intptr_t a2 = 0) {
    w->HandleMessage(nullptr, message, a1, a2, 0, 0);
  }
};

struct CountCase {
  const char* name;
  const char* text;
  int message;  // what the dialog is sent: Enter, Esc or a button command
  intptr_t a1;
  std::vector<std::string> log;
};

class CountReplies : public SmallDialogs, public testing::WithParamInterface<CountCase> {};

TEST_P(CountReplies, OnlyOkRepliesWithTheNumberAndEveryCommandCloses) {
  const CountCase& c = GetParam();
  UICntWnd* w = nullptr;
  const auto log = InMode(kModeGame, [&] {
    w = new UICntWnd();
    w->Create(182, 46);
    Manager().AddWindow(w);
    Send(w, UICntWnd::kMsgSetReply, 151);
    Send(w, UICntWnd::kMsgSetNumber, 1);
    EXPECT_STREQ(w->m_edit->GetText(), "1");
    EXPECT_EQ(Manager().GetFocus(), w->m_edit);
    w->m_edit->SetText(c.text);
    Send(w, c.message, c.a1);
    EXPECT_TRUE(IsQueuedForDeletion(w));
  });
  EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(Texts, CountReplies,
                         testing::Values(CountCase{"DigitsThenLetter", "12a", kWndMsgCommand, kBtnOk, {"151 12 0"}},
                                         CountCase{"Empty", "", kWndMsgCommand, kBtnOk, {"151 0 0"}},
                                         CountCase{"Negative", "-35", kWndMsgCommand, kBtnOk, {"151 -35 0"}},
                                         CountCase{"EnterActsAsOk", "7", kWndMsgEnter, 0, {"151 7 0"}},
                                         CountCase{"EscClosesWithoutReply", "12", kWndMsgEsc, 0, {}},
                                         CountCase{
                                             "OtherButtonClosesWithoutReply", "12", kWndMsgCommand, kBtnCancel, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallDialogs, TheCountCaptionIsTheTextGiven) {
  auto* w = new UICntWnd();
  w->Create(182, 46);
  Manager().AddWindow(w);
  Send(w, kWndMsgSetText, reinterpret_cast<intptr_t>("How many?"));
  ASSERT_NE(w->m_caption, nullptr);
  EXPECT_EQ(w->m_caption->GetWidth(), 182 - 30);
  EXPECT_EQ(w->m_edit->m_maxLength, 6);
}

struct TrapCase {
  const char* name;
  int modeType;
  int message;
  intptr_t a1;
  std::vector<std::string> log;
  bool closes;
};

class TrapTexts : public SmallDialogs, public testing::WithParamInterface<TrapCase> {};

TEST_P(TrapTexts, ReachTheGameModeWithTheTrapValues) {
  const TrapCase& c = GetParam();
  UIWindow* opened = nullptr;
  const auto log = InMode(c.modeType, [&] {
    auto* w = dynamic_cast<UITalkboxTrapInputWnd*>(Manager().CreateWindowById(UITalkboxTrapInputWnd::kWindowId));
    ASSERT_NE(w, nullptr);
    opened = w;
    const int32_t values[4] = {7, -1, 300, 2};
    Send(w, UITalkboxTrapInputWnd::kMsgSetTrap, reinterpret_cast<intptr_t>(values));
    EXPECT_EQ(w->m_edit->m_maxLength, 78);
    w->m_edit->SetText("beware");
    Send(w, c.message, c.a1);
    EXPECT_EQ(IsQueuedForDeletion(w), c.closes);
  });
  EXPECT_EQ(log, c.log);
  EXPECT_NE(opened, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TrapTexts,
    testing::Values(TrapCase{"Ok", kModeGame, kWndMsgCommand, kBtnOk, {"131 7 -1 300 2 \"beware\""}, true},
                    TrapCase{"Enter", kModeGame, kWndMsgEnter, 0, {"131 7 -1 300 2 \"beware\""}, true},
                    TrapCase{"Cancel", kModeGame, kWndMsgCommand, kBtnCancel, {}, true},
                    TrapCase{"OtherButton", kModeGame, kWndMsgCommand, 201, {}, false},
                    TrapCase{"OkOutsideTheGame", kModeLogin, kWndMsgCommand, kBtnOk, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
