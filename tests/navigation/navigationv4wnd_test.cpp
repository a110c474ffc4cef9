// The navigation window (203): its route files, map picks and links, its commands and lists.
#include "navigation/navigationv4wnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "navi_world_fixture.h"
#include "navigation/navilistbox.h"
#include "navigation/navimgr.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uistatictext.h"
#include "ui/windowids.h"

namespace {

// A focused control that keeps the links it is given.
class LinkField : public UIWindow {
 public:
  bool CanTakeFocus() override { return true; }
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    if (message == kWndMsgNaviLinkText) links.emplace_back(reinterpret_cast<const char*>(a1));
    return 0;
  }
  std::vector<std::string> links;
};

class NavigationWindow : public kestest::NaviWorldTest {
 protected:
  UINavigationV4Wnd* Open() {
    return dynamic_cast<UINavigationV4Wnd*>(Manager().CreateWindowById(kWindowIdNavigationV4));
  }
  void Command(UIWindow* window, int32_t command, intptr_t value = 0) {
    window->HandleMessage(nullptr, kWndMsgCommand, command, value, 0, 0);
  }
  void WriteRouteFile(const std::string& name, const std::string& text) {
    std::filesystem::create_directories("Navigationdata");
    std::ofstream("Navigationdata/" + name, std::ios::binary) << text;
  }
};

TEST_F(NavigationWindow, ARouteLineNamesAMapACellAndWords) {
  AddMap("prontera");
  struct Case {
    const char* line;
    bool accepted;
  };
  const Case cases[] = {{"prontera 150/180 a b", true},  {"prontera,150/180\ta b\r", true},
                        {"prontera 150/501 a b", false}, {"prontera", false},
                        {"nowhere 150/180", false},      {"prontera 150 180", false}};
  for (const Case& c : cases) {
    Navi().ClearTargets();
    EXPECT_EQ(Navi().AddTargetFromLine(UINavigationV4Wnd::SplitRouteLine(c.line)), c.accepted) << c.line;
  }
  Navi().ClearTargets();
  ASSERT_TRUE(Navi().AddTargetFromLine(UINavigationV4Wnd::SplitRouteLine("prontera 150/180 a b")));
  const CNaviTargetRecord& target = Navi().GetTargets().at(0);
  EXPECT_EQ(target.kind, navikind::kMapCell);
  EXPECT_EQ(target.x, 150);
  EXPECT_EQ(target.y, 180);
  EXPECT_EQ(target.text, " a b");
}

TEST_F(NavigationWindow, RouteFilesAreTextFilesDirectlyInTheFolder) {
  WriteRouteFile("a.txt", "x");
  WriteRouteFile("b.dat", "x");
  WriteRouteFile("c.txt.bak", "x");
  std::filesystem::create_directories("Navigationdata/d.txt");
  std::filesystem::create_symlink("/etc/hostname", "Navigationdata/e.txt");
  EXPECT_EQ(UINavigationV4Wnd::ListRouteFiles("Navigationdata"), std::vector<std::string>{"a.txt"});
  EXPECT_TRUE(UINavigationV4Wnd::ListRouteFiles("NoSuchFolder").empty());
}

TEST_F(NavigationWindow, ReadingARouteFileSkipsLongLinesAndBadOnes) {
  AddMap("prontera");
  WriteRouteFile("r.txt", "prontera 10/20 first\nprontera 10/999\n" + std::string(1100, 'x') + "\nprontera 30/40 " +
                              std::string(1020, 'y') + "\nprontera 50/60\n");
  ASSERT_TRUE(UINavigationV4Wnd::ReadRouteFile("Navigationdata/r.txt"));
  ASSERT_EQ(Navi().GetTargetCount(), 2);
  EXPECT_EQ(Navi().GetTargets()[0].text, " first");
  EXPECT_EQ(Navi().GetTargets()[1].x, 50);
  EXPECT_FALSE(UINavigationV4Wnd::ReadRouteFile("Navigationdata/none.txt"));
  // Only the first megabyte is read: a line behind it is not.
  WriteRouteFile("big.txt",
                 "prontera 10/20\n" + std::string(UINavigationV4Wnd::kRouteFileBytes, '\n') + "prontera 30/40\n");
  ASSERT_TRUE(UINavigationV4Wnd::ReadRouteFile("Navigationdata/big.txt"));
  EXPECT_EQ(Navi().GetTargetCount(), 1);
}

