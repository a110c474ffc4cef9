// The mercenary window: its opening rule, the title by job, the end of the contract in local time,
// and the dismissal question.
#include "windows/character/uimerinfownd.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/hotkeybehaviors.h"
#include "ui/uimessagebox.h"
#include "ui/windowids.h"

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
    context->m_mercActive = 1;
  }
  Merc* Open() { return dynamic_cast<Merc*>(Manager().CreateWindowById(Merc::kWindowId)); }
  kestest::ScopedClientContext context;
};

TEST(MercTitles, TitleByJob) {
  const std::pair<int32_t, int> cases[] = {{6017, 1181}, {6026, 1181}, {6027, 1183}, {6030, 1183}, {6036, 1183},
                                           {6037, 1182}, {6046, 1182}, {6016, 1367}, {6050, 1367}, {-1, 1367}};
  for (const auto& [job, message] : cases) EXPECT_EQ(Merc::TitleMessage(job), message) << job;
}

TEST(MercContract, TheEndIsShownInLocalTime) {
  LoadMsgStringTable();
  // 2026-12-31 23:59:00 UTC.
  constexpr int32_t kEnd = 1798761540;
  // "12월 31일 23시 59분" and "01월 01일 08시 59분".
  const std::pair<const char*, std::string> cases[] = {{"UTC0", "12\xBF\xF9 31\xC0\xCF 23\xBD\xC3 59\xBA\xD0"},
                                                       {"KST-9", "01\xBF\xF9 01\xC0\xCF 08\xBD\xC3 59\xBA\xD0"}};
  for (const auto& [zone, shown] : cases) {
    {
      kestest::ScopedEnv env{"TZ", zone};
      tzset();
      EXPECT_EQ(Merc::ContractEndText(kEnd), shown) << zone;
    }
    tzset();
  }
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
    EXPECT_EQ(messages, (std::vector<std::pair<int, intptr_t>>{{kReqMercenaryCommand, 2}}));
    EXPECT_EQ(context->m_mercCounters[2], 0);
    EXPECT_EQ(Manager().m_hasMercenary, 0);
    EXPECT_EQ(context->m_mercActive, 0);
    EXPECT_EQ(Manager().FindWindowById(Merc::kWindowId), nullptr);
  }
}

// The hot key follows the mercenary's record (0x029B sets the context's flag): with the flag the
// key toggles the window, without it (no mercenary) the key opens nothing.
TEST_F(MercWindow, TheHotKeyOpensTheWindowOnceTheRecordCame) {
  kestest::ScopedWindowMakers makers;
  makers.Set(kWindowIdBasicInfo, [] { return new UIWindow(); });
  ASSERT_NE(Manager().CreateWindowById(kWindowIdBasicInfo), nullptr);
  Manager().m_hasMercenary = 0;
  context->m_mercActive = 1;
  EXPECT_TRUE(Manager().RunHotKeyCommand(kHotKeyMercenaryInfo));
  EXPECT_NE(Manager().FindWindowById(Merc::kWindowId), nullptr);
  Manager().RunHotKeyCommand(kHotKeyMercenaryInfo);
  EXPECT_EQ(Manager().FindWindowById(Merc::kWindowId), nullptr);
  context->m_mercActive = 0;
  Manager().RunHotKeyCommand(kHotKeyMercenaryInfo);
  EXPECT_EQ(Manager().FindWindowById(Merc::kWindowId), nullptr);
}

TEST_F(MercWindow, TheSkillButtonOpensAndClosesTheSkillList) {
  kestest::ScopedWindowMakers makers;
  makers.Set(kWindowIdMerSkillList, [] { return new UIWindow(); });
  Merc* w = Open();
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgCommand, Merc::kCmdSkills, 0, 0, 0);
  EXPECT_NE(Manager().FindWindowById(kWindowIdMerSkillList), nullptr);
  w->HandleMessage(nullptr, kWndMsgCommand, Merc::kCmdSkills, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdMerSkillList), nullptr);
  Frame();
}

}  // namespace
