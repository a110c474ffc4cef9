// The party recruitment store: entries read from their wire form, rows built with the region and map
// names of the recruitment scripts, pages, held-back rows, filters and the alarm.
#include "data/seekpartyinfo.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>
#include <vector>

#include "core/hooks/gamehooks.h"
#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "core/schedule/timestamp.h"
#include "core/shell/messagenumbers.h"
#include "data/datahooks.h"
#include "data/msgstringtable.h"
#include "support/pack_fixture.h"

namespace {

struct EntryFields {
  int32_t id = 1;
  const char* name = "Leader";
  uint32_t time = 0;
  int16_t level = 50;
  uint8_t map = 0;
  int8_t region = 1;
  std::vector<int16_t> jobs = {0, -1, -1, -1, -1, -1};
};

std::vector<uint8_t> EntryBytes(const EntryFields& f) {
  std::vector<uint8_t> out;
  LEWriter w(out);
  w.I32(f.id);
  char name[SeekPartyEntry::kNameBytes] = {};
  std::copy_n(f.name, std::min<size_t>(std::char_traits<char>::length(f.name), sizeof name), name);
  w.Bytes(name, sizeof name);
  w.U32(f.time);
  w.U16(static_cast<uint16_t>(f.level));
  w.U8(f.map);
  w.U8(static_cast<uint8_t>(f.region));
  for (size_t i = 0; i < SeekPartyEntry::kJobCount; ++i)
    w.U16(static_cast<uint16_t>(i < f.jobs.size() ? f.jobs[i] : -1));
  return out;
}

SeekPartyEntry SeekEntry(const EntryFields& f) {
  SeekPartyEntry entry;
  EXPECT_TRUE(SeekPartyEntry::Read(EntryBytes(f), entry));
  return entry;
}

// Script regions 2 ("North") and 3 ("South") with two maps and one; region 4 fails once before
// the end of the list, so it has no name but the enumeration goes on.
constexpr const char* kRecruitmentScript = R"(
  calls = 0
  regions = { [2] = "North", [3] = "South", [5] = "East" }
  maps = { [2] = { "field", "cave" }, [3] = { "port" }, [5] = { "shore" } }
  function queryRegionInfo(i)
    calls = calls + 1
    if i == 4 then error("no region 4") end
    return 0, regions[i]
  end
  function queryMapInfo(r, a)
    calls = calls + 1
    local list = maps[r]
    if list == nil then return 0, 0, nil, 0, 0, 0 end
    return 7, 8, list[a], 0x112, 0x34, 0x56
  end
)";

class FakeListWindow : public SeekPartyListView {
 public:
  bool MatchesFilters(const SeekPartyEntry& entry) const override { return entry.level != 1; }
  void PlayAlarm() override { ++alarms; }
  int alarms = 0;
};

class SeekPartyInfoTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bridge.Open());
    DataHooks& hooks = GetDataHooks();
    hooks.dataScripts = [this] { return &bridge; };
    hooks.highestBaseLevel = [] { return 99; };
    Hooks().managerMessage = [this](int message, intptr_t text, intptr_t colour, intptr_t kind, intptr_t) {
      if (message == kMgrMsgChatLine) chat.push_back({reinterpret_cast<const char*>(text), colour, kind});
    };
  }
  void LoadScript(const char* script) {
    ASSERT_EQ(luaL_dostring(bridge.GetState(), script), 0);
    info.LoadMapList();
  }
  int ScriptCalls() {
    lua_getglobal(bridge.GetState(), "calls");
    const int calls = static_cast<int>(lua_tonumber(bridge.GetState(), -1));
    lua_pop(bridge.GetState(), 1);
    return calls;
  }
  // Pending rows with ids from `first` on, as the open list window holds them back.
  void HoldBack(int count, int32_t first) {
    info.m_moreAvailable = 1;
    for (int i = 0; i < count; ++i) info.m_pendingRows[first + i] = SeekPartyRow{};
  }
  std::vector<uint8_t> Page(std::initializer_list<int32_t> ids) {
    std::vector<uint8_t> page;
    for (int32_t id : ids) {
      EntryFields f;
      f.id = id;
      const std::vector<uint8_t> bytes = EntryBytes(f);
      page.insert(page.end(), bytes.begin(), bytes.end());
    }
    return page;
  }

  struct ChatLine {
    std::string text;
    intptr_t colour;
    intptr_t kind;
  };
  kestest::ScopedMessageBoxes boxes;  // the failing script calls show theirs
  CLuaBridge bridge;
  SeekPartyInfo info;
  std::vector<ChatLine> chat;
};

