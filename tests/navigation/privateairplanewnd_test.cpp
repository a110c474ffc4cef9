// The private airplane's payment window: its ticket rows, the checks before a flight, the request
// it sends and the server's answer.
#include "navigation/privateairplanewnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/shell/messagenumbers.h"
#include "data/iteminfomgr.h"
#include "data/msgstringtable.h"
#include "data/privateairplanemgr.h"
#include "navi_world_fixture.h"
#include "ui/controls/uibutton.h"
#include "ui/windowids.h"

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

}  // namespace
