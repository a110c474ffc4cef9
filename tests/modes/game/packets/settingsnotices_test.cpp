// The settings and notice packets: the confirmed settings with their lines, the rate lines (the
// last entry of a source wins, unknown sources count nothing), server-chosen notices, the warp
// list, the spell list, the level threshold and the answers the client sends back.
#include "modes/game/packets/settingsnotices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/companionstate.h"
#include "context/loginvalues.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/gamemodeparts.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "support/context_fakes.h"
#include "support/game_packet_fixture.h"
#include "support/request_checks.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using kestest::PutLE;

class SettingsPackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    for (const auto& [id, text] : kSettingsTexts) SetMsgStringForTest(id, text);
    SettingsNotices.Reset();
  }
  void TearDown() override {
    for (const auto& [id, text] : kSettingsTexts) SetMsgStringForTest(id, nullptr);
    SettingsNotices.Reset();
    GamePacketTest::TearDown();
  }
  static constexpr std::pair<int, const char*> kSettingsTexts[] = {
      {1358, "equip hidden"}, {1359, "equip shown"},   {2978, "calls on"}, {2979, "calls off"},
      {1933, "Exp"},          {1934, "Drop"},          {1935, "Death"},    {3032, " %.1f (%.1f + %.1f + %s %.1f)"},
      {2962, "own %s"},       {3000, "say %s"},        {3001, "num %d"},   {1090, "castle one"},
      {3633, "castle two"},   {3472, "no attendance"}, {2836, "styled"},   {1575, "no style"}};
  std::vector<std::string> Lines() const { return spy.ChatLineTexts(); }
  kestest::WindowNoticeSpy spy;
};

std::vector<uint8_t> RateInfo(uint16_t id, int32_t exp, int32_t death, int32_t drop,
                              const std::vector<std::vector<int64_t>>& entries) {
  std::vector<uint8_t> p;
  PutLE(p, id, 2);
  PutLE(p, 16 + 13 * entries.size(), 2);
  PutLE(p, static_cast<uint32_t>(exp), 4);
  PutLE(p, static_cast<uint32_t>(death), 4);
  PutLE(p, static_cast<uint32_t>(drop), 4);
  for (const std::vector<int64_t>& e : entries) {
    PutLE(p, static_cast<uint64_t>(e[0]), 1);
    for (size_t i = 1; i < 4; ++i) PutLE(p, static_cast<uint32_t>(e[i]), 4);
  }
  return p;
}

TEST_F(SettingsPackets, RatesWithoutEntriesShowNothing) {
  for (uint16_t id : {kPacketRateInfo097B, kPacketRateInfo08CB}) {
    std::vector<uint8_t> p = RateInfo(id, 100000, 100000, 100000, {});
    p.resize(28);
    Feed(p);
  }
  EXPECT_TRUE(spy.managerMessages.empty());
  EXPECT_EQ(mode->m_timedBalloon, nullptr);
}

TEST_F(SettingsPackets, RatesShowThreeLinesBetweenSeparators) {
  plat::LogCapture log;
  const bool wasTracing = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  context->m_snap.m_serverName = "Iris";
  // Entries: source, exp, death penalty, drop. The later source 3 wins; source 1 is ignored.
  Feed(RateInfo(kPacketRateInfo097B, 150000, 50000, 200000,
                {{0, 1000, 2000, 3000},
                 {2, 4000, 5000, 6000},
                 {3, 7000, 8000, 9000},
                 {3, 10000, 11000, 12000},
                 {1, 99000, 99000, 99000}}));
  const std::string separator(66, '=');
  EXPECT_EQ(Lines(), (std::vector<std::string>{separator, "Exp 150.0 (1.0 + 10.0 + Iris 4.0)",
                                               "Drop 200.0 (3.0 + 12.0 + Iris 6.0)",
                                               "Death 50.0 (2.0 + 11.0 + Iris 5.0)", separator}));
  for (const auto& call : spy.managerMessages) EXPECT_EQ(call.a2, 0x62B0FF);
  auto* balloon = dynamic_cast<UITransBalloonText*>(mode->m_timedBalloon);
  ASSERT_NE(balloon, nullptr);
  ASSERT_EQ(balloon->Lines().size(), 3u);
  EXPECT_EQ(balloon->Lines()[1], "Drop 200.0 (3.0 + 12.0 + Iris 6.0)");
  EXPECT_EQ(balloon->LineColors(), (std::vector<uint32_t>{0xFFFF, 0xFFFF, 0xFFFF}));
  EXPECT_EQ(balloon->GetY(), 51);
  EXPECT_TRUE(log.Contains("game: rates 150.0 200.0 50.0"));
  plat::SetTraceEnabled(wasTracing);
}

TEST_F(SettingsPackets, SourcesWithoutAnEntryCountZero) {
  Feed(RateInfo(kPacketRateInfo08CB, 1000, 1000, 1000, {{1, 5000, 5000, 5000}}));
  ASSERT_EQ(Lines().size(), 5u);
  EXPECT_EQ(Lines()[1], "Exp 1.0 (0.0 + 0.0 +  0.0)");
}

