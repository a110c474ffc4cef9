// The game mode's life on one map: the clear colour of the map, the name-balloon position kept per
// server, the replay chunks' framing, the keep-alive's throttle, the small lists, the crash note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/crash/crashstate.h"
#include "core/taggedrecord.h"
#include "modes/game/followstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/gamemodereplay.h"
#include "modes/game/keepalivestate.h"
#include "modes/game/mapclearcolor.h"
#include "modes/game/npcdialogstate.h"
#include "platform/crashreport.h"
#include "platform/registry.h"
#include "support/ui_harness.h"

namespace {

TEST(MapClearColor, RulesByNameAndInstance) {
  struct Case {
    const char* map;
    uint32_t color;
  };
  for (const Case& c :
       {Case{"yuno.rsw", 0xFF99CCFF}, Case{"que_qaru04.rsw", 0xFF99CCFF}, Case{"gonryun.rsw", 0xFF6699CC},
        Case{"bif_fild02.rsw", 0xFF13003B}, Case{"prontera.rsw", 0x00000000}, Case{"t_crack.rsw", 0xFF172A48},
        Case{"0015@tower.rsw", 0xFF330033}, Case{"0011@mist.rsw", 0xFF290086}, Case{"0016@tower.rsw", 0x00000000},
        Case{"ab", 0x00000000}, Case{"", 0x00000000}}) {
    EXPECT_EQ(GetMapClearColor(c.map), c.color) << c.map;
  }
}

TEST(NameBalloonKey, OnlyAPlainServerNameNamesAKey) {
  EXPECT_EQ(CGameMode::NameBalloonKey("Halvorn"), "Software\\Halvorn Soft\\Kestrune\\NameBaloon\\Halvorn");
  for (const char* bad : {"", "a\\b", "line\nbreak", "tab\t", "\x7F"}) {
    EXPECT_EQ(CGameMode::NameBalloonKey(bad), "") << bad;
  }
}

class GameModeLife : public kestest::UiHarness {
 protected:
  void SetServerName(const char* name) {
    std::snprintf(InstanceCClientContext()->m_login.serverName, sizeof(LoginContextValues::serverName), "%s", name);
  }
  static std::string CrashLines() {
    static char buffer[2048];
    plat::CrashText text(buffer, sizeof buffer);
    AppendCrashClientState(text);
    return text.Text();
  }
};

TEST_F(GameModeLife, OnlyBelowAndAboveComeBackOnTheNextMap) {
  SetServerName("Halvorn");
  for (uint32_t stored : {0u, 1u, 2u, 3u}) {
    CGameMode first;
    first.m_nameBalloonPos = stored;
    first.SaveNameBalloonPos();
    CGameMode next;
    next.m_nameBalloonPos = 7;
    next.LoadNameBalloonPos();
    EXPECT_EQ(next.m_nameBalloonPos, stored <= 1 ? stored : 0u) << stored;
  }
}

TEST_F(GameModeLife, AnUnopenableKeyLeavesTheSavedPosition) {
  SetServerName("Halvorn");
  CGameMode saved;
  saved.m_nameBalloonPos = 1;
  saved.SaveNameBalloonPos();
  SetServerName("Hal\\vorn");
  CGameMode other;
  other.m_nameBalloonPos = 0;
  other.SaveNameBalloonPos();
  other.LoadNameBalloonPos();
  EXPECT_EQ(other.m_nameBalloonPos, 0u);
  EXPECT_FALSE(plat::CRegistryStore::Instance().KeyExists(HKEY_LOCAL_MACHINE,
                                                          "Software\\Halvorn Soft\\Kestrune\\"
                                                          "NameBaloon\\Hal"));
  SetServerName("Halvorn");
  other.LoadNameBalloonPos();
  EXPECT_EQ(other.m_nameBalloonPos, 1u);
}

TEST_F(GameModeLife, TheKeepAliveGoesOutOnlyAfterTwelveSecondsUnlessForced) {
  CGameMode mode;
  mode.SendKeepAlive(true);
  const uint32_t first = GameModeKeepAlive(mode).m_keepAliveTime;
  EXPECT_EQ(first, clock.Milliseconds());
  GameModeKeepAlive(mode).m_keepAliveFlag = 1;
  clock.Advance(12000);
  mode.SendKeepAlive(false);
  EXPECT_EQ(GameModeKeepAlive(mode).m_keepAliveTime, first);
  EXPECT_EQ(GameModeKeepAlive(mode).m_keepAliveFlag, 1);
  clock.Advance(1);
  mode.SendKeepAlive(false);
  EXPECT_EQ(GameModeKeepAlive(mode).m_keepAliveTime, first + 12001);
  EXPECT_EQ(GameModeKeepAlive(mode).m_keepAliveFlag, 0);
  mode.SendKeepAlive(true);
  EXPECT_EQ(GameModeKeepAlive(mode).m_keepAliveTime, first + 12001);
}

TEST_F(GameModeLife, PickUpListAndFollowTimes) {
  CGameMode mode;
  for (int32_t id : {5, 7, 5}) mode.AddIdToList(id);
  mode.RemoveIdFromList(5);
  EXPECT_EQ(mode.m_pickupList, (std::vector<int32_t>{7, 5}));
  mode.RemoveIdFromList(9);
  EXPECT_EQ(mode.m_pickupList.size(), 2u);
  FollowState.stepTime = 10;
  FollowState.missingTime = 20;
  CGameMode::SetFollowTimes(-1, 0);
  EXPECT_EQ(FollowState.stepTime, 10u);
  EXPECT_EQ(FollowState.missingTime, 0u);
  FollowState.Reset();
}

TEST_F(GameModeLife, TheCrashReportNamesTheMapAfterEntryAndNothingAfterShutdown) {
  ClearCrashState();
  InstanceCClientContext()->m_login.playerX = 12;
  InstanceCClientContext()->m_login.playerY = 34;
  {
    CGameMode mode;
    mode.Initialize("prontera.rsw");
    EXPECT_STREQ(mode.m_mapName, "prontera.rsw");
    EXPECT_EQ(reinterpret_cast<const char*>(mode.HandleMessage(9, 0, 0, 0, 0)), mode.m_mapName);
    const std::string lines = CrashLines();
    EXPECT_NE(lines.find("prontera.rsw"), std::string::npos) << lines;
    EXPECT_NE(lines.find("12"), std::string::npos) << lines;
    mode.Shutdown();
    EXPECT_EQ(CrashLines().find("prontera.rsw"), std::string::npos);
  }
  CGameMode tooLong;
  tooLong.Initialize(std::string(40, 'a').c_str());
  EXPECT_STREQ(tooLong.m_mapName, "");
  tooLong.Shutdown();
  ClearCrashState();
}

// Builds a chunk: the records in order.
std::vector<uint8_t> Chunk(const std::vector<std::pair<uint16_t, std::vector<uint8_t>>>& records) {
  std::vector<uint8_t> chunk, record;
  for (const auto& [tag, payload] : records) {
    MakeTaggedRecord(record, tag, payload.data(), static_cast<uint32_t>(payload.size()));
    chunk.insert(chunk.end(), record.begin(), record.end());
  }
  return chunk;
}

TEST(ReplayChunks, RecordsBetweenTheOpeningTagAndTheOneAfterIt) {
  std::vector<uint16_t> tags;
  auto note = [&tags](uint16_t tag, std::span<const uint8_t>) { tags.push_back(tag); };
  const auto chunk = Chunk({{15000, {}}, {207, {1, 2}}, {208, {}}, {15001, {}}, {207, {3}}});
  EXPECT_EQ(gamereplay::ForEachRecordInChunk(chunk, 15000, note), 2);
  EXPECT_EQ(tags, (std::vector<uint16_t>{207, 208}));
  tags.clear();
  EXPECT_EQ(gamereplay::ForEachRecordInChunk(chunk, 17000, note), 0);  // not its opening: skipped whole
  EXPECT_TRUE(tags.empty());
  // A record whose length runs past the chunk ends it; the whole records before it count.
  auto cut = Chunk({{14000, {}}, {14011, {9, 9, 9}}, {14012, {1, 2, 3, 4}}});
  cut.resize(cut.size() - 1);
  EXPECT_EQ(gamereplay::ForEachRecordInChunk(cut, 14000, note), 1);
  EXPECT_EQ(tags, (std::vector<uint16_t>{14011}));
  EXPECT_EQ(gamereplay::ForEachRecordInChunk({}, 14000, note), 0);
}

TEST(ReplayChunks, TheModesReadersAnswerWhereTheyStoppedOrMinusOne) {
  using Reader = int32_t (CGameMode::*)(std::span<const uint8_t>);
  const struct {
    Reader read;
    uint16_t open;
  } readers[] = {{&CGameMode::ReadStatusTimerChunk, 19000}, {&CGameMode::ReadGuildEmblemChunk, 13000},
                 {&CGameMode::ReadActorChunk, 10000},       {&CGameMode::ReadGroundItemChunk, 15000},
                 {&CGameMode::ReadSkillObjectChunk, 17000}, {&CGameMode::ReadNpcTalkChunk, 14000}};
  CGameMode mode;
  for (const auto& r : readers) {
    const uint16_t open = r.open;
    const auto whole = Chunk({{open, {}},
                              {207, std::vector<uint8_t>(19)},
                              {205, std::vector<uint8_t>(15)},
                              {static_cast<uint16_t>(open + 1), {}},
                              {1, {}}});
    EXPECT_EQ((mode.*r.read)(whole), 6 + 25 + 21 + 6) << open << ": the record after the closing one is left";
    EXPECT_EQ((mode.*r.read)(Chunk({{static_cast<uint16_t>(open + 2), {}}, {207, {}}})), -1) << open;
    EXPECT_EQ((mode.*r.read)({}), -1) << open;
    auto cut = Chunk({{open, {}}, {207, std::vector<uint8_t>(19)}, {205, std::vector<uint8_t>(16)}});
    cut.resize(cut.size() - 1);
    EXPECT_EQ((mode.*r.read)(cut), 6 + 25) << open << ": a record running past the chunk ends it";
  }
}

TEST(ReplayChunks, TheNpcDialogRecordSetsTheTalkFlagOnlyWhenWhole) {
  CGameMode mode;
  EXPECT_EQ(mode.ReadNpcTalkChunk(Chunk({{14000, {}}, {14011, {1, 0, 0, 0}}, {14001, {}}})), 22);
  EXPECT_EQ(GameModeNpcDialog(mode).m_isNpcTalking, 1);
  auto cut = Chunk({{14000, {}}, {14011, {2, 0, 0, 0}}});
  cut.resize(cut.size() - 1);
  EXPECT_EQ(mode.ReadNpcTalkChunk(cut), 6);
  EXPECT_EQ(mode.ReadNpcTalkChunk(Chunk({{14000, {}}, {14011, {3, 0}}, {14001, {}}})), 20);
  EXPECT_EQ(GameModeNpcDialog(mode).m_isNpcTalking, 1) << "a cut or short record is not read";
  EXPECT_EQ(mode.ReadNpcTalkChunk(mode.WriteNpcTalkChunk()), 22) << "what the writer makes reads back";
}

}  // namespace