TEST_F(SeekPartyInfoTest, AnEntryIsReadLittleEndianWithItsNameBounded) {
  std::vector<uint8_t> bytes =
      EntryBytes({.id = -2, .time = 0x01020304, .level = -5, .map = 0xFE, .region = -1, .jobs = {1, 2, 3, 4, 5, -300}});
  std::fill_n(bytes.begin() + 4, SeekPartyEntry::kNameBytes, 'n');  // no zero in the name field
  SeekPartyEntry entry;
  ASSERT_TRUE(SeekPartyEntry::Read(bytes, entry));
  EXPECT_EQ(entry.id, -2);
  EXPECT_EQ(entry.leaderName, std::string(24, 'n'));
  EXPECT_EQ(entry.time, 0x01020304u);
  EXPECT_EQ(entry.level, -5);
  EXPECT_EQ(entry.mapIndex, 0xFE);
  EXPECT_EQ(entry.region, -1);
  EXPECT_EQ(entry.MapCode(), -2) << "bytes FE FF read as one signed 16-bit value";
  EXPECT_EQ(entry.jobs[5], -300);
  EXPECT_FALSE(SeekPartyEntry::Read(std::span(bytes).first(47), entry));
}

TEST_F(SeekPartyInfoTest, TheMapListSkipsFailingCallsAndEndsAtTheFirstMissingName) {
  LoadScript(kRecruitmentScript);
  EXPECT_EQ(info.m_regionNames, (std::vector<std::string>{"North", "South", "East"}));
  ASSERT_EQ(info.m_regionMaps.size(), 4u) << "script regions 2 to 5: the failing 4 included, 6 ends";
  ASSERT_EQ(info.m_regionMaps[2].size(), 2u);
  EXPECT_EQ(info.m_regionMaps[2][1].name, "cave");
  EXPECT_EQ(info.m_regionMaps[2][1].colour, 0x563412u) << "the low bytes of the last three results";
  EXPECT_TRUE(info.m_regionMaps[4].empty());
  EXPECT_EQ(info.m_regionMaps[5][0].name, "shore");
}

TEST_F(SeekPartyInfoTest, TheMapListEndsWithoutItsScriptsOrWithScriptsAnsweringForEver) {
  info.LoadMapList();  // no function: every call fails
  EXPECT_TRUE(info.m_regionNames.empty());
  EXPECT_TRUE(info.m_regionMaps.empty());
  LoadScript(R"(
    calls = 0
    function queryRegionInfo(i) calls = calls + 1 return 0, "r" .. i end
    function queryMapInfo(r, a) calls = calls + 1 if r == 2 then error("x") end return 0, 0, "m", 0, 0, 0 end
  )");
  EXPECT_EQ(info.m_regionNames.size(), 127u) << "region bytes reach script region 128 at most";
  EXPECT_EQ(info.m_regionMaps[2].size(), 0u);
  EXPECT_EQ(info.m_regionMaps[3].size(), 256u) << "map bytes reach 256 maps at most";
  // Region 1, the any-place region, last: its name and its 256 maps.
  EXPECT_EQ(ScriptCalls(), 127 + SeekPartyInfo::kMaxFailedQueries + 126 * 256 + 1 + 256);
  EXPECT_EQ(info.m_anyPlaceName, "r1");
}

