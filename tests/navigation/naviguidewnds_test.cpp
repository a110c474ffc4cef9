// The route guide (314) and the marker style (306) beside the navigation window.
#include "navigation/naviguidewnds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "navi_world_fixture.h"
#include "navigation/navigationv4wnd.h"
#include "navigation/navilistbox.h"
#include "ui/controls/uistatictext.h"
#include "ui/windowids.h"

namespace {

class NaviGuideWindows : public kestest::NaviWorldTest {};

TEST_F(NaviGuideWindows, ThePictureHasEightCells) {
  struct Case {
    int x, y;
    int32_t style;
  };
  const Case cases[] = {{10, 30, 0},  {11, 25, 1},  {41, 55, 1}, {47, 40, 2}, {113, 30, 3}, {119, 30, 4},
                        {149, 91, 8}, {150, 91, 0}, {30, 60, 0}, {30, 63, 5}, {80, 91, 0},  {83, 92, 0}};
  for (const Case& c : cases) EXPECT_EQ(UINavigationroadiconWnd::StyleAt(c.x, c.y), c.style) << c.x << "," << c.y;
}

TEST_F(NaviGuideWindows, TheSelectionFrameSitsOnItsStyle) {
  struct Case {
    int32_t style;
    int x, y;
  };
  const Case cases[] = {{1, 10, 24}, {4, 118, 24}, {5, 10, 60}, {8, 118, 60}, {0, 0, 24}, {9, 0, 24}};
  for (const Case& c : cases) {
    int x = -1, y = -1;
    UINavigationroadiconWnd::FramePlace(c.style, x, y);
    EXPECT_EQ(x, c.x) << c.style;
    EXPECT_EQ(y, c.y) << c.style;
  }
}

TEST_F(NaviGuideWindows, APickTellsTheNavigationWindowOrOnlyMovesTheFrame) {
  auto* styles = dynamic_cast<UINavigationroadiconWnd*>(Manager().CreateWindowById(kWindowIdNavigationRoadIcon));
  ASSERT_NE(styles, nullptr);
  EXPECT_EQ(styles->GetX(), 200 + 113);  // without window 203
  styles->OnLButtonUp(149, 91);
  EXPECT_EQ(styles->GetFrame()->GetX(), 118);
  EXPECT_EQ(Navi().GetMarkerStyle(), 1);
  ASSERT_NE(Manager().CreateWindowById(kWindowIdNavigationV4), nullptr);
  styles->OnLButtonUp(47, 63);
  EXPECT_EQ(Navi().GetMarkerStyle(), 6);
  styles->OnLButtonUp(10, 30);
  EXPECT_EQ(Navi().GetMarkerStyle(), 6);
}

TEST_F(NaviGuideWindows, TheGuideListsTheLegsThenTheDestination) {
  CNaviMapInfo* field = AddMap("field");
  CNaviMapInfo* last = AddMap("last");
  AddLink(field, 15, 10, last, 5, 5);
  Navi().GetRouteState().requestTarget = {navikind::kWholeMap, last, -1, -1, "last"};
  ASSERT_GE(Navi().FindRoute(-1, -1), 0);
  ASSERT_GT(Navi().GetRouteLegCount(), 0);
  auto* guide = dynamic_cast<UINavigationRuideWnd*>(Manager().CreateWindowById(kWindowIdNavigationRuide));
  ASSERT_NE(guide, nullptr);
  UIListBox_NaviSearch* list = guide->GetList();
  ASSERT_EQ(list->GetRowCount(), Navi().GetRouteLegCount() + 1);
  EXPECT_EQ(list->GetKinds().front(), UIListBox_NaviSearch::kKindStart);
  EXPECT_EQ(list->GetKinds().back(), UIListBox_NaviSearch::kKindDestination);
  EXPECT_EQ(list->GetRows().front(), "field (15 10)");
  EXPECT_EQ(list->GetRows().back(), "last");  // a destination cell (0, 0) shows the name alone
  guide->HandleMessage(nullptr, kWndMsgCommand, kBtnClose, 0, 0, 0);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNavigationRuide), nullptr);
}

// A click on a row of the guide's list reads the route again; a click below the rows selects none
// and tells nothing.
TEST_F(NaviGuideWindows, AClickOnTheGuidesListRefillsItFromTheRoute) {
  CNaviMapInfo* field = AddMap("field");
  CNaviMapInfo* last = AddMap("last");
  AddLink(field, 15, 10, last, 5, 5);
  struct Case {
    const char* what;
    int y;
    std::vector<std::string> rows;
  };
  const Case cases[] = {{"below the rows", 250, {"field (15 10)", "last"}}, {"on the first row", 5, {"last"}}};
  for (const Case& c : cases) {
    Manager().CloseWindowById(kWindowIdNavigationRuide);
    Frame();
    Navi().GetRouteState().requestTarget = {navikind::kWholeMap, last, -1, -1, "last"};
    ASSERT_GE(Navi().FindRoute(-1, -1), 0);
    auto* guide = dynamic_cast<UINavigationRuideWnd*>(Manager().CreateWindowById(kWindowIdNavigationRuide));
    ASSERT_NE(guide, nullptr);
    UIListBox_NaviSearch* list = guide->GetList();
    ASSERT_EQ(list->GetRowCount(), 2);
    Navi().StopGuidance();  // the legs go; the destination stays
    list->OnLButtonDown(10, c.y);
    EXPECT_EQ(list->GetRows(), c.rows) << c.what;
  }
}

}  // namespace
