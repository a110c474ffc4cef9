// The mini-map strip: its zoom steps in single precision, the town-mark switch, the markers the
// game places and hides, navigation from a marker, the mini-map window only where the map has
// entries, and the buttons by the chat switch.
#include "windows/content/minimapzoomwnd.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "context/chatstate.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/towninfomgr.h"
#include "ui/controls/uibutton.h"
#include "ui/minimapsettings.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialog_fixture.h"

namespace {

constexpr const char* kStripTestMap = "strip_town";

class MinimapStrip : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    if (!InstanceCTownInfoMgr()) {
      ASSERT_TRUE(CTownInfoMgr::CreateInstance());
    }
    if (InstanceCTownInfoMgr()->GetTownInfo(kStripTestMap, 0).iconPath.empty()) {
      for (int i = 0; i < 4; ++i) {
        InstanceCTownInfoMgr()->AddEntry(kStripTestMap, "place " + std::to_string(i), 10 + i, 20 + i, i);
      }
    }
    ContextPlayer()->m_currentMapName = kStripTestMap;
    MinimapSettings.Reset();
    savedHooks = GetUIHooks();
  }
  void TearDown() override {
    Manager().CloseWindowById(UIMinimapZoomWnd::kWindowId);
    GetUIHooks() = savedHooks;
    MinimapSettings.Reset();
    ContextChat()->m_chatSwitches.m_isMinimapShown = 1;
    DialogWindowTest::TearDown();
  }
  UIMinimapZoomWnd* OpenStrip() { return Open<UIMinimapZoomWnd>(UIMinimapZoomWnd::kWindowId); }
  UIHooks savedHooks;
};

TEST(MinimapStripZoom, StepsInSinglePrecisionWithinOneToFour) {
  float zoom = 1.0f;
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) seen.push_back(zoom = UIMinimapZoomWnd::ZoomedIn(zoom));
  // Each step is (z / 3 + z) * 0.25 + z in floats: close to 4/3 z, capped at 4.
  EXPECT_EQ(std::bit_cast<uint32_t>(seen[0]), std::bit_cast<uint32_t>(4.0f / 3.0f));
  EXPECT_NEAR(seen[1], 1.7777778f, 1e-6f);
  EXPECT_NEAR(seen[2], 2.3703704f, 1e-6f);
  EXPECT_NEAR(seen[3], 3.1604939f, 1e-6f);
  EXPECT_EQ(seen[4], 4.0f) << "4.213 is capped";
  const float out[] = {3.0f, 2.25f, 1.6875f, 1.265625f, 1.0f};
  zoom = 4.0f;
  for (const float expected : out) {
    zoom = UIMinimapZoomWnd::ZoomedOut(zoom);
    EXPECT_EQ(zoom, expected) << "0.949 is raised to 1";
  }
}

TEST_F(MinimapStrip, TheButtonsStepTheZoomAndTheTownMarksSwitchHidesTheMarkers) {
  UIMinimapZoomWnd* strip = OpenStrip();
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->ControlButtons().size(), 5u);
  EXPECT_EQ(strip->ControlButtons()[1]->GetX(), strip->GetWidth() - 55);
  EXPECT_EQ(strip->ControlButtons()[0]->GetY(), UIMinimapZoomWnd::kButtonRow);
  Command(strip, UIMinimapZoomWnd::kCmdZoomIn);
  EXPECT_EQ(MinimapSettings.GetZoom(), UIMinimapZoomWnd::ZoomedIn(1.0f));
  Command(strip, UIMinimapZoomWnd::kCmdZoomOut);
  EXPECT_EQ(MinimapSettings.GetZoom(), 1.0f);
  ASSERT_EQ(strip->MarkerCount(), 4u);
  strip->HandleMessage(nullptr, kWndMsgCommand, UIMinimapZoomWnd::kCmdPlaceMarker, 2, strip->GetX() + 30,
                       strip->GetY() + 40);
  UIBitmapButton* marker = strip->Marker(2);
  EXPECT_EQ(marker->GetShow(), 1);
  EXPECT_EQ(marker->GetX(), 30);
  EXPECT_EQ(marker->GetY(), 40);
  Command(strip, UIMinimapZoomWnd::kCmdTownMarks);
  EXPECT_EQ(MinimapSettings.isTownIconShown, 0);
  EXPECT_EQ(marker->GetShow(), 0);
  Command(strip, UIMinimapZoomWnd::kCmdTownMarks);
  EXPECT_EQ(MinimapSettings.isTownIconShown, 1);
  strip->HandleMessage(nullptr, kWndMsgCommand, UIMinimapZoomWnd::kCmdHideMarker, 2, 0, 0);
  EXPECT_EQ(marker->GetShow(), 0);
  // Indexes without a marker change nothing.
  strip->HandleMessage(nullptr, kWndMsgCommand, UIMinimapZoomWnd::kCmdPlaceMarker, 9, 0, 0);
  strip->HandleMessage(nullptr, kWndMsgCommand, UIMinimapZoomWnd::kCmdHideMarker, -1, 0, 0);
  EXPECT_EQ(strip->MarkerCount(), 4u);
}

