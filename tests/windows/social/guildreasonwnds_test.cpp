// The leave and expulsion reason dialogs on the real window manager: what each asks the game for,
// in which order against its closing, and the expulsion target that a later message replaces.
#include "windows/social/guildreasonwnds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "ui/controls/editctrl.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"

namespace {

// What one request carried, and whether the dialog was still open then.
struct ReasonAsk {
  int message = 0;
  std::array<uint32_t, 3> target{};
  std::string reason;
  bool openThen = false;
};

class GuildReasons : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    observed = [this](int message, intptr_t a1, intptr_t a2) {
      ReasonAsk ask;
      ask.message = message;
      if (message == kReqGuildLeave) {
        ask.reason = reinterpret_cast<const char*>(a1);
        ask.openThen = IsOpenNow(UIGuildLeaveReasonDescWnd::kWindowId);
      } else if (message == kReqGuildExpel) {
        const auto* target = reinterpret_cast<const uint32_t*>(a1);
        ask.target = {target[0], target[1], target[2]};
        ask.reason = reinterpret_cast<const char*>(a2);
        ask.openThen = IsOpenNow(UIGuildBanReasonDescWnd::kWindowId);
      } else {
        return;
      }
      asked.push_back(ask);
    };
  }
  bool IsOpenNow(int id) { return Manager().FindWindowById(id) != nullptr; }
  std::vector<ReasonAsk> asked;
};

TEST_F(GuildReasons, LeaveAsksBeforeItClosesAndExpulsionClosesFirst) {
  InMode([&] {
    auto* leave = Open<UIGuildLeaveReasonDescWnd>(UIGuildLeaveReasonDescWnd::kWindowId);
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->ReasonEdit()->m_maxLength, 39);
    leave->ReasonEdit()->SetText("moving on");
    leave->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
    Frame();
    EXPECT_FALSE(IsOpenNow(UIGuildLeaveReasonDescWnd::kWindowId));

    auto* ban = Open<UIGuildBanReasonDescWnd>(UIGuildBanReasonDescWnd::kWindowId);
    ASSERT_NE(ban, nullptr);
    const uint32_t first[3] = {9001, 2000001, 150001};
    const uint32_t second[3] = {9001, 2000002, 150002};
    ban->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(first), 0, 0, 0);
    ban->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(second), 0, 0, 0);
    ban->ReasonEdit()->SetText("");
    Command(ban, kBtnOk);
    Frame();
    EXPECT_FALSE(IsOpenNow(UIGuildBanReasonDescWnd::kWindowId));
  });
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].message, kReqGuildLeave);
  EXPECT_EQ(asked[0].reason, "moving on");
  EXPECT_TRUE(asked[0].openThen) << "the leave is asked for before the dialog closes";
  EXPECT_EQ(asked[1].message, kReqGuildExpel);
  EXPECT_EQ(asked[1].target, (std::array<uint32_t, 3>{9001, 2000002, 150002})) << "the later target replaces";
  EXPECT_EQ(asked[1].reason, "") << "an empty reason goes as it is";
  EXPECT_FALSE(asked[1].openThen) << "the expulsion dialog closes before it asks";
}

TEST_F(GuildReasons, CancelClosesWithoutAsking) {
  InMode([&] {
    for (int id : {UIGuildLeaveReasonDescWnd::kWindowId, UIGuildBanReasonDescWnd::kWindowId}) {
      auto* dialog = Open<UIGuildLeaveReasonDescWnd>(id);
      ASSERT_NE(dialog, nullptr) << id;
      dialog->ReasonEdit()->SetText("why");
      Command(dialog, kBtnCancel);
      Frame();
      EXPECT_FALSE(IsOpenNow(id)) << id;
    }
  });
  EXPECT_TRUE(asked.empty());
}

}  // namespace
