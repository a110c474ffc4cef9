// Map change, music, books and service notices: the same map reloads in the mode,
// another asks for a new mode, names that would leave their folder change nothing; quest marks
// reach the mini map; the buff notices, the screen timer and the plan lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/taggedentries.h"
#include "core/config/clientinfo.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "modes/game/packets/mapchange.h"
#include "network/packetids.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "support/request_checks.h"
#include "support/temp_dir.h"
#include "support/window_makers.h"
#include "ui/language.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

Bytes MapChange(const std::string& name, int16_t x, int16_t y) {
  Bytes p;
  Put16(p, kPacketMapChange);
  serverpackets::PutText(p, name, 16);
  Put16(p, static_cast<uint16_t>(x));
  Put16(p, static_cast<uint16_t>(y));
  return p;
}

// A window that notes the messages it is sent.
class MapChangeNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    messages.push_back({message, a1, a2, a3, a4});
    return 0;
  }
  struct Noted {
    int message;
    intptr_t a1, a2, a3, a4;
  };
  std::vector<Noted> messages;
};

class MapChangePackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    CModeRunner::Reset();
    std::snprintf(context->m_login.mapName, sizeof(context->m_login.mapName), "%s", "prontera");
    plat::SetClock(&clock);
  }
  void TearDown() override {
    plat::SetClock(nullptr);
    CModeRunner::Reset();
    GamePacketTest::TearDown();
  }
  UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
  plat::FakeClock clock{50000};
};

TEST_F(MapChangePackets, AnotherMapAsksForANewMode) {
  ASSERT_EQ(Feed(MapChange("geffen.gat", 120, 66)), GamePacketResult::kHandled);
  EXPECT_EQ(CModeRunner::NextType(), 1);
  EXPECT_STREQ(CModeRunner::NextSceneName(), "geffen.rsw");
  EXPECT_STREQ(context->m_login.mapName, "geffen");
  EXPECT_EQ(context->m_currentMapName, "geffen");
  EXPECT_EQ(context->m_login.playerX, 120);
  EXPECT_EQ(context->m_login.playerY, 66);
  EXPECT_EQ(context->m_mapNotices.loadingState, 168);
  // The mode goes on with its world until the frame ends.
  EXPECT_EQ(mode->GetWorld()->m_player, tracedPlayer);
}

TEST_F(MapChangePackets, TheSameMapReloadsInTheMode) {
  ASSERT_EQ(Feed(MapChange("prontera.gat", 150, 180)), GamePacketResult::kHandled);
  EXPECT_STREQ(CModeRunner::NextSceneName(), "");
  EXPECT_EQ(context->m_login.playerX, 150);
  // The map-reset step made a new player for the reloaded map (the traced one went with the objects).
  ASSERT_NE(mode->GetWorld()->m_player, nullptr);
  EXPECT_EQ(dynamic_cast<kestest::TracedPlayer*>(mode->GetWorld()->m_player), nullptr);
  EXPECT_EQ(context->m_mapNotices.loadingState, 0);
}

TEST_F(MapChangePackets, ARecordingEndsWithTheMap) {
  CReplayMgr* replay = InstanceCReplayMgr();
  ASSERT_NE(replay, nullptr);
  replay->SetKind(2);
  Feed(MapChange("geffen.gat", 1, 1));
  EXPECT_EQ(replay->Mode(), 3);
  replay->SetKind(7);
  Feed(MapChange("payon.gat", 1, 1));
  EXPECT_EQ(replay->Mode(), 8);
  replay->SetKind(1);
}

TEST_F(MapChangePackets, NamesThatLeaveTheirFolderOrHaveNoMapChangeNothing) {
  for (const char* name : {"..\\x.gat", "ab", ".gat", "C:x.gat", "/etc.gat"}) {
    SCOPED_TRACE(name);
    Feed(MapChange(name, 7, 8));
    EXPECT_STREQ(CModeRunner::NextSceneName(), "");
    EXPECT_STREQ(context->m_login.mapName, "prontera");
    EXPECT_EQ(context->m_login.playerX, 0);
    EXPECT_EQ(mode->GetWorld()->m_player, tracedPlayer);
  }
}

TEST_F(MapChangePackets, ARecordInThePacketsLayoutIsHandledAlike) {
  const Bytes record = MapChange("aldebaran.gat", 3, 4);
  HandleMapChange(*mode, PacketView(record.data(), record.size()));
  EXPECT_STREQ(CModeRunner::NextSceneName(), "aldebaran.rsw");
}

