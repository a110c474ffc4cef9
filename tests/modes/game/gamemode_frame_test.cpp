// The game mode around the windows: entering a map keeps only the chat family and brings the
// mini-party windows back; each frame routes and steps the windows and draws them after the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/partymemberrecord.h"
#include "core/config/startupstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/messagepump.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/requestgatestate.h"
#include "network/connection.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/uimessagebox.h"
#include "ui/windowids.h"
#include "windows/social/minipartywnd.h"

namespace {

using kestest::FakeWindow;

class GameFrame : public kestest::UiHarness {
 protected:
  void TearDown() override {
    InstanceCClientContext()->m_party.ClearMiniPartyList();
    InstanceCClientContext()->m_party.m_partyList.clear();
    UiHarness::TearDown();
  }
};

TEST_F(GameFrame, EnteringAMapKeepsTheChatWindowAndMakesTheMiniPartyWindows) {
  AddWindowOfId(kWindowIdNewChat, "chat", 0, 500, 300, 100);
  AddWindow("map window", 0, 0, 10, 10);
  InstanceCClientContext()->m_party.AddMiniPartyEntry(7, 0);
  // The basic window rebuilds the mini-party windows of the party's members.
  CPartyMemberRecord member;
  member.m_isValid = 1;
  member.m_accountId = 7;
  InstanceCClientContext()->m_party.m_partyList.push_back(member);
  CGameMode mode;
  mode.Initialize("prontera.rsw");
  EXPECT_TRUE(log.Has("map window Destroyed"));
  EXPECT_FALSE(log.Has("chat Destroyed"));
  ASSERT_EQ(Manager().MiniPartyWindows().size(), 1u);
  EXPECT_EQ(Manager().MiniPartyWindows().front()->GetX(), 20);
}

TEST_F(GameFrame, InputStepAnswersForThePointerAndRegisteredWindowsRedrawOnceASecond) {
  FakeWindow* window = AddWindow("window", 10, 10, 20, 20);
  CGameMode mode;
  auto frame = [&] {
    PumpMessages();
    mode.UpdateFrame();
    clock.Advance(kFrameMs);
  };
  Manager().RegisterWindowOnce(window);
  MoveTo(15, 15);
  PumpMessages();
  EXPECT_EQ(mode.ProcessInput(), UIWindowMgr::kPointerTaken);
  mode.DrawFrame();
  EXPECT_EQ(window->processCount, 1);
  EXPECT_EQ(window->drawCount, 1);
  Manager().RegisterWindowOnce(window);
  frame();
  EXPECT_EQ(window->drawCount, 1);  // not yet a second since the last redraw of the list
  clock.Advance(1000);
  frame();
  EXPECT_EQ(window->drawCount, 2);
  MoveTo(500, 500);
  PumpMessages();
  EXPECT_EQ(mode.ProcessInput(), UIWindowMgr::kPointerOverNothing);
}

// A game mode run by the mode runner on no map: each frame runs the test's script after the
// mode's own frame; it gives up after a bound of frames so that a broken loop fails the test.
class ScriptedGameMode final : public CGameMode {
 public:
  explicit ScriptedGameMode(std::function<void(CGameMode&, int)> script) : m_script(std::move(script)) {}
  void Initialize(const char*) override {}
  void UpdateFrame() override {
    CGameMode::UpdateFrame();
    m_script(*this, ++m_frames);
    if (m_frames > kMaxFrames) CModeRunner::Quit();
  }

