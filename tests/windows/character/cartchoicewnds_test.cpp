// The cart choice, the taming slot machine and the skill description: the level's cart count and
// the grid's height, the server's list and which picks it accepts, the machine's stop and its close
// on the fake clock, the click that asks once, and the description's height.
#include "windows/character/cartchoicewnds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "core/shell/shellstate.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"

namespace {

TEST(CartChoiceRules, LevelCountsAndSpriteNames) {
  const std::pair<int32_t, int32_t> cases[] = {{1, 1},  {40, 1}, {41, 2},  {65, 2},  {66, 3},
                                               {90, 4}, {91, 5}, {130, 8}, {131, 9}, {0, 0}};
  for (const auto& [level, count] : cases) EXPECT_EQ(UISelectCartWnd::LevelCartCount(level), count) << level;
  EXPECT_EQ(UISelectCartWnd::HeightFor(5), 98);
  EXPECT_EQ(UISelectCartWnd::HeightFor(6), 196);
  EXPECT_EQ(UISelectCartWnd::HeightFor(9), 196);
  EXPECT_NE(UISelectCartWnd::GetCartSpriteName(0), nullptr);
  EXPECT_NE(UISelectCartWnd::GetCartSpriteName(11), nullptr);
  EXPECT_EQ(UISelectCartWnd::GetCartSpriteName(-1), nullptr);
  EXPECT_EQ(UISelectCartWnd::GetCartSpriteName(12), nullptr);
}

class CartChoice : public kestest::UiHarness {
 protected:
  UISelectCartWnd* Open() {
    return dynamic_cast<UISelectCartWnd*>(Manager().CreateWindowById(UISelectCartWnd::kWindowId));
  }
  static int Buttons(const UIWindow& w) {
    int n = 0;
    for (const UIWindow* child : w.GetChildren()) {
      if (child->GetId() >= UISelectCartWnd::kFirstCartButtonId) ++n;
    }
    return n;
  }
  kestest::ScopedClientContext context;
};

TEST_F(CartChoice, TheLevelGivesTheButtonsAndTheHeight) {
  context->m_baseLevel = 131;
  UISelectCartWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->LevelCount(), 9);
  EXPECT_EQ(Buttons(*w), 9);
  EXPECT_EQ(w->GetHeight(), 196);
}

TEST_F(CartChoice, TheServersListReplacesTheButtonsAndCutsUnknownNumbers) {
  context->m_baseLevel = 10;
  UISelectCartWnd* w = Open();
  ASSERT_NE(w, nullptr);
  const std::vector<uint8_t> five = {1, 2, 3, 4, 5};
  w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(five.data()), 5, 0, 0);
  EXPECT_EQ(Buttons(*w), 5);
  EXPECT_EQ(w->GetHeight(), 98);
  // Numbers 0 and 13 name no cart: no button for them, the rest stay in their places.
  const std::vector<uint8_t> six = {1, 0, 13, 12, 2, 3};
  w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(six.data()), 6, 77, 0);
  EXPECT_EQ(Buttons(*w), 4);
  EXPECT_EQ(w->GetHeight(), 196);
  EXPECT_EQ(w->PacketValue(), 77);
  EXPECT_EQ(w->LevelCount(), 1) << "the level's count stays";
}

TEST_F(CartChoice, APickIsAcceptedWithinTheLevelOrWithAPacketValue) {
  struct Case {
    int32_t value;
    int32_t id;
    bool sent;
  };
  const Case cases[] = {{0, 9000, true}, {0, 9003, false}, {5, 9011, true}};
  for (const Case& c : cases) {
    std::vector<std::pair<int, intptr_t>> heard = kestest::RunInMode(
        kModeGame,
        [&] {
          context->m_baseLevel = 40;
          UISelectCartWnd* w = Open();
          ASSERT_NE(w, nullptr);
          if (c.value != 0) w->HandleMessage(nullptr, kWndMsgSetUp, 0, 0, c.value, 0);
          w->HandleMessage(nullptr, kWndMsgCommand, c.id, 0, 0, 0);
          Manager().CloseWindowById(UISelectCartWnd::kWindowId);
        },
        nullptr);
    const bool sent = !heard.empty() && heard.back() == std::make_pair(static_cast<int>(kReqChangeCart),
                                                                       static_cast<intptr_t>(c.id - 8999));
    EXPECT_EQ(sent, c.sent) << c.id << " with value " << c.value;
  }
}

