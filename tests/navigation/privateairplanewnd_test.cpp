// The private airplane's payment window: its ticket rows, the checks before a flight, the request
// it sends and the server's answer.
#include "navigation/privateairplanewnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/iteminfomgr.h"
#include "data/msgstringtable.h"
#include "data/privateairplanemgr.h"
#include "navi_world_fixture.h"
#include "ui/controls/uibutton.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"

namespace {

class PrivateAirplaneWindow : public kestest::NaviWorldTest {
 protected:
  void SetUp() override {
    NaviWorldTest::SetUp();
    std::filesystem::create_directories(dir.File("System"));
    std::ofstream(dir.File("System/PrivateAirplane_True.lub"))
        << "function main()\nInsertStartableMap('field')\nInsertEndableMap('field')\nInsertEndableMap('house')\n"
           "InsertNeedItem(6000, 'ticket')\nInsertNeedItem(6001, 'nameless')\nInsertNeedItem(6002, 'other')\n"
           "return true, 'good'\nend\n";
    CPrivateAirplaneMgr::DestroyInstance();
    ASSERT_TRUE(CPrivateAirplaneMgr::CreateInstance());
    if (!InstanceCItemInfoMgr()) CItemInfoMgr::CreateInstance();
    ASSERT_NE(InstanceCItemInfoMgr(), nullptr);
    InstanceCItemInfoMgr()->SetIdentifiedNames(6000, "Airship Ticket", "ticket");
    InstanceCItemInfoMgr()->SetIdentifiedNames(6002, "Gold Ticket", "ticket");
    field = AddMap("field");
    house = AddMap("house");
  }
  void TearDown() override {
    CPrivateAirplaneMgr::DestroyInstance();
    NaviWorldTest::TearDown();
  }
  // A window made as the navigation window makes it, without running it.
  UIPrivateAirplaneWnd* Make(const std::string& currentMap, bool dead = false) {
    auto* window = new UIPrivateAirplaneWnd();
    window->Create(UIPrivateAirplaneWnd::kWidth, UIPrivateAirplaneWnd::kHeight);
    Manager().AddTopLevelWindow(window);
    window->RunChecks(currentMap, dead);
    return window;
  }
  void Target(const CNaviMapInfo* map) {
    CNaviTargetRecord target;
    target.kind = navikind::kWholeMap;
    target.object = map;
    Navi().GetRouteState().activeTarget = target;
  }
  bool AllDisabled(const UIPrivateAirplaneWnd& window) {
    for (const UIBasicButton* ticket : window.GetTickets()) {
      if (!ticket->m_disabled) return false;
    }
    return true;
  }
  CNaviMapInfo* field = nullptr;
  CNaviMapInfo* house = nullptr;
};

TEST_F(PrivateAirplaneWindow, ANamelessItemLeavesItsRowEmpty) {
  Target(house);
  UIPrivateAirplaneWnd* window = Make("field.rsw");
  ASSERT_EQ(window->GetTickets().size(), 2u);
  EXPECT_EQ(window->GetTickets()[0]->m_userValue, 6000);
  EXPECT_EQ(window->GetTickets()[0]->GetY(), 26);
  EXPECT_EQ(window->GetTickets()[1]->m_userValue, 6002);
  EXPECT_EQ(window->GetTickets()[1]->GetY(), 26 * 3);
  EXPECT_EQ(window->GetNotice(), "");
  EXPECT_FALSE(AllDisabled(*window));
}

TEST_F(PrivateAirplaneWindow, TheChecksSetTheLastNotice) {
  Target(field);
  UIPrivateAirplaneWnd* own = Make("field.rsw");
  EXPECT_EQ(own->GetNotice(), GetMsgString(UIPrivateAirplaneWnd::kMsgSameMap));
  EXPECT_TRUE(AllDisabled(*own));
  Target(house);
  UIPrivateAirplaneWnd* away = Make("house.rsw");
  EXPECT_EQ(away->GetNotice(), GetMsgString(UIPrivateAirplaneWnd::kMsgNotStartable));
  EXPECT_TRUE(AllDisabled(*away));
  UIPrivateAirplaneWnd* dead = Make("field.rsw", true);
  EXPECT_EQ(dead->GetNotice(), GetMsgString(UIPrivateAirplaneWnd::kMsgDead));
}

TEST_F(PrivateAirplaneWindow, AnNpcTargetWarnsAndKeepsTheButtons) {
  CNaviTargetRecord target;
  target.kind = navikind::kNpc;
  target.object = static_cast<const CNavi_Object*>(AddNpc(house, "Keeper", 5, 5));
  Navi().GetRouteState().activeTarget = target;
  UIPrivateAirplaneWnd* window = Make("field.rsw");
  EXPECT_EQ(window->GetNotice(), GetMsgString(UIPrivateAirplaneWnd::kMsgRandomCell));
  EXPECT_FALSE(AllDisabled(*window));
}

TEST_F(PrivateAirplaneWindow, TheGatNameIsCutBeforeTheFirstRsw) {
  EXPECT_EQ(UIPrivateAirplaneWnd::GatName("field.rsw"), "field.gat");
  EXPECT_EQ(UIPrivateAirplaneWnd::GatName("a.rsw.rsw"), "a.gat");
  EXPECT_EQ(UIPrivateAirplaneWnd::GatName("rsw"), "rsw.gat");
  EXPECT_EQ(UIPrivateAirplaneWnd::GatName("field"), "field.gat");
}

// The ticket asks for the flight: 0x0A49, the target map's grid name in 16 bytes ending in at
// least one zero, and the ticket's item.
TEST_F(PrivateAirplaneWindow, ATicketSendsTheFlightRequest) {
  std::vector<std::vector<uint8_t>> sent;
  CharacterDialogs.packetSink = [&sent](const std::vector<uint8_t>& packet) { sent.push_back(packet); };
  Target(AddMap("demo_house"));
  UIPrivateAirplaneWnd* window = Make("field.rsw");
  ASSERT_FALSE(window->GetTickets().empty());
  // What a press of the first ticket tells its window.
  UIBasicButton* ticket = window->GetTickets()[0];
  window->HandleMessage(ticket, kWndMsgCommand, UIPrivateAirplaneWnd::kCmdTicket, ticket->m_userValue, 0, 0);
  std::vector<uint8_t> expected(22, 0);
  expected[0] = 0x49;
  expected[1] = 0x0A;
  const std::string gat = "demo_house.gat";
  std::copy(gat.begin(), gat.end(), expected.begin() + 2);
  expected[18] = 0x70;  // 6000
  expected[19] = 0x17;
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], expected);

  struct Case {
    std::string map;
    bool sent;
  };
  for (const Case& c : {Case{std::string(11, 'a'), true}, Case{std::string(12, 'b'), false}}) {
    sent.clear();
    Target(AddMap(c.map));
    EXPECT_EQ(Navi().SendAirplaneMove(6000), c.sent) << c.map;
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.map;
    if (c.sent) {
      EXPECT_EQ(sent[0].size(), 22u);
      EXPECT_EQ(sent[0][17], 0) << "the name ends inside its field";
    }
  }
  Target(nullptr);
  EXPECT_FALSE(Navi().SendAirplaneMove(6000)) << "no target map, no request";
  CharacterDialogs.packetSink = nullptr;
}

}  // namespace
