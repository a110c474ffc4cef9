// The guild manager's emblem names: what a display is told, what it queues for download, and the
// emblem data assembled into one file of the emblem folder.
#include "windows/social/guildmgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "core/shell/shellstate.h"
#include "resources/resourcecache.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"

namespace {

using GuildEmblemAsked = std::vector<std::pair<int32_t, int32_t>>;

class GuildEmblemNames : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    context->m_snap.m_serverName = "North";
    guilds.m_emblemRequests.SetDownload([this](int32_t guild, int32_t version) { asked.emplace_back(guild, version); });
  }
  void TearDown() override {
    ShellState.ReplayPlaybackActive = false;
    PlatformTest::TearDown();
  }
  // One frame of a display: every guild's emblem named, then the manager's step.
  void DrawFrame(const std::vector<int32_t>& shown) {
    for (int32_t guild : shown) guilds.GetEmblemResName(guild);
    guilds.Process();
  }
  std::vector<std::string> GuildEmblemFolder() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File("_tmpEmblem"), error)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  kestest::ScopedClientContext context;
  CGuildMgr guilds;
  GuildEmblemAsked asked;
};

struct GuildEmblemVersionCase {
  bool known;
  int32_t version;
  const char* name;
};

TEST_F(GuildEmblemNames, OnlyAVersionAboveZeroNamesAndQueuesAFile) {
  const GuildEmblemVersionCase cases[] = {
      {false, 0, ""}, {true, 0, ""}, {true, -5, ""}, {true, 3, "North_7_3.ebm"}, {true, 1, "North_7_1.ebm"}};
  for (const GuildEmblemVersionCase& c : cases) {
    CGuildMgr fresh;
    if (c.known) fresh.SetEmblemVersion(7, c.version);
    EXPECT_EQ(fresh.GetEmblemResName(7), c.name) << c.version;
    EXPECT_EQ(fresh.m_emblemRequests.PendingCount(), std::string(c.name).empty() ? 0u : 1u) << c.version;
  }
}

TEST_F(GuildEmblemNames, AMissingEmblemDrawnForTwoMinutesIsAskedForTwice) {
  guilds.SetEmblemVersion(7, 3);
  for (uint32_t elapsed = 0; elapsed < 120000; elapsed += 16) {
    DrawFrame({7});
    clock.Advance(16);
  }
  EXPECT_EQ(asked, (GuildEmblemAsked{{7, 3}, {7, 3}}));
}

TEST_F(GuildEmblemNames, NothingIsAskedWhileAReplayPlaysOrForGuildZero) {
  guilds.SetEmblemVersion(7, 3);
  guilds.SetEmblemVersion(0, 4);
  ShellState.ReplayPlaybackActive = true;
  for (int frame = 0; frame < 10; ++frame) DrawFrame({7});
  EXPECT_EQ(guilds.GetEmblemResName(7), "North_7_3.ebm") << "the name is still told";
  ShellState.ReplayPlaybackActive = false;
  for (int frame = 0; frame < 10; ++frame) DrawFrame({0});
  EXPECT_TRUE(asked.empty());
}

TEST_F(GuildEmblemNames, TwoMissingGuildsGoOnTwoFramesInFirstDrawnOrder) {
  guilds.SetEmblemVersion(30, 1);
  guilds.SetEmblemVersion(4, 2);
  DrawFrame({30, 4});
  EXPECT_EQ(asked, (GuildEmblemAsked{{30, 1}}));
  DrawFrame({4, 30});
  DrawFrame({4, 30});
  EXPECT_EQ(asked, (GuildEmblemAsked{{30, 1}, {4, 2}}));
}

TEST_F(GuildEmblemNames, AStoredEmblemIsNotAskedFor) {
  guilds.SetEmblemVersion(7, 3);
  ASSERT_NE(InstanceCResourceCache(), nullptr);
  guilds.BeginEmblemData(7, 3);
  const std::vector<uint8_t> picture(500, 0x42);
  guilds.AppendEmblemData(7, 3, picture);
  ASSERT_TRUE(guilds.EndEmblemData(7, 3));
  for (int frame = 0; frame < 5; ++frame) DrawFrame({7});
  EXPECT_TRUE(asked.empty());
}

TEST_F(GuildEmblemNames, PiecesOfOneEmblemMakeOneFileAndReplaceThatGuildsOthers) {
  std::filesystem::create_directories(dir.File("_tmpEmblem"));
  for (const char* name : {"North_7_1.ebm", "North_7_-2.ebm", "North_70_1.ebm", "South_7_1.ebm"}) {
    std::FILE* file = std::fopen(dir.File(std::string("_tmpEmblem/") + name).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
  }
  const std::vector<uint8_t> first(1010, 0x11);
  const std::vector<uint8_t> stray(7, 0x99);
  const std::vector<uint8_t> second(300, 0x22);
  guilds.BeginEmblemData(7, 3);
  guilds.AppendEmblemData(7, 3, first);
  guilds.AppendEmblemData(7, 2, stray);
  EXPECT_FALSE(guilds.EndEmblemData(7, 2)) << "the end of another version stores nothing";
  guilds.AppendEmblemData(7, 3, second);
  EXPECT_TRUE(guilds.EndEmblemData(7, 3));
  EXPECT_EQ(GuildEmblemFolder(), (std::vector<std::string>{"North_70_1.ebm", "North_7_3.ebm", "South_7_1.ebm"}));
}

TEST_F(GuildEmblemNames, AnEmblemThatCannotBeStoredIsNeverAskedForAgain) {
  guilds.SetEmblemVersion(7, 3);
  std::mt19937 noise(97);
  std::vector<uint8_t> picture(CGuildMgr::kEmblemStoreCapacity);
  for (uint8_t& byte : picture) byte = static_cast<uint8_t>(noise());
  EXPECT_FALSE(guilds.StoreEmblemFile(picture, 7, 3)) << "noise does not compress into the store";
  for (int frame = 0; frame < 4; ++frame) {
    DrawFrame({7});
    clock.Advance(CGuildEmblemReqBundle::kResendMs);
  }
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(GuildEmblemFolder().empty());
}

}  // namespace
