#include "core/hooks/gamehooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/syslib/mainthread.h"
#include "resources/resourcecache.h"
#include "support/game_hooks.h"
#include "ui/uiwindowmgr.h"

namespace {

class GameHooksTest : public testing::Test {
 protected:
  void SetUp() override { ResetGameHooks(); }
  void TearDown() override { ResetGameHooks(); }
};

TEST_F(GameHooksTest, WithoutTheGameEachHookAnswersAsAClientWithoutOne) {
  GameHooks& hooks = Hooks();
  EXPECT_EQ(hooks.userLanguage(), 9);
  EXPECT_STREQ(hooks.localizePath("data\\x.txt"), "data\\x.txt");
  EXPECT_EQ(hooks.accountId(), 0u);
  EXPECT_EQ(hooks.playerName(), "");
  EXPECT_EQ(hooks.jobName(1), "");
  EXPECT_EQ(hooks.mapRuleFlagB(), 0);
  EXPECT_TRUE(hooks.buildListPacket(271).empty());
  std::vector<uint8_t> status;
  EXPECT_FALSE(hooks.buildStatusPacket(status));
  EXPECT_EQ(hooks.videoCache(), nullptr);
  EXPECT_EQ(hooks.emblemSizeLimit(), kDefaultEmblemSizeLimit);
  EXPECT_FALSE(hooks.isBadEmblem("x.ebm"));
  int width = -1, height = -1;
  hooks.screenSize(width, height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  // The rest only act: none of them may fail.
  hooks.managerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("line"), 0, 0, 0);
  hooks.processKey(0);
  hooks.addMapWeather("prontera", "snow");
  hooks.saveLinkedUserData(true);
  hooks.flushDeferredDeletes();
  hooks.addBadEmblem("x.ebm");
}

TEST_F(GameHooksTest, AFailedLoadReachesTheChatOnlyThroughTheGame) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  const size_t before = windows->ChatLines().size();
  CResLoadFailureReporter reporter;
  reporter.ReportLoadFailure("missing.bmp", "texture\\missing.bmp");
  RunMainThreadTasks();
  EXPECT_EQ(windows->ChatLines().size(), before);

  kestest::ScopedGameHooks game;
  reporter.ReportLoadFailure("other.bmp", "texture\\other.bmp");
  RunMainThreadTasks();
  ASSERT_EQ(windows->ChatLines().size(), before + 3);
  EXPECT_EQ(windows->ChatLines()[before], "Resource File Loading fail");
  EXPECT_EQ(windows->ChatLines()[before + 2], "texture\\other.bmp");
}

TEST_F(GameHooksTest, ResetPutsBackTheAnswersWithoutTheGame) {
  Hooks().userLanguage = [] { return 7; };
  Hooks().emblemSizeLimit = []() -> int64_t { return 1; };
  ResetGameHooks();
  EXPECT_EQ(Hooks().userLanguage(), 9);
  EXPECT_EQ(Hooks().emblemSizeLimit(), kDefaultEmblemSizeLimit);
}

}  // namespace