TEST_F(MapChangePackets, EachChangeDropsTheFirstEntryOfTheMapsKinds) {
  for (const auto& [kind, value] : {std::pair{3, 1}, {200, 2}, {4, 3}, {201, 4}, {7, 5}}) {
    TaggedEntries.Add(kind, value);
  }
  Feed(MapChange("prontera.gat", 1, 1));
  Feed(MapChange("geffen.gat", 1, 1));
  std::vector<int32_t> left;
  for (const TaggedEntry& entry : TaggedEntries.entries) left.push_back(entry.value);
  EXPECT_EQ(left, (std::vector<int32_t>{1, 4, 5}));
  // A refused name drops nothing.
  Feed(MapChange("..\\x.gat", 1, 1));
  EXPECT_EQ(TaggedEntries.entries.size(), 3u);
}

TEST_F(MapChangePackets, BooksOpenFromTheServicesFolder) {
  kestest::ScopedWindowMakers makers;
  MapChangeNotingWindow* book = nullptr;
  makers.Set(kWindowIdBook, [&]() -> UIWindow* { return book = new MapChangeNotingWindow(); });
  std::filesystem::create_directories(dir.File("data/book"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/book/42.txt"), "a book"));
  const std::string folder = CurrentLanguage()->GetLanguageFolder();  // "english\\" and the like
  ASSERT_FALSE(folder.empty());
  const std::string own = "data/" + folder.substr(0, folder.size() - 1) + "/book";
  std::filesystem::create_directories(dir.File(own));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File(own + "/77.txt"), "a book of the language"));
  struct Case {
    int32_t service;
    uint32_t id;
    bool opens;
  };
  for (const Case& c : {Case{0, 42, true}, Case{0, 77, false}, Case{10, 77, true}, Case{10, 42, false}}) {
    SCOPED_TRACE(testing::Message() << c.service << " " << c.id);
    ClientInfo.ServiceType = c.service;
    book = nullptr;
    Windows().CloseWindowById(kWindowIdBook);
    Windows().OnManagerMessage(1, kestest::TextArg("before"), 0, 0, 0);
    Bytes p;
    Put16(p, kPacketOpenBook);
    Put32(p, c.id);
    Put32(p, 3);
    Feed(p);
    if (c.opens) {
      ASSERT_NE(book, nullptr);
      ASSERT_EQ(book->messages.size(), 1u);
      EXPECT_EQ(book->messages[0].message, 94);
      EXPECT_EQ(book->messages[0].a2, 270);
      EXPECT_EQ(book->messages[0].a3, 3);
      EXPECT_EQ(kestest::LastChatLine(Windows()).first, "before");
    } else {
      EXPECT_EQ(book, nullptr);
      // "책이 없습니다"
      EXPECT_EQ(kestest::LastChatLine(Windows()),
                (std::pair<std::string, uint32_t>{"\xC3\xA5\xC0\xCC \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9", 0xFF}));
    }
  }
  ClientInfo.ServiceType = 0;
}

TEST_F(MapChangePackets, QuestMarksReachTheMiniMapInIdOrder) {
  auto* miniMap = new MapChangeNotingWindow();
  Windows().AddWindow(miniMap);
  Windows().SetWindowOfId(kWindowIdMiniMap, miniMap);
  const auto mark = [](uint32_t npc, uint16_t x, uint16_t y, int16_t effect, int16_t kind) {
    Bytes p;
    Put16(p, kPacketQuestMarker);
    Put32(p, npc);
    Put16(p, x);
    Put16(p, y);
    Put16(p, static_cast<uint16_t>(effect));
    Put16(p, static_cast<uint16_t>(kind));
    return p;
  };
  Feed(mark(20, 5, 6, 1, 2));
  Feed(mark(10, 7, 8, 9999, 3));
  Feed(mark(30, 1, 1, 1, 0));
  // After the third mark: 10 (removed, without a point) and 20; 30's kind is 0.
  ASSERT_GE(miniMap->messages.size(), 2u);
  const auto& last = miniMap->messages;
  const MapChangeNotingWindow::Noted& first = last[last.size() - 2];
  const MapChangeNotingWindow::Noted& second = last[last.size() - 1];
  EXPECT_EQ(first.message, 468);
  EXPECT_EQ(first.a1, 9999);
  EXPECT_EQ(first.a2, 3);
  EXPECT_EQ(first.a3, -1);
  EXPECT_EQ(first.a4, -1);
  EXPECT_EQ(second.a1, 1);
  EXPECT_EQ(second.a2, 2);
  EXPECT_EQ(second.a3, 5);
  EXPECT_EQ(second.a4, 6);
  Windows().SetWindowOfId(kWindowIdMiniMap, nullptr);
}