struct ConfigCase {
  uint16_t id;
  std::vector<uint8_t> flags;
  std::vector<std::string> lines;
  int32_t equipOpen, callRefused;
};

TEST_F(SettingsPackets, ConfirmedSettingsAreStoredAndSaid) {
  spy.openWindows = {kWindowIdEquip};
  const ConfigCase cases[] = {
      {kPacket0A95, {1, 0}, {"equip shown", "calls on"}, 1, 0},
      {kPacket0A95, {0, 1}, {"equip hidden", "calls off"}, 0, 1},
      {kPacket0AA8, {1, 1, 1}, {"equip shown", "calls off"}, 1, 1},
      {kPacket0ADC, {0, 0, 0, 1}, {"equip hidden", "calls on"}, 0, 0},
  };
  for (const ConfigCase& c : cases) {
    spy.Reset();
    std::vector<uint8_t> p;
    PutLE(p, c.id, 2);
    p.insert(p.end(), c.flags.begin(), c.flags.end());
    Feed(p);
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 2u) << std::hex << c.id;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2), c.lines) << std::hex << c.id;
    EXPECT_EQ(context->m_chatSwitches.m_isEquipOpen, c.equipOpen);
    EXPECT_EQ(context->m_chatSwitches.m_isCallRefused, c.callRefused);
    EXPECT_EQ(spy.told, (std::vector<kestest::WindowNoticeSpy::Told>{{kWindowIdEquip, kWndMsgRefresh, 0}}));
  }
  EXPECT_EQ(ContextCompanions()->m_petAutoFeeding, 0);
  EXPECT_EQ(ContextCompanions()->m_homunSelfFeeding, 1);
}

std::vector<uint8_t> FormattedNotice(uint16_t message, uint32_t colour, const std::string& text) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketFormattedNotice, 2);
  PutLE(p, 10 + text.size() + 1, 2);
  PutLE(p, message, 2);
  PutLE(p, colour, 4);
  p.insert(p.end(), text.begin(), text.end());
  p.push_back(0);
  return p;
}

TEST_F(SettingsPackets, ServerChosenNoticesTakeTheirTextAsText) {
  Feed(FormattedNotice(2962, 0x123456, "a"));
  Feed(FormattedNotice(3000, 0x10, "b"));
  Feed(FormattedNotice(3001, 0x10, "c"));
  ASSERT_EQ(spy.managerMessages.size(), 3u);
  EXPECT_EQ(spy.managerMessages[0].text, "own a");
  EXPECT_EQ(spy.managerMessages[0].a2, 0x123456);
  EXPECT_EQ(spy.managerMessages[0].a3, 21);
  EXPECT_EQ(spy.managerMessages[1].text, "say b");
  EXPECT_EQ(spy.managerMessages[1].a3, 0);
  EXPECT_EQ(spy.managerMessages[2].text, "num %d") << "a number conversion is never fed the text";
}

TEST_F(SettingsPackets, TheWarpListSkipsEmptyNames) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketWarpList, 2);
  PutLE(p, 4 + 16 * 3, 2);
  for (const std::string name : {"prontera", "", "0123456789abcdefXYZ"}) {
    std::string field = name.substr(0, 16);
    field.resize(16, '\0');
    p.insert(p.end(), field.begin(), field.end());
  }
  Feed(p);
  EXPECT_EQ(spy.closedWindows, std::vector<int>{kWindowIdShowWarp});
  EXPECT_EQ(spy.madeWindows, std::vector<int>{kWindowIdShowWarp});
  ASSERT_EQ(spy.told.size(), 2u);
  EXPECT_EQ(spy.told[0].message, kWndMsgSetUp);
}

TEST_F(SettingsPackets, TheSpellListOpensOnlyForPositiveValues) {
  const std::pair<std::vector<int32_t>, std::vector<intptr_t>> cases[] = {
      {{0, -4, 0}, {}}, {{0, 7, -1, 9}, {7, 9}}, {{}, {}}};
  for (const auto& [values, told] : cases) {
    spy.Reset();
    std::vector<uint8_t> p;
    PutLE(p, kPacketSpellValues, 2);
    PutLE(p, 4 + 4 * values.size(), 2);
    for (int32_t v : values) PutLE(p, static_cast<uint32_t>(v), 4);
    Feed(p);
    std::vector<intptr_t> got;
    for (const auto& t : spy.told) got.push_back(t.a1);
    EXPECT_EQ(got, told);
    EXPECT_EQ(spy.madeWindows.size(), told.empty() ? 0u : 1u);
  }
}

