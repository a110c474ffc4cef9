// The playback requests of the replay windows: play and pause set the replay's kind, the speed
// steps reach the replay, leaving names the login mode's starting state, and stopping a recording
// that is not running still says where recordings go.
#include <gtest/gtest.h>

#include <string>

#include "core/config/startupstate.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "network/replaymgr.h"
#include "platform/files.h"
#include "support/ui_harness.h"
#include "ui/uiwindowmgr.h"

namespace {

class ReplayRequests : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    replay = InstanceCReplayMgr();
    ASSERT_NE(replay, nullptr);
  }
  void TearDown() override {
    replay->SetSpeed(1.0f);
    replay->SetKind(CReplayMgr::kIdle);
    StartupState.LoginStartState = 0;
    UiHarness::TearDown();
  }
  CGameMode mode;
  CReplayMgr* replay = nullptr;
};

TEST_F(ReplayRequests, PlayAndPauseSetTheKind) {
  mode.HandleMessage(274, 0, 0, 0, 0);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kPlaying);
  mode.HandleMessage(275, 0, 0, 0, 0);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kPaused);
  mode.HandleMessage(274, 0, 0, 0, 0);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kPlaying);
}

TEST_F(ReplayRequests, SpeedStepsReachTheReplay) {
  mode.HandleMessage(277, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(replay->GetSpeed(), 2.0f);
  mode.HandleMessage(278, 0, 0, 0, 0);
  mode.HandleMessage(278, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(replay->GetSpeed(), 0.5f);
}

TEST_F(ReplayRequests, LeavingNamesTheLoginStart) {
  mode.HandleMessage(274, 0, 0, 0, 0);
  mode.HandleMessage(276, 0, 0, 0, 0);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kPaused);
  EXPECT_EQ(StartupState.LoginStartState, 25);
  mode.HandleMessage(279, 0, 0, 0, 0);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kIdle);
  EXPECT_EQ(StartupState.LoginStartState, 26);
}

TEST_F(ReplayRequests, StoppingWithoutARecordingStillSaysWhere) {
  mode.HandleMessage(273, 0, 0, 0, 0);
  ASSERT_FALSE(Manager().ChatLines().empty());
  const std::string line = Manager().ChatLines().back();
  EXPECT_EQ(line.rfind(plat::CurrentDirectory(), 0), 0u);
  EXPECT_EQ(line.substr(line.size() - std::string(GetMsgString(1991)).size()), GetMsgString(1991));
  EXPECT_EQ(Manager().ChatLineColors().back(), 0x62B0FFu);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kIdle);
}

}  // namespace
