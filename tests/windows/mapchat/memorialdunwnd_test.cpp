// The memorial dungeon window: opened only with a dungeon name, kept on the screen and back where it
// was, its buttons by state and party leadership, and its times in local time.
#include "windows/mapchat/memorialdunwnd.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "context/interfacestate.h"
#include "context/memorialstate.h"
#include "context/requestvalues.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "support/temp_dir.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialog_fixture.h"

namespace {

class MemorialWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    Memorial.Reset();
    RequestValues.Reset();
    InterfaceState* state = ContextInterface();
    state->m_memorialWndX = state->m_memorialWndY = -1;
  }
  void TearDown() override {
    Manager().CloseWindowById(UIMemorialDunWnd::kWindowId);
    Memorial.Reset();
    RequestValues.Reset();
    DialogWindowTest::TearDown();
  }
  UIMemorialDunWnd* OpenWithName(const char* name) {
    ContextInterface()->m_memorialDunName = name;
    return Open<UIMemorialDunWnd>(UIMemorialDunWnd::kWindowId);
  }
};

TEST_F(MemorialWindow, AMoveOffTheScreenGoesToTheDefaultSide) {
  UIMemorialDunWnd* window = OpenWithName("Tower");
  ASSERT_NE(window, nullptr);
  struct Case {
    int x, y, placedX, placedY;
  };
  // The screen is 800 x 600, the window 200 x 150.
  for (const Case& c :
       {Case{900, 50, 0, 50}, Case{600, 100, 600, 100}, Case{20, 500, 20, 310}, Case{900, 900, 0, 310}}) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    window->Move(c.x, c.y);
    EXPECT_EQ(window->GetX(), c.placedX);
    EXPECT_EQ(window->GetY(), c.placedY);
    EXPECT_EQ(ContextInterface()->m_memorialWndX, c.placedX) << "the place is remembered";
    EXPECT_EQ(ContextInterface()->m_memorialWndY, c.placedY);
  }
}

TEST_F(MemorialWindow, ClosingEndsTheDungeonUntilANewNameAndTheWindowComesBackWhereItWas) {
  EXPECT_EQ(Open<UIMemorialDunWnd>(UIMemorialDunWnd::kWindowId), nullptr) << "no dungeon, no window";
  UIMemorialDunWnd* window = OpenWithName("Tower");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetX(), UIMemorialDunWnd::kDefaultX);
  EXPECT_EQ(window->GetY(), UIMemorialDunWnd::kDefaultY);
  EXPECT_EQ(ContextInterface()->m_memorialWndFlag, 1);
  window->Move(30, 40);
  Memorial.m_state = MemorialState::kClosed;
  Memorial.m_waitRank = 4;
  window->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  Command(window, kBtnOk);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(UIMemorialDunWnd::kWindowId), nullptr);
  EXPECT_TRUE(ContextInterface()->m_memorialDunName.empty());
  EXPECT_EQ(Memorial.m_state, 0);
  EXPECT_EQ(Memorial.m_waitRank, 0);
  EXPECT_EQ(ContextInterface()->m_memorialWndFlag, 0);
  EXPECT_EQ(Open<UIMemorialDunWnd>(UIMemorialDunWnd::kWindowId), nullptr) << "refused until a new name";
  window = OpenWithName("Crypt");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetX(), 30);
  EXPECT_EQ(window->GetY(), 40);
}

TEST_F(MemorialWindow, TheButtonsFollowTheStateAndTheLeader) {
  UIMemorialDunWnd* window = OpenWithName("Tower");
  ASSERT_NE(window, nullptr);
  struct Case {
    int32_t state;
    bool leader;
    bool enterShown, okShown;
    int32_t enterCommand;
  };
  const Case cases[] = {
      {MemorialState::kWaiting, true, false, false, kWindowIdNone},
      {MemorialState::kEnterable, false, false, false, kWindowIdNone},
      {MemorialState::kEnterable, true, true, false, kWindowIdNone},
      {MemorialState::kInProgress, true, false, false, kWindowIdNone},
      {MemorialState::kClosed, true, false, true, kBtnOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " leader " << c.leader);
    Memorial.m_state = c.state;
    RequestValues.m_isPartyLeader = c.leader ? 1 : 0;
    window->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
    EXPECT_EQ(window->EnterButton()->GetX() >= 0, c.enterShown);
    if (c.enterShown) {
      EXPECT_EQ(window->EnterButton()->GetY(), UIMemorialDunWnd::kEnterButtonY);
    }
    EXPECT_EQ(window->OkButton()->GetX() >= 0, c.okShown);
    EXPECT_EQ(window->m_enterCommandId, c.enterCommand);
  }
}