class TamingMachine : public kestest::UiHarness {
 protected:
  UIPetTamingDeceiveWnd* Open() {
    auto* w = dynamic_cast<UIPetTamingDeceiveWnd*>(Manager().CreateWindowById(UIPetTamingDeceiveWnd::kWindowId));
    if (w) w->HandleMessage(nullptr, kWndMsgTakeTargetId, 0, 4321, 0, 0);
    return w;
  }
  // Frames of the machine on an action of that many motions, 20 ms apart, until it closes or the
  // frames run out; the time of the stop and whether it closed.
  bool RunUntilClosed(UIPetTamingDeceiveWnd* w, int32_t motions, int frames, int32_t& stoppedOn) {
    for (int i = 0; i < frames; ++i) {
      w->Step(motions);
      clock.Advance(20);
      w->Process(clock.Milliseconds());
      if (!Manager().FindWindowById(UIPetTamingDeceiveWnd::kWindowId)) return true;
      stoppedOn = w->Picture();
    }
    return false;
  }
  kestest::ScopedClientContext context;
};

TEST_F(TamingMachine, TheAnswerStopsTheMachineOnItsPictureAndItClosesTwoSecondsLater) {
  struct Case {
    int32_t result, picture, motions;
  };
  // A win stops on 7; a loss on 3; an action of five motions holds the win's stop to its last.
  for (const Case& c : {Case{1, 7, 8}, Case{0, 3, 8}, Case{1, 4, 5}}) {
    UIPetTamingDeceiveWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->OnLButtonDown(10, 10);
    w->HandleMessage(nullptr, kWndMsgTakeTargetId, 1,
                     c.result ? UIPetTamingDeceiveWnd::kWinPicture : UIPetTamingDeceiveWnd::kLosePicture, 0, 0);
    int32_t stoppedOn = -1;
    const uint32_t start = clock.Milliseconds();
    ASSERT_TRUE(RunUntilClosed(w, c.motions, 2000, stoppedOn)) << c.result;
    EXPECT_EQ(stoppedOn, c.picture) << c.result;
    ASSERT_GE(w->m_stopTime, 0);
    EXPECT_GE(clock.Milliseconds() - static_cast<uint32_t>(w->m_stopTime), 2000u);
    EXPECT_LT(clock.Milliseconds() - static_cast<uint32_t>(w->m_stopTime), 2020u) << "the first frame past 2 s";
    EXPECT_GT(clock.Milliseconds(), start);
    Frame();
  }
}

TEST_F(TamingMachine, OneClickAsksOnceAndNoAnswerClosesAfterThirtySeconds) {
  std::vector<std::pair<int, intptr_t>> heard = kestest::RunInMode(
      kModeGame,
      [&] {
        UIPetTamingDeceiveWnd* w = Open();
        ASSERT_NE(w, nullptr);
        w->OnLButtonDown(10, 10);
        w->OnLButtonDown(10, 10);
        // Without the machine's pictures it never reaches a stop picture: only the wait ends it.
        int32_t stoppedOn = -1;
        EXPECT_FALSE(RunUntilClosed(w, 0, 1400, stoppedOn)) << "still open at 28 s";
        EXPECT_TRUE(RunUntilClosed(w, 0, 200, stoppedOn)) << "closed by 32 s";
      },
      nullptr);
  int asked = 0;
  for (const auto& [message, a1] : heard) {
    if (message == kReqCatchPet) {
      ++asked;
      EXPECT_EQ(a1, 4321);
    }
  }
  EXPECT_EQ(asked, 1);
}

TEST_F(TamingMachine, AClickDuringPlaybackDoesNothing) {
  UIPetTamingDeceiveWnd* w = Open();
  ASSERT_NE(w, nullptr);
  ShellState.ReplayPlaybackActive = 1;
  w->OnLButtonDown(10, 10);
  ShellState.ReplayPlaybackActive = 0;
  EXPECT_FALSE(w->Clicked());
  EXPECT_EQ(w->m_stopPicture, -1);
}

TEST(SkillDescriptionRules, TheHeightFollowsTheLines) {
  EXPECT_EQ(UISkillDescribeWnd::HeightFor(3), 64);
  EXPECT_EQ(UISkillDescribeWnd::HeightFor(1), 28);
}

class SkillDescription : public kestest::UiHarness {
 protected:
  kestest::ScopedClientContext context;
};

TEST_F(SkillDescription, WithoutTheScriptItShowsUnknownSkillOnceAndKeepsIt) {
  auto* w = dynamic_cast<UISkillDescribeWnd*>(Manager().CreateWindowById(UISkillDescribeWnd::kWindowId));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->HandleMessage(nullptr, UISkillDescribeWnd::kMsgShowSkill, 28, 0, 0, 0), 0);
  EXPECT_EQ(w->ShownSkill(), 28);
  const int height = w->GetHeight();
  EXPECT_EQ(height, UISkillDescribeWnd::HeightFor(1));
  EXPECT_EQ(w->HandleMessage(nullptr, UISkillDescribeWnd::kMsgShowSkill, 28, 0, 0, 0), -1) << "the same skill";
  EXPECT_EQ(w->GetHeight(), height);
}

}  // namespace
