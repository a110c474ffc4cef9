// The game mode around the windows: entering a map keeps only the chat family and brings the
// mini-party windows back; each frame routes and steps the windows and draws them after the scene.
#include <gtest/gtest.h>

#include "context/clientcontext.h"
#include "core/shell/messagepump.h"
#include "modes/game/gamemode.h"
#include "support/ui_harness.h"
#include "ui/windowids.h"
#include "windows/social/minipartywnd.h"

namespace {

using kestest::FakeWindow;

class GameFrame : public kestest::UiHarness {
 protected:
  void TearDown() override {
    InstanceCClientContext()->ClearMiniPartyList();
    UiHarness::TearDown();
  }
};

TEST_F(GameFrame, EnteringAMapKeepsTheChatWindowAndMakesTheMiniPartyWindows) {
  AddWindowOfId(kWindowIdNewChat, "chat", 0, 500, 300, 100);
  AddWindow("map window", 0, 0, 10, 10);
  InstanceCClientContext()->AddMiniPartyEntry(7, 0);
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
  EXPECT_EQ(mode.ProcessInputStep(), UIWindowMgr::kPointerTaken);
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
  EXPECT_EQ(mode.ProcessInputStep(), UIWindowMgr::kPointerOverNothing);
}

}  // namespace
