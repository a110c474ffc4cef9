// The missing emblems: each asked for once a frame at most, and not again within a minute.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/platform_fixture.h"
#include "windows/social/guildemblemreqbundle.h"
#include "windows/social/guildmgr.h"

namespace {

class EmblemRequests : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    bundle.SetDownload([this](int32_t guild, int32_t version) { asked.emplace_back(guild, version); });
  }
  CGuildEmblemReqBundle bundle;
  std::vector<std::pair<int32_t, int32_t>> asked;
};

TEST_F(EmblemRequests, OneAFrameEachPairQueuedOnce) {
  bundle.AddRequest(5, 1);
  bundle.AddRequest(5, 1);
  bundle.AddRequest(6, 2);
  EXPECT_EQ(bundle.PendingCount(), 2u);
  bundle.Process();
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{5, 1}}));
  bundle.Process();
  bundle.Process();
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{5, 1}, {6, 2}}));
}

TEST_F(EmblemRequests, APairAskedForWaitsAMinuteAndGuildZeroIsNeverAsked) {
  bundle.AddRequest(0, 3);
  bundle.AddRequest(5, 1);
  bundle.Process();  // guild 0 is dropped: that was this frame's one
  EXPECT_TRUE(asked.empty());
  bundle.Process();
  ASSERT_EQ(asked.size(), 1u);
  clock.Advance(CGuildEmblemReqBundle::kResendMs - 1);
  bundle.AddRequest(5, 1);
  bundle.AddRequest(5, 2);
  bundle.Process();  // (5, 1) was asked for within the minute: dropped, (5, 2) goes
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{5, 1}, {5, 2}}));
  clock.Advance(1);
  bundle.AddRequest(5, 1);
  bundle.Process();
  EXPECT_EQ(asked.back(), std::make_pair(5, 1));
  EXPECT_EQ(bundle.SentCount(), 2u) << "the first request was forgotten after its minute";
}

TEST_F(EmblemRequests, TheGuildManagersFrameStepRunsTheQueue) {
  CGuildMgr guilds;
  guilds.m_emblemRequests.SetDownload([this](int32_t guild, int32_t version) { asked.emplace_back(guild, version); });
  guilds.m_emblemRequests.AddRequest(9, 4);
  guilds.Process();
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{9, 4}}));
}

}  // namespace