TEST_F(NavigationWindow, TheFileButtonListsTheFiles) {
  UINavigationV4Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  std::filesystem::create_directories("Navigationdata");
  Command(window, UINavigationV4Wnd::kCmdRouteFiles);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdComboBox), nullptr);
  for (int i = 0; i < 20; ++i) WriteRouteFile("f" + std::to_string(i) + ".txt", "");
  Command(window, UINavigationV4Wnd::kCmdRouteFiles);
  UIWindow* list = Manager().FindWindowById(kWindowIdComboBox);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetWidth(), 160);
  EXPECT_EQ(list->GetHeight(), 160);
  EXPECT_EQ(window->GetRouteFileNames().size(), 20u);
}

TEST_F(NavigationWindow, APickedFileBecomesOneGroupPerLine) {
  AddMap("prontera");
  WriteRouteFile("r.txt", "prontera 10/20 gate\nprontera 30/40\n");
  UINavigationV4Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  Command(window, UINavigationV4Wnd::kCmdRouteFiles);
  window->HandleMessage(nullptr, kWndMsgEntryPicked, 0, 0, 0, 0);
  ASSERT_EQ(window->GetGroupList()->GetRowCount(), 2);
  EXPECT_EQ(window->GetGroupList()->GetRows()[0], "[1] gate");
  EXPECT_EQ(window->GetGroupList()->GetRows()[1], "[1]prontera");
  window->HandleMessage(nullptr, kWndMsgEntryPicked, 5, 0, 0, 0);  // past the list: nothing changes
  EXPECT_EQ(window->GetGroupList()->GetRowCount(), 2);
}

TEST_F(NavigationWindow, AMapPickScalesTheViewToTheMap) {
  struct Case {
    int x, y;
    int32_t width, height;
    bool picked;
    int32_t cellX, cellY;
  };
  const Case cases[] = {{103, 146, 265, 265, true, 100, 165}, {3, 46, 530, 265, false, 0, 0},
                        {3, 179, 530, 265, true, 0, 132},     {2, 100, 265, 265, false, 0, 0},
                        {100, 100, 0, 0, false, 0, 0},        {3, 313, 265, 265, false, 0, 0}};
  for (const Case& c : cases) {
    int32_t x = -1, y = -1;
    EXPECT_EQ(UINavigationV4Wnd::PickCell(c.x, c.y, c.width, c.height, x, y), c.picked) << c.x << "," << c.y;
    if (c.picked) {
      EXPECT_EQ(x, c.cellX);
      EXPECT_EQ(y, c.cellY);
    }
  }
}

TEST_F(NavigationWindow, TheLinkGoesToTheFocusedEditInBase62) {
  EXPECT_EQ(UINavigationV4Wnd::NaviLinkText("prontera", 100, 165),
            "<NAVIL>prontera" + CTagMgr::Base62Encode(100) + CTagMgr::Base62Encode(165) + "</NAVIL>");
  EXPECT_EQ(UINavigationV4Wnd::NaviLinkText("prontera", -5, 0),
            "<NAVIL>prontera" + CTagMgr::Base62Encode(1000) + CTagMgr::Base62Encode(0) + "</NAVIL>");
  auto* owner = AddWindow("owner", 0, 0, 200, 40);
  auto* field = new LinkField();
  field->Create(150, 18);
  owner->AddChild(field);
  Manager().SetFocus(field);
  UINavigationV4Wnd::InsertNaviLink("prontera", 100, 165);
  EXPECT_EQ(field->links, std::vector<std::string>{UINavigationV4Wnd::NaviLinkText("prontera", 100, 165)});
}

TEST_F(NavigationWindow, RowsAreCutOnAWholeCharacter) {
  const std::string korean(60, '\xB0');  // lead bytes pair up: 30 two-byte characters
  EXPECT_EQ(UINavigationV4Wnd::CutWhole(korean, 49).size(), 48u);
  EXPECT_EQ(UINavigationV4Wnd::CutWhole(std::string(60, 'a'), 49).size(), 49u);
  EXPECT_EQ(UINavigationV4Wnd::CutWhole("short", 49), "short");
}