TEST_F(MemorialWindow, EnterClosesOnlyAClosedDungeon) {
  for (const int32_t state : {MemorialState::kWaiting, MemorialState::kEnterable, MemorialState::kInProgress}) {
    Memorial.m_state = state;
    UIMemorialDunWnd* window = OpenWithName("Tower");
    ASSERT_NE(window, nullptr);
    window->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
    window->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
    Frame();
    EXPECT_NE(Manager().FindWindowById(UIMemorialDunWnd::kWindowId), nullptr) << "state " << state;
  }
  Memorial.m_state = MemorialState::kClosed;
  UIWindow* window = Manager().FindWindowById(UIMemorialDunWnd::kWindowId);
  window->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  window->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(UIMemorialDunWnd::kWindowId), nullptr);
}

TEST_F(MemorialWindow, TheEnterButtonAsksOnlyForTheLeaderAndTheCloseButtonHides) {
  for (const bool leader : {false, true}) {
    SCOPED_TRACE(leader);
    Memorial.m_state = MemorialState::kEnterable;
    RequestValues.m_isPartyLeader = leader ? 1 : 0;
    UIMemorialDunWnd* window = OpenWithName("Tower");
    ASSERT_NE(window, nullptr);
    const auto messages = InMode([&] { Command(window, UIMemorialDunWnd::kCmdEnter); }, kModeGame);
    const std::vector<std::pair<int, intptr_t>> expected =
        leader ? std::vector<std::pair<int, intptr_t>>{{kReqRequest2CF, 0}} : std::vector<std::pair<int, intptr_t>>{};
    EXPECT_EQ(messages, expected);
  }
  UIWindow* window = Manager().FindWindowById(UIMemorialDunWnd::kWindowId);
  Memorial.m_state = MemorialState::kInProgress;
  Command(window, UIFrameWnd::kCloseButtonId);
  EXPECT_EQ(window->GetShow(), 0);
  EXPECT_EQ(ContextInterface()->m_memorialWndFlag, 0) << "hidden while running: no longer shown";
  EXPECT_NE(Manager().FindWindowById(UIMemorialDunWnd::kWindowId), nullptr) << "only hidden";
}

TEST(MemorialTexts, TheHeaderColoursTheNameAndTimesAreLocal) {
  SetMsgStringForTest(UIMemorialDunWnd::kMsgHeaderFirst + 1, "%s is ready");
  EXPECT_EQ(UIMemorialDunWnd::HeaderText(1, "Tower"), "^4169E1[Tower]^000000 is ready");
  SetMsgStringForTest(UIMemorialDunWnd::kMsgHeaderFirst + 1, nullptr);
  SetMsgStringForTest(UIMemorialDunWnd::kMsgDateFormat, "%m/%d %H:%M");
  constexpr int32_t kWhen = 1798761540;  // 2026-12-31 23:59:00 UTC
  const std::pair<const char*, const char*> cases[] = {{"UTC0", "12/31 23:59"}, {"KST-9", "01/01 08:59"}};
  for (const auto& [zone, shown] : cases) {
    {
      kestest::ScopedEnv env{"TZ", zone};
      tzset();
      EXPECT_EQ(UIMemorialDunWnd::TimeText(kWhen), shown) << zone;
      EXPECT_EQ(UIMemorialDunWnd::TimeText(0), "") << "no time set";
    }
    tzset();
  }
  SetMsgStringForTest(UIMemorialDunWnd::kMsgDateFormat, nullptr);
}

}  // namespace
