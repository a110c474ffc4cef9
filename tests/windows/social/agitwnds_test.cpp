// The castle list, its menu and the travel box on the real window manager, with the castle names
// and costs from a data script of the test's own: where a right click shows the menu, which rows
// the list keeps for which castles, travel refused on a siege map, and the request of each answer.
#include "windows/social/agitwnds.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/guildinfo.h"
#include "core/hooks/gamehooks.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "ui/controls/textviewer.h"
#include "windows/character/dialog_fixture.h"

namespace {

// The owner the list and the menu tell: what it heard, in order.
class CastleOwner : public UIFrameWnd {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == UIListBoxAgit::kMsgShowMenu || message == UIListBoxAgit::kMsgHideMenu) {
      heard.emplace_back(message, a1, a2);
      return 0;
    }
    return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::tuple<int, intptr_t, intptr_t>> heard;
};

class GuildCastles : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
    GuildInfo.Reset();
    // Castle 3 is "Pond Keep" (100 raru, 500 in siege time), castle 4 has no name, castle 300 is
    // "Far Keep".
    ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(), "asked = 0"));
    const char* script =
        "names = { [3] = 'Pond Keep', [300] = 'Far Keep' }\n"
        "function get_agit_name(id) asked = asked + 1 return names[id] end\n"
        "function get_agit_costzeny(id, siege) if siege then return 500 end return 100 end\n";
    ASSERT_EQ(luaL_dostring(InstanceCClientContext()->m_luaBridge->GetState(), script), 0);
    observed = [this](int message, intptr_t a1, intptr_t) {
      if (message == kReqRequestB28 || message == kReqRequestB2C) asked.emplace_back(message, a1);
    };
  }
  void TearDown() override {
    GuildInfo.Reset();
    ResetGameHooks();
    DialogWindowTest::TearDown();
  }
  int ScriptCalls() {
    lua_State* state = InstanceCClientContext()->m_luaBridge->GetState();
    lua_getglobal(state, "asked");
    const int value = static_cast<int>(lua_tointeger(state, -1));
    lua_pop(state, 1);
    return value;
  }
  std::vector<UIAgitMessageBox*> Boxes() {
    std::vector<UIAgitMessageBox*> boxes;
    for (UIWindow* w : Manager().Windows()) {
      if (auto* box = dynamic_cast<UIAgitMessageBox*>(w)) boxes.push_back(box);
    }
    return boxes;
  }
  // An owner at (100, 100) with the list at (10, 30), 13-pixel rows, and the menu below it.
  CastleOwner* MakeOwner() {
    auto* owner = new CastleOwner();
    owner->Create(300, 200);
    owner->Move(100, 100);
    Manager().AddWindow(owner);
    list = new UIListBoxAgit();
    list->Init(10, 30, 150, 80, 0);
    list->m_rowHeight = 13;
    owner->AddChild(list);
    menu = new UIListBoxAgitMenu();
    menu->Create(UIListBoxAgitMenu::kWidth, UIListBoxAgitMenu::kHeight);
    menu->Move(0, 150);  // clear of the list
    owner->AddChild(menu);
    return owner;
  }
  std::vector<std::pair<int, intptr_t>> asked;
  UIListBoxAgit* list = nullptr;
  UIListBoxAgitMenu* menu = nullptr;
};

TEST_F(GuildCastles, RowsKeepTheIdsOfTheNamedCastlesOnly) {
  GuildInfo.agitIds = {4, 3, 0x10000 + 300};
  InMode([&] {
    MakeOwner();
    list->FillFromGuild();
    ASSERT_EQ(list->GetRows(), (std::vector<std::string>{"Pond Keep", "Far Keep"}));
    EXPECT_EQ(list->CastleIdOfRow(0), 3);
    EXPECT_EQ(list->CastleIdOfRow(1), 0x10000 + 300) << "the unnamed castle before it shifts nothing";
    EXPECT_EQ(list->CastleIdOfRow(2), 0);
    EXPECT_EQ(list->CastleIdOfRow(-1), 0);
  });
}