TEST_F(SeekPartyInfoTest, TheDemoRecruitmentScriptsAnswerBothQueries) {
  for (const char* file : {"party_booking_config.lua", "party_booking_function.lua"}) {
    const std::string path = std::string(KES_SOURCE_DIR "/demo/pack/data/LuaFiles514/lua files/seekparty/") + file;
    ASSERT_EQ(luaL_dofile(bridge.GetState(), path.c_str()), 0) << lua_tostring(bridge.GetState(), -1);
  }
  info.LoadMapList();
  EXPECT_EQ(info.m_regionNames, (std::vector<std::string>{"Demo Land", "Far Coast"}));
  ASSERT_EQ(info.m_regionMaps[2].size(), 2u);
  EXPECT_EQ(info.m_regionMaps[2][1].name, "Demo Cave");
  EXPECT_EQ(info.m_regionMaps[2][1].colour, 0x5AA0C8u);
  EXPECT_EQ(info.m_regionMaps[3].size(), 1u);
  EXPECT_TRUE(boxes.TakeTexts().empty());
}

struct SeekRowCase {
  const char* name;
  EntryFields fields;
  int32_t baseLevel;
  const char* levelText;
  const char* location;
};

class SeekPartyRows : public SeekPartyInfoTest, public testing::WithParamInterface<SeekRowCase> {};