TEST_F(MinimapStrip, AMarkerNavigatesToItsEntrysCell) {
  struct Navi {
    std::string map;
    int32_t kind, bits, flag, x, y, value;
  };
  std::vector<Navi> asked;
  GetUIHooks().startNaviByLink = [&](const std::string& map, int32_t kind, int32_t bits, int32_t flag, int32_t x,
                                     int32_t y, int32_t value) {
    asked.push_back({map, kind, bits, flag, x, y, value});
  };
  ContextPlayer()->m_currentMapName = std::string(kStripTestMap) + ".gat";
  UIMinimapZoomWnd* strip = OpenStrip();
  ASSERT_NE(strip, nullptr);
  for (const intptr_t command : {intptr_t{1003}, intptr_t{1009}, intptr_t{999}, intptr_t{5}}) {
    Command(strip, static_cast<int32_t>(command));
  }
  ASSERT_EQ(asked.size(), 1u) << "only marker 1003 has an entry";
  EXPECT_EQ(asked[0].map, kStripTestMap) << "cut before its first '.'";
  EXPECT_EQ(asked[0].x, 13);
  EXPECT_EQ(asked[0].y, 23);
  EXPECT_EQ(asked[0].kind, 0);
  EXPECT_EQ(asked[0].bits, 5);
  EXPECT_EQ(asked[0].flag, 1);
  EXPECT_EQ(asked[0].value, 1002);
}

TEST_F(MinimapStrip, TheMiniMapButtonNeedsTheMapsEntries) {
  UIMinimapZoomWnd* strip = OpenStrip();
  ASSERT_NE(strip, nullptr);
  SetMsgStringForTest(kMsgNoMinimapEntries, "no mini map here");
  Manager().m_minimapHasEntries = 0;
  InMode([&] { Command(strip, UIMinimapZoomWnd::kCmdMiniMap); }, kModeGame);
  EXPECT_EQ(boxes, (std::vector<std::string>{"no mini map here"}));
  EXPECT_EQ(Manager().FindWindowById(kWindowIdMiniMap), nullptr);
  Manager().m_minimapHasEntries = 1;
  SetMsgStringForTest(kMsgNoMinimapEntries, nullptr);
}

TEST_F(MinimapStrip, TheChatSwitchHidesTheButtonsButNotTheCell) {
  GetUIHooks().playerCell = [](int32_t& x, int32_t& y) {
    x = 12;
    y = 34;
    return true;
  };
  EXPECT_EQ(UIMinimapZoomWnd::CellText(12, 34), " 12  34");
  UIMinimapZoomWnd* strip = OpenStrip();
  ASSERT_NE(strip, nullptr);
  for (const int32_t shown : {0, 1}) {
    ContextChat()->m_chatSwitches.m_isMinimapShown = shown;
    Command(strip, UIMinimapZoomWnd::kCmdShowButtons);
    for (UIBitmapButton* button : strip->ControlButtons()) EXPECT_EQ(button->GetShow() != 0, shown != 0);
  }
  EXPECT_TRUE(strip->IsClickThrough());
}

// The game places and hides the markers at every drawn frame: the strip is drawn again only when a
// marker shows, moves or goes, so an unchanged mini map uploads nothing.
TEST_F(MinimapStrip, TheStripIsDrawnAgainOnlyWhenAMarkerShowsMovesOrGoes) {
  struct Step {
    const char* what;
    int32_t command, index, x, y;
    bool redrawn;
    bool shownAfter;
  };
  const Step steps[] = {
      {"a hidden marker is placed", UIMinimapZoomWnd::kCmdPlaceMarker, 1, 30, 40, true, true},
      {"placed where it is", UIMinimapZoomWnd::kCmdPlaceMarker, 1, 30, 40, false, true},
      {"placed one step right", UIMinimapZoomWnd::kCmdPlaceMarker, 1, 31, 40, true, true},
      {"placed one step down", UIMinimapZoomWnd::kCmdPlaceMarker, 1, 31, 41, true, true},
      {"placed there again", UIMinimapZoomWnd::kCmdPlaceMarker, 1, 31, 41, false, true},
      {"hidden", UIMinimapZoomWnd::kCmdHideMarker, 1, 0, 0, true, false},
      {"hidden again", UIMinimapZoomWnd::kCmdHideMarker, 1, 0, 0, false, false},
      {"placed where it was before it went", UIMinimapZoomWnd::kCmdPlaceMarker, 1, 31, 41, true, true},
      {"a marker without an entry", UIMinimapZoomWnd::kCmdPlaceMarker, 9, 5, 5, false, true},
      {"a marker without an entry hidden", UIMinimapZoomWnd::kCmdHideMarker, -1, 0, 0, false, true},
  };
  UIMinimapZoomWnd* strip = OpenStrip();
  ASSERT_NE(strip, nullptr);
  UIBitmapButton* marker = strip->Marker(1);
  ASSERT_NE(marker, nullptr);
  for (const Step& step : steps) {
    strip->Render(false);
    ASSERT_FALSE(strip->IsDirty()) << step.what;
    strip->HandleMessage(nullptr, kWndMsgCommand, step.command, step.index, strip->GetX() + step.x,
                         strip->GetY() + step.y);
    EXPECT_EQ(strip->IsDirty(), step.redrawn) << step.what;
    EXPECT_EQ(marker->GetShow() != 0, step.shownAfter) << step.what;
    if (step.shownAfter && step.index == 1) {
      EXPECT_EQ(marker->GetX(), step.x) << step.what;
      EXPECT_EQ(marker->GetY(), step.y) << step.what;
    }
  }
}

}  // namespace
