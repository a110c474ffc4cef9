// The mercenary window: its opening rule, the title by job, and the dismissal question.
#include "modes/login/uimerinfownd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/uimessagebox.h"

namespace {

using Merc = UIMerInfoWnd;

class MercWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    context->m_merc.job = 6030;
    context->m_mercId = 30;
    Manager().m_hasMercenary = 1;
  }
  Merc* Open() { return dynamic_cast<Merc*>(Manager().CreateWindowById(Merc::kWindowId)); }
  kestest::ScopedClientContext context;
};

TEST(MercTitles, TitleByJob) {
  const std::pair<int32_t, int> cases[] = {{6017, 1181}, {6026, 1181}, {6027, 1183}, {6030, 1183}, {6036, 1183},
                                           {6037, 1182}, {6046, 1182}, {6016, 1367}, {6050, 1367}, {-1, 1367}};
  for (const auto& [job, message] : cases) EXPECT_EQ(Merc::TitleMessage(job), message) << job;
}

TEST_F(MercWindow, OpensOnlyWithAMercenaryAndEnterCloses) {
  context->m_mercId = -1;
  EXPECT_EQ(Open(), nullptr);
  context->m_mercId = 30;
  Merc* w = Open();
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(Merc::kWindowId), nullptr);
}

TEST_F(MercWindow, DismissingAsksThenForgetsTheMercenary) {
  Merc* w = Open();
  ASSERT_NE(w, nullptr);
  context->m_mercCounters[2] = 9;
  for (int answer : {kBtnNo, kBtnYes}) {
    std::string asked;
    auto messages = kestest::RunInMode(
        kModeGame, [&] { w->HandleMessage(nullptr, kWndMsgCommand, Merc::kCmdDismiss, 0, 0, 0); },
        [&](int) {
          if (auto* box = dynamic_cast<UIMessageBox*>(Manager().GetModalWindow()); box && asked.empty()) {
            asked = box->DisplayText();
            box->HandleMessage(nullptr, kWndMsgCommand, answer, 0, 0, 0);
          }
          Frame();
        });
    EXPECT_EQ(asked, GetMsgString(1370));
    if (answer == kBtnNo) {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(context->m_mercCounters[2], 9);
      continue;
    }
    EXPECT_EQ(messages, (std::vector<std::pair<int, intptr_t>>{{Merc::kModeMsgMercAction, 2}}));
    EXPECT_EQ(context->m_mercCounters[2], 0);
    EXPECT_EQ(Manager().m_hasMercenary, 0);
    EXPECT_EQ(Manager().FindWindowById(Merc::kWindowId), nullptr);
  }
}

}  // namespace