TEST_F(NavigationWindow, CloseWhileGuidingAsksAndStaysOpen) {
  UINavigationV4Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  Navi().GetRouteState().guidanceState = NaviRouteState::kGuiding;
  Command(window, UINavigationV4Wnd::kCmdClose);  // the box answers no without a mode
  Frame();
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNavigationV4), window);
  Navi().GetRouteState().guidanceState = NaviRouteState::kNoGuidance;
  Command(window, UINavigationV4Wnd::kCmdClose);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNavigationV4), nullptr);
}

TEST_F(NavigationWindow, HelpAndMarkerStyleToggleTheirWindows) {
  UINavigationV4Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  Command(window, UINavigationV4Wnd::kCmdHelp);
  EXPECT_NE(Manager().FindWindowById(kWindowIdNavigationHelp), nullptr);
  Command(window, UINavigationV4Wnd::kCmdHelp);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNavigationHelp), nullptr);
  Command(window, UINavigationV4Wnd::kCmdMarkerStyle);
  UIWindow* styles = Manager().FindWindowById(kWindowIdNavigationRoadIcon);
  ASSERT_NE(styles, nullptr);
  EXPECT_EQ(styles->GetX(), window->GetX() + 113);
  EXPECT_EQ(styles->GetY(), window->GetY() + 211);
}

TEST_F(NavigationWindow, ASearchListsGroupsAndAGroupRowSelectsItsFirstEntry) {
  CNaviMapInfo* field = AddMap("field");
  AddNpc(field, "Guide Maren", 20, 25);
  AddMap("demo_house")->FoldSearchNames();
  field->FoldSearchNames();
  UINavigationV4Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  window->GetSearchEdit()->SetText("maren");
  window->HandleMessage(window->GetSearchEdit(), kWndMsgEnter, 0, 0, 0, 0);
  ASSERT_EQ(window->GetGroupList()->GetRowCount(), 1);
  EXPECT_EQ(window->GetGroupList()->GetRows()[0], "[1]Guide Maren");
  EXPECT_EQ(window->GetGroupList()->GetKinds()[0], navikind::kNpc);
  window->GetGroupList()->SetCurSel(0);
  Command(window, UINavigationV4Wnd::kGroupListId, 0);
  ASSERT_EQ(window->GetEntryList()->GetRowCount(), 1);
  EXPECT_EQ(window->GetEntryList()->GetRows()[0], "field [20,25]");
  EXPECT_EQ(Navi().GetActiveTarget().kind, navikind::kNpc);
  window->GetGroupList()->SetCurSel(-1);
  Command(window, UINavigationV4Wnd::kGroupListId, 0);  // an empty part of the list only redraws
  EXPECT_EQ(Navi().GetActiveTarget().kind, navikind::kNpc);
}

TEST_F(NavigationWindow, AnEmptySearchIsIgnored) {
  UINavigationV4Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  Navi().GetRouteState().page = UINavigationV4Wnd::kPageRoute;
  Command(window, UINavigationV4Wnd::kCmdSearch);
  EXPECT_EQ(Navi().GetRouteState().page, UINavigationV4Wnd::kPageRoute);
}

TEST_F(NavigationWindow, ModesResizeTheWindow) {
  UINavigationV4Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetWidth(), 272);
  EXPECT_EQ(window->GetHeight(), 338);
  Command(window, UINavigationV4Wnd::kCmdSimpleMode);
  EXPECT_EQ(window->GetWidth(), 134);
  EXPECT_EQ(window->GetHeight(), 61);
  Command(window, UINavigationV4Wnd::kCmdNormalMode);
  EXPECT_EQ(window->GetWidth(), 272);
}

