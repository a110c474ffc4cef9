// The one-time password window: the code's length decides between the mode's messages and the box,
// message 60 empties the field, and the countdown runs from the state's entry time down to zero.
#include "modes/login/uiloginotpwnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "support/login_window_fixture.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uistatictext.h"

namespace {

using kestest::RecordingLoginMode;

class OtpWindow : public kestest::LoginWindowTest {
 protected:
  void SetUp() override {
    LoginWindowTest::SetUp();
    SetMsgStringForTest(UILoginOTPWnd::kMsgCodeLength, "eight digits");
  }
  void TearDown() override {
    SetMsgStringForTest(UILoginOTPWnd::kMsgCodeLength, nullptr);
    LoginWindowTest::TearDown();
  }
  void Confirm(UILoginOTPWnd* w) { w->HandleMessage(nullptr, kWndMsgCommand, UILoginOTPWnd::kCmdConfirm, 0, 0, 0); }
};

struct CodeCase {
  const char* name;
  std::string code;
  std::vector<std::string> messages;
  bool closed;
  std::vector<std::string> boxes;
};

class OtpCodes : public OtpWindow, public testing::WithParamInterface<CodeCase> {};

TEST_P(OtpCodes, OnlyEightCharactersGoToTheMode) {
  const CodeCase& c = GetParam();
  const auto messages = InLoginMode([&](RecordingLoginMode&) {
    auto* w = Open<UILoginOTPWnd>(kWindowIdLoginOtp);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Manager().GetFocus(), w->GetCodeField());
    w->GetCodeField()->SetText(c.code.c_str());
    Confirm(w);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdLoginOtp) == nullptr, c.closed);
    if (!c.closed) {
      EXPECT_EQ(std::string(w->GetCodeField()->GetText()), c.code.substr(0, 8));
    }
  });
  EXPECT_EQ(messages, c.messages);
  std::vector<std::string> boxes;
  for (const auto& box : screens.boxes) boxes.push_back(box.text);
  EXPECT_EQ(boxes, c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Codes, OtpCodes,
                         testing::Values(CodeCase{"Eight", "12345678", {"10024 \"12345678\"", "39 0"}, true, {}},
                                         CodeCase{"Seven", "1234567", {}, false, {"eight digits"}},
                                         CodeCase{"Empty", "", {}, false, {"eight digits"}},
                                         CodeCase{
                                             "NineCutToEight", "123456789", {"10024 \"12345678\"", "39 0"}, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OtpWindow, MessageSixtyEmptiesTheFieldAndKeepsTheWindow) {
  auto* w = Open<UILoginOTPWnd>(kWindowIdLoginOtp);
  ASSERT_NE(w, nullptr);
  w->GetCodeField()->SetText("1234");
  w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  EXPECT_EQ(std::string(w->GetCodeField()->GetText()), "");
  EXPECT_EQ(Manager().FindWindowById(kWindowIdLoginOtp), w);
  EXPECT_EQ(w->GetCodeField()->m_maskChar, '*');
  EXPECT_EQ(w->GetCodeField()->m_maxLength, 8);
}

TEST_F(OtpWindow, CountdownRunsFromTheStateEntryTimeAndStopsAtZero) {
  InLoginMode([&](RecordingLoginMode& mode) {
    auto* w = Open<UILoginOTPWnd>(kWindowIdLoginOtp);
    ASSERT_NE(w, nullptr);
    mode.m_stateEntryTime = timeGetTime();
    const struct {
      uint32_t advance;
      const char* shown;
    } steps[] = {{0, "01 : 00"}, {1000, "00 : 59"}, {58500, "00 : 00"}, {1500, "00 : 00"}, {60000, "00 : 00"}};
    for (const auto& step : steps) {
      clock.Advance(step.advance);
      Manager().OnProcess();
      EXPECT_EQ(w->GetCountdownText()->m_shownText, step.shown) << step.advance;
    }
  });
}

TEST_F(OtpWindow, CountdownTextOfElapsedTimes) {
  const struct {
    uint32_t elapsed;
    const char* shown;
  } cases[] = {{0, "01 : 00"},     {999, "00 : 59"},   {30000, "00 : 30"},
               {59999, "00 : 00"}, {61000, "00 : 00"}, {0xFFFFFFFFu, "00 : 00"}};
  for (const auto& c : cases) EXPECT_EQ(UILoginOTPWnd::FormatCountdown(c.elapsed), c.shown) << c.elapsed;
}

TEST_F(OtpWindow, CancelAsksBeforeQuitting) {
  screens.answers = {kBtnNo, kBtnYes};
  UILoginOTPWnd* w = nullptr;
  const auto messages = InLoginMode([&](RecordingLoginMode&) {
    w = Open<UILoginOTPWnd>(kWindowIdLoginOtp);
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgCommand, kBtnCancel, 0, 0, 0);
    EXPECT_FALSE(IsQueuedForDeletion(w));
    w->HandleMessage(nullptr, kWndMsgCommand, kBtnCancel, 0, 0, 0);
    EXPECT_TRUE(IsQueuedForDeletion(w));
  });
  EXPECT_EQ(messages, (std::vector<std::string>{"2 0"}));
}

}  // namespace

namespace {

// The labels before the countdown and the code end at their anchors, so they are measured whole.
TEST_F(OtpWindow, TheTimeLabelEndsAtTheCountdown) {
  constexpr int kTimeMsg = 3410, kTimeLabelY = 67, kTimeLabelRight = 141;
  SetMsgStringForTest(kTimeMsg, "Time left");
  int x = -1;
  int width = 0;
  InLoginMode([&](RecordingLoginMode&) {
    auto* w = Open<UILoginOTPWnd>(kWindowIdLoginOtp);
    ASSERT_NE(w, nullptr);
    width = w->GetTextWidth12("Time left", 9);
    for (UIWindow* child : w->GetChildren()) {
      if (dynamic_cast<UIStaticText*>(child) && child->GetY() == kTimeLabelY && child->GetX() < 150) x = child->GetX();
    }
  });
  SetMsgStringForTest(kTimeMsg, nullptr);
  EXPECT_GT(width, 0);
  EXPECT_EQ(x, kTimeLabelRight - width);
}

}  // namespace