TEST_F(SettingsPackets, ALevelThresholdOfZeroOrLessKeepsThePrevious) {
  for (const std::pair<int32_t, int32_t>& c : {std::pair{50, 50}, {0, 50}, {-3, 50}, {90, 90}}) {
    std::vector<uint8_t> p;
    PutLE(p, kPacketOverweightPercent, 2);
    PutLE(p, static_cast<uint32_t>(c.first), 4);
    Feed(p);
    EXPECT_EQ(ContextLogin()->overweightPercent, c.second) << c.first;
  }
}

TEST_F(SettingsPackets, ResultsWithTheirLinesAndWindows) {
  spy.openWindows = {kWindowIdAttendance};
  const auto feed = [this](uint16_t id, uint64_t value, int bytes, uint64_t extra = 0, int extraBytes = 0) {
    std::vector<uint8_t> p;
    PutLE(p, id, 2);
    PutLE(p, value, bytes);
    if (extraBytes) PutLE(p, extra, extraBytes);
    Feed(p);
  };
  feed(kPacketCastleResult, 1, 2);
  feed(kPacketCastleResult, 2, 2);
  feed(kPacketCastleResult, 3, 2);
  feed(kPacketAttendanceResult, 0, 4, 6, 4);
  feed(kPacketAttendanceResult, 1, 4, 6, 4);
  feed(kPacketAttendanceResult, 2, 4, 6, 4);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"castle one", "castle two", "no attendance"}));
  EXPECT_EQ(spy.told, (std::vector<kestest::WindowNoticeSpy::Told>{{kWindowIdAttendance, kWndMsgSetUp, 61}}));
  EXPECT_EQ(spy.closedWindows, std::vector<int>{kWindowIdAttendance});
  feed(kPacketStylingShopResult, 2, 1);
  feed(kPacketStylingShopResult, 9, 1);
  ASSERT_EQ(spy.boxes.size(), 1u);
  EXPECT_EQ(spy.boxes[0].text, "no style");
  EXPECT_EQ(spy.boxes[0].width, 280);
}

TEST_F(SettingsPackets, ThePartnerNameIsKeptByTheMode) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketPartnerName, 2);
  const std::string name = "ABCDEFGHIJKLMNOPQRSTUVWX";  // fills the field without a NUL
  p.insert(p.end(), name.begin(), name.end());
  Feed(p);
  EXPECT_EQ(GameModePart<PartnerNamePart>(*mode).name, name);
}

TEST_F(SettingsPackets, TheEchoAndTheStylingAnswerAreSent) {
  std::vector<uint8_t> echo;
  PutLE(echo, kPacket0A2A, 2);
  PutLE(echo, 0xCAFEBABE, 4);
  std::vector<uint8_t> styled;
  PutLE(styled, kPacket0A48, 2);
  kestest::ExpectSentBeforeMarker(
      {echo, styled}, {0xC0, 0x01},
      [&] {
        std::vector<uint8_t> request;
        PutLE(request, kPacketEchoRequest, 2);
        PutLE(request, 0xCAFEBABE, 4);
        Feed(request);
        std::vector<uint8_t> styling;
        PutLE(styling, kPacketStylingShopResult, 2);
        PutLE(styling, 0, 1);
        Feed(styling);
      },
      [] { InstanceCKesConnection()->SendIdOnly(0x01C0); });
  ASSERT_EQ(spy.boxes.size(), 1u);
  EXPECT_EQ(spy.boxes[0].text, "styled");
  EXPECT_EQ(spy.closedWindows, std::vector<int>{kWindowIdStylingShop});
}

}  // namespace

namespace {

// The airplane window's stand-in: the notices it is told.
class AirplaneNoticeWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    if (message == kWndMsgBroadcast) notices.emplace_back(reinterpret_cast<const char*>(a1));
    return 0;
  }
  std::vector<std::string> notices;
};

std::vector<uint8_t> AirplaneResult(uint32_t result) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketAirshipRequestResult, 2);
  PutLE(p, result, 4);
  return p;
}

TEST_F(SettingsPackets, TheAirplaneAnswerReachesOnlyTheAirplaneWindow) {
  UIWindowMgr& windows = *InstanceUIWindowMgr();
  windows.m_modalResult = 0;
  Feed(AirplaneResult(0));  // without the window nothing ends
  EXPECT_EQ(windows.m_modalResult, 0);
  auto* window = new AirplaneNoticeWindow();
  window->Create(208, 110);
  windows.AddWindow(window);
  windows.SetKept(kWindowIdPrivateAirplane, window);
  Feed(AirplaneResult(2));
  ASSERT_EQ(window->notices.size(), 1u);
  EXPECT_EQ(window->notices[0], GetMsgString(3333));
  Feed(AirplaneResult(6));  // none the client knows: only logged
  EXPECT_EQ(window->notices.size(), 1u);
  EXPECT_EQ(windows.m_modalResult, 0);
  Feed(AirplaneResult(0));
  EXPECT_EQ(windows.m_modalResult, UIWindowMgr::kModalResultNo);
  windows.SetKept(kWindowIdPrivateAirplane, nullptr);
  windows.m_modalResult = 0;
}

}  // namespace