TEST_F(NavigationWindow, TheSearchFieldLetsTheKeysGoWhenItLeavesSight) {
  struct Case {
    const char* what;
    std::function<void(UINavigationV4Wnd&)> change;
    bool keepsKeys;
  };
  const Case cases[] = {
      {"a search", [this](UINavigationV4Wnd& w) { Command(&w, UINavigationV4Wnd::kCmdSearch); }, true},
      {"the simple box", [this](UINavigationV4Wnd& w) { Command(&w, UINavigationV4Wnd::kCmdSimpleMode); }, false},
      {"stepping aside for the world map",
       [this](UINavigationV4Wnd& w) {
         Navi().SetHiddenForWorldMap(true);
         w.Relayout();
       },
       false},
      {"closing", [this](UINavigationV4Wnd& w) { Command(&w, UINavigationV4Wnd::kCmdClose); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UINavigationV4Wnd* window = Open();
    ASSERT_NE(window, nullptr);
    Command(window, UINavigationV4Wnd::kCmdNormalMode);
    window->GetSearchEdit()->SetText("field");
    Manager().SetFocus(window->GetSearchEdit());
    c.change(*window);
    Frame();
    UIWindow* focus = Manager().GetFocus();
    if (c.keepsKeys) EXPECT_EQ(focus, window->GetSearchEdit());
    else EXPECT_EQ(focus, nullptr);
    Manager().CloseWindowById(kWindowIdNavigationV4);
    Frame();
  }
}

TEST_F(NavigationWindow, TheServiceCheckSetsTheFirstAndThirdOption) {
  UINavigationV4Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  Navi().GetRouteState().options[1] = 1;
  Command(window, UINavigationV4Wnd::kCmdService, 1);
  const uint8_t* options = Navi().GetRouteState().options;
  EXPECT_EQ(options[0], 1);
  EXPECT_EQ(options[1], 0);
  EXPECT_EQ(options[2], 1);
}

TEST_F(NavigationWindow, AMarkerStyleOutsideOneToEightIsIgnored) {
  UINavigationV4Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  window->HandleMessage(nullptr, UINavigationV4Wnd::kMsgMarkerStyle, 5, 0, 0, 0);
  EXPECT_EQ(Navi().GetMarkerStyle(), 5);
  window->HandleMessage(nullptr, UINavigationV4Wnd::kMsgMarkerStyle, 9, 0, 0, 0);
  EXPECT_EQ(Navi().GetMarkerStyle(), 5);
}

// The "Minimize" box takes the window to its simple form, as its tip says; the route options stay.
TEST_F(NavigationWindow, TheMinimizeBoxSwitchesToTheSimpleWindowAndLeavesTheOptions) {
  UINavigationV4Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  UICheckBox* box = window->GetMinimizeCheck();
  ASSERT_NE(box, nullptr);
  box->OnLButtonDown(1, 1);
  const NaviRouteState& route = Navi().GetRouteState();
  EXPECT_EQ(route.simpleMode, 1);
  EXPECT_EQ(window->GetWidth(), UINavigationV4Wnd::kSimpleWidth);
  EXPECT_EQ(route.options[0], 0) << "no paid warps from a tick of the box";
  EXPECT_EQ(route.options[2], 0);
  Command(window, UINavigationV4Wnd::kCmdNormalMode);
  EXPECT_EQ(window->GetWidth(), UINavigationV4Wnd::kNormalWidth);
  EXPECT_EQ(box->IsChecked(), 0) << "back in the normal window the box is unticked";
}

// The world map asks for a result group and a result: the group row is selected as a click would
// select it, and the result becomes the active target.
TEST_F(NavigationWindow, AResultGroupShownForTheWorldMapSelectsItsRow) {
  CNaviMapInfo* field = AddMap("field");
  CNaviMapInfo* caves = AddMap("caves");
  AddNpc(field, "Poring Fan", 20, 25);
  AddNpc(caves, "Poring Keeper", 5, 6);
  AddNpc(caves, "Poring Guard", 7, 8);
  for (const auto& map : Navi().GetMaps()) map->FoldSearchNames();
  UINavigationV4Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  window->GetSearchEdit()->SetText("poring");
  Command(window, UINavigationV4Wnd::kCmdSearch);
  ASSERT_EQ(window->GetGroupList()->GetRowCount(), 3);
  struct Case {
    int32_t group;
    int32_t result;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{0, 0}}) {
    window->ShowResultGroup(c.group);
    window->SelectResult(c.result);
    EXPECT_EQ(Navi().GetSelectedGroup(), c.group);
    EXPECT_EQ(window->GetGroupList()->GetCurSel(), c.group);
    const std::vector<int32_t>& members = Navi().GetGroups().at(static_cast<size_t>(c.group));
    const CNaviTargetRecord& expected = Navi().GetTargets().at(static_cast<size_t>(members.front()));
    EXPECT_EQ(Navi().GetActiveTarget().Target(), expected.Target()) << c.group;
  }
  window->ShowResultGroup(7);
  EXPECT_EQ(window->GetEntryList()->GetRowCount(), 0) << "a group past the list selects none";
}

}  // namespace