TEST_F(MapChangePackets, BuffNoticesOfTheFamilyOnly) {
  SetMsgStringForTest(889, "first");
  SetMsgStringForTest(898, "tenth");
  SetMsgStringForTest(915, "fortieth");
  const auto notice = [](uint32_t n) {
    Bytes p;
    Put16(p, kPacketBuffNotice);
    Put32(p, n);
    return p;
  };
  const size_t before = Windows().ChatLines().size();
  Feed(notice(26));
  Feed(notice(20));
  Feed(notice(41));
  EXPECT_EQ(Windows().ChatLines().size(), before);
  Feed(notice(21));
  EXPECT_EQ(Windows().ChatLines().back(), "first");
  EXPECT_EQ(Windows().ChatLineColors().back(), 0x9B9BFFu);
  Feed(notice(32));
  EXPECT_EQ(Windows().ChatLines().back(), "tenth");
  Feed(notice(40));
  EXPECT_EQ(Windows().ChatLines().back(), "fortieth");
  for (int id : {889, 898, 915}) SetMsgStringForTest(id, nullptr);
}

TEST_F(MapChangePackets, TheScreenTimerKinds) {
  const auto timer = [](uint8_t kind, int32_t value) {
    Bytes p;
    Put16(p, kPacketScreenTimer);
    Put8(p, kind);
    Put32(p, static_cast<uint32_t>(value));
    return p;
  };
  const MapNoticeState& t = context->m_mapNotices;
  Feed(timer(3, 2));
  EXPECT_EQ(t.screenTimerMode, 3);
  EXPECT_EQ(t.screenTimerValue, 89);
  EXPECT_EQ(t.screenTimerShown, 1);
  Feed(timer(0, 5));
  EXPECT_EQ(t.screenTimerValue, 5000);
  // Kind 1 counts up from a start 5 s ago, kind 2 down to an end 5 s ahead (the clock reads 50 s).
  Feed(timer(1, 5));
  EXPECT_EQ(t.screenTimerMode, 1);
  EXPECT_EQ(t.screenTimerValue, 45000);
  Feed(timer(2, 5));
  EXPECT_EQ(t.screenTimerValue, 55000);
  Feed(timer(9, 5));
  EXPECT_EQ(t.screenTimerMode, 2);
  EXPECT_EQ(t.screenTimerValue, 55000);
}

class PlanNotice : public MapChangePackets {
 protected:
  void SetUp() override {
    MapChangePackets::SetUp();
    const char* tz = std::getenv("TZ");
    savedTz = tz ? tz : "";
    hadTz = tz != nullptr;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    if (hadTz) setenv("TZ", savedTz.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    ClientInfo.ServiceType = 0;
    MapChangePackets::TearDown();
  }
  std::string Line(uint32_t kind, uint32_t end, int32_t remaining) {
    Bytes p;
    Put16(p, kPacketPlanNotice);
    Put32(p, kind);
    Put32(p, end);
    Put32(p, static_cast<uint32_t>(remaining));
    Feed(p);
    return Windows().ChatLines().empty() ? std::string() : Windows().ChatLines().back();
  }
  std::string savedTz;
  bool hadTz = false;
};

// 2100-01-02 03:04:05 UTC, far after any run of the tests.
constexpr uint32_t kFarEnd = 4102542245u;

TEST_F(PlanNotice, TheCafePlanNamesItsPackagesAndTheEnd) {
  const std::string line = Line(0x8000 | 0x20 | 0x01 | 0x02 | 0x08, kFarEnd, 3723);
  EXPECT_EQ(
      line,
      "(PC\xB9\xE6-\xBD\xC7\xB9\xF6) \xC7\xC1\xB8\xAE\xB9\xCC\xBE\xF6 \xC1\xA4\xBE\xD7 \xBF\xE4\xB1\xDD\xC1\xA6"
      " + Exp UP + Death Down (\xC1\xBE\xB7\xE1\xC0\xCF\xBD\xC3 : 2100/01/02 , \xB3\xB2\xC0\xBA\xBD\xC3\xB0\xA3 : 1 "
      "\xBD\xC3\xB0\xA3 2 \xBA\xD0 3 \xC3\xCA)");
  EXPECT_EQ(Windows().ChatLineColors().back(), 0xFFFFFFu);
}

TEST_F(PlanNotice, TheFlatPlanShowsItsEndTime) {
  const std::string line = Line(100, kFarEnd, 0);
  EXPECT_NE(line.find(": 2100 \xB3\xE2 01 \xBF\xF9 02 \xC0\xCF 03 \xBD\xC3 04 \xBA\xD0 05 \xC3\xCA)"),
            std::string::npos);
}

TEST_F(PlanNotice, APassedEndShowsTheTimeLeftOnly) {
  const std::string line = Line(100, 1000, 61);
  EXPECT_NE(line.find(": 0 \xBD\xC3\xB0\xA3 1 \xBA\xD0 1 \xC3\xCA)"), std::string::npos);
  EXPECT_EQ(line.find("2100"), std::string::npos);
}

TEST_F(PlanNotice, ServiceThreeCountsDays) {
  ClientInfo.ServiceType = 3;
  SetMsgStringForTest(1124, "%d days");
  EXPECT_EQ(Line(1, 86400 * 3 + 5, 0), "4 days");
  SetMsgStringForTest(1124, nullptr);
}

}  // namespace