 private:
  static constexpr int kMaxFrames = 200;
  std::function<void(CGameMode&, int)> m_script;
  int m_frames = 0;
};

TEST_F(GameFrame, ALostConnectionShowsItsBoxOnceAndTheLoginWindowFollowsTheAnswer) {
  SetMsgStringForTest(2, "connection lost");
  StartupState.LoginStartState = 0;
  std::vector<std::string> boxLines;
  int boxes = 0, framesUnderBox = 0, loginStartState = -1;
  int32_t inputLocked = 0;
  UIMessageBox* seen = nullptr;
  CModeRunner::SetModeFactory([&](int type) -> CMode* {
    if (type == kModeLogin) {
      return new kestest::ScriptedMode([&] { loginStartState = StartupState.LoginStartState; }, nullptr);
    }
    return new ScriptedGameMode([&](CGameMode& mode, int frame) {
      if (frame == 2) {
        // A packet whose length field is below its header: the connection fails on it, and the
        // next frame's poll reports the loss.
        const uint8_t broken[] = {0x99, 0x00, 0x02, 0x00};
        InstanceCKesConnection()->PrependReceived(sizeof broken, broken);
      }
      auto* box = dynamic_cast<UIMessageBox*>(Manager().GetModalWindow());
      if (!box) return;
      if (box != seen) {
        seen = box;
        ++boxes;
        boxLines = box->Lines();
        inputLocked = GameModeRequestGates(mode).m_isInputLocked;
      }
      // The box stays up for a few frames of the mode before the user presses OK.
      if (++framesUnderBox == 5) box->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
    });
  });
  CModeRunner::Run(kModeGame, "prontera.rsw");
  CModeRunner::SetModeFactory(nullptr);
  CModeRunner::Reset();
  SetMsgStringForTest(2, nullptr);

  EXPECT_EQ(boxes, 1) << "the frames under the box report no second loss";
  EXPECT_EQ(boxLines, std::vector<std::string>{"connection lost"});
  EXPECT_EQ(inputLocked, 1);
  EXPECT_GE(framesUnderBox, 5);
  EXPECT_EQ(loginStartState, 3) << "the login mode starts at its login window";
  EXPECT_FALSE(InstanceCKesConnection()->IsConnected());
}

TEST_F(GameFrame, AClosedConnectionWithoutALossShowsNoBox) {
  // No connection at all (a test, a replay): nothing to read, nothing lost.
  CGameMode mode;
  for (int i = 0; i < 3; ++i) mode.UpdateFrame();
  EXPECT_EQ(Manager().GetModalWindow(), nullptr);
  EXPECT_EQ(GameModeRequestGates(mode).m_isInputLocked, 0);
  EXPECT_EQ(mode.m_isRunning, 1);
}

// A mode whose frames run the test's script (its own frame not at all).
class LoopedGameMode final : public CGameMode {
 public:
  explicit LoopedGameMode(std::function<void(LoopedGameMode&, int)> script) : m_script(std::move(script)) {}
  void UpdateFrame() override { m_script(*this, ++m_frames); }

 private:
  std::function<void(LoopedGameMode&, int)> m_script;
  int m_frames = 0;
};

TEST_F(GameFrame, AModalBoxHoldsAPendingStateAndAScheduledDeletionWhileFramesRun) {
  FakeWindow* box = AddWindow("box", 100, 100, 50, 50);
  FakeWindow* doomed = AddWindow("doomed", 10, 10, 50, 50);
  FakeWindow* spared = AddWindow("spared", 20, 20, 50, 50);
  std::vector<int32_t> states;
  std::vector<bool> queued;
  LoopedGameMode mode([&](LoopedGameMode& m, int frame) {
    states.push_back(m.m_state);
    const auto& pending = Manager().PendingDeletes();
    queued.push_back(std::find(pending.begin(), pending.end(), doomed) != pending.end());
    if (frame == 1) {
      Manager().BeginModal(box);
      m.m_pendingState = 5;
      Manager().ScheduleWindowDeletion(doomed, true);
    }
    if (frame == 4) Manager().EndModal();
    if (frame == 5) Manager().ScheduleWindowDeletion(spared, false);
    if (frame == 6) m.m_isRunning = 0;
  });
  EXPECT_EQ(mode.RunLoop(), 1);
  // Frames 2 to 4 ran under the box with the state and the deletion pending; the loop took both
  // before frame 5.
  EXPECT_EQ(states, (std::vector<int32_t>{0, 0, 0, 0, 5, 5}));
  EXPECT_EQ(queued, (std::vector<bool>{false, false, false, false, true, true}));
  EXPECT_EQ(mode.m_pendingState, -1);
  const auto& pending = Manager().PendingDeletes();
  EXPECT_EQ(std::find(pending.begin(), pending.end(), spared), pending.end()) << "a slot without its flag only empties";
  EXPECT_EQ(Manager().ScheduledDeletion(), nullptr);
}

}  // namespace
