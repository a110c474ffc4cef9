// The requests: what a link, a packet or a command names becomes the target the route is searched
// for; the results say what happened in the chat; a recording keeps the requests as events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lebytes.h"
#include "data/msgstringtable.h"
#include "navigation/navi_world_fixture.h"
#include "network/replaymgr.h"
#include "ui/uireplayrecords.h"
#include "ui/uireplaysink.h"

namespace {

using kestest::NaviWorldTest;
using Bytes = std::vector<uint8_t>;

class NaviRequests : public NaviWorldTest {
 protected:
  void SetUp() override {
    NaviWorldTest::SetUp();
    field = AddMap("field");
    SetMsgStringForTest(2315, "Navigation >: %s");
    SetMsgStringForTest(2300, "no such target");
  }
  void TearDown() override {
    SetMsgStringForTest(2315, nullptr);
    SetMsgStringForTest(2300, nullptr);
    SetUIRecordSink(nullptr);
    InstanceCReplayMgr()->SetKind(CReplayMgr::kIdle);
    NaviWorldTest::TearDown();
  }
  size_t Lines() const { return InstanceUIWindowMgr()->ChatLines().size(); }
  CNaviMapInfo* field = nullptr;
};

TEST_F(NaviRequests, RequestsNamingNothingKnownAreRefused) {
  AddNpc(field, "Maren", 13, 12);
  struct Case {
    const char* what;
    std::string map;
    int32_t kind, x, y;
    bool message;
  };
  const Case cases[] = {
      {"kind 4", "field", 4, 13, 12, false},
      {"kind 5", "field", 5, 13, 12, false},
      {"no map name", "", 0, 13, 12, false},
      {"a map not in the tables", "nowhere", 0, 13, 12, false},
      {"no NPC on that cell", "field", 2, 14, 12, true},
      {"no monster of that id", "field", 3, 13, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = Lines();
    EXPECT_FALSE(Request(c.map, c.kind, c.x, c.y, 0, 1002));
    EXPECT_EQ(NewChatLines(before),
              c.message ? std::vector<std::string>{"Navigation >: no such target"} : std::vector<std::string>{});
    EXPECT_EQ(Navi().GetRequestTarget(), CNaviTargetRecord());
  }
}

TEST_F(NaviRequests, AnNpcRequestNamesTheNpcAndTakesTheOptionBits) {
  CNavi_Object* maren = AddNpc(field, "Maren", 13, 12);
  EXPECT_TRUE(Request("field", navikind::kNpc, 13, 12, 5));
  const NaviRouteState& route = Navi().GetRouteState();
  EXPECT_EQ(route.requestTarget.Target(), maren);
  EXPECT_EQ(route.requestTarget.text, "field Maren");
  EXPECT_EQ(route.activeTarget, route.requestTarget);
  EXPECT_EQ(route.searchText, "field Maren");
  EXPECT_EQ((std::vector<int>{route.options[0], route.options[1], route.options[2]}), (std::vector<int>{1, 0, 1}));
}

TEST_F(NaviRequests, TheLegUnderWayAddsWhatItAsks) {
  SetMsgStringForTest(2308, "go to the guide");
  SetMsgStringForTest(2316, "Navigation >: use %s");
  SetMsgStringForTest(2317, "Navigation >: to%s");
  SetMsgStringForTest(2319, "Navigation >: by airship");
  SetMsgStringForTest(2320, "Navigation >: take the warp");
  CNaviMapInfo* town = AddMap("town");
  CNavi_Link* link = AddLink(field, 15, 10, town, 5, 5, 205, "Airship");
  struct Case {
    int32_t type;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {205, {"Navigation >: go to the guide", "Navigation >: use Airship", "Navigation >: by airship"}},
      {204, {"Navigation >: go to the guide", "Navigation >: use Airship", "Navigation >: to town town[ town ] "}},
      {200, {"Navigation >: go to the guide", "Navigation >: take the warp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    link->SetType(c.type);
    Navi().ResetRoute(true);
    ASSERT_TRUE(Request("town", navikind::kWholeMap, -1, -1, 5));
    ASSERT_EQ(Navi().GetLegIndex(), 0);
    const size_t before = Lines();
    Navi().ShowResult(CNaviMgr::kResultGoToLeg, CNaviMgr::kShowChat);
    EXPECT_EQ(NewChatLines(before), c.lines);
  }
  for (int message : {2308, 2316, 2317, 2319, 2320}) SetMsgStringForTest(message, nullptr);
}

TEST_F(NaviRequests, ANameWrapsAtElevenWideCharacters) {
  struct Case {
    std::string name;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"abcdefghijk", {"[abcdefghij", "k]"}},
      {"abcdefghij", {"[abcdefghij]"}},
      // Two-byte characters count once each.
      {"\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1",
       {"[\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1", "\xB0\xA1]"}},
  };
  for (const Case& c : cases) {
    Navi().ClearPreviewLabels();
    EXPECT_EQ(Navi().AddWrappedName(1, 141, 46, c.name), static_cast<int32_t>(c.lines.size()));
    std::vector<std::string> texts;
    std::vector<int32_t> ys;
    for (const NaviPreviewLabel& label : Navi().GetPreviewLabels()) {
      texts.push_back(label.text);
      ys.push_back(label.y);
    }
    EXPECT_EQ(texts, c.lines);
    EXPECT_EQ(ys.back(), 46 + 14 * static_cast<int32_t>(c.lines.size() - 1));
  }
}

TEST_F(NaviRequests, ARecordingKeepsTheRequestsAsEvents) {
  // The navigation's events; the window records beside them are the windows' own.
  std::vector<Bytes> written;
  SetUIRecordSink([&](const Bytes& record, char) {
    const uint16_t kind = record.size() >= 4 ? LoadLE16(record.data() + 2) : 0;
    if (kind == kUIRecordNaviLink || kind == kUIRecordNaviMap) written.push_back(record);
    return true;
  });
  InstanceCReplayMgr()->SetKind(CReplayMgr::kRecording);
  AddNpc(field, "Maren", 13, 12);
  ASSERT_TRUE(Request("field", navikind::kNpc, 13, 12, 5, 77));
  ASSERT_EQ(written.size(), 1u);
  Bytes expected = {0xAE, 0x08, 0x8E, 0x03, 54, 0, 'f', 'i', 'e', 'l', 'd'};
  expected.resize(36, 0);
  for (uint32_t value : {2u}) expected.insert(expected.end(), {uint8_t(value), 0, 0, 0});
  expected.insert(expected.end(), {5, 1});
  for (uint32_t value : {13u, 12u, 77u}) expected.insert(expected.end(), {uint8_t(value), 0, 0, 0});
  EXPECT_EQ(written[0], expected);

  ASSERT_TRUE(Navi().StartNaviToMap("field", 1000, 0));
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[1].size(), 44u);
  EXPECT_EQ(LoadLE16(written[1].data() + 2), 912);
  EXPECT_EQ(LoadLE32(written[1].data() + 36), 1000u);
  EXPECT_EQ(Navi().GetActiveTarget().kind, navikind::kWholeMap);

  // A name the event cannot hold with its end is not recorded.
  const std::string longName(30, 'm');
  AddMap(longName);
  EXPECT_TRUE(Navi().StartNaviToMap(longName, 5, 5));
  EXPECT_EQ(written.size(), 2u);
}

TEST_F(NaviRequests, ARouteFileLineNeedsAKnownMapAndACell) {
  EXPECT_TRUE(Navi().AddTargetFromLine({"field", "10/20", "the", "gate"}));
  EXPECT_FALSE(Navi().AddTargetFromLine({"field", "10/501"}));
  EXPECT_FALSE(Navi().AddTargetFromLine({"nowhere", "10/20"}));
  EXPECT_FALSE(Navi().AddTargetFromLine({"field"}));
  ASSERT_EQ(Navi().GetTargetCount(), 1);
  EXPECT_EQ(Navi().GetRouteState().targets[0], (CNaviTargetRecord{navikind::kMapCell, field, 10, 20, " the gate"}));
}

TEST_F(NaviRequests, TheRouteTextsAreCutToFiftyBytes) {
  SetMsgStringForTest(3585, "Goal");
  const std::string longName(60, 'n');
  CNaviMapInfo* far = AddMap(longName);
  EXPECT_EQ(Navi().GetDestinationTitle(), "");
  Navi().SetDestination(field, 45, 10);
  EXPECT_EQ(Navi().GetDestinationTitle(), "[Goal] -> field 45 10");
  EXPECT_EQ(Navi().GetDestinationArrowText(), ">.field 45 10");
  Navi().SetDestination(field, 0, 0);
  EXPECT_EQ(Navi().GetDestinationTitle(), "[Goal] field");
  EXPECT_EQ(Navi().GetDestinationArrowText(), ">.field");
  Navi().SetDestination(far, 1, 1);
  EXPECT_EQ(Navi().GetDestinationTitle().size(), 49u);
  Navi().GetRouteState().requestTarget = {navikind::kWholeMap, far, -1, -1, ""};
  char buffer[20];
  ASSERT_TRUE(Navi().GetRequestText(buffer, sizeof buffer));
  EXPECT_EQ(std::string(buffer), std::string(16, 'n') + "...");
  Navi().GetRouteState().requestTarget = {navikind::kRouteLeg, far, -1, -1, ""};
  EXPECT_FALSE(Navi().GetRequestText(buffer, sizeof buffer));
  SetMsgStringForTest(3585, nullptr);
}

TEST_F(NaviRequests, TheActiveTargetBecomesTheRequestOnlyWhenItNamesOne) {
  CNavi_Object* maren = AddNpc(field, "Maren", 13, 12);
  struct Case {
    CNaviTargetRecord active;
    int32_t code;
  };
  const Case cases[] = {
      {{navikind::kNpc, static_cast<const CNavi_Object*>(maren), -1, -1, "Maren"}, 0},
      {{navikind::kMapCell, field, 3, 4, "field"}, 0},
      {{navikind::kRouteLeg, static_cast<const CNavi_Object*>(maren), -1, -1, ""}, -92},
      {{navikind::kNpc, {}, -1, -1, ""}, -97},
      {CNaviTargetRecord(), -97},
  };
  for (const Case& c : cases) {
    Navi().GetRouteState().requestTarget = CNaviTargetRecord();
    Navi().GetRouteState().activeTarget = c.active;
    EXPECT_EQ(Navi().PrepareRequest(), c.code);
    EXPECT_EQ(Navi().GetRequestTarget(), c.code == 0 ? c.active : CNaviTargetRecord());
  }
  Navi().GetRouteState().activeTarget = cases[0].active;
  EXPECT_TRUE(Navi().IsActiveTargetOnMap("field"));
  EXPECT_FALSE(Navi().IsActiveTargetOnMap("town"));
}

TEST_F(NaviRequests, AnAirshipFlightNeedsAMapWhoseGridNameFits) {
  EXPECT_FALSE(Navi().SendAirplaneMove(7)) << "no target";
  const std::string longName(12, 'l');
  AddMap(longName);
  Navi().GetRouteState().activeTarget = {navikind::kWholeMap, Navi().FindMap(longName), -1, -1, ""};
  EXPECT_FALSE(Navi().SendAirplaneMove(7)) << "\"" << longName << ".gat\" leaves no room for its end";
}

}  // namespace