TEST_P(SeekPartyRows, AreBuiltFromTheEntry) {
  LoadScript(kRecruitmentScript);
  const SeekRowCase& c = GetParam();
  GetDataHooks().highestBaseLevel = [&c] { return c.baseLevel; };
  SeekPartyRow row;
  ASSERT_TRUE(info.BuildRow(SeekEntry(c.fields), row));
  EXPECT_EQ(row.levelText, c.levelText);
  EXPECT_EQ(row.locationText, c.location);
  TimeStampFields local;
  CTimeStamp(static_cast<int32_t>(c.fields.time)).ToLocalTime(local);
  char time[16];
  std::snprintf(time, sizeof time, " %02d : %02d ", local.hour, local.minute);
  EXPECT_EQ(row.timeText, time);
  EXPECT_EQ(row.leaderName, c.fields.name);
  EXPECT_EQ(row.leaderName2, c.fields.name);
  EXPECT_EQ(row.isMoreRow, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeekPartyRows,
    testing::Values(SeekRowCase{"Level5", {.level = 5}, 99, "05~20", "North field"},
                    SeekRowCase{"CappedByBaseLevel", {.time = 1700000000, .level = 95}, 99, "95~99", "North field"},
                    SeekRowCase{"SecondRegion", {.map = 0, .region = 2}, 99, "50~65", "South port"},
                    SeekRowCase{"LastMapOfARegion", {.map = 1, .region = 1}, 60, "50~60", "North cave"}),
    [](const testing::TestParamInfo<SeekRowCase>& info) { return std::string(info.param.name); });

TEST_F(SeekPartyInfoTest, EntriesThatDoNotResolveBuildNoRow) {
  LoadScript(kRecruitmentScript);
  SeekPartyRow row;
  for (const EntryFields& f :
       {EntryFields{.map = 2, .region = 1},  // map byte = the region's map count
        EntryFields{.region = -3}, EntryFields{.region = -1}, EntryFields{.region = 4},  // no fourth name
        EntryFields{.region = 0},     // names the first region, but no script region 1
        EntryFields{.region = 3}}) {  // a named region whose maps key (4) is empty
    EXPECT_FALSE(info.BuildRow(SeekEntry(f), row)) << int{f.region} << "/" << int{f.map};
  }
}

TEST_F(SeekPartyInfoTest, JobsAreJoinedWithCommasFromTheirTwoMessageRanges) {
  const std::string first = GetMsgString(1711), knight = GetMsgString(1624 + 7), priest = GetMsgString(1711 + 4);
  ASSERT_GT(first.size(), 1u);
  EXPECT_EQ(SeekPartyInfo::JobsText(std::array<int16_t, 6>{0, -1, -1, -1, -1, -1}), first);
  EXPECT_EQ(SeekPartyInfo::JobsText(std::array<int16_t, 6>{-1, 7, -1, 4, -1, -1}), knight + "," + priest);
  EXPECT_EQ(SeekPartyInfo::JobsText(std::array<int16_t, 6>{-1, -1, -1, -1, -1, -1}), "");
}

TEST_F(SeekPartyInfoTest, APageWithMoreToComeEndsWithTheMoreRow) {
  LoadScript(kRecruitmentScript);
  const std::vector<uint8_t> page = Page({38, 40});
  info.ReceiveList(page, 5, 1);  // the count says more than the bytes hold: whole entries only
  ASSERT_EQ(info.m_listedRows.size(), 3u);
  EXPECT_EQ(info.m_lastId, 40);
  EXPECT_EQ(info.m_listedRows[41].isMoreRow, 1);
  EXPECT_TRUE(info.m_listedRows[41].leaderName.empty());
  EXPECT_EQ(info.m_moreAvailable, 1);
  info.ReceiveList(std::span(page).first(95), 2, 1);  // one entry and a part
  EXPECT_EQ(info.m_listedRows.size(), 4u) << "38 kept, more-row 39 added";
}

TEST_F(SeekPartyInfoTest, TheLastPageMergesElevenPendingRowsAndKeepsTheRest) {
  LoadScript(kRecruitmentScript);
  HoldBack(12, 100);
  info.ReceiveList(Page({1, 2}), 2, 0);
  EXPECT_EQ(info.m_pendingRows.size(), 1u);
  EXPECT_EQ(info.m_pendingRows.begin()->first, 111);
  EXPECT_EQ(info.m_listedRows.size(), 2u + 11u + 1u);
  EXPECT_EQ(info.m_listedRows[3].isMoreRow, 1) << "the more-row after the page's last id";
  EXPECT_EQ(info.m_moreAvailable, 0);
}

TEST_F(SeekPartyInfoTest, APageWithoutABuiltRowMergesNothing) {
  LoadScript(kRecruitmentScript);
  HoldBack(3, 100);
  std::vector<uint8_t> page = EntryBytes({.id = 5, .region = -3});
  info.ReceiveList(page, 1, 0);
  EXPECT_EQ(info.m_pendingRows.size(), 3u);
  EXPECT_TRUE(info.m_listedRows.empty());
  EXPECT_EQ(info.m_lastId, -1);
}

TEST_F(SeekPartyInfoTest, MergingMovesAtMostElevenAndSaysWhetherRowsRemain) {
  struct Case {
    int pending;
    bool remain;
    size_t listed;
  };
  for (const Case c :
       {Case{0, false, 0}, Case{1, false, 1}, Case{11, false, 11}, Case{12, true, 11}, Case{23, true, 11}}) {
    info.ClearRows();
    HoldBack(c.pending, 1);
    EXPECT_EQ(info.MergePending(), c.remain) << c.pending;
    EXPECT_EQ(info.m_listedRows.size(), c.listed) << c.pending;
    EXPECT_EQ(info.m_pendingRows.size(), static_cast<size_t>(c.pending) - c.listed) << c.pending;
  }
  info.ClearRows();
  info.m_listedRows[1].leaderName = "listed";
  info.m_pendingRows[1].leaderName = "pending";
  info.MergePending();
  EXPECT_EQ(info.m_listedRows[1].leaderName, "listed") << "an id already listed keeps its row";
}

TEST_F(SeekPartyInfoTest, FiltersPassTheirRangeMapAndJob) {
  struct Case {
    int32_t level, map, job;
    EntryFields fields;
    bool passes;
  };
  const Case cases[] = {
      {50, -1, -1, {.level = 49}, false},
      {50, -1, -1, {.level = 50}, true},
      {50, -1, -1, {.level = 65}, true},
      {50, -1, -1, {.level = 66}, false},
      {0, 0, 0, {.level = 1}, true},
      {-1, 0x0102, -1, {.map = 2, .region = 1}, true},
      {-1, 0x0102, -1, {.map = 3, .region = 1}, false},
      {-1, -1, 7, {.jobs = {1, -1, 7}}, true},
      {-1, -1, 7, {.jobs = {1, -1, 6}}, false},
  };
  for (const Case& c : cases) {
    info.SetFilters(c.level, c.map, c.job);
    EXPECT_EQ(info.MatchesFilters(SeekEntry(c.fields)), c.passes) << c.level << " " << c.map << " " << c.job;
  }
}

TEST_F(SeekPartyInfoTest, ANewEntryWhileTheListIsOpenFollowsTheWindow) {
  LoadScript(kRecruitmentScript);
  FakeListWindow window;
  GetDataHooks().seekPartyList = [&window] { return &window; };
  info.OnNewEntry(SeekEntry({.id = 7, .level = 1}));  // the window's filter refuses level 1
  EXPECT_TRUE(info.m_pendingRows.empty());
  EXPECT_EQ(window.alarms, 0);
  info.OnNewEntry(SeekEntry({.id = 8}));
  EXPECT_EQ(info.m_pendingRows.count(8), 1u) << "held back while more pages follow";
  EXPECT_TRUE(info.m_listedRows.empty());
  EXPECT_EQ(window.alarms, 1);
  info.m_moreAvailable = 0;
  info.OnNewEntry(SeekEntry({.id = 9}));
  EXPECT_EQ(info.m_listedRows.count(9), 1u);
  EXPECT_EQ(info.m_listedRows.count(8), 1u) << "the pending row joins";
  EXPECT_TRUE(info.m_pendingRows.empty());
  EXPECT_EQ(window.alarms, 2);
  EXPECT_TRUE(chat.empty()) << "the window sounds its own alarm";
}

TEST_F(SeekPartyInfoTest, ANewEntryWhileTheListIsClosedSoundsTheAlarm) {
  struct Case {
    uint8_t alarm, listReceived;
    int32_t levelFilter;
    bool sounds;
  };
  for (const Case c : {Case{1, 0, 90, true}, Case{1, 1, 90, false}, Case{1, 1, 45, true}, Case{0, 0, -1, false}}) {
    chat.clear();
    info.m_alarmEnabled = c.alarm;
    info.m_listReceived = c.listReceived;
    info.SetFilters(c.levelFilter, -1, -1);
    info.OnNewEntry(SeekEntry({}));
    ASSERT_EQ(chat.size(), c.sounds ? 1u : 0u) << int{c.alarm} << int{c.listReceived} << c.levelFilter;
    if (c.sounds) {
      EXPECT_EQ(chat[0].text, GetMsgString(1753));
      EXPECT_EQ(chat[0].colour, 0xFFFF00);
      EXPECT_EQ(chat[0].kind, 14);
    }
  }
  EXPECT_TRUE(info.m_listedRows.empty());
  EXPECT_TRUE(info.m_pendingRows.empty());
}

TEST_F(SeekPartyInfoTest, UpdatesAndWithdrawalsFindTheRowInEitherMap) {
  info.m_listedRows[1].jobsText = "old";
  info.m_pendingRows[2].jobsText = "old";
  const std::array<int16_t, 6> jobs{0, -1, -1, -1, -1, -1};
  info.UpdateJobs(1, jobs);
  info.UpdateJobs(2, jobs);
  info.UpdateJobs(3, jobs);
  EXPECT_EQ(info.m_listedRows[1].jobsText, GetMsgString(1711));
  EXPECT_EQ(info.m_pendingRows[2].jobsText, GetMsgString(1711));
  EXPECT_EQ(info.m_listedRows.count(3), 0u);
  info.RemoveEntry(2);
  EXPECT_TRUE(info.m_pendingRows.empty());
  info.m_alarmEnabled = 1;
  info.m_lastId = 9;
  info.m_moreAvailable = 0;
  info.SetFilters(10, 20, 30);
  info.Reset();
  EXPECT_TRUE(info.m_listedRows.empty());
  EXPECT_EQ(info.m_lastId, -1);
  EXPECT_EQ(info.m_moreAvailable, 1);
  EXPECT_EQ(info.m_alarmEnabled, 1) << "the player's choices stay";
  EXPECT_EQ(info.m_levelFilter, 10);
}

}  // namespace