TEST_F(GuildCastles, ARightClickShowsTheMenuBesideTheRowAndBelowTheRowsHidesIt) {
  GuildInfo.agitIds = {3, 300};
  InMode([&] {
    CastleOwner* owner = MakeOwner();
    list->FillFromGuild();
    Frame();
    // Row 1 is 13 to 25 pixels into the list, at 143 to 155 on the screen.
    MoveTo(100 + 10 + 20, 100 + 30 + 18);
    Frame();
    PressRight();
    Frame();
    ReleaseRight();
    Frame();
    ASSERT_EQ(owner->heard.size(), 1u);
    EXPECT_EQ(owner->heard[0],
              std::make_tuple(UIListBoxAgit::kMsgShowMenu, intptr_t{10 + 150 - 3}, intptr_t{30 + 13 + 2}));
    EXPECT_EQ(list->GetCurSel(), 1);
    MoveTo(100 + 10 + 20, 100 + 30 + 60);
    Frame();
    PressRight();
    Frame();
    ReleaseRight();
    Frame();
    ASSERT_EQ(owner->heard.size(), 2u);
    EXPECT_EQ(std::get<0>(owner->heard[1]), UIListBoxAgit::kMsgHideMenu);
    Click(100 + 10 + 20, 100 + 30 + 5);
    ASSERT_EQ(owner->heard.size(), 3u);
    EXPECT_EQ(std::get<0>(owner->heard[2]), UIListBoxAgit::kMsgHideMenu) << "a left click hides it";
    EXPECT_EQ(list->GetCurSel(), 0);
  });
}

TEST_F(GuildCastles, TravelAsksInABoxWithBothCostsAndYesSendsTheCastle) {
  InMode([&] {
    MakeOwner();
    menu->SetCastleId(3);
    menu->Choose(UIListBoxAgitMenu::kTravelRow);
    menu->Choose(UIListBoxAgitMenu::kTravelRow);
    Frame();
    std::vector<UIAgitMessageBox*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u) << "each choice opens a box of its own";
    UIAgitMessageBox* box = boxes[0];
    EXPECT_EQ(box->CastleId(), 3);
    EXPECT_EQ(std::make_pair(box->GetWidth(), box->GetHeight()), std::make_pair(310, 130));
    EXPECT_EQ(box->GetX(), (kScreenWidth - 310) / 2);
    std::string shown;
    for (const std::string& row : box->Viewer()->GetRows()) shown += row;
    const size_t name = shown.find("Pond Keep"), cost = shown.find("100"), siege = shown.find("500");
    ASSERT_NE(name, std::string::npos) << shown;
    ASSERT_NE(cost, std::string::npos) << shown;
    ASSERT_NE(siege, std::string::npos) << shown;
    EXPECT_LT(cost, siege) << "the normal cost comes first";
    EXPECT_EQ(box->HandleMessage(nullptr, kWndMsgCommand, kBtnYes, 0, 0, 0), kBtnNo);
    EXPECT_EQ(boxes[1]->HandleMessage(nullptr, kWndMsgCommand, kBtnNo, 0, 0, 0), kBtnNo);
    Frame();
    EXPECT_TRUE(Boxes().empty()) << "yes and no both delete their box";
    menu->Choose(UIListBoxAgitMenu::kValuesRow);
    menu->SetCastleId(0x10000 + 300);
    menu->Choose(UIListBoxAgitMenu::kValuesRow);
    menu->Choose(2);
    Frame();
  });
  EXPECT_EQ(asked,
            (std::vector<std::pair<int, intptr_t>>{{kReqRequestB28, 3}, {kReqRequestB2C, 3}, {kReqRequestB2C, 300}}));
}

TEST_F(GuildCastles, NoBoxForAnUnnamedCastleOrOnASiegeMap) {
  InMode([&] {
    MakeOwner();
    menu->SetCastleId(4);
    menu->Choose(UIListBoxAgitMenu::kTravelRow);
    Frame();
    EXPECT_TRUE(Boxes().empty());
    const int calls = ScriptCalls();
    Hooks().mapRuleFlagA = [] { return 1; };
    menu->SetCastleId(3);
    const size_t lines = Manager().ChatLines().size();
    menu->Choose(UIListBoxAgitMenu::kTravelRow);
    Frame();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(ScriptCalls(), calls) << "refused before the scripts are asked";
    ASSERT_EQ(Manager().ChatLines().size(), lines + 1);
    EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(UIListBoxAgitMenu::kMsgSiegeMap));
  });
  EXPECT_TRUE(asked.empty());
}

TEST_F(GuildCastles, TheMenuRowFollowsThePointerAndAClickChooses) {
  InMode([&] {
    CastleOwner* owner = MakeOwner();
    menu->Move(50, 10);
    Frame();
    menu->SetCastleId(3);
    menu->OnMouseHover(5, 20);
    EXPECT_EQ(menu->GetCurSel(), 1);
    menu->OnMouseHover(5, 34);
    EXPECT_EQ(menu->GetCurSel(), 1) << "held to the last row";
    menu->OnMouseHover(-1, 5);
    EXPECT_EQ(menu->GetCurSel(), -1);
    Click(100 + 50 + 5, 100 + 10 + 20);
    ASSERT_FALSE(owner->heard.empty());
    EXPECT_EQ(std::get<0>(owner->heard.back()), UIListBoxAgit::kMsgHideMenu);
  });
  EXPECT_EQ(asked, (std::vector<std::pair<int, intptr_t>>{{kReqRequestB2C, 3}}));
}

}  // namespace
